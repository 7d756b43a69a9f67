// The main window's menu: what the operator or an assistive tool may choose before and after the
// password, the windows that replace the main window, and the entries that act in place.
#include "Banc.h"
#include "EcritureTuee.h"
#include "Tables.h"

#include "common/Contexte.h"
#include "common/MotDePasse.h"
#include "platform/Database.h"
#include "platform/PageWeb.h"
#include "shell/FrmDepart.h"
#include "shell/FrmNouvCompte.h"
#include "shell/FrmParamettre.h"
#include "shell/Installation.h"
#include "shell/MDIForm1.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

#include <unistd.h>

using namespace vidora;
using namespace vidora_test;

namespace {

// These entries must all be unavailable before the password and all available after it.
const QStringList kProtegees = {"Abon", "Film",   "Depo", "Sauve", "Lettre", "Etique",  "Base",
                                "Util", "Classe", "Pass", "Para",  "Change", "SuppBase"};
// Entries under the three gated top-level menus.
const QStringList kSousProtegees = {"NouvAbon", "RechAbon", "SuppAbon", "Saisi",   "Liste", "reche",
                                    "recher",   "RechNom",  "Entre",    "Control", "Rappel"};
// These entries must be available in every state, before any base is picked.
const QStringList kToujours = {"Outil", "Creer", "Site", "Lisez", "MaJour", "Quite"};
// This is the message of a successful compaction. The tests compare against it to tell success
// from failure.
const QString kFini = QStringLiteral("Compactage de la Base de Donn\u00E9es et Termin\u00E9e");

// The helper returns the names that fail the expected state. A QCOMPARE against an empty list then
// prints just the entries at fault.
QStringList indisponibles(FrmDepart* d, const QStringList& noms) {
    QStringList res;
    for (const QString& n : noms)
        if (!entreeDisponible(d, n)) res << n;
    return res;
}

QStringList disponibles(FrmDepart* d, const QStringList& noms) {
    QStringList res;
    for (const QString& n : noms)
        if (entreeDisponible(d, n)) res << n;
    return res;
}

// Being at the choice of base means four things: the list is shown, the password box and banner
// are hidden, and no protected entry is available. isVisible is used here, so d itself must be
// shown.
bool auChoixDeLaBase(FrmDepart* d) {
    return d && d->listeBases->isVisible() && !d->caseMotDePasse->isVisible() &&
           !d->bandeauBase->isVisible() && disponibles(d, kProtegees).isEmpty();
}

// This is stricter than a bare login check. The window must also be enabled with its list hidden,
// and every protected entry must be available.
bool connecte(FrmDepart* d) {
    return d && d->isEnabled() && !d->listeBases->isVisible() && !d->caseMotDePasse->isVisible() &&
           d->valeurNombreFilms->isVisible() && indisponibles(d, kProtegees).isEmpty();
}

// This reads one field from every row of a table in the current database, in table order. The
// compaction tests compare these lists, so order counts as well as content.
QStringList lignes(const QString& table, const QString& champ) {
    QStringList res;
    auto rs = ctx().base().ouvrirTable(table);
    for (; !rs->Fin(); rs->MoveNext())
        res << rs->Texte(champ);
    return res;
}

// Films added, many deleted, more added: the table order has gaps that compaction must keep.
void remplirEtTrouer() {
    // All rows are written inside one transaction. The recordset is reset before valider commits.
    Transaction tr(ctx().base());
    auto rs = ctx().base().ouvrirTable("CD");
    for (int i = 0; i < 300; ++i) {
        rs->AddNew();
        rs->SetValue("MatriculeCD", QString::number(i));
        // The early names are padded to 60 characters. For example, i = 7 gives "FILM 007 "
        // followed by X up to 60 characters.
        rs->SetValue("Nom", QString("FILM %1 ").arg(i, 3, 10, QChar('0')).leftJustified(60, 'X'));
        rs->Update();
    }
    // Rows whose number is not a multiple of 3 are deleted, which keeps 100 rows (0, 3, … 297).
    // The 20 rows added next bring the total to 120.
    for (rs->MoveFirst(); !rs->Fin(); rs->MoveNext())
        if (rs->Texte("MatriculeCD").toInt() % 3 != 0) rs->Delete();
    for (int i = 300; i < 320; ++i) {
        rs->AddNew();
        rs->SetValue("MatriculeCD", QString::number(i));
        rs->SetValue("Nom", QString("FILM %1").arg(i));
        rs->Update();
    }
    rs.reset();
    tr.valider();
}

// A menu entry as an assistive tool reaches it: the accessible item of its menu, or of the bar.
QAccessibleInterface* entreeAccessible(QObject* menu, const QString& libelle) {
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menu);
    // Names are compared without regard to case, and the first match is returned. A menu with no
    // accessible interface gives nullptr.
    for (int k = 0; m && k < m->childCount(); ++k)
        if (m->child(k)->text(QAccessible::Name).compare(libelle, Qt::CaseInsensitive) == 0)
            return m->child(k);
    return nullptr;
}

void appuyer(QAccessibleInterface* entree) {
    // The caller must make sure the entry has an action interface. Events are processed
    // afterwards, so whatever the press opens or closes is already in place for the checks.
    entree->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Banc::traiterEvenements();
}

// Real message boxes: while one is open, the code given runs behind it, then the box is answered OK.
class BoitesReelles : public EnvironnementTest {
  public:
    // When pendant is empty, a message is only recorded, as in EnvironnementTest.
    std::function<void()> pendant;
    // This counts the boxes during which pendant ran.
    int boites = 0;
    void message(const QString& texte, const QString& titre) override {
        EnvironnementTest::message(texte, titre);
        if (!pendant) return;
        ++boites;
        // Both zero timers are queued before the real box opens, so they fire inside its modal
        // loop. pendant runs first, and the OK click is queued only after pendant returns.
        QTimer::singleShot(0, [this] {
            pendant();
            QTimer::singleShot(0, [] {
                // The box is found as the active modal widget. If no QMessageBox is active,
                // nothing is clicked.
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    m->button(QMessageBox::Ok)->click();
            });
        });
        Environnement::message(texte, titre);
    }
};

} // namespace

class TestMenu : public QObject {
    Q_OBJECT
  private slots:
    void entreesSelonLeMotDePasse();
    void fenetresQuiRemplacent_data();
    void fenetresQuiRemplacent();
    void changerDeBase();
    void compactageGardeLesLignes();
    void compactageEnPanne_data();
    void compactageEnPanne();
    void compactageDUneBaseNommeeTemp();
    void restesDUnePanne_data();
    void restesDUnePanne();
    void compactageLectureSeule();
    void nouveauClassementSansBase_data();
    void nouveauClassementSansBase();
    void entreesSousUnMenuGrise_data();
    void entreesSousUnMenuGrise();
    void retourSousUneBoite_data();
    void retourSousUneBoite();
    void entreesEnPlace();
    void croixDeLaFenetre();
    void aideSansVisionneuse_data();
    void aideSansVisionneuse();
    void libellesEtOrdre();
};

// Before a pick, only the always-available entries work. Picking a base still unlocks nothing
// until its password is accepted.
void TestMenu::entreesSelonLeMotDePasse() {
    Banc b;
    b.creerBase();
    FrmDepart* d = b.demarrer();
    QVERIFY(auChoixDeLaBase(d));
    QCOMPARE(disponibles(d, kSousProtegees), QStringList());
    QCOMPARE(indisponibles(d, kToujours), QStringList());

    QVERIFY(cliquerElement(d->listeBases, "CLUB.MDB"));
    QVERIFY(d->caseMotDePasse->isVisible());
    QCOMPARE(d->bandeauBase->text(), QString("Base en Cours CLUB"));
    QCOMPARE(disponibles(d, kProtegees + kSousProtegees), QStringList());

    // Case counts in a password.
    taper(d->caseMotDePasse, "vidora", true);
    // The lower-case "vidora" counts as wrong and raises exactly one message.
    QCOMPARE(b.env().messages.size(), 1);
    QCOMPARE(b.env().messages.first().texte, QString("MAUVAIS MOT DE PASSE"));
    QCOMPARE(disponibles(d, kProtegees + kSousProtegees), QStringList());

    // The blanks around "VIDORA" are dropped, so it is accepted with no further message.
    taper(d->caseMotDePasse, "  VIDORA ", true);
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY(connecte(d));
    QCOMPARE(indisponibles(d, kSousProtegees + kToujours), QStringList());
    QCOMPARE(b.env().terminaisons, 0);
}

// Each row names an entry that replaces the main window. That window is then left through its own
// exit.
void TestMenu::fenetresQuiRemplacent_data() {
    QTest::addColumn<QString>("entree");
    QTest::newRow("Paramettre, Retour") << "Para";
    QTest::newRow("Creer une Base, Annule") << "Creer";
}

void TestMenu::fenetresQuiRemplacent() {
    QFETCH(QString, entree);
    Banc b;
    b.creerBase();
    FrmDepart* d = b.connecter();
    QVERIFY(connecte(d));
    QVERIFY(choisirMenu(d, entree));
    // While the replacing window is open, no FrmDepart exists.
    QVERIFY(!b.fenetre<FrmDepart>());
    if (entree == "Para") {
        auto* p = b.fenetre<FrmParamettre>();
        QVERIFY(p);
        QVERIFY(choisirMenu(p, "retour"));
        QVERIFY(!b.fenetre<FrmParamettre>());
    } else {
        auto* n = b.fenetre<FrmNouvCompte>();
        QVERIFY(n);
        cliquer(n->boutonAnnuler);
        QVERIFY(!b.fenetre<FrmNouvCompte>());
    }
    d = b.fenetre<FrmDepart>();
    // On its return, the main window waits at the choice of base, not connected, and is the only
    // window.
    QVERIFY(auChoixDeLaBase(d));
    QCOMPARE(b.fenetres().size(), 1);
    QVERIFY(b.connecter());
    QVERIFY(connecte(d));
    QVERIFY(b.env().messages.isEmpty());
}

void TestMenu::changerDeBase() {
    Banc b;
    b.creerBase("AUTRE.MDB");
    const QString club = b.creerBase("CLUB.MDB");
    FrmDepart* d = b.connecter("CLUB.MDB");
    QVERIFY(connecte(d));

    QVERIFY(choisirMenu(d, "Change"));
    // "Change" keeps the same main window object rather than opening a new one.
    QCOMPARE(b.fenetre<FrmDepart>(), d);
    QVERIFY(auChoixDeLaBase(d));
    QCOMPARE(d->listeBases->count(), 2);
    QVERIFY(ctx().BaseEnCours && ctx().BaseEnCours->estOuverte());
    // The old database stays open at its path until AUTRE.MDB is picked.
    QCOMPARE(ctx().BaseEnCours->chemin(), club);

    QVERIFY(b.connecter("AUTRE.MDB"));
    QVERIFY(connecte(d));
    QCOMPARE(ctx().BaseEnCours->chemin(), b.chemin("AUTRE.MDB"));
    QCOMPARE(ctx().NomBase, QString("AUTRE.MDB"));
    QCOMPARE(ctx().CheminBase, b.chemin("AUTRE.MDB"));
    QCOMPARE(d->bandeauBase->text(), QString("Base en Cours AUTRE"));
}

void TestMenu::compactageGardeLesLignes() {
    Banc b;
    const QString chemin = b.creerBase();
    FrmDepart* d = b.connecter();
    QVERIFY(connecte(d));
    remplirEtTrouer();
    // These are 120 names in table order, with gaps left by the deletions, recorded before
    // compaction.
    const QStringList films = lignes("CD", "Nom");
    const QStringList genres = lignes("Genre", "NomGenre");
    QCOMPARE(films.size(), 120);
    const qint64 taille = QFileInfo(chemin).size();
    const auto proprietaire = QFile::ReadOwner | QFile::WriteOwner;
    // The owner-only permissions are set here so the check after compaction can show that they
    // survive it.
    QVERIFY(QFile::setPermissions(chemin, proprietaire));
    // A database that the list shows under the name of the old work file is no leftover.
    const QByteArray autre = contenu(b.creerBase("temp.MDB"));

    QVERIFY(choisirMenu(d, "Base"));
    QCOMPARE(b.env().messages.size(), 1);
    QCOMPARE(b.env().messages.first().texte, kFini);
    QCOMPARE(ctx().base().chemin(), chemin);
    QCOMPARE(lignes("CD", "Nom"), films);
    QCOMPARE(lignes("Genre", "NomGenre"), genres);
    QVERIFY(QFileInfo(chemin).size() < taille);
    // Qt's User flags describe the current user and may be set beside the Owner flags, so they are
    // masked out before comparing.
    QCOMPARE(QFile::permissions(chemin) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             proprietaire);
    // Exactly these two files must remain, so no work file is left behind and temp.MDB is not
    // taken as one.
    QCOMPARE(QDir(b.dossier()).entryList(QDir::Files), (QStringList{"CLUB.MDB", "temp.MDB"}));
    QCOMPARE(contenu(b.chemin("temp.MDB")), autre);
    QVERIFY(connecte(d));

    // Still the database the operator works on: a new film goes after the others.
    ajouterLigne("CD", {{"Nom", "DERNIER"}});
    QCOMPARE(lignes("CD", "Nom"), films + QStringList{"DERNIER"});
}

void TestMenu::compactageEnPanne_data() {
    QTest::addColumn<QString>("etape");
    // Each named step makes the environment fail at that point of the compaction through panneA.
    QTest::newRow("pendant le compactage") << "compactage";
    QTest::newRow("au remplacement") << "compactage-remplacement";
    QTest::newRow("dossier qui ne se synchronise pas") << ""; // its entries change, it does not open
}

void TestMenu::compactageEnPanne() {
    QFETCH(QString, etape);
    Banc b;
    const QString chemin = b.creerBase();
    FrmDepart* d = b.connecter();
    QVERIFY(connecte(d));
    remplirEtTrouer();
    const QStringList films = lignes("CD", "Nom");
    const QByteArray octets = contenu(chemin);

    // Folder permissions do not stop root, so the unreadable-folder row cannot be tested as root.
    if (etape.isEmpty() && geteuid() == 0) QSKIP("root opens every folder");
    if (etape.isEmpty()) QVERIFY(QFile::setPermissions(b.dossier(), QFile::WriteOwner | QFile::ExeOwner));
    b.env().panneA = etape;
    QVERIFY(choisirMenu(d, "Base"));
    // The folder's permissions are restored before any check, so the checks below can list it.
    QVERIFY(QFile::setPermissions(b.dossier(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY(!b.env().messages.first().texte.isEmpty());
    QVERIFY(b.env().messages.first().texte != kFini);
    QVERIFY(ctx().BaseEnCours && ctx().BaseEnCours->estOuverte());
    QCOMPARE(ctx().base().chemin(), chemin);
    // When a named step fails, the file keeps its bytes. In the folder row the file's bytes
    // change, yet the result is still reported as a failure.
    QCOMPARE(contenu(chemin) == octets, !etape.isEmpty());
    QCOMPARE(lignes("CD", "Nom"), films);
    QCOMPARE(QDir(b.dossier()).entryList(QDir::Files), QStringList{"CLUB.MDB"});
    QVERIFY(connecte(d));

    // Once panneA is cleared, the same base compacts normally. This gives a second message, which
    // must be kFini.
    b.env().panneA.clear();
    QVERIFY(choisirMenu(d, "Base"));
    QCOMPARE(b.env().messages.size(), 2);
    QCOMPARE(b.env().messages.last().texte, kFini);
    QCOMPARE(lignes("CD", "Nom"), films);
}

void TestMenu::compactageDUneBaseNommeeTemp() {
    // A database that carries the name of the compaction file (one brought back from elsewhere).
    Banc b;
    const QString chemin = b.creerBase("temp.MDB");
    FrmDepart* d = b.connecter("temp.MDB");
    QVERIFY(connecte(d));
    remplirEtTrouer();
    const QStringList films = lignes("CD", "Nom");

    // Compacting a base named temp.MDB must still succeed, and it must leave just that one file.
    QVERIFY(choisirMenu(d, "Base"));
    QCOMPARE(b.messages(), kFini);
    QVERIFY(ctx().BaseEnCours && ctx().BaseEnCours->estOuverte());
    QCOMPARE(ctx().base().chemin(), chemin);
    QCOMPARE(lignes("CD", "Nom"), films);
    QCOMPARE(QDir(b.dossier()).entryList(QDir::Files), QStringList{"temp.MDB"});
}

void TestMenu::restesDUnePanne_data() {
    QTest::addColumn<bool>("auDemarrage");
    QTest::newRow("au demarrage suivant") << true;
    QTest::newRow("au compactage suivant") << false;
}

// A crash in the middle of a compaction or a creation leaves its work file and the file's journal.
void TestMenu::restesDUnePanne() {
    QFETCH(bool, auDemarrage);
    Banc b;
    const QString chemin = b.creerBase();
    // The startup row opens no window until the leftovers exist. The compaction row is connected
    // first.
    FrmDepart* d = auDemarrage ? nullptr : b.connecter();
    // Two leftovers are made: the work file reserved for chemin and a creation-*.tmp file. Each
    // starts as a copy of the base and is then killed mid-write.
    for (const QString& reste : {reserverFichierDeTravail(chemin), b.chemin("creation-a1B2c3.tmp")}) {
        QVERIFY(QFile::copy(chemin, reste));
        QVERIFY(tuerEnPleineEcriture(reste));
    }
    if (auDemarrage) {
        d = b.demarrer();
        // The leftovers do not appear in the list of bases.
        QCOMPARE(d->listeBases->count(), 1);
    } else {
        QVERIFY(choisirMenu(d, "Base"));
        QCOMPARE(b.messages(), kFini);
    }
    // QDir::Hidden is included, so hidden files left by the crash are counted too. Only CLUB.MDB
    // may remain.
    QCOMPARE(QDir(b.dossier()).entryList(QDir::Files | QDir::Hidden), QStringList{"CLUB.MDB"});
}

void TestMenu::compactageLectureSeule() {
    Banc b;
    const QString chemin = b.creerBase();
    FrmDepart* d = b.connecter();
    QVERIFY(connecte(d));
    remplirEtTrouer();
    const QByteArray octets = contenu(chemin);
    const auto lecture = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The base file is made read-only for everyone.
    QVERIFY(QFile::setPermissions(chemin, lecture));
    QVERIFY(choisirMenu(d, "Base"));
    QVERIFY(b.messages().contains("LECTURE SEULE"));
    // The refusal must leave the bytes as they were and add no write permission back.
    QCOMPARE(contenu(chemin), octets);
    QVERIFY(!(QFile::permissions(chemin) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    QVERIFY(connecte(d));
    QCOMPARE(ctx().base().chemin(), chemin);
}

void TestMenu::nouveauClassementSansBase_data() {
    QTest::addColumn<bool>("apresChangement");
    QTest::newRow("au démarrage") << false;
    QTest::newRow("Changer de Base, une autre choisie") << true;
}

// The "MaJour" entry is tried with no base connected: first at startup, and in the second row
// after "Change" has left CLUB.MDB still open.
void TestMenu::nouveauClassementSansBase() {
    QFETCH(bool, apresChangement);
    Banc b;
    b.creerBase();
    // In the second row, the base picked later is AUTRE.MDB, not the CLUB.MDB that was connected.
    const QString base = apresChangement ? "AUTRE.MDB" : "CLUB.MDB";
    b.creerBase("AUTRE.MDB");
    FrmDepart* d = b.demarrer();
    if (apresChangement) QVERIFY(connecte(b.connecter()) && choisirMenu(d, "Change"));
    QVERIFY(choisirMenu(d, "MaJour"));
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY(!b.env().messages.first().texte.isEmpty());
    // The refusal shows one non-empty message, opens no window and leaves the main window enabled
    // at the choice.
    QCOMPARE(b.fenetres(), QList<Form*>{d});
    QVERIFY(auChoixDeLaBase(d));
    QVERIFY(d->isEnabled());

    // A database picked but its password not typed: the same, and no film moves.
    QVERIFY(cliquerElement(d->listeBases, base));
    QVERIFY(d->caseMotDePasse->isVisible());
    QCOMPARE(ctx().CheminBase, b.chemin(base));
    ajouterLigne("CD", {{"Nom", "ALIEN"}, {"Categorie", "ACTION"}, {"Traver", "Q"}});
    QVERIFY(choisirMenu(d, "MaJour"));
    QCOMPARE(b.env().messages.size(), 2);
    // The second refusal gives the same text as the first.
    QCOMPARE(b.env().messages.last().texte, b.env().messages.first().texte);
    QCOMPARE(b.fenetres(), QList<Form*>{d});
    QVERIFY(d->isEnabled() && d->caseMotDePasse->isVisible());
    // The row opened in CD still has "Q" in Traver, so the refused "MaJour" changed nothing.
    QCOMPARE(ctx().base().ouvrirTable("CD")->Texte("Traver"), QString("Q"));
}

// An assistive tool reaches the entries of a greyed menu without opening it: each is unavailable
// itself, and a press on it opens nothing.
void TestMenu::entreesSousUnMenuGrise_data() {
    QTest::addColumn<QString>("entree");
    QTest::addColumn<bool>("baseChoisie");
    QTest::newRow("Saisir un Film, base choisie") << "Saisi" << true;
    QTest::newRow("Nouvel Abonné, base choisie") << "NouvAbon" << true;
    QTest::newRow("Entree/Sortie, au choix de la base") << "Entre" << false;
}

void TestMenu::entreesSousUnMenuGrise() {
    QFETCH(QString, entree);
    QFETCH(bool, baseChoisie);
    Banc b;
    const QString club = b.creerBase();
    FrmDepart* d = b.demarrer();
    if (baseChoisie) {
        QVERIFY(cliquerElement(d->listeBases, "CLUB.MDB"));
        QVERIFY(d->caseMotDePasse->isVisible());
    }
    const QByteArray avant = contenu(club);
    QAction* a = d->menu(entree);
    QMenu* sous = nullptr;
    // This finds the menu that contains the entry. The menu the action itself opens, whose
    // menuAction is a, is skipped.
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && m->menuAction() != a) sous = m;
    QAccessibleInterface* item = entreeAccessible(sous, a->text());
    QVERIFY(item && item->actionInterface());
    // The accessible item must report itself disabled while it is gated.
    QVERIFY(item->state().disabled);
    appuyer(item);
    QCOMPARE(b.fenetres(), QList<Form*>{d});
    // A window given back leaves the menu as the password left it.
    d->setUtilisable(false);
    d->setUtilisable(true);
    QCOMPARE(disponibles(d, kProtegees + kSousProtegees), QStringList());
    // The press on the disabled item wrote nothing to the base file.
    QCOMPARE(contenu(club), avant);

    if (baseChoisie)
        taper(d->caseMotDePasse, "VIDORA", true);
    else
        QVERIFY(b.connecter());
    // The same accessible item must no longer be disabled once the password is accepted.
    QVERIFY(!entreeAccessible(sous, a->text())->state().disabled);
}

// "Retour" pressed by an assistive tool, or an unload asked, while the window's message box is
// open: the window stays until the box is answered, and the program goes on.
void TestMenu::retourSousUneBoite_data() {
    // Each row opens a message box from a different entry. The last row unloads the window instead
    // of pressing "Retour".
    QTest::addColumn<QString>("entree");
    QTest::addColumn<bool>("dechargement");
    QTest::newRow("Nouveau Classement sans base") << "MaJour" << false;
    QTest::newRow("Saisir un Film, titre existant") << "Saisi" << false;
    QTest::newRow("Saisir un Film, déchargement demandé") << "Saisi" << true;
}

void TestMenu::retourSousUneBoite() {
    QFETCH(QString, entree);
    QFETCH(bool, dechargement);
    Banc b;
    auto e = std::make_unique<BoitesReelles>();
    BoitesReelles* boites = e.get();
    // The replacement environment takes the Banc folders and is installed before the base is
    // created.
    e->dossier = b.dossier();
    e->dossierImpressions = b.chemin("Impressions");
    installerEnvironnement(std::move(e));
    b.creerBase();
    FrmDepart* d = b.demarrer();
    if (entree == "Saisi") {
        QVERIFY(connecte(b.connecter()));
        // ALIEN is stored first so that typing it as a title later finds an existing film and
        // opens a box.
        ajouterLigne("CD", {{"Nom", "ALIEN"}});
        QVERIFY(choisirMenu(d, entree));
    }
    QPointer<Form> fenetre;
    bool restee = false;
    boites->pendant = [&] {
        // While the box is open, the window behind it is the last one listed. "Retour" is looked
        // up on the frame's own menu bar.
        fenetre = b.fenetres().last();
        QAccessibleInterface* retour = entreeAccessible(b.cadre()->menuBar(), "Retour");
        QVERIFY(retour && fenetre != d);
        if (dechargement)
            fenetre->decharger();
        else
            appuyer(retour);
        // The window counts as having stayed if it still exists and has not been unloaded while
        // the box was open.
        restee = fenetre && !fenetre->estDecharge();
    };
    if (entree == "Saisi")
        taper(b.fenetres().last()->findChild<QLineEdit*>("caseTitre"), "ALIEN", true);
    else
        QVERIFY(choisirMenu(d, entree));
    // Exactly one box opened, so pendant ran only once.
    QCOMPARE(boites->boites, 1);
    QVERIFY(restee);
    // pendant is cleared so that later messages no longer run it.
    boites->pendant = nullptr;
    if (dechargement) { // the unload asked happens once the box is answered
        Banc::traiterEvenements();
        QVERIFY(!fenetre);
        return;
    }
    // If the window is still open, it is left through its own "Retour". Only the main window must
    // then remain, enabled. It is connected only in the Saisi rows, the only rows where a
    // connection was made.
    if (fenetre) QVERIFY(choisirMenu(fenetre, "Retour"));
    QCOMPARE(b.fenetres(), QList<Form*>{d});
    QVERIFY(d->isEnabled());
    QCOMPARE(connecte(d), entree == "Saisi");
}

void TestMenu::entreesEnPlace() {
    Banc b;
    b.creerBase();
    PreparerDossierApplication();
    const QString aide = b.chemin("Lisez-Moi.html");
    // The help tells a new user the password that opens a new database.
    QVERIFY(QString::fromUtf8(contenu(aide))
                .contains(QRegularExpression("mot de passe[^.]*" + MotDePasseDefaut,
                                             QRegularExpression::CaseInsensitiveOption)));

    // All three before the password.
    FrmDepart* d = b.demarrer();
    QVERIFY(choisirMenu(d, "Lisez"));
    // "Lisez" opens one URL, a local file. Its canonical path must be the help file's, with links
    // resolved.
    QCOMPARE(b.env().urls.size(), 1);
    QVERIFY(b.env().urls.first().isLocalFile());
    QCOMPARE(QFileInfo(b.env().urls.first().toLocalFile()).canonicalFilePath(),
             QFileInfo(aide).canonicalFilePath());

    QVERIFY(choisirMenu(d, "Site"));
    QCOMPARE(b.env().urls.size(), 2);
    const QUrl site = b.env().urls.last();
    // "Site" adds a second URL, which must be http or https with a host.
    QVERIFY(site.scheme() == "https" || site.scheme() == "http");
    QVERIFY(!site.host().isEmpty());

    QCOMPARE(b.env().terminaisons, 0);
    QVERIFY(choisirMenu(d, "Quite"));
    QCOMPARE(b.env().terminaisons, 1);
    // Neither help nor site nor quit raises a message.
    QVERIFY(b.env().messages.isEmpty());

    // The default password found in the help must open the base.
    QVERIFY(connecte(b.connecter("CLUB.MDB", MotDePasseDefaut)));
}

// The close button of a window's title bar: a window leaves only through its own entries, so the
// operator is never left before an empty frame or a main window out of use.
void TestMenu::croixDeLaFenetre() {
    // The lambda closes the MDI sub-window that holds the form and processes events. It returns
    // whether the close was accepted.
    const auto fermer = [](Form* f) {
        const bool ferme = qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
        Banc::traiterEvenements();
        return ferme;
    };
    Banc b;
    // No base has been created, so startup opens FrmNouvCompte.
    b.demarrer();
    auto* n = b.fenetre<FrmNouvCompte>();
    QVERIFY(n);
    QVERIFY(!fermer(n));
    QVERIFY(n->isVisible());
    // Submitting the name "club" moves on to FrmParamettre.
    taper(n->caseNom, "club", true);
    auto* p = b.fenetre<FrmParamettre>();
    QVERIFY(p);
    QVERIFY(!fermer(p));
    QVERIFY(p->isVisible());
    QVERIFY(choisirMenu(p, "retour"));
    FrmDepart* d = b.connecter();
    QVERIFY(connecte(d));
    // The connected main window refuses to close, and it stays connected.
    QVERIFY(!fermer(d));
    QVERIFY(d->isVisible());
    QVERIFY(connecte(d));
}

void TestMenu::aideSansVisionneuse_data() {
    QTest::addColumn<bool>("visionneuse");
    QTest::addColumn<QString>("sortie");
    // A row with a viewer expects no internal page. The other rows leave the page by Escape or by
    // its "Retour" button.
    QTest::newRow("le bureau l'ouvre") << true << QString();
    QTest::newRow("aucune visionneuse, Echap") << false << "Echap";
    QTest::newRow("aucune visionneuse, Retour") << false << "Retour";
}

void TestMenu::aideSansVisionneuse() {
    QFETCH(bool, visionneuse);
    QFETCH(QString, sortie);
    Banc b;
    b.creerBase();
    PreparerDossierApplication();
    b.env().visionneuse = visionneuse;
    FrmDepart* d = b.demarrer();
    QVERIFY(choisirMenu(d, "Lisez"));
    PageWeb* vue = nullptr;
    // The search covers visible top-level windows, and the last one holding a PageWeb is kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<PageWeb*>()) vue = w->findChild<PageWeb*>();
    // Without a viewer, the help shows in the program's own page view, which leaves as every
    // window does, with no title bar needed.
    QCOMPARE(vue != nullptr, !visionneuse);
    if (vue) {
        QVERIFY(vue->toPlainText().contains(QString::fromUtf8("Premier démarrage")));
        QPointer<QWidget> fenetre = vue->window();
        sortie == "Echap" ? QTest::keyClick(vue, Qt::Key_Escape)
                          : cliquer(fenetre->findChild<QPushButton*>("boutonRetour"));
        Banc::traiterEvenements();
        // The QPointer is null if the window was deleted. Either way the page must no longer be
        // shown.
        QVERIFY(!fenetre || !fenetre->isVisible());
    }
    QVERIFY(b.env().messages.isEmpty());
}

// The main menu as the operator reads it, entry after entry; a separator reads "-".
void TestMenu::libellesEtOrdre() {
    Banc b;
    b.creerBase();
    FrmDepart* d = b.demarrer();
    QVERIFY(d);
    QStringList lu;
    // Top-level entries are read as they are. Entries one menu down are indented by two spaces,
    // and deeper menus are not read.
    for (QAction* a : d->barreMenu()) {
        lu << a->text();
        if (a->menu())
            for (QAction* e : a->menu()->actions())
                lu << QStringLiteral("  ") + (e->isSeparator() ? QStringLiteral("-") : e->text());
    }
    // This is the menu text exactly as the operator reads it, accents and spelling included, with
    // separators shown as "-".
    const QStringList attendu = {"Abonné",
                                 "  Nouvel Abonné",
                                 "  Recherche/Modif",
                                 "  Supprimer Abonné",
                                 "Film",
                                 "  Saisir un Film",
                                 "  Modifier un Film",
                                 "  Supprimer Film",
                                 "  Recherche par categorie",
                                 "  Recherche par Nom",
                                 "Depos/Retrai",
                                 "  Entree/Sortie",
                                 "  Control Physique des Films",
                                 "  Lettre Rappelle",
                                 "Outil",
                                 "  Sauvegarde",
                                 "  Lettre de Rapel",
                                 "  Edition Etiquette",
                                 "  Compacter la Base",
                                 "  Categorie/Specialité",
                                 "  Classement",
                                 "  Changer de Mot de Passe",
                                 "  Paramettre",
                                 "  Créer une Base",
                                 "  Changer de Base",
                                 "  Nouveau Classement",
                                 "  -",
                                 "  Supprimer une base",
                                 "  -",
                                 "  Site Tavrel",
                                 "  Lisez-Moi",
                                 "Quitter"};
    QCOMPARE(lu, attendu);
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"

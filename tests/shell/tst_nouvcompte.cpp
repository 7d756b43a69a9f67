// "CREATION DE BASE", driven as the operator drives it: from an empty folder at start, or from the
// main menu's "Créer une Base" beside an existing database.
#include "Banc.h"
#include "EcritureTuee.h"

#include "common/Contexte.h"
#include "common/Schema.h"
#include "platform/Database.h"
#include "shell/FrmDepart.h"
#include "shell/FrmNouvCompte.h"
#include "shell/FrmParamettre.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

using namespace vidora;
using namespace vidora_test;

namespace {

// Lists files only, hidden ones included and sorted by name, so a journal or temporary file left
// beside a database shows up while the "Images" folder does not.
QStringList fichiers(const Banc& b) {
    return QDir(b.dossier()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Reads "Nom" of table "Para" straight from the file; a freshly created database holds "Lunvel"
// there, as the tests below check.
QString nomDuClub(const QString& chemin) {
    auto db = Database::ouvrir(chemin);
    auto rs = db->ouvrirTable("Para");
    return rs->Texte("Nom");
}

// An existing database that a new one can be told apart from.
QString baseAncienne(Banc& b, const QString& nom) {
    const QString chemin = b.creerBase(nom);
    auto db = Database::ouvrir(chemin);
    auto rs = db->ouvrirTable("Para");
    // Edit, SetValue, then Update writes "ANCIEN" into the file, unlike the "Lunvel" of a fresh
    // base.
    rs->Edit();
    rs->SetValue("Nom", "ANCIEN");
    rs->Update();
    return chemin;
}

// Every row of every table, in table order, and whether SQLite finds the file whole.
QStringList toutLeContenu(const QString& chemin) {
    auto db = Database::ouvrir(chemin);
    QStringList lignes;
    // Each row becomes the table name followed by every field, joined with "|", so two files
    // compare equal only if all their rows match.
    for (const QString& t : db->tables()) {
        auto rs = db->ouvrirTable(t);
        for (; !rs->Fin(); rs->MoveNext()) {
            QStringList champs{t};
            for (const DefChamp& c : rs->definition().champs)
                champs << rs->Texte(c.nom);
            lignes << champs.join('|');
        }
    }
    // The first row of integrity_check is appended last; "ok" there means SQLite finds the file
    // whole.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(), "PRAGMA integrity_check", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW)
        lignes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return lignes;
}

// The window as "Créer une Base" of the main menu opens it.
FrmNouvCompte* ouvrirParLeMenu(Banc& b) {
    // Starts the bench, then picks the "Creer" entry; null if start did not give a main window or
    // the entry could not be chosen.
    FrmDepart* d = b.demarrer();
    if (!d || !choisirMenu(d, "Creer")) return nullptr;
    return b.fenetre<FrmNouvCompte>();
}

// Nothing made: the window stays, usable, and no parameters window follows.
bool resteOuverte(Banc& b, FrmNouvCompte* f) {
    // The same window object must still be shown with both buttons enabled, and no parameters
    // window may have opened.
    return b.fenetre<FrmNouvCompte>() == f && f->boutonCreer->isEnabled() && f->boutonAnnuler->isEnabled() &&
           !b.fenetre<FrmParamettre>();
}

} // namespace

class TestNouvCompte : public QObject {
    Q_OBJECT
  private slots:
    void premierDemarrage();
    void regleDuNom_data();
    void regleDuNom();
    void nomsRefuses_data();
    void nomsRefuses();
    void existanteNonGardeLeFichier();
    void existanteOuiRemplace();
    void existanceSansRegardALaCasse();
    void existanteApresEcritureTuee();
    void echecDeCreation_data();
    void echecDeCreation();
    void dossierEnLectureSeule();
    void dossierImages();
    void annuler();
};

void TestNouvCompte::premierDemarrage() {
    Banc b;
    b.demarrer();
    // From an empty folder, start goes straight to creation without showing the main window.
    QVERIFY(!b.fenetre<FrmDepart>());
    auto* f = b.fenetre<FrmNouvCompte>();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QString("CREATION DE BASE"));

    taper(f->caseNom, "club");
    // Lowercase typing shows uppercase in the box.
    QCOMPARE(f->caseNom->text(), QString("CLUB"));
    // Typing nothing more, then validating, creates the base from the text already in the box.
    taper(f->caseNom, "", true);
    QVERIFY(!b.fenetre<FrmNouvCompte>());
    auto* p = b.fenetre<FrmParamettre>();
    QVERIFY(p);
    QCOMPARE(p->caseParametre[0]->text(), QString("Lunvel"));
    // Only CLUB.MDB is left: no journal beside it.
    QCOMPARE(fichiers(b), QStringList{"CLUB.MDB"});
    QVERIFY(b.env().messages.isEmpty());

    QVERIFY(choisirMenu(p, "Enregis"));
    QVERIFY(!b.fenetre<FrmParamettre>());
    FrmDepart* d = b.fenetre<FrmDepart>();
    QVERIFY(d);
    QVERIFY(d->listeBases->isVisible());
    QCOMPARE(d->listeBases->count(), 1);
    QCOMPARE(d->listeBases->item(0)->text(), QString("CLUB.MDB"));
    // Before connecting, "Para" is not offered even though a database exists.
    QVERIFY(!entreeDisponible(d, "Para"));

    QVERIFY(b.connecter("CLUB.MDB"));
    QVERIFY(b.env().messages.isEmpty());
    // After connecting, all six entries are offered and the new base counts no film.
    for (const char* n : {"Abon", "Film", "Depo", "Base", "Para", "Change"})
        QVERIFY2(entreeDisponible(d, QString::fromLatin1(n)), n);
    QCOMPARE(d->valeurNombreFilms->text(), QString("0 FILMS"));
}

// Typed name to file name: uppercased, blanks trimmed outside and kept inside, anything from the
// first dot replaced by ".MDB" ("A.B.MDB" gives "A.MDB"), at most 19 characters before the
// extension.
void TestNouvCompte::regleDuNom_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("sans point") << "club"
                                << "CLUB.MDB";
    QTest::newRow("deja MDB") << "CLUB.MDB"
                              << "CLUB.MDB";
    QTest::newRow("mdb tape en minuscules") << "club.mdb"
                                            << "CLUB.MDB";
    QTest::newRow("autre extension") << "CLUB.DAT"
                                     << "CLUB.MDB";
    QTest::newRow("point final") << "CLUB."
                                 << "CLUB.MDB";
    QTest::newRow("deux points") << "A.B.MDB"
                                 << "A.MDB";
    QTest::newRow("blanc interieur") << "MON CLUB"
                                     << "MON CLUB.MDB";
    QTest::newRow("blancs autour") << "  club "
                                   << "CLUB.MDB";
    QTest::newRow("accent") << "vidéo"
                            << "VIDÉO.MDB";
    QTest::newRow("19 caracteres") << "ABCDEFGHIJKLMNOPQRS"
                                   << "ABCDEFGHIJKLMNOPQRS.MDB";
    QTest::newRow("20 tapes, 19 pris") << "ABCDEFGHIJKLMNOPQRST"
                                       << "ABCDEFGHIJKLMNOPQRS.MDB";
}

void TestNouvCompte::regleDuNom() {
    QFETCH(QString, tape);
    QFETCH(QString, fichier);
    Banc b;
    b.demarrer();
    auto* f = b.fenetre<FrmNouvCompte>();
    QVERIFY(f);
    taper(f->caseNom, tape, true);
    // The exact folder contents are compared, so no stray file may appear.
    QCOMPARE(fichiers(b), QStringList{fichier});
    QVERIFY(b.env().messages.isEmpty());
    QVERIFY(b.env().questions.empty());
    QVERIFY(b.fenetre<FrmParamettre>());
    // The context's current database is now the new file, both by name and by path.
    QCOMPARE(ctx().NomBase, fichier);
    QCOMPARE(ctx().base().chemin(), b.chemin(fichier));
}

void TestNouvCompte::nomsRefuses_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("vide") << "";
    QTest::newRow("blancs") << "   ";
    QTest::newRow("rien avant le point") << ".DAT";
    QTest::newRow("blancs avant le point") << "  .MDB";
    for (const char* c : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(qPrintable(QString("caractere %1").arg(QLatin1String(c))))
            << QString("A%1B").arg(QLatin1String(c));
}

void TestNouvCompte::nomsRefuses() {
    QFETCH(QString, nom);
    Banc b;
    // An existing base lets the check show that a refusal touches no file.
    baseAncienne(b, "CLUB.MDB");
    const QStringList avant = fichiers(b);
    auto* f = ouvrirParLeMenu(b);
    QVERIFY(f);
    taper(f->caseNom, nom);
    cliquer(f->boutonCreer);

    // Exactly one non-empty message and no question: refusal happens before any overwrite
    // question.
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY(!b.env().messages.first().texte.isEmpty());
    QVERIFY(b.env().questions.empty());
    QCOMPARE(fichiers(b), avant);
    QVERIFY(resteOuverte(b, f));
}

void TestNouvCompte::existanteNonGardeLeFichier() {
    Banc b;
    const QString chemin = baseAncienne(b, "CLUB.MDB");
    const QByteArray octets = contenu(chemin);
    auto* f = ouvrirParLeMenu(b);
    QVERIFY(f);
    // "club.dat" maps to the existing CLUB.MDB, so the overwrite question is asked.
    taper(f->caseNom, "club.dat", true);

    QCOMPARE(int(b.env().questions.size()), 1);
    QCOMPARE(b.env().questions.front().texte, QString("Ecraser Oui/Non"));
    QCOMPARE(b.env().questions.front().titre, QString("CETTE BASE EXISTE DEJA"));
    // A double Enter keeps the club's database.
    QVERIFY(b.env().questions.front().nonParDefaut);
    // No answer is queued here; the file stays byte for byte and the box keeps "CLUB.DAT".
    QCOMPARE(contenu(chemin), octets);
    QCOMPARE(fichiers(b), QStringList{"CLUB.MDB"});
    QCOMPARE(f->caseNom->text(), QString("CLUB.DAT"));
    QVERIFY(resteOuverte(b, f));
    QVERIFY(b.env().messages.isEmpty());
}

void TestNouvCompte::existanteOuiRemplace() {
    Banc b;
    const QString chemin = baseAncienne(b, "CLUB.MDB");
    // A file put in "Images" shows that replacing a database leaves that folder alone.
    QFile image(b.chemin("Images/ALIEN.BMP"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write("BM");
    image.close();
    // The database to be replaced is the current one.
    FrmDepart* d = b.connecter("CLUB.MDB");
    QVERIFY(d);
    QVERIFY(choisirMenu(d, "Creer"));
    auto* f = b.fenetre<FrmNouvCompte>();
    QVERIFY(f);
    // One queued yes answers the overwrite question.
    b.env().reponses = {true};
    taper(f->caseNom, "club", true);

    QCOMPARE(int(b.env().questions.size()), 1);
    QVERIFY(b.env().messages.isEmpty());
    QCOMPARE(fichiers(b), QStringList{"CLUB.MDB"});
    QCOMPARE(nomDuClub(chemin), QString("Lunvel"));
    // The context still points at the same path, now holding the fresh base ("Lunvel").
    QCOMPARE(ctx().base().chemin(), chemin);
    auto* p = b.fenetre<FrmParamettre>();
    QVERIFY(p);
    QCOMPARE(p->caseParametre[0]->text(), QString("Lunvel"));
    QVERIFY(QFile::exists(b.chemin("Images/ALIEN.BMP")));
}

void TestNouvCompte::existanceSansRegardALaCasse() {
    Banc b;
    // The existing file is lowercase, and typing "Club" still asks once. Afterwards only CLUB.MDB
    // remains, so existence is checked without regard to case and the old name does not stay
    // beside the new one.
    baseAncienne(b, "club.mdb");
    auto* f = ouvrirParLeMenu(b);
    QVERIFY(f);
    b.env().reponses = {true};
    taper(f->caseNom, "Club", true);

    QCOMPARE(int(b.env().questions.size()), 1);
    QCOMPARE(fichiers(b), QStringList{"CLUB.MDB"});
    QCOMPARE(nomDuClub(b.chemin("CLUB.MDB")), QString("Lunvel"));
}

// A crash in the middle of a write leaves the old file's journal: the new database never gets it.
void TestNouvCompte::existanteApresEcritureTuee() {
    Banc b;
    const QString chemin = baseAncienne(b, "CLUB.MDB");
    // Leaves the old file with the journal of its unfinished write.
    QVERIFY(tuerEnPleineEcriture(chemin));
    QTemporaryDir ailleurs;
    {
        auto db = Database::creer(ailleurs.filePath("DEFAUT.MDB"));
        CreerSchema(*db);
    }
    auto* f = ouvrirParLeMenu(b);
    QVERIFY(f);
    b.env().reponses = {true};
    taper(f->caseNom, "club", true);

    QVERIFY(b.env().messages.isEmpty());
    QVERIFY(b.fenetre<FrmParamettre>());
    QCOMPARE(fichiers(b), QStringList{"CLUB.MDB"});
    const QStringList contenu = toutLeContenu(chemin);
    // The replaced file matches the reference row for row, so the old journal was not applied, and
    // the file is whole.
    QCOMPARE(contenu, toutLeContenu(ailleurs.filePath("DEFAUT.MDB")));
    QCOMPARE(contenu.last(), QString("ok"));
}

// Failure while replacing the current database, or while creating a new one with another current.
void TestNouvCompte::echecDeCreation_data() {
    QTest::addColumn<bool>("existante");
    QTest::newRow("remplacement de la base en cours") << true;
    QTest::newRow("nouvelle base") << false;
}

void TestNouvCompte::echecDeCreation() {
    QFETCH(bool, existante);
    Banc b;
    baseAncienne(b, "AUTRE.MDB");
    const QString chemin = b.chemin("CLUB.MDB");
    // CLUB.MDB exists only in the first row; in the second, octets holds whatever contenu gives
    // for a missing file.
    if (existante) baseAncienne(b, "CLUB.MDB");
    const QByteArray octets = contenu(chemin);
    const QStringList avant = fichiers(b);
    FrmDepart* d = b.connecter(existante ? "CLUB.MDB" : "AUTRE.MDB");
    QVERIFY(d);
    QVERIFY(choisirMenu(d, "Creer"));
    auto* f = b.fenetre<FrmNouvCompte>();
    QVERIFY(f);

    // Makes the creation step fail. The queued yes is used only when CLUB.MDB already exists.
    b.env().panneA = "creation-base";
    b.env().reponses = {true};
    taper(f->caseNom, "club", true);
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY(!b.env().messages.first().texte.isEmpty());
    // After the failure the folder and CLUB.MDB are unchanged, and the window stays usable.
    QCOMPARE(fichiers(b), avant);
    QCOMPARE(contenu(chemin), octets);
    QVERIFY(resteOuverte(b, f));

    // The window is usable again: the next try goes through.
    b.env().panneA.clear();
    b.env().reponses = {true};
    cliquer(f->boutonCreer);
    QVERIFY(b.fenetre<FrmParamettre>());
    QCOMPARE(nomDuClub(chemin), QString("Lunvel"));
    QCOMPARE(nomDuClub(b.chemin("AUTRE.MDB")), QString("ANCIEN"));
}

void TestNouvCompte::dossierEnLectureSeule() {
    if (geteuid() == 0) QSKIP("root writes into a read-only folder");
    Banc b;
    const QString chemin = baseAncienne(b, "CLUB.MDB");
    const QByteArray octets = contenu(chemin);
    auto* f = ouvrirParLeMenu(b);
    QVERIFY(f);
    QFile::setPermissions(b.dossier(), QFile::ReadOwner | QFile::ExeOwner);
    b.env().reponses = {true};
    taper(f->caseNom, "club", true);
    QFile::setPermissions(b.dossier(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(b.env().messages.size(), 1);
    QCOMPARE(fichiers(b), QStringList{"CLUB.MDB"});
    QCOMPARE(contenu(chemin), octets);
    QVERIFY(resteOuverte(b, f));
}

void TestNouvCompte::dossierImages() {
    Banc b;
    // With "Images" removed, the first creation must make it again.
    QVERIFY(QDir(b.chemin("Images")).removeRecursively());
    b.demarrer();
    auto* f = b.fenetre<FrmNouvCompte>();
    QVERIFY(f);
    taper(f->caseNom, "club");
    cliquer(f->boutonCreer);
    QVERIFY(QFileInfo(b.chemin("Images")).isDir());
    QFile image(b.chemin("Images/ALIEN.BMP"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write("BM");
    image.close();

    // A second creation with "Images" already there.
    QVERIFY(choisirMenu(b.fenetre<FrmParamettre>(), "retour"));
    QVERIFY(choisirMenu(b.fenetre<FrmDepart>(), "Creer"));
    f = b.fenetre<FrmNouvCompte>();
    QVERIFY(f);
    taper(f->caseNom, "autre");
    cliquer(f->boutonCreer);
    QVERIFY(b.env().messages.isEmpty());
    QVERIFY(b.fenetre<FrmParamettre>());
    QCOMPARE(fichiers(b), (QStringList{"AUTRE.MDB", "CLUB.MDB"}));
    // The second creation, with "Images" already there, keeps the file inside it.
    QCOMPARE(contenu(b.chemin("Images/ALIEN.BMP")), QByteArray("BM"));
}

void TestNouvCompte::annuler() {
    {
        Banc b;
        baseAncienne(b, "CLUB.MDB");
        auto* f = ouvrirParLeMenu(b);
        QVERIFY(f);
        taper(f->caseNom, "autre");
        cliquer(f->boutonAnnuler);
        // Cancel from the menu closes the window, creates no file and shows the main window's
        // list.
        QVERIFY(!b.fenetre<FrmNouvCompte>());
        FrmDepart* d = b.fenetre<FrmDepart>();
        QVERIFY(d);
        QVERIFY(d->listeBases->isVisible());
        QCOMPARE(fichiers(b), QStringList{"CLUB.MDB"});
    }
    {
        // With no database at all the main window hands over again at once.
        Banc b;
        // Cancel from an empty folder brings a fresh creation window back with an empty box, and
        // still no main window or file.
        b.demarrer();
        auto* f = b.fenetre<FrmNouvCompte>();
        QVERIFY(f);
        cliquer(f->boutonAnnuler);
        QVERIFY(!b.fenetre<FrmDepart>());
        auto* g = b.fenetre<FrmNouvCompte>();
        QVERIFY(g);
        QVERIFY(g->caseNom->text().isEmpty());
        QVERIFY(fichiers(b).isEmpty());
    }
}

QTEST_MAIN(TestNouvCompte)
#include "tst_nouvcompte.moc"

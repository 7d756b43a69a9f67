// The deletion of a database from the main menu's "Supprimer une base", with its films' pictures.
#include "Banc.h"

#include "common/Contexte.h"
#include "common/Images.h"
#include "shell/FrmDepart.h"
#include "shell/FrmSuppBase.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

// Appends one row to table CD of the given database, with the film's title in Nom and, in Image,
// whether the film has a picture.
void ajouterFilm(const QString& base, const QString& titre, bool image) {
    auto db = Database::ouvrir(base);
    auto cd = db->ouvrirTable("CD");
    cd->AddNew();
    cd->SetValue("Nom", titre);
    cd->SetValue("Image", image);
    cd->Update();
}

// Writes a two-byte file at the title's picture path; restantes checks only that the file exists,
// never its content.
void poserImage(const QString& titre) {
    QFile f(FichierImageFilm(titre));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("BM");
}

// Lists the surviving pictures in a fixed order (ALIEN, BRAZIL, COMMUN, then tavrel.gif), so the
// result can be compared directly with the images column.
QStringList restantes(Banc& b) {
    QStringList r;
    for (const char* t : {"ALIEN", "BRAZIL", "COMMUN"})
        if (QFile::exists(FichierImageFilm(t))) r << t;
    if (QFile::exists(b.chemin("Images/tavrel.gif"))) r << "tavrel.gif";
    return r;
}

} // namespace

class TestSuppBase : public QObject {
    Q_OBJECT
  private slots:
    void supprimer_data();
    void supprimer();
};

// Each row gives the base clicked, the answer to the confirmation, the typed password, the step at
// which a fault is injected, and what must remain afterwards.
void TestSuppBase::supprimer_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<QString>("motDePasse");
    QTest::addColumn<QString>("panne");
    QTest::addColumn<bool>("illisible"); // a file named like a database that cannot be read is there
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("supprimee");
    QTest::addColumn<QStringList>("images");

    const QStringList toutes = {"ALIEN", "BRAZIL", "COMMUN", "tavrel.gif"};
    // Only ALIEN's picture goes: BRAZIL's film has Image false, COMMUN is still used by autre.mdb,
    // and tavrel.gif is not a film's picture.
    QTest::newRow("supprimée") << "CLUB.MDB" << true << "VIDORA"
                               << "" << false << "CLUB.MDB  Base Supprimer" << true
                               << QStringList{"BRAZIL", "COMMUN", "tavrel.gif"};
    // It may be a damaged database whose films use the pictures: they stay.
    QTest::newRow("supprimée, une base illisible à côté")
        << "CLUB.MDB" << true << "VIDORA"
        << "" << true << "CLUB.MDB  Base Supprimer" << true << toutes;
    // Answering No must show no message, leave the password box hidden, and delete nothing.
    QTest::newRow("non") << "CLUB.MDB" << false << ""
                         << "" << false << "" << false << toutes;
    // The password differs from the accepted one only in case, and the row expects it to be
    // refused.
    QTest::newRow("mauvais mot de passe") << "CLUB.MDB" << true << "vidora"
                                          << "" << false << "MAUVAIS MOT DE PASSE" << false << toutes;
    // pointDeControle throws at the step named suppression-base, so the file must survive and the
    // failure must be reported.
    QTest::newRow("fichier indélébile")
        << "CLUB.MDB" << true << "VIDORA"
        << "suppression-base" << false << "LA BASE CLUB.MDB N'A PAS PU ETRE SUPPRIMEE" << false << toutes;
    // FAUX.MDB holds text rather than a database; no password is typed, and the opening error is
    // the expected message.
    QTest::newRow("pas une base") << "FAUX.MDB" << true << ""
                                  << "" << true << "IMPOSSIBLE D'OUVRIR CETTE BASE : FAUX.MDB" << false
                                  << toutes;
}

void TestSuppBase::supprimer() {
    QFETCH(QString, fichier);
    QFETCH(bool, oui);
    QFETCH(QString, motDePasse);
    QFETCH(QString, panne);
    QFETCH(bool, illisible);
    QFETCH(QString, message);
    QFETCH(bool, supprimee);
    QFETCH(QStringList, images);
    Banc b;
    // CLUB.MDB is the base to delete; autre.mdb is the base connected to, and it shares COMMUN's
    // picture.
    const QString club = b.creerBase("CLUB.MDB");
    const QString autre = b.creerBase("autre.mdb");
    // With the unreadable file present, the form's list shows three bases instead of two.
    if (illisible) {
        QFile faux(b.chemin("FAUX.MDB"));
        QVERIFY(faux.open(QIODevice::WriteOnly));
        faux.write("pas une base");
    }
    ajouterFilm(club, "ALIEN", true);
    ajouterFilm(club, "BRAZIL", false);
    ajouterFilm(club, "COMMUN", true);
    ajouterFilm(autre, "COMMUN", true); // the same picture serves the other database
    for (const char* t : {"ALIEN", "BRAZIL", "COMMUN"})
        poserImage(t);
    QFile(":/assets/Images/tavrel.gif").copy(b.chemin("Images/tavrel.gif"));

    // The current base must be closed while FrmSuppBase replaces FrmDepart.
    FrmDepart* d = b.connecter("autre.mdb");
    QVERIFY(d && choisirMenu(d, "SuppBase"));
    auto* s = b.fenetre<FrmSuppBase>();
    QVERIFY(s && !b.fenetre<FrmDepart>());
    QVERIFY(!ctx().BaseEnCours->estOuverte());
    QCOMPARE(s->listeBases->count(), illisible ? 3 : 2);

    // The queued answer and the fault step are set before the click, because the question is asked
    // during the click.
    b.env().reponses = {oui};
    b.env().panneA = panne;
    QVERIFY(cliquerElement(s->listeBases, fichier));
    // Exactly one question is asked, and No is its default.
    QCOMPARE(b.env().questions.size(), size_t(1));
    QCOMPARE(b.env().questions.front().texte, "Voulez-Vous supprimer " + fichier);
    QVERIFY(b.env().questions.front().nonParDefaut);
    if (!oui)
        QVERIFY(s->listeBases->isVisible() && !s->caseMotDePasse->isVisible() &&
                !s->libelleMotDePasse->isVisible());
    // The box is visible only after Yes; typing ends with Return, which submits even an empty
    // password.
    if (s->caseMotDePasse->isVisible()) taper(s->caseMotDePasse, motDePasse, true);

    const QString vus = b.messages();
    QVERIFY2(message.isEmpty() ? vus.isEmpty() : vus.startsWith(message), qPrintable(vus));
    QCOMPARE(!QFile::exists(b.chemin(fichier)), supprimee);
    QVERIFY(QFile::exists(autre) && QFile::exists(b.chemin("FAUX.MDB")) == illisible);
    QCOMPARE(restantes(b), images);
    // After a deletion, FrmDepart returns with one base fewer in its list.
    if (supprimee) {
        d = b.fenetre<FrmDepart>();
        QVERIFY(d && !b.fenetre<FrmSuppBase>());
        QCOMPARE(d->listeBases->count(), illisible ? 2 : 1);
    }
}

QTEST_MAIN(TestSuppBase)
#include "tst_suppbase.moc"

// Start-up and login, driven as an operator: the splash, the choice of the database, the password
// and the rule of the third Enter.

#include "Banc.h"

#include "common/Contexte.h"
#include "common/MotDePasse.h"
#include "platform/Database.h"
#include "platform/RegleSaisie.h"
#include "shell/Copyright.h"
#include "shell/FrmDepart.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using namespace vidora;
using namespace vidora_test;

namespace {
// Being connected here means three things: the "Film" entry is available, the film count is shown
// and the password box is hidden. isVisibleTo(d) judges each child against d itself, so the result
// does not depend on whether d is on screen.
bool connecte(FrmDepart* d) {
    return d && entreeDisponible(d, QStringLiteral("Film")) && d->valeurNombreFilms->isVisibleTo(d) &&
           !d->caseMotDePasse->isVisibleTo(d);
}

// This appends n rows to table CD, named "FILM 0" to "FILM n-1", each through AddNew, SetValue and
// Update. With n = 42, the main window later reads "42 FILMS".
void ajouterFilms(const QString& chemin, int n) {
    auto db = Database::ouvrir(chemin);
    auto rs = db->ouvrirTable(QStringLiteral("CD"));
    for (int i = 0; i < n; ++i) {
        rs->AddNew();
        rs->SetValue(QStringLiteral("Nom"), QStringLiteral("FILM %1").arg(i));
        rs->Update();
    }
}
} // namespace

class TestLogin : public QObject {
    Q_OBJECT
  private slots:
    // Each avancer call moves the bar by one, from 1 on the first tick to 100 on the hundredth.
    // The 101st tick stops the 150 ms timer and opens the frame with its one main window.
    void splashPuisFenetrePrincipale() {
        Banc b;
        b.creerBase();
        auto* splash = new Copyright;
        splash->charger();
        QVERIFY(splash->minuterie->isActive());
        QCOMPARE(splash->minuterie->interval(), 150);
        QVERIFY(splash->valeurVersion->text().startsWith(QStringLiteral("Version ")));
        QList<int> valeurs;
        for (int i = 0; i < 100; ++i) {
            splash->avancer();
            valeurs << splash->barreProgression->value();
        }
        QCOMPARE(valeurs.first(), 1);
        QCOMPARE(valeurs.last(), 100);
        QVERIFY(!b.cadre());
        splash->avancer(); // the 101st tick brings the frame and the main window
        QVERIFY(!splash->minuterie->isActive());
        QVERIFY(b.cadre());
        QVERIFY(b.fenetre<FrmDepart>());
        // No login try has been counted when the main window first appears.
        QCOMPARE(ctx().EssaisConnexion, 0);
        splash->avancer(); // a late tick changes nothing
        // There were 102 ticks in all, but the counter stays at 101 and no second window opens, so
        // a tick after the timer stops is ignored.
        QCOMPARE(ctx().Compteur, 101);
        QCOMPARE(b.fenetres().size(), 1);
        Banc::traiterEvenements();
    }

    // The folder holds ABC.MDB, club.mdb and notes.txt. The list counts 2 because it keeps the
    // .MDB files whatever the case of the extension and leaves out the text file.
    void choixPuisMotDePasse() {
        Banc b;
        const QString chemin = b.creerBase(QStringLiteral("ABC.MDB"));
        ajouterFilms(chemin, 42);
        b.creerBase(QStringLiteral("club.mdb")); // a lower-case extension is listed too
        QFile(b.chemin(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
        FrmDepart* d = b.demarrer();
        QVERIFY(d);
        QCOMPARE(d->listeBases->count(), 2);
        QVERIFY(d->listeBases->isVisibleTo(d));
        QVERIFY(!entreeDisponible(d, QStringLiteral("Film")));
        // These entries need no password and must work before any base is picked.
        for (const char* n : {"Creer", "Site", "Lisez", "MaJour", "Quite", "Outil"})
            QVERIFY2(entreeDisponible(d, QString::fromLatin1(n)), n);
        for (const QString& n : FrmDepart::EntreesProtegees())
            QVERIFY(!entreeDisponible(d, n));

        // Picking a file asks for its password; the count stays hidden until then.
        QVERIFY(cliquerElement(d->listeBases, QStringLiteral("ABC.MDB")));
        // The banner shows the name without its extension: "ABC.MDB" gives "Base en Cours ABC".
        QCOMPARE(d->bandeauBase->text(), QStringLiteral("Base en Cours ABC"));
        QVERIFY(d->caseMotDePasse->isVisibleTo(d));
        QVERIFY(!d->valeurNombreFilms->isVisibleTo(d));
        QCOMPARE(ctx().NomBase, QStringLiteral("ABC.MDB"));
        QCOMPARE(ctx().CheminBase, chemin);

        // Five characters typed show as five asterisks, blanks included. The blanks are dropped
        // only when the entry is submitted, so "  VIDORA  " is checked as "VIDORA".
        taper(d->caseMotDePasse, QStringLiteral("  VID"));
        QCOMPARE(d->caseMotDePasse->displayText(), QStringLiteral("*****"));
        taper(d->caseMotDePasse, QStringLiteral("ORA  "), true); // blanks around are dropped
        QVERIFY(connecte(d));
        QCOMPARE(d->valeurNombreFilms->text(), QStringLiteral("42 FILMS"));
        QVERIFY(d->imageAccueil->isVisibleTo(d));
        for (const QString& n : FrmDepart::EntreesProtegees())
            QVERIFY(entreeDisponible(d, n));
        // A good password on the first try raises no message at all.
        QVERIFY(b.env().messages.isEmpty());

        // "Changer de Base" leaves the database open until another file is picked.
        QVERIFY(choisirMenu(d, QStringLiteral("Change")));
        QVERIFY(d->listeBases->isVisibleTo(d));
        QVERIFY(!entreeDisponible(d, QStringLiteral("Film")));
        // After "Change", the database last opened stays in use until another file opens in its
        // place.
        QVERIFY(ctx().BaseEnCours && ctx().BaseEnCours->estOuverte());
        QVERIFY(b.connecter(QStringLiteral("club.mdb")));
        QCOMPARE(d->bandeauBase->text(), QStringLiteral("Base en Cours club"));
        // club.mdb was created with no films added, so its count reads "0 FILMS".
        QCOMPARE(d->valeurNombreFilms->text(), QStringLiteral("0 FILMS"));
        QCOMPARE(ctx().CheminBase, b.chemin(QStringLiteral("club.mdb")));
        QVERIFY(connecte(d));
    }

    // Every submitted entry is counted, right or wrong. The good entry is try 1, "vidora" is try
    // 2, and the wrong "FAUX" is the third, which ends the program.
    void troisiemeEntreeFausseTermine() {
        Banc b;
        b.creerBase();
        FrmDepart* d = b.connecter(QStringLiteral("CLUB.MDB"), QStringLiteral("VIDORA"));
        QVERIFY(connecte(d));
        QVERIFY(choisirMenu(d, QStringLiteral("Change")));
        b.connecter(QStringLiteral("CLUB.MDB"), QStringLiteral("vidora")); // case counts
        QCOMPARE(b.messages(), QStringLiteral("MAUVAIS MOT DE PASSE"));
        // After a wrong password the box is emptied for the next try.
        QCOMPARE(d->caseMotDePasse->text(), QString());
        QCOMPARE(b.env().terminaisons, 0);
        taper(d->caseMotDePasse, QStringLiteral("FAUX"), true);
        QCOMPARE(b.env().terminaisons, 1);
        QCOMPARE(ctx().EssaisConnexion, 3);
    }

    // Here the third entry is the right one: "X" is 1, "Y" is 2 and "VIDORA" is 3, so nothing
    // ends.
    void deuxFaussesPuisJusteNeTermineJamais() {
        Banc b;
        b.creerBase();
        FrmDepart* d = b.connecter(QStringLiteral("CLUB.MDB"), QStringLiteral("X"));
        taper(d->caseMotDePasse, QStringLiteral("Y"), true);
        QCOMPARE(b.env().messages.size(), 2);
        taper(d->caseMotDePasse, QStringLiteral("VIDORA"), true);
        QVERIFY(connecte(d));
        // The count survives a change of database and a reload of the main window.
        QVERIFY(choisirMenu(d, QStringLiteral("Change")));
        // The main window is unloaded and started again. The count of tries must carry over to the
        // new window.
        d->decharger();
        Banc::traiterEvenements();
        d = b.demarrer();
        QCOMPARE(ctx().EssaisConnexion, 3);
        // Entries 4 to 6 are all wrong, yet none of them ends the program, since none is the
        // third.
        for (int i = 0; i < 3; ++i)
            b.connecter(QStringLiteral("CLUB.MDB"), QStringLiteral("NON"));
        QCOMPARE(ctx().EssaisConnexion, 6);
        QCOMPARE(b.env().terminaisons, 0);
    }

    void motsDePasseSansFormeStockee() {
        // BrouillerMotDePasse adds 120 to each character code. "A" (65) becomes 185 and "B" (66)
        // becomes 186. An empty password gives an empty result.
        QCOMPARE(*BrouillerMotDePasse(QStringLiteral("AB")), QString(QChar(65 + 120)) + QChar(66 + 120));
        QCOMPARE(*BrouillerMotDePasse(QString()), QString());
        // "€" is taken at its Windows-1252 code 128, which gives 248. "é", code 233, gives no
        // value even though it has a code. "日" has no code and gives no value either.
        QCOMPARE(*BrouillerMotDePasse(QStringLiteral("€")), QString(QChar(128 + 120)));
        QVERIFY(!BrouillerMotDePasse(QStringLiteral("é")));  // code 233
        QVERIFY(!BrouillerMotDePasse(QStringLiteral("日"))); // no Windows-1252 code
        Banc b;
        b.creerBase();
        // The box refuses the character without a code; "é" is typed and has no stored form.
        FrmDepart* d = b.connecter(QStringLiteral("CLUB.MDB"), QStringLiteral("é日"));
        // The refused "日" raises its own notice first. The "é" left in the box is then rejected as
        // a wrong password.
        QCOMPARE(b.messages(), AvisCaractereRefuse() + QStringLiteral("|MAUVAIS MOT DE PASSE"));
        QVERIFY(!connecte(d));
    }

    void fichierQuiNestPasUneBase() {
        Banc b;
        b.creerBase();
        // The file has a .MDB name, so it is listed, but its content is plain text.
        ecrireFichier(b.chemin(QStringLiteral("FAUX.MDB")), "pas une base");
        FrmDepart* d = b.connecter(QStringLiteral("CLUB.MDB"));
        QVERIFY(connecte(d));
        QVERIFY(choisirMenu(d, QStringLiteral("Change")));
        // Opening FAUX.MDB fails before any password is asked for.
        b.connecter(QStringLiteral("FAUX.MDB"), QString());
        QVERIFY(b.messages().startsWith(QStringLiteral("IMPOSSIBLE D'OUVRIR CETTE BASE")));
        // Back at the choice, and the database in use is still the one that opened.
        QVERIFY(d->listeBases->isVisibleTo(d));
        QCOMPARE(ctx().NomBase, QStringLiteral("CLUB.MDB"));
        QCOMPARE(ctx().CheminBase, b.chemin(QStringLiteral("CLUB.MDB")));
        QVERIFY(ctx().BaseEnCours->estOuverte());
    }

    // Each row breaks the Passe table of CLUB.MDB in its own way before any login.
    void motDePasseInutilisable_data() {
        QTest::addColumn<QString>("passe");
        QTest::newRow("Mot nul") << "nul";
        QTest::newRow("champ Mot absent") << "absent";
        QTest::newRow("table Passe vide") << "vide";
    }

    // No stored password to match: refused at the pick, and never one of the three tries.
    void motDePasseInutilisable() {
        QFETCH(QString, passe);
        Banc b;
        b.creerBase();
        {
            auto db = Database::ouvrir(b.chemin(QStringLiteral("CLUB.MDB")));
            if (passe == "vide") {
                // The row the table opens on is deleted, which leaves Passe empty, as the row name
                // says.
                db->ouvrirTable(QStringLiteral("Passe"))->Delete();
            } else if (passe == "absent") {
                // Passe is rebuilt with only an "Autre" field and one blank row, so a row exists
                // but it has no Mot field.
                db->executer("DROP TABLE Passe");
                db->creerTable({QStringLiteral("Passe"), {{QStringLiteral("Autre"), TypeChamp::Texte, 20}}});
                auto rs = db->ouvrirTable(QStringLiteral("Passe"));
                rs->AddNew();
                rs->Update();
            } else {
                auto rs = db->ouvrirTable(QStringLiteral("Passe"));
                rs->Edit();
                // Mot is set to a null QVariant.
                rs->SetValue(QStringLiteral("Mot"), QVariant());
                rs->Update();
            }
        }
        // Three picks with the right password are all refused at opening. The login count stays at
        // 0, so none of them can count toward the third wrong entry.
        for (int i = 0; i < 3; ++i) {
            FrmDepart* d = b.connecter(QStringLiteral("CLUB.MDB"), QStringLiteral("VIDORA"));
            QVERIFY(d);
            QVERIFY(b.messages().startsWith(QStringLiteral("IMPOSSIBLE D'OUVRIR CETTE BASE : CLUB.MDB")));
            QVERIFY(d->listeBases->isVisibleTo(d));
            QVERIFY(!connecte(d));
        }
        QCOMPARE(ctx().EssaisConnexion, 0);
        QCOMPARE(b.env().terminaisons, 0);
    }

    void quitter() {
        Banc b;
        b.creerBase();
        FrmDepart* d = b.demarrer();
        // "Quite" ends the program even before any base is chosen.
        QVERIFY(choisirMenu(d, QStringLiteral("Quite")));
        QCOMPARE(b.env().terminaisons, 1);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"

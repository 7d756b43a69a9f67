// What the operator sees of the shell's own windows on an 800 x 600 and a 1024 x 768 screen, in
// each of their states: every control inside its window, no caption cut short.
#include "Banc.h"

#include "shell/FrmDepart.h"
#include "shell/FrmMotDePasse.h"
#include "shell/FrmSauvegarde.h"
#include "shell/FrmSuppBase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

// Each row of fenetresEntieres is one screen size, and three shell windows are checked in turn at
// that size: the password change, the backup and the database deletion. controlesMalVus must
// report no control for any of their states. Joined with '|', its result equals an empty string
// only when nothing is reported.
class TestEcransShell : public QObject {
    Q_OBJECT
  private slots:
    // Each size is fifteen times the pixel counts in its row name: 800 × 15 = 12000 and 600 × 15 =
    // 9000, 1024 × 15 = 15360 and 768 × 15 = 11520.
    void fenetresEntieres_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::newRow("800 x 600") << QSize(12000, 9000);
        QTest::newRow("1024 x 768") << QSize(15360, 11520);
    }
    void fenetresEntieres() {
        QFETCH(QSize, ecran);
        Banc b;
        // The screen size is set before the base is created or any window opens, so every window
        // below meets it.
        b.env().ecran = ecran;
        b.creerBase();
        FrmDepart* d = b.connecter();
        QVERIFY(d && choisirMenu(d, "Pass"));
        auto* mdp = b.fenetre<FrmMotDePasse>();
        QVERIFY(mdp);
        taper(mdp->caseAncien, "VIDORA", true);
        taper(mdp->caseNouveau, "VIDORA", true);
        // This is checked with two boxes filled and again after the third, so both states of the
        // window are covered.
        QCOMPARE(controlesMalVus(mdp).join('|'), QString());
        taper(mdp->caseRepetition, "VIDORA", true);
        QCOMPARE(controlesMalVus(mdp).join('|'), QString());
        // The password window is left and events are processed before connecter is called again
        // for the next window.
        mdp->revenir();
        Banc::traiterEvenements();

        d = b.connecter();
        QVERIFY(d && choisirMenu(d, "Sauve"));
        auto* sauve = b.fenetre<FrmSauvegarde>();
        QVERIFY(sauve);
        QCOMPARE(controlesMalVus(sauve).join('|'), QString());
        sauve->zoneProgression->show(); // as during a copy
        sauve->bandeauOperation->show();
        QCOMPARE(controlesMalVus(sauve).join('|'), QString());
        // d is used again after "Qite", so the main window it points to must still be valid once
        // the backup window leaves.
        QVERIFY(choisirMenu(sauve, "Qite"));

        QVERIFY(choisirMenu(d, "SuppBase"));
        auto* supp = b.fenetre<FrmSuppBase>();
        QVERIFY(supp);
        QCOMPARE(controlesMalVus(supp).join('|'), QString());
        // A single true answer is queued before CLUB.MDB is picked. The pick must then show the
        // password box, which must fit as well.
        b.env().reponses = {true};
        QVERIFY(cliquerElement(supp->listeBases, "CLUB.MDB"));
        QVERIFY(supp->caseMotDePasse->isVisible());
        QCOMPARE(controlesMalVus(supp).join('|'), QString());
    }
};

QTEST_MAIN(TestEcransShell)
#include "tst_ecrans.moc"

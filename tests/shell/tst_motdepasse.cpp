// The password change, typed key by key from the main menu's "Changer de Mot de Passe".
#include "Banc.h"

#include "common/Contexte.h"
#include "common/MotDePasse.h"
#include "shell/FrmDepart.h"
#include "shell/FrmMotDePasse.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

// Connects through the bench, then picks the main menu entry matched by "Pass". It returns null if
// either step fails, so each caller's QVERIFY(p) also covers a connection that did not reach the
// main window.
FrmMotDePasse* ouvrir(Banc& b) {
    FrmDepart* d = b.connecter();
    if (!d || !choisirMenu(d, "Pass")) return nullptr;
    return b.fenetre<FrmMotDePasse>();
}

QString motStocke(const QString& chemin) {
    auto db = Database::ouvrir(chemin);
    return db->ouvrirTable("Passe")->Texte("Mot");
}

// Counts the paintings of a widget.
struct Peintures : QObject {
    // Number of Paint events seen since the filter was installed.
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        // Returning false lets every event, paints included, still reach the widget, so the filter
        // only watches.
        return false;
    }
};

} // namespace

class TestMotDePasse : public QObject {
    Q_OBJECT
  private slots:
    void saisies_data();
    void saisies();
    void confirmationSansBloquer();
};

// Each row gives the old, new and repeated entries as typed, the text a message must contain, the
// clear password the file must hold afterwards, and an optional SQL statement.
void TestMotDePasse::saisies_data() {
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QString>("repete");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stocke"); // the password in clear that the database holds afterwards
    QTest::addColumn<QByteArray>("sql"); // run once the window is open, to make the database fail

    // Blanks around the old and the new password are dropped before comparing and storing, while
    // the case of "Secret9" is kept. An empty message means no message at all.
    QTest::newRow("changé") << " VIDORA "
                            << "  Secret9 "
                            << "Secret9"
                            << ""
                            << "Secret9" << QByteArray();
    // Only the case differs from the stored "VIDORA", and the old password is refused, so the
    // comparison takes case into account.
    QTest::newRow("ancien faux") << "vidora"
                                 << ""
                                 << ""
                                 << "MAUVAIS MOT DE PASSE"
                                 << "VIDORA" << QByteArray();
    // The repeat differs from the new password only by case and is refused; the leading blank is
    // part of the message checked by contains.
    QTest::newRow("répétition en autre casse") << "VIDORA"
                                               << "abc"
                                               << "ABC"
                                               << " Mot de Passe Differant"
                                               << "VIDORA" << QByteArray();
    // A password with "é" is refused at the new step and the stored one stays.
    QTest::newRow("sans forme stockée") << "VIDORA"
                                        << "café"
                                        << "café"
                                        << "CE MOT DE PASSE NE PEUT PAS"
                                        << "VIDORA" << QByteArray();
    // Scrambled, n, u, i, t and N, U, I, T are lower and upper case of one another.
    QTest::newRow("répétition en autre casse, paires brouillées") << "VIDORA"
                                                                  << "nuit"
                                                                  << "NUIT"
                                                                  << " Mot de Passe Differant"
                                                                  << "VIDORA" << QByteArray();
    // Blanks only count as empty after trimming, so the repeat box is never reached.
    QTest::newRow("vide") << "VIDORA"
                          << "  "
                          << ""
                          << "LE NOUVEAU MOT DE PASSE EST VIDE"
                          << "VIDORA" << QByteArray();
    // "|" separates new passwords typed one after the other in the same box.
    QTest::newRow("refusé après un gardé") << "VIDORA"
                                           << "ABC|café"
                                           << "ABC"
                                           << "CE MOT DE PASSE NE PEUT PAS"
                                           << "VIDORA" << QByteArray();
    // 21 characters are refused while 20 are stored (next row), so 20 is the largest length kept.
    QTest::newRow("trop long") << "VIDORA" << QString(21, 'A') << QString(21, 'A') << "TROP LONG"
                               << "VIDORA" << QByteArray();
    QTest::newRow("vingt caractères")
        << "VIDORA" << QString(20, 'A') << QString(20, 'A') << "" << QString(20, 'A') << QByteArray();
    // query_only lets the window open and read but makes the write fail, so the old password stays
    // and "Retour" is offered.
    QTest::newRow("base en lecture seule") << "VIDORA"
                                           << "NEUF"
                                           << "NEUF"
                                           << "N'A PAS PU ETRE ENREGISTRE"
                                           << "VIDORA" << QByteArray("PRAGMA query_only=1");
    // With the column set to NULL the old password cannot be read, so the refusal comes at the
    // first step.
    QTest::newRow("ancien illisible") << "VIDORA"
                                      << ""
                                      << ""
                                      << "NE PEUT ETRE LU"
                                      << "" << QByteArray("UPDATE Passe SET Mot = NULL");
}

void TestMotDePasse::saisies() {
    QFETCH(QString, ancien);
    QFETCH(QString, nouveau);
    QFETCH(QString, repete);
    QFETCH(QString, message);
    QFETCH(QString, stocke);
    QFETCH(QByteArray, sql);
    Banc b;
    const QString chemin = b.creerBase();
    FrmMotDePasse* p = ouvrir(b);
    QVERIFY(p);
    QVERIFY(!b.fenetre<FrmDepart>());
    QVERIFY(!p->caseNouveau->isVisible());
    QVERIFY(!entreeDisponible(p, "Retour"));
    // The statement runs only after the window is open, on the context's database. Opening
    // therefore sees an intact base and only the later steps meet the failure.
    if (!sql.isEmpty()) ctx().base().executer(sql.constData());

    taper(p->caseAncien, ancien, true);
    // The new box appears only once the old password passes, so its visibility decides whether the
    // later steps are typed at all.
    if (p->caseNouveau->isVisible()) {
        // One entry per "|" piece, in order. For "refusé après un gardé", ABC is kept, then café
        // is refused at the same step.
        for (const QString& n : nouveau.split('|'))
            retaper(p->caseNouveau, n, true);
        // The repeat box is shown only after a new password has been kept.
        if (p->caseRepetition->isVisible()) taper(p->caseRepetition, repete, true);
    }
    const QString vus = b.messages();
    if (message.isEmpty())
        QCOMPARE(vus, QString());
    else
        QVERIFY2(vus.contains(message), qPrintable(vus));
    // The file is read again from disk, so this checks what was really written and not the
    // window's state.
    QCOMPARE(motStocke(chemin), *BrouillerMotDePasse(stocke));
    if (!message.isEmpty()) {
        // A refusal empties the step's box, hides the repeat and waits in the box refused.
        QLineEdit* etape = p->caseNouveau->isVisible() ? p->caseNouveau : p->caseAncien;
        QCOMPARE(etape->text(), QString());
        QCOMPARE(QApplication::focusWidget(), etape);
        QVERIFY(!p->caseRepetition->isVisible());
    }
    // The confirmation banner and its timer run only on success.
    QCOMPARE(p->bandeauConfirmation->isVisible(), message.isEmpty());
    QCOMPARE(p->minuterie->isActive(), message.isEmpty());
    // After a failure of the database, "Retour" gives the main window back.
    QCOMPARE(entreeDisponible(p, "Retour"), !sql.isEmpty());
    // Short-circuit: only rows with SQL choose "Retour" and check that the main window is back.
    QVERIFY(sql.isEmpty() || (choisirMenu(p, "Retour") && b.fenetre<FrmDepart>()));
}

void TestMotDePasse::confirmationSansBloquer() {
    Banc b;
    b.creerBase();
    FrmMotDePasse* p = ouvrir(b);
    QVERIFY(p);
    taper(p->caseAncien, "VIDORA", true);
    taper(p->caseNouveau, "NEUF", true);

    // Enter returns at once; the message loop goes on running and drawing while the confirmation stays.
    QElapsedTimer t;
    // Started before the last Enter, so it measures both how fast taper returns and, later, how
    // long the window stays.
    t.start();
    taper(p->caseRepetition, "NEUF", true);
    // Under a second means the confirmation is not a blocking wait inside the Enter handling.
    QVERIFY(t.elapsed() < 1000);
    QVERIFY(p->bandeauConfirmation->isVisible());
    QCOMPARE(p->bandeauConfirmation->text(), QString("NOUVEAU MOT DE PASSE ENREGISTRER"));
    Peintures peintures;
    // Installed only after the banner is shown, so it counts paintings made while the confirmation
    // stays.
    p->bandeauConfirmation->installEventFilter(&peintures);
    bool autreEvenement = false;
    // This single-shot runs only if the event loop keeps turning; repaint() paints at once, so the
    // filter sees a Paint event.
    QTimer::singleShot(200, [&] {
        autreEvenement = true;
        p->bandeauConfirmation->repaint();
    });
    // If the loop were blocked, the flag would never be set within the 1000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(autreEvenement, 1000);
    QVERIFY(peintures.n > 0);
    QVERIFY(b.fenetre<FrmMotDePasse>());

    // Waits up to 7 s for the window to close by itself. The next line pins the close between 4500
    // and 6000 ms after the last Enter.
    QTRY_VERIFY_WITH_TIMEOUT(!b.fenetre<FrmMotDePasse>(), 7000);
    QVERIFY2(t.elapsed() >= 4500 && t.elapsed() <= 6000, qPrintable(QString::number(t.elapsed())));
    FrmDepart* d = b.fenetre<FrmDepart>();
    QVERIFY(d && d->listeBases->isVisible());

    // The old password is refused, the new one opens the database.
    QVERIFY(b.connecter("CLUB.MDB", "VIDORA"));
    QCOMPARE(b.messages(), QString("MAUVAIS MOT DE PASSE"));
    taper(d->caseMotDePasse, "NEUF", true);
    QCOMPARE(b.messages(), QString());
    QVERIFY(entreeDisponible(d, "Film"));
}

QTEST_MAIN(TestMotDePasse)
#include "tst_motdepasse.moc"

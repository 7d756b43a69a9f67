// The settings record window, opened from the main menu's "Paramettre" and typed into key by key.
#include "Banc.h"

#include "common/Contexte.h"
#include "platform/Database.h"
#include "platform/RegleSaisie.h"
#include "shell/FrmDepart.h"
#include "shell/FrmParamettre.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

// Field names in the order of the boxes in caseParametre, so entry i of enregistrement() lines up
// with box i; the tests index both lists with the same box number.
const QStringList kChamps = {"Nom",   "Prenom", "Adresse1",  "Adresse2", "Code",
                             "Ville", "Tele",   "DelaiMini", "DelaiMaxi"};

// Returns null when the bench cannot connect or no menu entry starts with "Para", so every caller
// checks the result with QVERIFY before using it.
FrmParamettre* ouvrir(Banc& b) {
    FrmDepart* d = b.connecter();
    if (!d || !choisirMenu(d, "Para")) return nullptr;
    return b.fenetre<FrmParamettre>();
}

// Opens the database at chemin again on each call and reads table Para's current row as text, one
// entry per field of kChamps, so the result shows what was written to disk rather than what the
// window holds.
QStringList enregistrement(const QString& chemin) {
    auto db = Database::ouvrir(chemin);
    auto rs = db->ouvrirTable("Para");
    QStringList res;
    for (const QString& c : kChamps)
        res << rs->Texte(c);
    return res;
}

// The text of each box in caseParametre order, for direct comparison with enregistrement() or an
// expected list.
QStringList boites(FrmParamettre* p) {
    QStringList res;
    for (QLineEdit* t : p->caseParametre)
        res << t->text();
    return res;
}

} // namespace

class TestParamettre : public QObject {
    Q_OBJECT
  private slots:
    void allerRetour_data();
    void allerRetour();
    void majuscules_data();
    void majuscules();
    void lignesAdresseVides();
    void retourNEcritRien();
    void delaisIllisibles_data();
    void delaisIllisibles();
    void collageDansUneBoite();
};

void TestParamettre::allerRetour_data() {
    QTest::addColumn<QStringList>("tapes");
    QTest::addColumn<QStringList>("attendus");
    // Delays that begin with a number are taken as typed; names keep their blanks.
    QTest::newRow("valeurs") << QStringList{" martin ",       "jean-luc", "3 rue des lilas",
                                            "bât. b",         "75a01",    "paris",
                                            "01 23 45 67 89", "10 j",     "2x"}
                             << QStringList{" MARTIN ",       "JEAN-LUC", "3 RUE DES LILAS",
                                            "BÂT. B",         "75a01",    "PARIS",
                                            "01 23 45 67 89", "10 j",     "2x"};
    // No box takes more than its field holds.
    QStringList largeurs;
    // Each field's width, filled with the digit 7 so that uppercasing cannot change it; typing 70
    // sevens must leave, for example, only 5 in Code and 35 in Prenom.
    for (int n : {40, 35, 40, 40, 5, 40, 15, 5, 5})
        largeurs << QString(n, '7');
    QTest::newRow("largeurs") << QStringList(9, QString(70, '7')) << largeurs;
}

void TestParamettre::allerRetour() {
    QFETCH(QStringList, tapes);
    QFETCH(QStringList, attendus);
    Banc b;
    const QString chemin = b.creerBase();
    FrmParamettre* p = ouvrir(b);
    QVERIFY(p);
    // The values the base from creerBase starts with; Adresse2 holds three blanks, not an empty
    // string.
    QCOMPARE(boites(p), (QStringList{"Lunvel", "Drune", "1 Place Vordan", "   ", "99999", "Vermac",
                                     "00 00 00 00 00", "15", "25"}));
    for (int i = 0; i < 9; ++i)
        retaper(p->caseParametre[i], tapes[i]);
    QCOMPARE(boites(p), attendus);
    // Saving must raise no message and close the window; the record on disk then matches what the
    // boxes showed.
    QVERIFY(choisirMenu(p, "Enregis"));
    QVERIFY(b.env().messages.isEmpty());
    QVERIFY(!b.fenetre<FrmParamettre>());
    QCOMPARE(enregistrement(chemin), attendus);

    // Reopening the window reads the saved record back into the boxes unchanged.
    p = ouvrir(b);
    QVERIFY(p);
    QCOMPARE(boites(p), attendus);
}

void TestParamettre::majuscules_data() {
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("montre");
    // Typed through the input method, as a dead key or a compose sequence delivers its letter.
    QTest::addColumn<bool>("methode");
    QTest::newRow("Nom") << 0 << "dupont"
                         << "DUPONT" << false;
    QTest::newRow("Prenom") << 1 << "élodie"
                            << "ÉLODIE" << false;
    QTest::newRow("Adresse 1") << 2 << "12 rue de l'église"
                               << "12 RUE DE L'ÉGLISE" << false;
    QTest::newRow("Adresse 2") << 3 << "bâtiment ç"
                               << "BÂTIMENT Ç" << false;
    QTest::newRow("Code Postal") << 4 << "ab1c"
                                 << "ab1c" << false;
    QTest::newRow("Ville") << 5 << "évry-sur-oise"
                           << "ÉVRY-SUR-OISE" << false;
    QTest::newRow("Ville, accents") << 5 << "àâäéèêëîïôöùûüÿæœ"
                                    << "ÀÂÄÉÈÊËÎÏÔÖÙÛÜŸÆŒ" << false;
    QTest::newRow("Telephone") << 6 << "poste 12"
                               << "poste 12" << false;
    QTest::newRow("Delai Mini") << 7 << "9 abc"
                                << "9 abc" << false;
    QTest::newRow("Delai Maxi") << 8 << "1x"
                                << "1x" << false;
    QTest::newRow("Prenom, capitales a la largeur")
        << 1 << QString(50, QChar(0xE9)) << QString(35, QChar(0xC9)) << false;
    // Through the input method, Ville is still uppercased, while Code Postal keeps the letter in
    // lowercase, just as it does with keys.
    QTest::newRow("Ville, touche morte") << 5 << "\u00E9vry"
                                         << "\u00C9VRY" << true;
    QTest::newRow("Code Postal, touche morte") << 4 << "\u00E9a"
                                               << "\u00E9a" << true;
}

void TestParamettre::majuscules() {
    QFETCH(int, boite);
    QFETCH(QString, tape);
    QFETCH(QString, montre);
    QFETCH(bool, methode);
    Banc b;
    const QString chemin = b.creerBase();
    FrmParamettre* p = ouvrir(b);
    QVERIFY(p);
    effacer(p->caseParametre[boite]);
    // Sends only a commit string, with no key events, so the box's handling of input method text
    // is checked on its own.
    if (methode) {
        QInputMethodEvent e;
        e.setCommitString(tape);
        QApplication::sendEvent(p->caseParametre[boite], &e);
    } else {
        taper(p->caseParametre[boite], tape);
    }
    QCOMPARE(p->caseParametre[boite]->text(), montre);
    QVERIFY(choisirMenu(p, "Enregis"));
    // The saved field must match what the box displayed, not what was typed.
    QCOMPARE(enregistrement(chemin).at(boite), montre);
}

void TestParamettre::lignesAdresseVides() {
    Banc b;
    const QString chemin = b.creerBase();
    FrmParamettre* p = ouvrir(b);
    QVERIFY(p);
    // Four blanks in Adresse1 and an empty Adresse2 are both stored as exactly two blanks, and
    // that value survives a second save.
    retaper(p->caseParametre[2], "    ");
    effacer(p->caseParametre[3]);
    QVERIFY(choisirMenu(p, "Enregis"));
    QStringList r = enregistrement(chemin);
    QCOMPARE(r.at(2), QString("  "));
    QCOMPARE(r.at(3), QString("  "));

    p = ouvrir(b);
    QVERIFY(p);
    QCOMPARE(p->caseParametre[2]->text(), QString("  "));
    QCOMPARE(p->caseParametre[3]->text(), QString("  "));
    // Saved again untouched, the two blanks stay two blanks.
    QVERIFY(choisirMenu(p, "Enregis"));
    r = enregistrement(chemin);
    QCOMPARE(r.at(2), QString("  "));
    QCOMPARE(r.at(3), QString("  "));
}

void TestParamettre::retourNEcritRien() {
    Banc b;
    const QString chemin = b.creerBase();
    FrmDepart* d = b.connecter();
    QVERIFY(d);
    // Takes the database file's bytes before the window opens, so the check after "retour" can
    // prove that not one byte was written.
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    f.close();
    QVERIFY(choisirMenu(d, "Para"));
    FrmParamettre* p = b.fenetre<FrmParamettre>();
    QVERIFY(p);
    // Every box is changed to "99", so any write on leaving would show up in the file.
    for (QLineEdit* t : p->caseParametre)
        retaper(t, "99");
    // Leaving through "retour" closes the window, brings back the start window and shows no
    // message.
    QVERIFY(choisirMenu(p, "retour"));
    QVERIFY(!b.fenetre<FrmParamettre>());
    QVERIFY(b.fenetre<FrmDepart>());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), octets);
    QVERIFY(b.env().messages.isEmpty());
}

void TestParamettre::delaisIllisibles_data() {
    QTest::addColumn<QString>("mini");
    QTest::addColumn<QString>("maxi");
    QTest::addColumn<QString>("boite");
    QTest::newRow("mini en lettres") << "abc"
                                     << "25"
                                     << "Delai Mini";
    QTest::newRow("maxi vide") << "15"
                               << ""
                               << "Delai Maxi";
    QTest::newRow("maxi en blancs") << "15"
                                    << "   "
                                    << "Delai Maxi";
    // A delay is refused only when it does not begin with a digit: "2x" and "10 j" are accepted in
    // allerRetour, while "j15" here is refused.
    QTest::newRow("mini sans chiffre devant") << "j15"
                                              << "x"
                                              << "Delai Mini";
}

void TestParamettre::delaisIllisibles() {
    QFETCH(QString, mini);
    QFETCH(QString, maxi);
    QFETCH(QString, boite);
    Banc b;
    const QString chemin = b.creerBase();
    // The record is taken before the window opens; Nom is then changed as well, so a partial write
    // of the other fields would make the final comparison fail.
    const QStringList avant = enregistrement(chemin);
    FrmParamettre* p = ouvrir(b);
    QVERIFY(p);
    retaper(p->caseParametre[0], "autre club");
    retaper(p->caseParametre[7], mini);
    retaper(p->caseParametre[8], maxi);
    QVERIFY(choisirMenu(p, "Enregis"));
    // Refused with the box named; nothing written, the window stays for a correction.
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY2(b.env().messages[0].texte.contains(boite), qPrintable(b.env().messages[0].texte));
    QCOMPARE(b.fenetre<FrmParamettre>(), p);
    QCOMPARE(enregistrement(chemin), avant);
}

void TestParamettre::collageDansUneBoite() {
    Banc b;
    const QString chemin = b.creerBase();
    FrmParamettre* p = ouvrir(b);
    QVERIFY(p);
    effacer(p->caseParametre[5]);
    // Refused whole for its emoji; the line ends alone are dropped.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("LYON \xF0\x9F\x8F\xA0"));
    // The paste goes into Ville after the box is cleared. The first text is refused as a whole, so
    // the box stays empty and only the refusal message is expected.
    QTest::keySequence(p->caseParametre[5], QKeySequence::Paste);
    QCOMPARE(b.messages(), AvisCaractereRefuse());
    // The second text holds line ends between LYON and CEDEX. They are dropped on paste, so the
    // saved value is "LYONCEDEX " with its trailing blank kept.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("LYON\n\xE2\x80\xA8"
                                                            "CEDEX "));
    QTest::keySequence(p->caseParametre[5], QKeySequence::Paste);
    QVERIFY(choisirMenu(p, "Enregis"));
    QCOMPARE(enregistrement(chemin)[5], QString("LYONCEDEX "));
    // The accepted paste and the save together raise no message.
    QCOMPARE(b.messages(), QString());
}

QTEST_MAIN(TestParamettre)
#include "tst_paramettre.moc"

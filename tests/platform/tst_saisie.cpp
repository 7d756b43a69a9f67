// The rule of every text box: what a window's boxes keep of what the operator types or pastes, or
// an assistive tool sets.
#include "Banc.h"

#include "common/Saisie.h"
#include "platform/Form.h"
#include "platform/RegleSaisie.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two UTF-16 units

// Goes through the clipboard and the Paste shortcut, so the box's own paste path is exercised
// instead of setText.
void coller(QWidget* box, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
}

// One key whose text is the whole string, as a keyboard or an input method sends it.
void frapper(QWidget* box, const QString& texte) {
    // Key_unknown carries no key meaning, so the box acts only on the event's text.
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texte);
    QApplication::sendEvent(box, &appui);
}

// Any box that is not a QLineEdit is treated as a QPlainTextEdit; regle builds only these two
// kinds.
QString texteDe(QWidget* box) {
    if (auto* l = qobject_cast<QLineEdit*>(box)) return l->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

} // namespace

class TestSaisie : public QObject {
    Q_OBJECT
  private slots:
    void regle_data();
    void regle();
    void texteDUneFenetreGarde();
    void listeModifiable();
};

// multiLigne picks a QPlainTextEdit over a QLineEdit. largeur is the line's maximum length, and
// avant is its text beforehand; both are used only for single-line boxes. voie is the way the text
// arrives. avis says whether a notice is expected.
void TestSaisie::regle_data() {
    QTest::addColumn<bool>("multiLigne");
    QTest::addColumn<bool>("majuscules");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("avis");

    // The A strings fill 58 or 59 of the 60 places.
    const QString t58(58, QLatin1Char('A'));
    const QString t59(59, QLatin1Char('A'));
    // The explicit length of 14 keeps the embedded NUL. The line breaks, NUL, DEL, U+0085 and the
    // tab are dropped without a notice, leaving ALIEN!.
    QTest::newRow("collé : fins de ligne, NUL, DEL, U+0085, tab")
        << false << false << 60 << ""
        << "collé" << QString::fromUtf8("AL\nIEN\r\n\x00\x7F\xC2\x85\t!", 14) << "ALIEN!" << false;
    // A paste holding a character the box refuses is refused whole; the box keeps what it had.
    QTest::newRow("collé : emoji, tout refusé")
        << false << false << 60 << "X"
        << "collé" << QStringLiteral("LE ") + kEmoji + QStringLiteral(" FILM") << "X" << true;
    QTest::newRow("collé : chinois refusé")
        << false << false << 60 << "X"
        << "collé" << QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87") << "X" << true;
    // The emoji alone is refused, so the box keeps its 59 letters and no half of the surrogate
    // pair gets in.
    QTest::newRow("collé : 59 + emoji, rien de coupé")
        << false << false << 60 << t59 << "collé" << kEmoji << t59 << true;
    QTest::newRow("collé : emoji dans un texte qui tiendrait")
        << false << false << 60 << t58 << "collé" << kEmoji + QStringLiteral("BC") << t58 << true;
    // 58 + 3 = 61 is more than 60, so the paste is refused entirely rather than cut, and a notice
    // is shown.
    QTest::newRow("collé : plus long que la place, refusé entier")
        << false << false << 60 << t58 << "collé" << QStringLiteral("BCD") << t58 << true;
    // 58 + 2 = 60 fills the box exactly, so the paste is accepted without a notice.
    QTest::newRow("collé : juste la place") << false << false << 60 << t58 << "collé" << QStringLiteral("BC")
                                            << t58 + QStringLiteral("BC") << false;
    QTest::newRow("collé : Windows-1252 gardé")
        << false << false << 60 << ""
        << "collé" << QString::fromUtf8("é€œŒ…«»") << QString::fromUtf8("é€œŒ…«»") << false;
    // In an uppercase box, pasted lowercase letters arrive in capitals, é included.
    QTest::newRow("collé en majuscules")
        << false << true << 5 << ""
        << "collé" << QString::fromUtf8("bé") << QString::fromUtf8("BÉ") << false;
    QTest::newRow("tapé : emoji refusé") << false << false << 60 << "AB"
                                         << "tapé" << kEmoji << "AB" << true;
    QTest::newRow("tapé : lettre grecque refusée") << false << false << 60 << "AB"
                                                   << "tapé" << QString::fromUtf8("λ") << "AB" << true;
    QTest::newRow("tapé : lettre accentuée")
        << false << false << 60 << "AB"
        << "tapé" << QString::fromUtf8("É") << QString::fromUtf8("ABÉ") << false;
    // é becomes É, while µ and ß are kept exactly as typed.
    QTest::newRow("tapé en majuscules : µ et ß restent")
        << false << true << 60 << ""
        << "tapé" << QString::fromUtf8("éµß") << QString::fromUtf8("Éµß") << false;
    // Nine bytes so the NUL is kept. The CRLF becomes a single line break; the tab and the NUL are
    // dropped.
    QTest::newRow("plusieurs lignes : sauts gardés, le reste non")
        << true << false << 0 << ""
        << "collé" << QString::fromUtf8("L1\r\nL2\tX\x00", 9) + QStringLiteral("\nL3") << "L1\nL2X\nL3"
        << false;
    QTest::newRow("plusieurs lignes : collage refusé entier")
        << true << false << 0 << ""
        << "collé" << QStringLiteral("L1\n") + kEmoji << "" << true;
    QTest::newRow("plusieurs lignes : tapé") << true << false << 0 << ""
                                             << "tapé" << QString::fromUtf8("\xE4\xB8\xAD") << "" << true;

    // A paste over a selection has the selection's room too.
    QTest::newRow("collé sur tout, case pleine") << false << true << 5 << "ABCDE"
                                                 << "collé sur tout"
                                                 << "fghij"
                                                 << "FGHIJ" << false;
    // An assistive tool's edit is a paste over the range it names.
    QTest::newRow("accessible : valeur, saut de ligne ôté") << false << false << 60 << "X"
                                                            << "valeur"
                                                            << "A\nB"
                                                            << "AB" << false;
    QTest::newRow("accessible : valeur, emoji, tout refusé")
        << false << false << 60 << "X"
        << "valeur" << QStringLiteral("LE ") + kEmoji << "X" << true;
    QTest::newRow("accessible : insertion en majuscules")
        << false << true << 60 << "AB"
        << "insertion" << QString::fromUtf8("µß-é") << QString::fromUtf8("ABµß-É") << false;
    QTest::newRow("accessible : insertion trop longue, refusée entière") << false << true << 5 << "ABCD"
                                                                         << "insertion"
                                                                         << "EF"
                                                                         << "ABCD" << true;
    QTest::newRow("accessible : remplacement de tout, case pleine") << false << false << 5 << "ABCDE"
                                                                    << "remplacement"
                                                                    << "FGHIJ"
                                                                    << "FGHIJ" << false;
    // A disabled box ignores the value it is sent, with no notice.
    QTest::newRow("accessible : case hors d'usage") << false << false << 60 << "X"
                                                    << "valeur, hors d'usage"
                                                    << "Y"
                                                    << "X" << false;
    // What an assistive tool reads of a password (the value, then the text): its length only.
    QTest::newRow("accessible : mot de passe lu") << false << false << 60 << "SECRET"
                                                  << "lu, mot de passe"
                                                  << ""
                                                  << "******|" << false;
}

// regle builds the box inside a Form, which applies the rule to its boxes. It sends saisi by the
// path named in voie, then compares the text and whether a notice was recorded.
void TestSaisie::regle() {
    QFETCH(bool, multiLigne);
    QFETCH(bool, majuscules);
    QFETCH(int, largeur);
    QFETCH(QString, avant);
    QFETCH(QString, voie);
    QFETCH(QString, saisi);
    QFETCH(QString, attendu);
    QFETCH(bool, avis);

    Banc b;
    // A window that does nothing for the rule: its boxes have it.
    Form f(QStringLiteral("FrmEssai"), QStringLiteral("Essai"));
    QWidget* box = nullptr;
    if (multiLigne) {
        box = f.controle(new QPlainTextEdit(&f), 0, 0, 6000, 3000);
    } else {
        auto* l = f.controle(new QLineEdit(&f), 0, 0, 6000, 450);
        l->setMaxLength(largeur);
        l->setText(avant);
        // MajusculeFrappe is applied after avant is set, so it affects only what arrives
        // afterwards.
        if (majuscules) MajusculeFrappe(l);
        box = l;
    }
    // The window is shown so the box can take focus for the keyboard and paste paths.
    f.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    if (voie == "collé") {
        coller(box, saisi);
    } else if (voie == "collé sur tout") {
        box->setFocus();
        QTest::keySequence(box, QKeySequence::SelectAll);
        coller(box, saisi);
    } else if (voie.startsWith("valeur")) {
        // The "hors d'usage" row disables the box before the accessible value is set.
        box->setEnabled(!voie.endsWith("hors d'usage"));
        accessible->setText(QAccessible::Value, saisi);
    } else if (voie == "lu, mot de passe") {
        static_cast<QLineEdit*>(box)->setEchoMode(QLineEdit::Password);
        QAccessibleTextInterface* t = accessible->textInterface();
        // The value and the text are joined with '|' so that one comparison checks both.
        QCOMPARE(accessible->text(QAccessible::Value) + '|' + t->text(0, t->characterCount()), attendu);
        return;
    } else if (voie == "insertion") {
        // The insertion position is the end of avant.
        accessible->editableTextInterface()->insertText(int(avant.size()), saisi);
    } else if (voie == "remplacement") {
        accessible->editableTextInterface()->replaceText(0, int(avant.size()), saisi);
    } else {
        frapper(box, saisi);
    }
    QCOMPARE(texteDe(box), attendu);
    // avis is true exactly when the bench recorded at least one message.
    QCOMPARE(!b.messages().isEmpty(), avis);
}

// setText and setPlainText show stored text as it stands. Typed and pasted text still goes through
// the rule: λ brings exactly one notice, and the tab pasted with C is dropped silently.
void TestSaisie::texteDUneFenetreGarde() {
    Banc b;
    Form f(QStringLiteral("FrmEssai"), QStringLiteral("Essai"));
    auto* p = f.controle(new QPlainTextEdit(&f), 0, 0, 6000, 3000);
    auto* l = f.controle(new QLineEdit(&f), 0, 3000, 6000, 450);
    f.show();
    // A stored text or a chosen path is shown exactly; the operator's keys still follow the rule.
    const QString stocke = QString::fromUtf8("Sauvegarde Łódź a\tb\nc");
    l->setText(stocke);
    QCOMPARE(l->text(), stocke);
    // The cursor is moved to the end without selecting, so the keys append.
    l->end(false);
    frapper(l, QString::fromUtf8("λ"));
    frapper(l, QStringLiteral("!"));
    QCOMPARE(l->text(), stocke + QStringLiteral("!"));
    QCOMPARE(b.messages(), AvisCaractereRefuse());
    // A template read from its file is shown as it stands; what the operator adds follows the rule.
    p->setPlainText(QStringLiteral("A\tB"));
    QCOMPARE(p->toPlainText(), QStringLiteral("A\tB"));
    p->moveCursor(QTextCursor::End);
    coller(p, QStringLiteral("\tC"));
    QCOMPARE(p->toPlainText(), QStringLiteral("A\tBC"));
    QVERIFY(b.messages().isEmpty());
}

// An editable list hands the keys it receives to its box itself.
void TestSaisie::listeModifiable() {
    Banc b;
    Form f(QStringLiteral("FrmEssai"), QStringLiteral("Essai"));
    auto* c = f.controle(new QComboBox(&f), 0, 0, 6000, 450);
    c->setEditable(true);
    InstallerRegleSaisie(c);
    f.show();
    c->setEditText(QStringLiteral("ALIEN"));
    c->lineEdit()->end(false);
    frapper(c, QString::fromUtf8("λ"));
    // The space and the Chinese character are refused together, giving the second notice.
    coller(c, QString::fromUtf8(" \xE6\x97\xA5"));
    frapper(c, QStringLiteral("!"));
    QCOMPARE(c->currentText(), QStringLiteral("ALIEN!"));
    // The two notices come back joined by '|'.
    QCOMPARE(b.messages(), AvisCaractereRefuse() + QLatin1Char('|') + AvisCaractereRefuse());
}

QTEST_MAIN(TestSaisie)
#include "tst_saisie.moc"

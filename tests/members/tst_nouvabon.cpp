// "NOUVEL ABONNE", driven from the main menu as the operator drives it: identifiers, required
// entries, what lands in table Abonne and in the member counter.
#include "Banc.h"
#include "Tables.h"

#include "common/Contexte.h"
#include "members/FicheAbonne.h"
#include "members/FrmNouvAbon.h"
#include "platform/Database.h"
#include "shell/FrmDepart.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

// Reads field MatriculeAbon of table AbonChe as a number; after each stored member it has moved on
// by one, so it holds the number the next member will take (1 on a fresh base, as `ouvrir` sets
// it).
qint64 compteur() {
    return ctx().base().ouvrirTable("AbonChe")->Value("MatriculeAbon").toLongLong();
}

// Every row of table Abonne, in table order, as field-name to text maps; `value(0)` gives an empty
// map when no member was stored.
QList<Ligne> abonnes() {
    return lignes("Abonne");
}

// Logged in with the member counter at cpt (no counter row when cpt is invalid, Null when it is an
// empty text), then "NOUVEL ABONNE" chosen.
FrmNouvAbon* ouvrir(Banc& b, const QVariant& cpt = 1) {
    // The counter is changed after logging in and before the menu choice, so the window, opened
    // last, shows an identifier built from the value set here.
    b.creerBase();
    FrmDepart* d = b.connecter();
    if (!cpt.isValid())
        ctx().base().ouvrirTable("AbonChe")->Delete();
    else
        changerChamp("AbonChe", "MatriculeAbon", cpt.toString().isEmpty() ? QVariant() : cpt);
    // Null only when the window was really opened; a failed login or menu choice gives Null as
    // well.
    return d && choisirMenu(d, "NouvAbon") ? b.fenetre<FrmNouvAbon>() : nullptr;
}

// Fills name, first name, postal code and town, which covers every entry `obligatoires` finds
// required, then chooses the save. The result only says the menu entry was chosen, not that a row
// was stored.
bool enregistrer(FrmNouvAbon* f, const QString& nom) {
    // The first pair fixes the element type; the other three are brace-built from it, so each
    // binds a line edit and a text.
    for (auto [box, texte] : {std::pair{f->fiche->caseNom, nom},
                              {f->fiche->casePrenom, "jean"},
                              {f->fiche->caseCodePostal, "75001"},
                              {f->fiche->caseVille, "paris"}})
        taper(box, texte);
    return choisirMenu(f, "Enregist");
}

} // namespace

class TestNouvAbon : public QObject {
    Q_OBJECT
  private slots:
    void identifiant_data();
    void identifiant();
    void premierAbonne();
    void obligatoires();
    void panneDuCompteurPuisDeuxAbonnes();
    void compteurEpuiseEtRetour();
    void compteurInutilisable_data();
    void compteurInutilisable();
};

// The identifier is the counter on at least three digits, one letter for the month and the
// four-digit year. For example, 9 in December 2026 gives "009U2026", and 1000 keeps its four
// digits: "1000U2026".
void TestNouvAbon::identifiant_data() {
    QTest::addColumn<qint64>("cpt");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("attendu");
    for (auto [n, attendu] : {std::pair<qint64, const char*>{1, "001U2026"},
                              {9, "009U2026"},
                              {10, "010U2026"},
                              {99, "099U2026"},
                              {100, "100U2026"},
                              {1000, "1000U2026"}})
        QTest::addRow("%s", attendu) << n << QDate(2026, 12, 8) << QString(attendu);
    QTest::newRow("1234 janvier") << qint64(1234) << QDate(2028, 1, 31) << "1234A2028";
    // Counter 42 in each month of 2027: "042", the letter at place m-1 of "ABCDEGHKMNQU", then
    // "2027"; for example, m = 1 gives "042A2027".
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("mois %d", m) << qint64(42) << QDate(2027, m, 15)
                                    << QString("042") + QLatin1Char("ABCDEGHKMNQU"[m - 1]) + "2027";
}

// The bench date is set before the window opens, since both the identifier's month and year and
// the date box come from it.
void TestNouvAbon::identifiant() {
    QFETCH(qint64, cpt);
    QFETCH(QDate, jour);
    QFETCH(QString, attendu);
    Banc b;
    b.env().date = jour;
    FrmNouvAbon* f = ouvrir(b, QVariant(cpt));
    QVERIFY(f);
    QCOMPARE(f->fiche->caseMatricule->text(), attendu);
    QCOMPARE(f->fiche->caseDate->text(), jour.toString("dd/MM/yyyy"));
    QVERIFY(enregistrer(f, "DURAND"));
    QCOMPARE(abonnes().value(0).value("MatriculeAbon"), attendu);
    QCOMPARE(compteur(), cpt + 1);
}

// The first member on a fresh base: the text is put in capitals with its blanks kept, too-long
// entries are cut, and the loan fields start empty.
void TestNouvAbon::premierAbonne() {
    Banc b;
    FrmNouvAbon* f = ouvrir(b);
    QVERIFY(f);
    QVERIFY(!b.fenetre<FrmDepart>()->isEnabled());
    taper(f->fiche->caseNom, " élodie ", true);
    QCOMPARE(QApplication::focusWidget(), f->fiche->casePrenom); // Enter moves on to the next box
    taper(f->fiche->casePrenom, QString(45, 'a'), true);         // no box takes more than its field holds
    taper(f->fiche->caseAdresse1, "   ", true);
    taper(f->fiche->caseCodePostal, "69001", true);
    // The save is still unavailable with the town not yet typed.
    QVERIFY(!entreeDisponible(f, "Enregist"));
    taper(f->fiche->caseVille, "saint-étienne", true);
    // Enter in the last box keeps the focus there rather than moving on.
    QCOMPARE(QApplication::focusWidget(), f->fiche->caseVille);
    QVERIFY(choisirMenu(f, "Enregist"));
    QVERIFY(b.env().messages.isEmpty());
    const QMap<QString, QString> r = abonnes().value(0);
    QCOMPARE(r["MatriculeAbon"], QString("001U2026"));
    // Capitals include the accented letters, and the blanks typed on both sides of the name stay.
    QCOMPARE(r["NomAbon"], QString(" ÉLODIE "));
    QCOMPARE(r["PrenomAbon"], QString(40, 'A'));
    // A blank first address line and an untouched second one are both stored as two blanks.
    QCOMPARE(r["Adresse1Abon"], QString("  "));
    QCOMPARE(r["Adresse2Abon"], QString("  "));
    QCOMPARE(r["CodeAbon"] + r["VilleAbon"] + r["DateAbon"], QString("69001SAINT-ÉTIENNE08/12/2026"));
    // Each of the three loan slots starts with "0" in all five of its fields.
    for (const char* c : {"DateRest", "DateEmp", "MatriCD", "NomCD", "Averti"})
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(r[c + QString::number(k)], QString("0"));
    QCOMPARE(compteur(), 2);
    // Cleared for the next member.
    QCOMPARE(f->fiche->caseMatricule->text() + f->fiche->caseNom->text() + f->fiche->caseVille->text() +
                 f->fiche->caseDate->text(),
             QString("002U202608/12/2026"));
    QVERIFY(!entreeDisponible(f, "Enregist"));
    // The save leaves no table flagged open in the shared context.
    QVERIFY(!ctx().TableOuverte);
}

// Checks each required entry in the order the window checks them. The box that raised the previous
// refusal is filled before the next save, so each refusal names the next missing entry.
void TestNouvAbon::obligatoires() {
    Banc b;
    FrmNouvAbon* f = ouvrir(b);
    QVERIFY(f);
    taper(f->fiche->caseVille, "x"); // a key and its erasure make the save available all the same
    QTest::keyClick(f->fiche->caseVille, Qt::Key_Backspace);
    // Every refusal gives exactly one message with the exact text, stores no row and leaves the
    // counter at 1.
    const auto refus = [&](const QString& attendu) {
        b.env().messages.clear();
        return choisirMenu(f, "Enregist") && b.env().messages.size() == 1 &&
               b.env().messages[0].texte == attendu && abonnes().isEmpty() && compteur() == 1;
    };
    QVERIFY(refus("LE NOM EST OBLIGATOIRE"));
    taper(f->fiche->caseNom, "   ");
    QVERIFY(refus("LE NOM EST OBLIGATOIRE"));
    // `taper` adds to the text already in the box: "   " then "MARTIN" gives "   MARTIN".
    taper(f->fiche->caseNom, "MARTIN");
    QVERIFY(refus("LE CODE POSTAL EST OBLIGATOIRE"));
    taper(f->fiche->caseCodePostal, "13000");
    QVERIFY(refus("LA VILLE EST OBLIGATOIRE"));
    taper(f->fiche->caseVille, "MARSEILLE");
    // The identifier box can be overwritten; blanks alone count as empty.
    f->fiche->caseMatricule->setText("  ");
    QVERIFY(refus("LA REFERENCE EST OBLIGATOIRE"));
    f->fiche->caseMatricule->setText("AB12");
    f->fiche->caseDate->clear();
    QVERIFY(refus("LA DATE D'ABONNEMENT EST OBLIGATOIRE"));
    taper(f->fiche->caseDate, "01/01/2027");
    QVERIFY(choisirMenu(f, "Enregist"));
    // Stored as typed: the blanks of the name, the operator's own identifier and date, no first name.
    QCOMPARE(abonnes().value(0).value("NomAbon"), QString("   MARTIN"));
    QCOMPARE(abonnes().value(0).value("MatriculeAbon") + abonnes().value(0).value("PrenomAbon") +
                 abonnes().value(0).value("DateAbon"),
             QString("AB1201/01/2027"));
}

// A failed counter update stores no member and keeps the typed entries, so a plain save afterwards
// stores them.
void TestNouvAbon::panneDuCompteurPuisDeuxAbonnes() {
    Banc b;
    FrmNouvAbon* f = ouvrir(b);
    QVERIFY(f);
    b.env().panneA = "compteur-abonne";
    QVERIFY(enregistrer(f, "DUPONT"));
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY(abonnes().isEmpty());
    QCOMPARE(compteur(), 1);
    QCOMPARE(f->fiche->caseNom->text(), QString("DUPONT")); // kept for another try
    b.env().panneA.clear();
    QVERIFY(choisirMenu(f, "Enregist"));
    // Two members with the same name are both stored, under identifiers 001U2026 and 002U2026, and
    // the counter ends at 3.
    QVERIFY(enregistrer(f, "DUPONT")); // the same name twice: both stored
    const auto l = abonnes();
    QCOMPARE(l.size(), 2);
    QCOMPARE(l[0]["MatriculeAbon"] + l[1]["MatriculeAbon"], QString("001U2026002U2026"));
    QCOMPARE(compteur(), 3);
}

// Counter 99999 still gives a member, "99999U2026", and leaves the counter at 100000. From there
// every save is refused with one message, and no row is added.
void TestNouvAbon::compteurEpuiseEtRetour() {
    Banc b;
    FrmNouvAbon* f = ouvrir(b, 99999);
    QVERIFY(f && enregistrer(f, "DERNIER"));
    QCOMPARE(abonnes().value(0).value("MatriculeAbon"), QString("99999U2026"));
    QVERIFY(enregistrer(f, "DE TROP"));
    QCOMPARE(b.env().messages.value(0).texte,
             QString("LE NOMBRE MAXIMUM D'ABONNES (99999) EST ATTEINT : AUCUN ABONNE N'A ETE ENREGISTRE"));
    QCOMPARE(abonnes().size(), 1);
    QCOMPARE(compteur(), 100000);
    // Retour closes the window and gives control back to the main menu, with the stored member
    // still there.
    QVERIFY(choisirMenu(f, "Retour"));
    QVERIFY(!b.fenetre<FrmNouvAbon>() && b.fenetre<FrmDepart>()->isEnabled());
    QCOMPARE(abonnes().size(), 1);
}

void TestNouvAbon::compteurInutilisable_data() {
    // An empty text becomes Null in `ouvrir`. A negative number is stored as it is.
    QTest::addColumn<QVariant>("valeur"); // invalid: no counter row at all
    QTest::newRow("ligne absente") << QVariant();
    QTest::newRow("Null") << QVariant(QString());
    QTest::newRow("negatif") << QVariant(-3);
}

// Each unusable counter gives one message that names table AbonChe, and no member is stored.
void TestNouvAbon::compteurInutilisable() {
    QFETCH(QVariant, valeur);
    Banc b;
    FrmNouvAbon* f = ouvrir(b, valeur);
    QVERIFY(f && enregistrer(f, "DUPONT"));
    QCOMPARE(b.env().messages.size(), 1);
    QVERIFY2(b.env().messages[0].texte.contains("AbonChe"), qPrintable(b.env().messages[0].texte));
    QVERIFY(abonnes().isEmpty());
}

QTEST_MAIN(TestNouvAbon)
#include "tst_nouvabon.moc"

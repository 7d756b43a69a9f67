// The reminder pass and its letters, driven through "Lettre Rappelle" of the main menu: which slot
// gets which letter, the levels written, the grid of late members, the lines of each printed job,
// and what is left undone when a template or the printer fails.
#include "Banc.h"
#include "Tables.h"

#include "catalogue/FrmSaisir.h"
#include "common/Contexte.h"
#include "common/TexteFichier.h"
#include "common/Zoom.h"
#include "members/FicheAbonne.h"
#include "members/FrmEntreeSortie.h"
#include "members/FrmLettreRappel.h"
#include "members/FrmNouvAbon.h"
#include "members/LettreRappel.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "shell/FrmDepart.h"
#include "shell/FrmNouvCompte.h"
#include "shell/FrmParamettre.h"
#include "shell/Installation.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <array>

using namespace vidora;
using namespace vidora_test;

namespace {

// An invalid QVariant. Written into an Averti field it leaves the level unset, and read back by
// `niveau` it stands for that unset level.
const QVariant kAucun; // a level never written

// A member with no loan: each slot holds "0" as due date and title and level 0. Tests set only the
// fields they need, with designated initializers.
struct Membre {
    QString nom;
    QString prenom = QStringLiteral("JEAN");
    QString adresse1 = QStringLiteral("3 RUE HAUTE");
    QString adresse2 = QStringLiteral("  ");
    QString code = QStringLiteral("75001");
    QString ville = QStringLiteral("PARIS");
    std::array<QString, 3> echeance{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    std::array<QString, 3> titre{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    std::array<QVariant, 3> niveau{0, 0, 0};
};

// A due date that lies `jours` days before the bench's today.
QString retard(Banc& b, int jours) {
    // A negative count gives a due date still to come; for example, -2 means due in two days.
    return b.env().date.addDays(-jours).toString(QStringLiteral("dd/MM/yyyy"));
}

// The static counter is never reset, so identifiers "A1", "A2"… stay different across every bench
// of the run. A slot with due date "0" gets film reference "0", and any other slot gets "F1". The
// key returned is that of the last row after the update.
qint64 ajouter(const Membre& m) {
    static int compteur = 0;
    auto t = ctx().base().ouvrirTable(QStringLiteral("Abonne"));
    t->AddNew();
    t->SetValue(QStringLiteral("MatriculeAbon"), QStringLiteral("A%1").arg(++compteur));
    t->SetValue(QStringLiteral("NomAbon"), m.nom);
    t->SetValue(QStringLiteral("PrenomAbon"), m.prenom);
    t->SetValue(QStringLiteral("Adresse1Abon"), m.adresse1);
    t->SetValue(QStringLiteral("Adresse2Abon"), m.adresse2);
    t->SetValue(QStringLiteral("CodeAbon"), m.code);
    t->SetValue(QStringLiteral("VilleAbon"), m.ville);
    for (int k = 1; k <= 3; ++k) {
        t->SetValue(QStringLiteral("DateRest%1").arg(k), m.echeance[k - 1]);
        t->SetValue(QStringLiteral("NomCD%1").arg(k), m.titre[k - 1]);
        t->SetValue(QStringLiteral("MatriCD%1").arg(k), m.echeance[k - 1] == "0" ? "0" : "F1");
        t->SetValue(QStringLiteral("Averti%1").arg(k), m.niveau[k - 1]);
    }
    t->Update();
    t->MoveLast();
    return t->Cle();
}

// A member whose first slot holds a film `jours` days past its due date, titled as the member.
qint64 enRetard(Banc& b, int jours, const QString& nom = {}) {
    Membre m;
    m.nom = nom.isEmpty() ? QStringLiteral("J%1").arg(jours) : nom;
    m.echeance[0] = retard(b, jours);
    m.titre[0] = m.nom;
    return ajouter(m);
}

// The text "absent" differs from any level and from kAucun, so a deleted member cannot pass for an
// untouched one.
QVariant niveau(qint64 cle, int k) {
    auto t = ctx().base().ouvrirTable(QStringLiteral("Abonne"));
    if (!t->AllerA(cle)) return QStringLiteral("absent");
    return t->Value(QStringLiteral("Averti%1").arg(k));
}

QString matricule(qint64 cle) {
    auto t = ctx().base().ouvrirTable(QStringLiteral("Abonne"));
    return t->AllerA(cle) ? t->Texte(QStringLiteral("MatriculeAbon")) : QString();
}

// Deletes each row in turn until the end of the table.
void viderAbonnes() {
    auto t = ctx().base().ouvrirTable(QStringLiteral("Abonne"));
    while (!t->Fin()) {
        t->Delete();
        t->MoveNext();
    }
}

// A database, its two templates with one recognisable body line each, the operator logged in.
FrmDepart* preparer(Banc& b) {
    // Each template's only line is its own word followed by the tag, so a body such as "RAPPEL
    // J30" shows both which template was used and which film title replaced the tag.
    b.creerBase();
    ecrireFichier(b.chemin("Rappel.let"), "RAPPEL <<LIVRE>>\r\n");
    ecrireFichier(b.chemin("Recommande.let"), "RECOMMANDE <<LIVRE>>\r\n");
    return b.connecter();
}

// Opens the reminder window afresh, as the operator does from the main menu.
FrmLettreRappel* passe(Banc& b) {
    // Closes an open reminder window through Retour first. Each call then runs a fresh pass, which
    // happens when the window opens from the main menu.
    if (auto* ouverte = b.fenetre<FrmLettreRappel>()) choisirMenu(ouverte, "Retour");
    FrmDepart* d = b.fenetre<FrmDepart>();
    if (!d || !choisirMenu(d, "Rappel")) return nullptr;
    return b.fenetre<FrmLettreRappel>();
}

// Jobs stay recorded across passes on one bench, hence the `depuis` index of `corps`.
const QList<TravailEnregistre>& travaux(Banc& b) {
    return b.env().journal->travaux;
}

// The first body line of a letter (the body is printed at column 9).
QString corps(const TravailEnregistre& t) {
    // The first line at column 9 of the first page; an empty text when a job has no such line.
    for (const LigneEnregistree& l : t.pages.first())
        if (l.colonne == 9) return l.texte;
    return {};
}

QStringList corps(Banc& b, qsizetype depuis = 0) {
    QStringList r;
    for (qsizetype i = depuis; i < travaux(b).size(); ++i)
        r << corps(travaux(b)[i]);
    return r;
}

QStringList messages(Banc& b) {
    QStringList r;
    for (const Message& m : b.env().messages)
        r << m.texte;
    return r;
}

// The identifiers listed by the grid, in order.
QStringList lignes(const MSFlexGrid* g) {
    QStringList r;
    for (int i = 1; i < g->Rows() - 1; ++i)
        r << g->textAt(i, 1);
    return r;
}

using Imprimee = QPair<QString, int>;
// Every line of the first page, the empty spacing lines ("", column 0) included, so a comparison
// checks the whole layout.
QList<Imprimee> lignesDe(const TravailEnregistre& t) {
    QList<Imprimee> r;
    for (const LigneEnregistree& l : t.pages.first())
        r << Imprimee(l.texte, l.colonne);
    return r;
}

} // namespace

class TestRappel : public QObject {
    Q_OBJECT
  private slots:
    void regleDeRetard_data();
    void regleDeRetard();
    void delais();
    void datesEcheance();
    void chaqueCaseSeule_data();
    void chaqueCaseSeule();
    void ligneDeGrille();
    void miseEnPageDeLaLettre();
    void modeleAbsent();
    void modeleTropGrand();
    void lettreEnEchec_data();
    void lettreEnEchec();
    void sansParametresNiAbonnes();
    void avisDesFichiersPdf();
    void pdfRelu();
    void routeDUnPret();
};

void TestRappel::regleDeRetard_data() {
    QTest::addColumn<int>("jours");
    QTest::addColumn<int>("mini");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("modele"); // the template of the letter due, empty when none
    QTest::addColumn<int>("laisse");     // the level the slot is left with
    QTest::newRow("court delai tout juste") << 15 << 15 << 25 << 0 << "" << 0;
    QTest::newRow("au-dela du court delai") << 16 << 15 << 25 << 0 << "Recommande.let" << 2;
    QTest::newRow("long delai tout juste") << 25 << 15 << 25 << 0 << "Recommande.let" << 2;
    QTest::newRow("deja recommandee") << 25 << 15 << 25 << 2 << "" << 2;
    QTest::newRow("rappelee, puis recommandee") << 20 << 15 << 25 << 1 << "Recommande.let" << 2;
    QTest::newRow("au-dela du long delai") << 26 << 15 << 25 << 0 << "Rappel.let" << 1;
    QTest::newRow("recommandee, puis au-dela") << 26 << 15 << 25 << 2 << "Rappel.let" << 1;
    QTest::newRow("deja rappelee") << 100 << 15 << 25 << 1 << "" << 1;
    QTest::newRow("sans long delai") << 1 << 15 << 0 << 0 << "Rappel.let" << 1;
}

// Which template a slot's lateness calls for and the level it leaves, the same for all three slots.
void TestRappel::regleDeRetard() {
    QFETCH(int, jours);
    QFETCH(int, mini);
    QFETCH(int, maxi);
    QFETCH(int, niveau);
    QFETCH(QString, modele);
    QFETCH(int, laisse);
    const int n = NiveauDeLettre(jours, mini, maxi, niveau);
    // A slot with no letter due keeps the level it had.
    QCOMPARE(n ? n : niveau, laisse);
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(n ? ModeleDuType(TypeDeLettre(k, n)) : QString(), modele);
        QCOMPARE(n ? CaseDuType(TypeDeLettre(k, n)) : k, k);
    }
}

// The delays are read from text in table Para. Leading blanks and trailing letters are set aside.
// An empty or non-numeric short delay acts as zero, so even one day late calls for Recommande.let.
// A non-numeric long delay sends Rappel.let to every late member.
void TestRappel::delais() {
    struct Cas {
        const char* mini;
        const char* maxi;
        QStringList attendu; // bodies, in walk order, for members 1, 15, 16 and 26 days late
    };
    const QList<Cas> cas = {
        {"15", "25", {"RECOMMANDE J16", "RAPPEL J26"}},
        {" 15", "25", {"RECOMMANDE J16", "RAPPEL J26"}},
        {"15 j", "25", {"RECOMMANDE J16", "RAPPEL J26"}},
        {"", "25", {"RECOMMANDE J1", "RECOMMANDE J15", "RECOMMANDE J16", "RAPPEL J26"}},
        {"abc", "25", {"RECOMMANDE J1", "RECOMMANDE J15", "RECOMMANDE J16", "RAPPEL J26"}},
        {"15", "abc", {"RAPPEL J1", "RAPPEL J15", "RAPPEL J16", "RAPPEL J26"}},
    };
    for (const Cas& c : cas) {
        Banc b;
        QVERIFY(preparer(b));
        changerChamp("Para", "DelaiMini", QString::fromLatin1(c.mini));
        changerChamp("Para", "DelaiMaxi", QString::fromLatin1(c.maxi));
        // Members are added in this order, and the expected bodies follow it, since letters go out
        // in walk order.
        for (int j : {1, 15, 16, 26})
            enRetard(b, j);
        QVERIFY(passe(b));
        QVERIFY2(corps(b) == c.attendu, c.mini);
    }
}

// Lateness is counted in calendar days across month ends, the new year and leap days. Sixteen days
// late prints a letter, fifteen does not. A due date counts only when it is a real day written
// dd/MM/yyyy; one leading blank is accepted.
void TestRappel::datesEcheance() {
    Banc b;
    QVERIFY(preparer(b));
    struct Cas {
        QDate aujourdhui;
        const char* echeance;
        bool lettre;
    };
    const QList<Cas> cas = {
        {{2027, 1, 8}, "23/12/2026", true}, // 16 days across the new year
        {{2027, 1, 7}, "23/12/2026", false},
        {{2028, 3, 16}, "29/02/2028", true}, // 2028 is a leap year
        {{2028, 3, 15}, "29/02/2028", false},
        {{2027, 3, 16}, "28/02/2027", true},
        {{2027, 4, 16}, "31/03/2027", true},
        {{2027, 4, 16}, " 31/03/2027", true},
        // Not a day, or not written day first with two digits: the slot is left alone.
        {{2027, 6, 1}, "29/02/2027", false},
        {{2027, 6, 1}, "31/04/2027", false},
        {{2027, 6, 1}, "5/1/2027", false},
        {{2027, 6, 1}, "2027-01-05", false},
        {{2027, 6, 1}, "05/01/27", false},
        {{2027, 6, 1}, "01/13/2027", false},
        {{2027, 6, 1}, "", false},
    };
    // Counts the jobs expected so far, since one bench serves every case and its recorded jobs add
    // up.
    int imprimees = 0;
    for (const Cas& c : cas) {
        viderAbonnes();
        b.env().messages.clear();
        b.env().date = c.aujourdhui;
        Membre m;
        m.nom = QStringLiteral("ECHEANCE");
        m.echeance[0] = QString::fromLatin1(c.echeance);
        m.titre[0] = QStringLiteral("T");
        const qint64 cle = ajouter(m);
        FrmLettreRappel* f = passe(b);
        QVERIFY(f);
        if (c.lettre) ++imprimees;
        QVERIFY2(travaux(b).size() == imprimees, c.echeance);
        QCOMPARE(niveau(cle, 1), QVariant(c.lettre ? 2 : 0));
        QCOMPARE(f->grilleRetardataires->Visible(), c.lettre);
        // When nothing is printed, the operator is told in exactly one message.
        if (!c.lettre) QCOMPARE(messages(b), QStringList({"PAS DE LETTRE DE RAPPEL"}));
    }

    // A slot whose date cannot be read is never reminded from the date of the slot before it.
    viderAbonnes();
    b.env().date = QDate(2027, 6, 1);
    // Slot 2 holds an impossible date, 31 February.
    const qint64 cle = ajouter(
        {.nom = "DEUX", .echeance = {retard(b, 20), "31/02/2027", "0"}, .titre = {"PREMIER", "SECOND", "0"}});
    FrmLettreRappel* f = passe(b);
    QVERIFY(f);
    // Only slot 1 is printed, and slot 2's level stays 0.
    QCOMPARE(corps(b, imprimees), QStringList({"RECOMMANDE PREMIER"}));
    QCOMPARE(niveau(cle, 2), QVariant(0));
    QCOMPARE(lignes(f->grilleRetardataires), QStringList({matricule(cle)})); // still 20 days late
}

// For example, "80/0" means 80 days late at level 0, "20/" means 20 days late with the level
// unset, and "-14/0" means due in 14 days.
void TestRappel::chaqueCaseSeule_data() {
    // Slot by slot: "days late/level" ("days late/" for a level never written), empty when free.
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<QStringList>("lettres"); // the bodies printed, in slot order
    QTest::addColumn<QStringList>("niveaux"); // the three levels after the pass
    QTest::addColumn<bool>("listee");
    QTest::newRow("cases 2 et 3 au-dela du long delai")
        << QStringList{"", "80/0", "100/0"} << QStringList{"RAPPEL T2", "RAPPEL T3"}
        << QStringList{"0", "1", "1"} << true;
    QTest::newRow("case 1 deja rappelee")
        << QStringList{"100/1", "80/0", ""} << QStringList{"RAPPEL T2"} << QStringList{"1", "1", "0"} << true;
    QTest::newRow("case 1 recommandee, 2 et 3 dues")
        << QStringList{"20/2", "100/0", "20/0"} << QStringList{"RAPPEL T2", "RECOMMANDE T3"}
        << QStringList{"2", "1", "2"} << true;
    QTest::newRow("case 2 recommandee puis au-dela")
        << QStringList{"", "26/2", ""} << QStringList{"RAPPEL T2"} << QStringList{"0", "1", "0"} << true;
    QTest::newRow("toutes deja rappelees")
        << QStringList{"30/1", "20/2", "3/0"} << QStringList{} << QStringList{"1", "2", "0"} << true;
    QTest::newRow("la suivante pas encore due")
        << QStringList{"30/0", "-14/0", ""} << QStringList{"RAPPEL T1"} << QStringList{"1", "0", "0"} << true;
    QTest::newRow("niveaux jamais ecrits")
        << QStringList{"", "20/", "30/"} << QStringList{"RECOMMANDE T2", "RAPPEL T3"}
        << QStringList{"0", "2", "1"} << true;
    QTest::newRow("rien d'echu") << QStringList{"0/0", "", "-2/0"} << QStringList{}
                                 << QStringList{"0", "0", "0"} << false;
}

// Every occupied slot is weighed on its own: a slot whose letter already went out does not keep the
// member's other slots from theirs, and the member is listed as soon as one slot is late.
void TestRappel::chaqueCaseSeule() {
    QFETCH(QStringList, cases);
    QFETCH(QStringList, lettres);
    QFETCH(QStringList, niveaux);
    QFETCH(bool, listee);
    Banc b;
    QVERIFY(preparer(b));
    Membre m;
    m.nom = "CASES";
    for (int k = 0; k < 3; ++k) {
        if (cases[k].isEmpty()) continue;
        // The day count is the text before the slash, made into a due date relative to the bench's
        // today.
        m.echeance[k] = retard(b, cases[k].section('/', 0, 0).toInt());
        m.titre[k] = QStringLiteral("T%1").arg(k + 1);
        const QString n = cases[k].section('/', 1, 1);
        // An empty level part stores kAucun, so the slot's level stays unset.
        m.niveau[k] = n.isEmpty() ? kAucun : QVariant(n.toInt());
    }
    const qint64 cle = ajouter(m);
    FrmLettreRappel* f = passe(b);
    QVERIFY(f);
    QCOMPARE(corps(b), lettres);
    QStringList apres;
    for (int k = 1; k <= 3; ++k)
        apres << niveau(cle, k).toString();
    QCOMPARE(apres, niveaux);
    QCOMPARE(lignes(f->grilleRetardataires), listee ? QStringList{matricule(cle)} : QStringList());
    // The "no letter" message comes only when no slot at all was printed.
    QCOMPARE(messages(b), lettres.isEmpty() ? QStringList{"PAS DE LETTRE DE RAPPEL"} : QStringList());
}

// Checks the grid of late members: its columns, widths, headers and cell texts, for members with
// different loans.
void TestRappel::ligneDeGrille() {
    Banc b;
    QVERIFY(preparer(b));
    // Three days late, no letter due: listed because the grid is shown for the others.
    const qint64 cleC = ajouter({.nom = "PEU",
                                 .prenom = "ZOE",
                                 .adresse1 = "4 ALLEE",
                                 .code = "13001",
                                 .ville = "MARSEILLE",
                                 .echeance = {retard(b, 3), "0", "0"},
                                 .titre = {"C1", "0", "0"}});
    // Only slot 3 occupied.
    const qint64 cleD = ajouter({.nom = "TROIS",
                                 .echeance = {"0", "0", retard(b, 20)},
                                 .titre = {"0", "0", "D3"},
                                 .niveau = {0, kAucun, kAucun}});
    // No loan, right after a late member: not late, no row.
    ajouter(Membre{QStringLiteral("SANS PRET")});

    FrmLettreRappel* f = passe(b);
    QVERIFY(f);
    QCOMPARE(corps(b), QStringList({"RECOMMANDE D3"}));
    QCOMPARE(niveau(cleD, 3), QVariant(2));
    QCOMPARE(niveau(cleD, 2), kAucun);

    MSFlexGrid* g = f->grilleRetardataires;
    QVERIFY(g->Visible());
    // Ten columns, column 0 of width 0; the header and the two late members take rows 0 to 2, and
    // row 3 stays empty.
    QCOMPARE(g->Cols(), 10);
    QCOMPARE(g->Rows(), 4);
    const QStringList entetes = {"REF",   "NOM ABONNE", "PRENOM", "ADRESSE 1", "CODE",
                                 "VILLE", "CD 1",       "CD 2",   "CD 3"};
    QCOMPARE(g->ColWidth(0), 0);
    // The town column's width follows the zoom; for example, at 100 % it is 610.
    QCOMPARE(g->ColWidth(5), Arrondi(610 / 100.0 * ctx().PourcentZoom));
    for (int col = 1; col <= 9; ++col)
        QCOMPARE(g->textAt(0, col), entetes[col - 1]);
    // A free slot reads "PAS DE FILM", and an occupied one shows its due date.
    const QStringList rangC = {matricule(cleC), "PEU",        "ZOE",         "4 ALLEE",    "13001",
                               "MARSEILLE",     retard(b, 3), "PAS DE FILM", "PAS DE FILM"};
    const QStringList rangD = {matricule(cleD), "TROIS",       "JEAN",        "3 RUE HAUTE", "75001",
                               "PARIS",         "PAS DE FILM", "PAS DE FILM", retard(b, 20)};
    for (int col = 1; col <= 9; ++col) {
        QCOMPARE(g->textAt(1, col), rangC[col - 1]);
        QCOMPARE(g->textAt(2, col), rangD[col - 1]);
        QCOMPARE(g->textAt(3, col), QString());
    }

    // The grid is for reading: a click prints nothing and changes nothing.
    g->cliquer(1, 2);
    QCOMPARE(travaux(b).size(), 1);
    QVERIFY(messages(b).isEmpty());
    QVERIFY(b.fenetre<FrmLettreRappel>());
    QVERIFY(!b.fenetre<FrmDepart>()->isEnabled());
    QVERIFY(choisirMenu(f, "Retour"));
    QVERIFY(!b.fenetre<FrmLettreRappel>());
    QVERIFY(b.fenetre<FrmDepart>()->isEnabled());
}

// The machine language is set to English so that the French date on the letter is shown not to
// depend on it; the default locale is put back right after the pass.
void TestRappel::miseEnPageDeLaLettre() {
    Banc b;
    QVERIFY(preparer(b));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    b.env().date = QDate(2027, 1, 5);
    ecrireFichier(b.chemin("Recommande.let"), "Avant <<LIVRE>> apr\xE8s\r\n"
                                              "Fin : <<LIVRE>>\r\n"
                                              "<<LIVRE>>\r\n"
                                              "Deux <<LIVRE>> et <<LIVRE>>.\r\n"
                                              "minuscule <<livre>>\r\n"
                                              "\r\n"
                                              "Salutations.\r\n");
    // Line ends as another editor may leave them: CR alone, LF alone, no end on the last line.
    QFile::remove(b.chemin("Rappel.let"));
    // The Rappel template now has a lower-case name and mixed line ends; it must still be found
    // and split into three lines.
    ecrireFichier(b.chemin("rappel.LET"), "Bonjour\rRAPPEL <<LIVRE>>\nMerci");

    // DURAND's slot 1 is due in two days and slot 2 is 20 days late, so only slot 2 gets a letter,
    // and slot 3's level must stay unset.
    const qint64 cle = ajouter({.nom = "DURAND",
                                .prenom = "PAUL",
                                .adresse1 = "12 RUE DES LILAS",
                                .adresse2 = "BAT C",
                                .echeance = {retard(b, -2), retard(b, 20), "0"},
                                .titre = {"AUTRE FILM", "LE GRAND VOYAGE", "0"},
                                .niveau = {0, 0, kAucun}});
    ajouter({.nom = "MARTIN",
             .prenom = "ANNE",
             .adresse1 = "  ",
             .adresse2 = "   ",
             .code = "13001",
             .ville = "MARSEILLE",
             .echeance = {retard(b, 30), "0", "0"},
             .titre = {"PREMIER FILM", "0", "0"}});

    QVERIFY(passe(b));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(travaux(b).size(), 2);
    const Imprimee vide("", 0);
    // Nine lines of head: three empty, three sender lines at column 64, three empty.
    const QList<Imprimee> tete = {
        vide, vide, vide, {"Lunvel    Drune", 64}, {"1 Place Vordan", 64}, {"99999  Vermac", 64},
        vide, vide, vide};
    // Eleven lines around the date, which stands at column 39, five lines down.
    const QList<Imprimee> date = {vide, vide, vide, vide, vide, {"Vermac le 05 janvier 2027", 39},
                                  vide, vide, vide, vide, vide};
    const QList<Imprimee> fin = {{"Lunvel    Drune", 9}, vide, vide};
    QList<Imprimee> premiere = tete;
    // The recipient block at column 39: the name and first name joined by two blanks, then the
    // postal code and town joined the same way.
    premiere << Imprimee("DURAND  PAUL", 39) << Imprimee("12 RUE DES LILAS", 39) << Imprimee("BAT C", 39)
             << Imprimee("75001  PARIS", 39);
    premiere << date;
    // The tag is replaced only once per line and only in capitals, and the Latin-1 byte reads as
    // "è".
    premiere << Imprimee("Avant LE GRAND VOYAGE après", 9) << Imprimee("Fin : LE GRAND VOYAGE", 9)
             << Imprimee("LE GRAND VOYAGE", 9) << Imprimee("Deux LE GRAND VOYAGE et <<LIVRE>>.", 9)
             << Imprimee("minuscule <<livre>>", 9) << Imprimee("", 9) << Imprimee("Salutations.", 9);
    premiere << fin;
    QCOMPARE(lignesDe(travaux(b)[0]), premiere);

    QList<Imprimee> seconde = tete;
    // A first address line of two blanks is printed, while a second line of three blanks gives no
    // line at all.
    seconde << Imprimee("MARTIN  ANNE", 39) << Imprimee("  ", 39) << Imprimee("13001  MARSEILLE", 39);
    seconde << date << Imprimee("Bonjour", 9) << Imprimee("RAPPEL PREMIER FILM", 9) << Imprimee("Merci", 9)
            << fin;
    QCOMPARE(lignesDe(travaux(b)[1]), seconde);
    for (int mois = 1; mois <= 12; ++mois) // each month as French writes it, whatever the machine's language
        QCOMPARE(DateEnLettres(QDate(2027, mois, 5)),
                 QLocale(QLocale::French).toString(QDate(2027, mois, 5), "dd MMMM yyyy"));

    // Every letter fits on one page, and each of its lines is in Arial 12.
    for (const TravailEnregistre& t : travaux(b)) {
        QCOMPARE(t.pages.size(), 1);
        for (const LigneEnregistree& l : t.pages.first()) {
            QCOMPARE(l.police, QString("Arial"));
            QCOMPARE(l.taille, 12.0);
        }
    }
    // Only the printed slot changes level; the slot not yet due stays at 0, and the unset one
    // stays unset.
    QCOMPARE(niveau(cle, 1), QVariant(0));
    QCOMPARE(niveau(cle, 2), QVariant(2));
    QCOMPARE(niveau(cle, 3), kAucun);
}

// With Recommande.let missing, the 20-day and 18-day members get nothing and keep level 0, while
// the 30-day member is printed. The missing template is named once, and no job is begun for it.
void TestRappel::modeleAbsent() {
    Banc b;
    QVERIFY(preparer(b));
    QFile::remove(b.chemin("Recommande.let"));
    QList<qint64> cles;
    for (int j : {20, 30, 18})
        cles << enRetard(b, j);
    FrmLettreRappel* f = passe(b);
    QVERIFY(f);
    QCOMPARE(corps(b), QStringList({"RAPPEL J30"}));
    QCOMPARE(b.env().journal->demarrages, 1); // no job begun for the missing template
    QCOMPARE(b.env().journal->abandons, 0);
    QCOMPARE(niveau(cles[0], 1), QVariant(0));
    QCOMPARE(niveau(cles[1], 1), QVariant(1));
    QCOMPARE(niveau(cles[2], 1), QVariant(0));
    QVERIFY(f->grilleRetardataires->Visible());
    QCOMPARE(messages(b).size(), 1);
    QVERIFY(messages(b)[0].startsWith("LE MODELE DE LETTRE Recommande.let EST INTROUVABLE"));

    // Written since, the template prints the letters left over.
    b.env().messages.clear();
    // Written under an upper-case name, the template is still found; the next pass prints the two
    // letters left over and no message.
    ecrireFichier(b.chemin("RECOMMANDE.LET"), "RECOMMANDE <<LIVRE>>\r\n");
    QVERIFY(passe(b));
    QCOMPARE(corps(b, 1), QStringList({"RECOMMANDE J20", "RECOMMANDE J18"}));
    QCOMPARE(niveau(cles[0], 1), QVariant(2));
    QVERIFY(messages(b).isEmpty());

    // Neither template: both named in one message, nothing printed.
    QFile::remove(b.chemin("RECOMMANDE.LET"));
    QFile::remove(b.chemin("Rappel.let"));
    // Twenty days on, the two members at level 2 are now 40 and 38 days late and call for
    // Rappel.let, and the new member calls for Recommande.let. With both templates gone, no job is
    // begun.
    b.env().date = b.env().date.addDays(20);
    enRetard(b, 20, "NOUVEAU");
    QVERIFY(passe(b));
    QCOMPARE(travaux(b).size(), 3);
    QCOMPARE(b.env().journal->demarrages, 3);
    QCOMPARE(messages(b).size(), 1);
    QVERIFY2(
        messages(b)[0].startsWith("LES MODELES DE LETTRE Rappel.let ET Recommande.let SONT INTROUVABLES"),
        qPrintable(messages(b)[0]));
}

// A template with a line too long to lay out is left out like a missing one, named; the other
// letters print, from a template of a megabyte in ordinary lines.
void TestRappel::modeleTropGrand() {
    // A 64 KB line in Recommande.let leaves its letter out and names the template. Rappel.let has
    // 40000 lines of 25 bytes, 1000000 bytes in all, and still prints.
    Banc b;
    QVERIFY(preparer(b));
    ecrireFichier(b.chemin("Recommande.let"), "RECOMMANDE <<LIVRE>>" + QByteArray(64 * 1024, ' ') + "\r\n");
    ecrireFichier(b.chemin("Rappel.let"),
                  "RAPPEL <<LIVRE>>\r\n" + QByteArray("Une ligne de la lettre.\r\n").repeated(40000));
    QList<qint64> cles;
    for (int j : {20, 30})
        cles << enRetard(b, j);
    QVERIFY(passe(b));
    QCOMPARE(corps(b), QStringList({"RAPPEL J30"}));
    QCOMPARE(niveau(cles[0], 1), QVariant(0));
    QCOMPARE(niveau(cles[1], 1), QVariant(1));
    QCOMPARE(messages(b).size(), 1);
    QVERIFY2(messages(b)[0].startsWith("LE MODELE DE LETTRE Recommande.let A UNE LIGNE DE PLUS DE"),
             qPrintable(messages(b)[0]));
}

// `abandons` is how many jobs are expected to be abandoned. In the "niveau" case the letter itself
// prints, so "RECOMMANDE P" is among the first pass's bodies.
void TestRappel::lettreEnEchec_data() {
    QTest::addColumn<QString>("panne");
    QTest::addColumn<QStringList>("imprimees"); // the bodies printed by the first pass
    QTest::addColumn<int>("abandons");
    QTest::addColumn<QString>("avis");
    const QStringList suite = {"RAPPEL P2", "RECOMMANDE S"};
    const QString perdue = "1 LETTRE DE RAPPEL N'A PAS PU ETRE IMPRIMEE ; ELLE LE SERA AU PROCHAIN RAPPEL.";
    QTest::newRow("au demarrage") << "demarrage" << suite << 0 << perdue;
    QTest::newRow("en cours") << "ligne" << suite << 1 << perdue;
    QTest::newRow("a la fin du travail") << "fin" << suite << 1 << perdue;
    QTest::newRow("niveau non ecrit") << "niveau" << QStringList{"RECOMMANDE P"} + suite << 0
                                      << "1 LETTRE IMPRIMEE N'A PAS PU ETRE NOTEE DANS LA BASE : ELLE SERA "
                                         "IMPRIMEE DE NOUVEAU AU PROCHAIN RAPPEL.";
}

// A letter whose print job failed, however it failed, or whose level could not be written, leaves
// its slot's level as it was and is said in French; the member's other slots get their letters.
// The fault mended, the next pass prints that letter, and only it.
void TestRappel::lettreEnEchec() {
    QFETCH(QString, panne);
    QFETCH(QStringList, imprimees);
    QFETCH(int, abandons);
    QFETCH(QString, avis);
    Banc b;
    QVERIFY(preparer(b));
    // In every case the letter hit is PREMIER's slot 1, which is first in walk order.
    JournalImpression& j = *b.env().journal;
    j.travailEnEchec = 0;
    j.echecDemarrage = panne == "demarrage";
    // 23 lines are the nine lines of head, three recipient lines and the eleven date lines.
    j.echecApresLignes = panne == "ligne" ? 23 : -1; // at the body, once the head and the date went out
    j.echecALaFin = panne == "fin";                  // a PDF that could not be written whole
    // The trigger blocks only the update of Averti1 for PREMIER, so the other slots' levels are
    // still written.
    if (panne == "niveau")
        ctx().base().executer("CREATE TRIGGER lecture_seule BEFORE UPDATE OF Averti1 ON Abonne "
                              "WHEN OLD.NomAbon = 'PREMIER' BEGIN SELECT RAISE(ABORT, 'lecture seule'); END");
    const qint64 premier = ajouter(
        {.nom = "PREMIER", .echeance = {retard(b, 20), retard(b, 30), "0"}, .titre = {"P", "P2", "0"}});
    const qint64 second =
        ajouter({.nom = "SECOND", .echeance = {retard(b, 20), "0", "0"}, .titre = {"S", "0", "0"}});

    QVERIFY(passe(b));
    QCOMPARE(corps(b), imprimees);
    QCOMPARE(j.abandons, abandons);
    // The failed slot keeps level 0, while PREMIER's slot 2 and SECOND's slot still get their
    // levels.
    QCOMPARE(niveau(premier, 1), QVariant(0));
    QCOMPARE(niveau(premier, 2), QVariant(1));
    QCOMPARE(niveau(second, 1), QVariant(2));
    QCOMPARE(b.messages(), avis);

    // Every fault is cleared before the second pass, which must print only the letter left over
    // and give no message.
    j.echecDemarrage = j.echecALaFin = false;
    j.echecApresLignes = -1;
    if (panne == "niveau") ctx().base().executer("DROP TRIGGER lecture_seule");
    QVERIFY(passe(b));
    // `imprimees` gains the letter left over, matching every body printed over both passes.
    QCOMPARE(corps(b), imprimees << "RECOMMANDE P");
    QCOMPARE(niveau(premier, 1), QVariant(2));
    QCOMPARE(b.messages(), QString());
}

// With no member, the pass reports that there is no letter and hides the grid.
void TestRappel::sansParametresNiAbonnes() {
    Banc b;
    QVERIFY(preparer(b));
    FrmLettreRappel* f = passe(b);
    QVERIFY(f);
    QCOMPARE(messages(b), QStringList({"PAS DE LETTRE DE RAPPEL"}));
    QVERIFY(!f->grilleRetardataires->Visible());

    const qint64 cle = enRetard(b, 40);
    {
        auto para = ctx().base().ouvrirTable(QStringLiteral("Para"));
        // Deletes the club's parameter row, so the next pass has no delays to work from.
        para->Delete();
    }
    b.env().messages.clear();
    // Assigns the new window and checks it in one step.
    QVERIFY(f = passe(b));
    QVERIFY(travaux(b).isEmpty());
    // Without parameters no job is begun, the late member's level stays 0, and the grid stays
    // hidden.
    QCOMPARE(b.env().journal->demarrages, 0);
    QCOMPARE(niveau(cle, 1), QVariant(0));
    QVERIFY(!f->grilleRetardataires->Visible());
    QCOMPARE(messages(b).size(), 1);
    QVERIFY(messages(b)[0].startsWith("LES PARAMETRES DU CLUB SONT ABSENTS DE LA BASE"));
}

void TestRappel::avisDesFichiersPdf() {
    Banc b;
    QVERIFY(preparer(b));
    // Jobs go to PDF files in this folder; two letters must give one notice naming the folder with
    // native separators.
    b.env().journal->dossierPdf = b.chemin("Impressions");
    for (int j : {20, 30})
        enRetard(b, j);
    QVERIFY(passe(b));
    QCOMPARE(travaux(b).size(), 2);
    // Told once for the whole pass, not once per letter.
    QCOMPARE(messages(b).size(), 1);
    QVERIFY(messages(b)[0].contains(QDir::toNativeSeparators(b.chemin("Impressions"))));
}

// Prints one real PDF letter, reads it back with pdftotext and checks the order and the
// left-to-right placing of its text blocks.
void TestRappel::pdfRelu() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Banc b;
    b.creerBase();
    // Only Recommande.let is written, which is all a member 20 days late calls for.
    ecrireFichier(b.chemin("Recommande.let"), "Avant <<LIVRE>> apr\xE8s\r\n");
    EnvironnementTest* env = &b.env();
    env->imprimerEnPdf = true; // real PDF files in place of the recorder
    env->date = QDate(2027, 1, 5);
    QVERIFY(b.connecter());
    ajouter({.nom = "DURAND",
             .prenom = "PAUL",
             .echeance = {retard(b, 20), "0", "0"},
             .titre = {"LE GRAND VOYAGE", "0", "0"}});
    FrmDepart* d = b.fenetre<FrmDepart>();
    QVERIFY(choisirMenu(d, "Rappel"));

    const QStringList pdf = QDir(b.chemin("Impressions")).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(pdf.size(), 1);
    QCOMPARE(env->messages.size(), 1);
    QVERIFY(env->messages[0].texte.contains("PDF"));

    QProcess p;
    // The -bbox option gives each word with its box; "-" sends the result to standard output.
    p.start("pdftotext", {"-bbox", b.chemin("Impressions/" + pdf[0]), "-"});
    QVERIFY(p.waitForFinished(30000));
    // Captures the left edge (xMin) and the text of each word.
    static const QRegularExpression mot(R"re(<word xMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QStringList mots;
    QMap<QString, double> gauche; // the first place of each word
    for (auto it = mot.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        mots << m.captured(2);
        // Only the first place of a word is kept, so a repeated word, such as the sender name in
        // the closing lines, keeps the place where it first appears.
        if (!gauche.contains(m.captured(2))) gauche[m.captured(2)] = m.captured(1).toDouble();
    }
    const QString texte = mots.join(' ');
    QVERIFY2(texte.contains("Lunvel Drune 1 Place Vordan 99999 Vermac DURAND PAUL 3 RUE HAUTE 75001 PARIS "
                            "Vermac le 05 janvier 2027 Avant LE GRAND VOYAGE après Lunvel Drune"),
             qPrintable(texte));
    // The sender block right of the address block, itself right of the body.
    QVERIFY(gauche["Lunvel"] > gauche["DURAND"]);
    QVERIFY(gauche["DURAND"] > gauche["Avant"]);
}

// The whole road of one loan, through the windows: a new club, a film, a member, a lend, and the
// reminder once the loan is 20 days past its due date.
void TestRappel::routeDUnPret() {
    Banc b;
    // A first start: the application folder is made, with the default templates.
    QDir(b.dossier()).removeRecursively();
    // The folder is made again with its default templates before the first start, which opens the
    // new-account window.
    PreparerDossierApplication();
    b.demarrer();
    auto* creation = b.fenetre<FrmNouvCompte>();
    QVERIFY(creation);
    taper(creation->caseNom, "club", true);
    auto* para = b.fenetre<FrmParamettre>();
    QVERIFY(para);
    QVERIFY(choisirMenu(para, "Enregis"));
    // The club name typed gives the database file CLUB.MDB.
    FrmDepart* d = b.connecter("CLUB.MDB");
    QVERIFY(d);

    QVERIFY(choisirMenu(d, "Saisi"));
    auto* saisie = b.fenetre<FrmSaisir>();
    QVERIFY(saisie);
    taper(saisie->caseTitre, "le grand voyage", true);
    for (auto [liste, choix] :
         {std::pair{saisie->listeCategories, "POLICIER"}, std::pair{saisie->listeEtats, "BON"},
          std::pair{saisie->listeSpecialites, "POUR TOUS"}})
        liste->setCurrentIndex(liste->findText(choix));
    taper(saisie->caseExemplaires, "1");
    QVERIFY(choisirMenu(saisie, "Enresitre"));
    QVERIFY(choisirMenu(saisie, "Retour"));

    QVERIFY(choisirMenu(d, "NouvAbon"));
    auto* nouvel = b.fenetre<FrmNouvAbon>();
    QVERIFY(nouvel);
    taper(nouvel->fiche->caseNom, "Dupont", true);
    taper(nouvel->fiche->casePrenom, "Marie", true);
    taper(nouvel->fiche->caseAdresse1, "12 rue des Lilas", true);
    taper(nouvel->fiche->caseAdresse2, "", true);
    taper(nouvel->fiche->caseCodePostal, "69001", true);
    taper(nouvel->fiche->caseVille, "Lyon");
    QVERIFY(choisirMenu(nouvel, "Enregist"));
    QVERIFY(choisirMenu(nouvel, "Retour"));

    QVERIFY(choisirMenu(d, "Entre"));
    auto* pret = b.fenetre<FrmEntreeSortie>();
    QVERIFY(pret);
    // Selects the first row of the member grid and processes events before the slot button is
    // clicked.
    pret->grilleAbonnes->cliquer(1, 1);
    Banc::traiterEvenements();
    cliquer(pret->boutonPreter[0]); // "Retrait" of slot 1
    QVERIFY(pret->grilleFilms->isVisibleTo(pret));
    QCOMPARE(pret->grilleFilms->textAt(1, 2), QString("LE GRAND VOYAGE"));
    pret->grilleFilms->cliquer(1, 2);
    Banc::traiterEvenements();
    QVERIFY(choisirMenu(pret, "Retour")); // the card, back to the members
    QVERIFY(choisirMenu(pret, "Menu"));
    QVERIFY(b.env().messages.isEmpty());
    QCOMPARE(travaux(b).size(), 0);

    // The due date is taken as 15 days after the loan day; DateRest1 must hold it. The clock is
    // then put 20 days past it.
    const QDate echeance = b.env().date.addDays(15);
    b.env().date = echeance.addDays(20);
    FrmLettreRappel* f = passe(b);
    QVERIFY(f);
    QCOMPARE(travaux(b).size(), 1);
    QList<Imprimee> attendu;
    // The expected body comes from the default template itself, with the tag replaced by the
    // title, at column 9.
    const std::optional<QStringList> modele = LireLignes(b.chemin("Recommande.let"));
    QVERIFY(modele);
    for (const QString& l : *modele)
        attendu << Imprimee(QString(l).replace("<<LIVRE>>", "LE GRAND VOYAGE"), 9);
    const QList<Imprimee> lettre = lignesDe(travaux(b)[0]);
    // The empty second address line gives no line, so the recipient takes rows 9 to 11, the date
    // is row 17 and the body starts at row 23.
    QCOMPARE(lettre.mid(9, 3),
             QList<Imprimee>({{"DUPONT  MARIE", 39}, {"12 RUE DES LILAS", 39}, {"69001  LYON", 39}}));
    QCOMPARE(lettre.mid(17, 1), QList<Imprimee>({{"Vermac le " + DateEnLettres(b.env().date), 39}}));
    QCOMPARE(lettre.mid(23, attendu.size()), attendu);
    // The third template line must carry the title, so the comparison includes at least one
    // replaced tag.
    QVERIFY(attendu.size() > 2 && attendu[2].first.contains("LE GRAND VOYAGE"));
    auto abonnes = ctx().base().ouvrirTable("Abonne");
    QCOMPARE(abonnes->Texte("DateRest1"), echeance.toString("dd/MM/yyyy"));
    QCOMPARE(abonnes->Value("Averti1"), QVariant(2));
    // Releases the table before the grid is read and the next pass runs.
    abonnes.reset();
    QCOMPARE(lignes(f->grilleRetardataires), QStringList({"001U2026"}));
    QVERIFY(b.env().messages.isEmpty());

    // Still 20 days late with level 2 already written, the loan gets no second letter.
    QVERIFY(passe(b));
    QCOMPARE(travaux(b).size(), 1);
    QCOMPARE(messages(b), QStringList({"PAS DE LETTRE DE RAPPEL"}));
}

QTEST_MAIN(TestRappel)
#include "tst_rappel.moc"

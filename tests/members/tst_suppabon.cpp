// "Supprimer Abonné" driven from the main menu as the operator drives it: the member of the row
// clicked goes, its homonym stays, the films it held go back on the shelf when the operator
// agrees, all in one transaction; a member deleted meanwhile.
#include "Banc.h"
#include "Tables.h"

#include "common/Contexte.h"
#include "common/Grilles.h"
#include "members/FicheAbonne.h"
#include "members/FrmSuppAbon.h"
#include "platform/Grid.h"
#include "shell/FrmDepart.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

FrmSuppAbon* ouvrir(Banc& b) {
    b.creerBase();
    FrmDepart* d = b.connecter();
    if (!d) return nullptr;
    ajouterLigne("CD", {{"MatriculeCD", "001A08U2026"}, {"Nom", "ALIEN"}, {"Sortie", "2"}});
    ajouterAbonne("001U2026", "DUPONT",
                  {{"MatriCD1", "001A08U2026"}, {"NomCD1", "ALIEN"}, {"DateEmp1", "01/11/2026"}});
    ajouterAbonne("002U2026", "DUPONT", {{"MatriCD2", "001A08U2026"}, {"NomCD2", "ALIEN"}});
    ajouterAbonne("003U2026", "MARTIN");
    return choisirMenu(d, "SuppAbon") ? b.fenetre<FrmSuppAbon>() : nullptr;
}

bool liste(FrmSuppAbon* f) {
    return !f->fiche->isVisibleTo(f) && f->grilleAbonnes->isVisibleTo(f) &&
           !entreeDisponible(f, "Enregitre") && !entreeDisponible(f, "Autre") && !ctx().TableOuverte;
}

} // namespace

class TestSuppAbon : public QObject {
    Q_OBJECT
  private slots:
    void supprimeLeMembreClique_data();
    void supprimeLeMembreClique();
    void supprimeEntreTemps();
};

void TestSuppAbon::supprimeLeMembreClique_data() {
    QTest::addColumn<int>("rangee");
    QTest::addColumn<bool>("oui");   // the answer when asked about the films held
    QTest::addColumn<bool>("panne"); // the deletion fails after the films' returns
    QTest::addColumn<int>("sortie"); // ALIEN's copies on the shelf afterwards
    QTest::newRow("premier homonyme, un film en main, rendu") << 1 << true << false << 3;
    QTest::newRow("premier homonyme, gardé") << 1 << false << false << 2;
    QTest::newRow("premier homonyme, panne") << 1 << true << true << 2;
    QTest::newRow("second homonyme") << 2 << true << false << 3;
    QTest::newRow("le seul autre nom") << 3 << false << false << 2;
}

void TestSuppAbon::supprimeLeMembreClique() {
    QFETCH(int, rangee);
    QFETCH(bool, oui);
    QFETCH(bool, panne);
    QFETCH(int, sortie);
    Banc b;
    FrmSuppAbon* f = ouvrir(b);
    QVERIFY(f && liste(f));
    QList<Ligne> attendu = lignes("Abonne");
    f->grilleAbonnes->cliquer(rangee, 3);
    FicheAbonne* c = f->fiche;
    QVERIFY(c->isVisibleTo(f) && !f->grilleAbonnes->isVisibleTo(f) && !c->caseMatricule->isEnabled());
    QCOMPARE(c->caseMatricule->text(), attendu[rangee - 1]["MatriculeAbon"]);
    // What is typed plays no part; only the name writes in capitals, Enter moves nowhere.
    taper(c->caseNom, "martin", true);
    QCOMPARE(QApplication::focusWidget(), c->caseNom);
    taper(c->casePrenom, "paul", true);
    QCOMPARE(c->caseNom->text() + c->casePrenom->text(),
             attendu[rangee - 1]["NomAbon"] + "MARTIN" + "JEANpaul");
    QCOMPARE(QApplication::focusWidget(), c->casePrenom);
    // "Autre Abonne" never deletes.
    QVERIFY(choisirMenu(f, "Autre") && liste(f));
    QCOMPARE(lignes("Abonne"), attendu);
    f->grilleAbonnes->cliquer(rangee, 3);
    b.env().reponses = {oui};
    b.env().panneA = panne ? "suppression-abonne" : "";
    QVERIFY(choisirMenu(f, "Enregitre"));
    // A member holding a film is asked about, the film named, No by default.
    QCOMPARE(b.env().questions.size(), size_t(rangee < 3));
    QVERIFY(rangee == 3 ||
            (b.env().questions[0].nonParDefaut && b.env().questions[0].texte.contains("ALIEN")));
    QCOMPARE(lignes("CD")[0]["Sortie"], QString::number(sortie));
    QCOMPARE(b.env().messages.isEmpty(), !panne);
    if (rangee == 3 || (oui && !panne)) attendu.removeAt(rangee - 1);
    QCOMPARE(lignes("Abonne"), attendu);
    if (attendu.size() == 3) return; // kept: the card stays
    QVERIFY(liste(f));
    QCOMPARE(f->grilleAbonnes->Rows(), 4);
}

void TestSuppAbon::supprimeEntreTemps() {
    Banc b;
    FrmSuppAbon* f = ouvrir(b);
    QVERIFY(f);
    f->grilleAbonnes->cliquer(2, 2);
    {
        auto t = ctx().base().ouvrirTable("Abonne");
        QVERIFY(t->AllerA(CleLigneCourante(*f->grilleAbonnes)));
        t->Delete();
    }
    const QList<Ligne> avant = lignes("Abonne");
    QVERIFY(choisirMenu(f, "Enregitre"));
    QCOMPARE(lignes("Abonne"), avant); // its homonym stays
    QVERIFY(liste(f));
    // Deleting the last members one by one leaves the empty row alone.
    b.env().reponses = {true};
    for (int i = 0; i < 2; ++i) {
        f->grilleAbonnes->cliquer(1, 2);
        QVERIFY(choisirMenu(f, "Enregitre"));
    }
    QVERIFY(lignes("Abonne").isEmpty());
    QCOMPARE(f->grilleAbonnes->Rows(), 2);
}

QTEST_MAIN(TestSuppAbon)
#include "tst_suppabon.moc"

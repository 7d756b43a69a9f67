// The grid set-up of the production code: the width rule on a scale that gives half twips, a
// refill that no row passes, and a column whose field the table lacks.
#include "Banc.h"
#include "Tables.h"

#include "common/Contexte.h"
#include "common/Grilles.h"
#include "platform/Grid.h"

#include <QtTest>

using namespace vidora;
using namespace vidora_test;

class TestGrilles : public QObject {
    Q_OBJECT
  private slots:
    void largeurDemiTwip_data();
    void largeurDemiTwip();
    void remplissageSansLigne();
};

void TestGrilles::largeurDemiTwip_data() {
    QTest::addColumn<int>("pourcent");
    QTest::addColumn<int>("attendu");
    // 610 x 85 / 100 = 518.5 and 610 x 95 / 100 = 579.5: a half goes to the even neighbour.
    QTest::newRow("85") << 85 << 518;
    QTest::newRow("95") << 95 << 580;
    QTest::newRow("102") << 102 << 622;
}

void TestGrilles::largeurDemiTwip() {
    QFETCH(int, pourcent);
    QFETCH(int, attendu);
    Banc b;
    ctx().PourcentZoom = pourcent;
    MSFlexGrid g;
    PreparerEntetes(g, {{"REF", 900, {}}, {"CODE", 610, {}}});
    QCOMPARE(g.ColWidth(0), 0);
    QCOMPARE(g.ColWidth(2), attendu);
    QCOMPARE(g.columnWidth(2), qRound(attendu / 15.0));
}

void TestGrilles::remplissageSansLigne() {
    Banc b;
    b.creerBase();
    QVERIFY(b.connecter());
    for (const QString nom : {"ALIEN", "BRAZIL", "CARRIE"})
        ajouterLigne("CD", {{"MatriculeCD", nom.left(3)}, {"Nom", nom}});
    const QVector<ColonneGrille> colonnes = {Colonne("REF.", 1200, "MatriculeCD"),
                                             Colonne("TITRE DU FILM", 5700, "Nom")};
    MSFlexGrid g;
    PreparerGrille(g, colonnes, "CD");
    QCOMPARE(g.Rows(), 5);
    PreparerGrille(g, colonnes, "CD", [](const Recordset&) { return false; });
    // The headings and one empty row: no old text, no old key.
    QCOMPARE(g.Rows(), 2);
    for (int c = 0; c < g.Cols(); ++c)
        QCOMPARE(g.textAt(1, c), QString());
    g.cliquer(1, 1);
    QCOMPARE(CleLigneCourante(g), -1);
    // A field the table does not hold: its column stays empty, every row is there, and the
    // operator is told once which field is missing.
    PreparerGrille(g, {colonnes[1], Colonne("SPECIALITE", 1400, "Titre")}, "CD");
    QCOMPARE(g.Rows(), 5);
    QCOMPARE(g.textAt(3, 1) + g.textAt(3, 2), QString("CARRIE"));
    const QString dit = b.messages();
    QVERIFY2(dit.count("Titre") == 1, qPrintable(dit));
    PreparerGrille(g, {colonnes[1], Colonne("SPECIALITE", 1400, "Titre")}, "CD");
    QCOMPARE(b.messages(), QString());
}

QTEST_MAIN(TestGrilles)
#include "tst_grilles.moc"

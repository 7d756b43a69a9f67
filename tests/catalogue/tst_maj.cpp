// "Nouveau Classement": every film placed again, category by category in the order of Genre, in
// one pass that is done for every film or for none.
#include "Banc.h"
#include "Films.h"
#include "Tables.h"

#include "catalogue/MAJ.h"
#include "common/Contexte.h"
#include "platform/Grid.h"
#include "shell/FrmDepart.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

// A film: "CATEGORIE/TITRE"; each starts at place Q - 9 - n.
void ajouterFilms(const QStringList& films) {
    // n counts from 1, so the identifier is n padded to three digits and the place is Q-9-n: the
    // third film of the list is "003" at Q-9-3. The title keeps everything after the first "/",
    // and the category is the text before it.
    int n = 0;
    for (const QString& f : films) {
        ++n;
        ajouterFilm(QString("%1").arg(n, 3, 10, QChar('0')), f.section('/', 1),
                    {{"Categorie", f.section('/', 0, 0)},
                     {"Traver", "Q"},
                     {"Rang", "9"},
                     {"Numero", QString::number(n)},
                     {"Sortie", "1"}});
    }
}

// The next bay is set to C, yet every expected result starts again at A. This shows the pass
// restarts from the first place rather than continuing from the stored one. NumRang and NumNumero
// give the rows per bay and the numbers per row: "8" and 10 match the layout that suite assumes.
void limites(const QString& numRang, int numNumero) {
    changerChamp("Classe", "Trave", "C");
    changerChamp("Classe", "NumRang", numRang);
    changerChamp("Classe", "NumNumero", numNumero);
}

// Each film's place in table order, then the next free place.
QString places() {
    // CD stores the bay in "Traver" and Classe in "Trave". With no film the result starts with " |
    // ".
    QStringList l;
    for (auto t = ctx().base().ouvrirTable("CD"); !t->Fin(); t->MoveNext())
        l << t->Texte("Traver") + "-" + t->Texte("Rang") + "-" + t->Texte("Numero");
    auto c = ctx().base().ouvrirTable("Classe");
    return l.join(' ') + " | " + c->Texte("Trave") + "-" + c->Texte("Rang") + "-" + c->Texte("Numero");
}

// n(2, "ACTION/B") gives "ACTION/B1" and "ACTION/B2".
QStringList n(int combien, const QString& film) {
    QStringList l;
    for (int i = 1; i <= combien; ++i)
        l << film + QString::number(i);
    return l;
}

// From place A - r - k on, combien places in a row with 10 numbers per row, as "A-r-k".
QStringList suite(int combien, int depuis = 0, int parRang = 10) {
    QStringList l;
    // i / (8 * parRang) picks the bay and i / parRang % 8 the row. With parRang 10, i = 83 gives
    // "B-1-4".
    for (int i = depuis; i < depuis + combien; ++i)
        l << QString("%1-%2-%3")
                 .arg(QChar('A' + i / (8 * parRang)))
                 .arg(i / parRang % 8 + 1)
                 .arg(i % parRang + 1);
    return l;
}

MAJ* ouvrir(Banc& b) {
    // The database is created only when the file is missing, so a base prepared beforehand is
    // kept. The result is null when the "MaJour" entry cannot be chosen.
    if (!QFile::exists(b.chemin("CLUB.MDB"))) b.creerBase();
    FrmDepart* d = b.connecter();
    return choisirMenu(d, "MaJour") ? b.fenetre<MAJ>() : nullptr;
}

} // namespace

class TestMaj : public QObject {
    Q_OBJECT
  private slots:
    void renumeroter_data() {
        QTest::addColumn<QStringList>("films");
        QTest::addColumn<QStringList>("genres"); // categories added at the end of Genre
        QTest::addColumn<QString>("attendu");
        // ACTION and AVENTURE interleaved in table order; HORREUR is no category of Genre.
        QStringList melange;
        // Traced: the 12 ACTION films take A-1-1 to A-2-2 in table order. The three AVENTURE films
        // follow with A-2-3, A-2-4 and A-2-5. HORREUR, the sixth film, keeps Q-9-6 and takes no
        // number, so the next free place is A-2-6.
        for (int i = 1; i <= 12; ++i) {
            melange << QString("ACTION/FILM %1").arg(i);
            if (i % 4 == 0) melange << QString("AVENTURE/AUTRE %1").arg(i / 4);
        }
        melange.insert(5, "HORREUR/PEUR");
        QStringList attendu = suite(12);
        attendu.insert(4, "A-2-3");
        attendu.insert(5, "Q-9-6"); // kept
        attendu.insert(10, "A-2-4");
        attendu.append("A-2-5");
        QTest::newRow("12 + 3") << melange << QStringList() << attendu.join(' ') + " | A-2-6";
        QTest::newRow("aucun film") << QStringList() << QStringList() << " | A-1-1";
        // COMEDIE/X gets A-1-1, so COMEDIE precedes WESTERN in Genre. The two ALIEN films stay
        // separate and take A-1-2 and A-1-3 in table order.
        QTest::newRow("un titre, deux films") << QStringList({"WESTERN/ALIEN", "COMEDIE/X", "WESTERN/ALIEN"})
                                              << QStringList() << "A-1-2 A-1-1 A-1-3 | A-1-4";
        // Only the exact text "ACTION" matches. "action" and "ACTION " keep Q-9-1 and Q-9-2.
        QTest::newRow("la casse et les blancs comptent") << QStringList({"action/A", "ACTION /B", "ACTION/C"})
                                                         << QStringList() << "Q-9-1 Q-9-2 A-1-1 | A-1-2";
        // ACTION is listed twice but its films are placed once: the next place is A-1-4, not
        // further on. HORREUR, added to Genre after ACTION, now gets A-1-3.
        QTest::newRow("catégorie deux fois dans Genre")
            << QStringList({"ACTION/A", "HORREUR/H", "ACTION/B"}) << QStringList({"ACTION", "HORREUR"})
            << "A-1-1 A-1-3 A-1-2 | A-1-4";
    }

    void renumeroter() {
        QFETCH(QStringList, films);
        QFETCH(QStringList, genres);
        QFETCH(QString, attendu);
        Banc b;
        b.creerBase();
        {
            auto db = Database::ouvrir(b.chemin("CLUB.MDB"));
            auto t = db->ouvrirTable("Genre");
            for (const QString& g : genres) {
                t->AddNew();
                t->SetValue("NomGenre", g);
                t->Update();
            }
        }
        MAJ* m = ouvrir(b);
        QVERIFY(m && !m->grilleFilms->isVisible() && m->boutonClasser->isVisible());
        QCOMPARE(controlesMalVus(m), QStringList());
        // The films and the limits are written after the window opens, so the pass reads them when
        // the button is clicked.
        ajouterFilms(films);
        limites("8", 10);
        cliquer(m->boutonClasser);
        QCOMPARE(b.messages(), QString());
        QCOMPARE(places(), attendu);
        // On success the window closes itself and the start window is enabled again.
        QVERIFY(!b.fenetre<MAJ>() && b.fenetre<FrmDepart>()->isEnabled());
    }

    void toutOuRien_data() {
        QTest::addColumn<QString>("dernierRang");
        QTest::addColumn<int>("dernierNumero");
        QTest::addColumn<int>("films");
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QString>("attendu"); // the message's start; empty: done
        // 26 bays of one place each.
        QTest::newRow("juste assez de places") << "1" << 1 << 26 << ""
                                               << "";
        QTest::newRow("plus de place") << "1" << 1 << 27 << ""
                                       << "LE NOUVEAU CLASSEMENT N'A PAS ETE FAIT";
        // Here 30 films fit with room to spare, so the only cause of refusal is the failure forced
        // at the named step.
        QTest::newRow("panne après une catégorie") << "8" << 10 << 30 << "classement-categorie"
                                                   << "LE NOUVEAU CLASSEMENT N'A PAS ETE FAIT";
        QTest::newRow("panne au premier film écrit") << "8" << 10 << 30 << "classement-film"
                                                     << "LE NOUVEAU CLASSEMENT N'A PAS ETE FAIT";
        QTest::newRow("dernier rang zéro") << "0" << 10 << 3 << ""
                                           << "LE NOUVEAU CLASSEMENT N'A PAS ETE FAIT";
        QTest::newRow("dernier numéro négatif") << "8" << -1 << 3 << ""
                                                << "LE NOUVEAU CLASSEMENT N'A PAS ETE FAIT";
    }

    void toutOuRien() {
        QFETCH(QString, dernierRang);
        QFETCH(int, dernierNumero);
        QFETCH(int, films);
        QFETCH(QString, panne);
        QFETCH(QString, attendu);
        Banc b;
        MAJ* m = ouvrir(b);
        QVERIFY(m);
        // Two categories, the first of Genre (ACTION) coming second in the table.
        ajouterFilms(n(films - films / 2, "AVENTURE/A") + n(films / 2, "ACTION/B"));
        limites(dernierRang, dernierNumero);
        const QString avant = places();
        // The failure is set after the snapshot, so reading the places is not affected by it.
        b.env().panneA = panne;
        m->lancerClassement();
        // Each category was shown as it went by, with the places it had.
        if (panne == "classement-categorie") {
            QVERIFY(m->grilleFilms->Visible());
            // For 30 films the grid holds 17 rows, two more than the 15 ACTION films. The place
            // column shows the old place "Q - 9 - 16" in the grid's spaced form.
            QCOMPARE(m->grilleFilms->Rows(), films / 2 + 2);
            QCOMPARE(m->grilleFilms->textAt(1, 2), QString("ACTION/B1").section('/', 1));
            QCOMPARE(m->grilleFilms->textAt(1, 4), QString("Q - 9 - %1").arg(films - films / 2 + 1));
        }
        // The window is expected to be gone only once pending events have run.
        Banc::traiterEvenements();
        QVERIFY(!b.fenetre<MAJ>());
        const QString message = b.messages();
        QVERIFY2(attendu.isEmpty() ? message.isEmpty() : message.startsWith(attendu), qPrintable(message));
        if (attendu.isEmpty()) {
            // ACTION takes A to M and AVENTURE N to Z. Z-1-1 goes to the last AVENTURE film, which
            // precedes the ACTION rows in table order, hence the trailing blank. The next bay
            // becomes "[", the character after Z.
            QVERIFY(places().contains("Z-1-1 ") && places().endsWith(" | [-1-1"));
            return;
        }
        // Any refusal leaves every film's place and Classe's next place exactly as before.
        QCOMPARE(places(), avant);
    }
};

QTEST_MAIN(TestMaj)
#include "tst_maj.moc"

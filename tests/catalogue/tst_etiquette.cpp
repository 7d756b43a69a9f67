// "Edition Etiquette": the label queue written for the category picked, printed 40 labels a page,
// and emptied only once the job went through.
#include "Banc.h"
#include "DisquePlein.h"
#include "Films.h"

#include "catalogue/FrmEtiquette.h"
#include "common/Contexte.h"
#include "platform/Grid.h"
#include "shell/FrmDepart.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <optional>

using namespace vidora;
using namespace vidora_test;

namespace {

struct Film {
    QString categorie, nom, traver = "A", rang = "1", numero = {}, matricule = {};
};

// Creates the database only when CLUB.MDB is missing, so a test that built its own base keeps it.
// Each film gets its 1-based place in the list as the default for both fields: the 7th film gets
// matricule "007" and Numero "7". The count runs across every category given. Returns nullptr when
// the connection or the "Etique" menu fails.
FrmEtiquette* ouvrir(Banc& b, const QList<Film>& films) {
    if (!QFile::exists(b.chemin("CLUB.MDB"))) b.creerBase();
    FrmDepart* d = b.connecter();
    int n = 0;
    for (const Film& f : films) {
        ++n;
        ajouterFilm(f.matricule.isEmpty() ? QString("%1").arg(n, 3, 10, QChar('0')) : f.matricule, f.nom,
                    {{"Categorie", f.categorie},
                     {"Traver", f.traver},
                     {"Rang", f.rang},
                     {"Numero", f.numero.isEmpty() ? QString::number(n) : f.numero}});
    }
    return d && choisirMenu(d, "Etique") ? b.fenetre<FrmEtiquette>() : nullptr;
}

// Builds n films of one category, numbered from 1 through the %1 of the name, so serie(3) gives
// "FILM 1" to "FILM 3", all placed at A-1.
QList<Film> serie(int n, const QString& categorie = "ACTION", const QString& nom = "FILM %1") {
    QList<Film> l;
    for (int i = 1; i <= n; ++i)
        l.append({categorie, nom.arg(i)});
    return l;
}

// Scans from row 1, because row 0 is the heading, and needs an exact match in column 1 on a
// visible grid. Events are processed after the click so the form has reacted before the caller
// checks it. Returns false when no row matches.
bool choisirCategorie(FrmEtiquette* f, const QString& categorie) {
    MSFlexGrid* g = f->grilleCategories;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->textAt(r, 1) == categorie && g->isVisible()) {
            g->cliquer(r, 1);
            Banc::traiterEvenements();
            return true;
        }
    return false;
}

// The labels of a recorded job, page by page, as "line 1|line 2"; checks the page's frame on the way.
QList<QStringList> etiquettes(const TravailEnregistre& job) {
    QList<QStringList> pages;
    for (const QList<LigneEnregistree>& page : job.pages) {
        QStringList l;
        for (int i = 0; i < page.size(); ++i) {
            const LigneEnregistree& e = page[i];
            // A separator rule is a cut line at column 0 made of exactly 190 dashes.
            const bool trait = e.coupee && e.colonne == 0 && e.texte == QString(190, '-');
            if (i == 0 && e.texte.isEmpty() && e.suite.isEmpty())
                continue; // each page opens with an empty line
            // Only blue rules are dropped; a rule of any other colour falls through and is
            // reported as unexpected.
            if (trait && e.couleur == QColor(0, 0, 255)) continue;
            // A label must start at column 2 and carry exactly one continuation at column 89, in
            // blue 9-point Courier. It must also be followed by a cut line, so a label that ends a
            // page fails. Any other line is kept as "<ligne imprévue …>", which makes the
            // comparison fail visibly.
            if (e.colonne == 2 && e.suite.size() == 1 && e.suite[0].colonne == 89 && e.police == "Courier" &&
                e.taille == 9 && e.couleur == QColor(0, 0, 255) && i + 1 < page.size() && page[i + 1].coupee)
                l << e.texte + "|" + e.suite[0].texte;
            else
                l << "<ligne imprévue " + e.texte + ">";
        }
        pages << l;
    }
    return pages;
}

} // namespace

class TestEtiquette : public QObject {
    Q_OBJECT
  private slots:
    // 41 films spill one label onto a second page, 40 fill exactly one page, and 0 produce no job
    // at all.
    void imprimer_data() {
        QTest::addColumn<int>("films");
        QTest::addColumn<QList<int>>("parPage");
        QTest::newRow("41 films") << 41 << QList<int>{40, 1};
        QTest::newRow("40 films") << 40 << QList<int>{40};
        QTest::newRow("un film") << 1 << QList<int>{1};
        QTest::newRow("aucun film") << 0 << QList<int>{};
    }

    void imprimer() {
        QFETCH(int, films);
        QFETCH(QList<int>, parPage);
        Banc b;
        // Neither "action" nor "ACTION " is ACTION.
        FrmEtiquette* f = ouvrir(b, serie(films) + serie(2, "AVENTURE", "AUTRE %1") +
                                        QList<Film>{{"action", "MINUSCULE"}, {"ACTION ", "BLANC"}});
        // Opening the label window closes the start window.
        QVERIFY(f && !b.fenetre<FrmDepart>());
        // Before a category is picked, neither printing nor going back is offered.
        QVERIFY(!entreeDisponible(f, "Edition") && !entreeDisponible(f, "Retour"));
        // The category picked before leaves nothing in the queue.
        QVERIFY(choisirCategorie(f, "AVENTURE") && choisirMenu(f, "Retour"));
        QVERIFY(choisirCategorie(f, "ACTION"));
        // The banner counts only the exact ACTION films, not the AVENTURE, "action" or "ACTION "
        // ones.
        QCOMPARE(f->bandeau->text(), QString("Nombre d'étiquettes  %1").arg(films));
        // The grid has a heading row plus one more row, so 0 films give 2 rows.
        QCOMPARE(f->grilleFilms->Rows(), films + 2);
        QVERIFY(choisirMenu(f, "Edition"));
        if (parPage.isEmpty()) {
            // With an empty queue, Edition only warns; no job reaches the journal and the banner
            // returns to the database name.
            QCOMPARE(b.messages(), QString("PAS DE FICHE EN ATTENTE"));
            QVERIFY(b.env().journal->travaux.isEmpty());
            QCOMPARE(f->bandeau->text(), QString("Base en Cours CLUB"));
            return;
        }
        QCOMPARE(b.messages(), QString());
        QCOMPARE(b.env().journal->travaux.size(), 1);
        const TravailEnregistre& job = b.env().journal->travaux.first();
        QCOMPARE(job.colonnesPage, 117); // the widest place the fields allow, from column 90
        // Paired with the 117 columns: 82 rows per page.
        QCOMPARE(job.rangeesPage, 82);
        const QList<QStringList> pages = etiquettes(job);
        QCOMPARE(pages.size(), parPage.size());
        int k = 0;
        for (int p = 0; p < pages.size(); ++p) {
            QCOMPARE(pages[p].size(), parPage[p]);
            for (const QString& e : pages[p]) {
                ++k;
                // ACTION films were added first, so their matricule and number equal k; for k = 41
                // this gives "FILM 41  041|Classement A-1-41".
                QCOMPARE(e, QString("FILM %1  %2|Classement A-1-%1").arg(k).arg(k, 3, 10, QChar('0')));
            }
        }
        QCOMPARE(f->bandeau->text(), QString("Base en Cours CLUB"));
        // After a successful job the queue file is left empty, so a second Edition finds nothing.
        QCOMPARE(contenu(b.chemin("Etiquette")), QByteArray());
        QVERIFY(choisirMenu(f, "Edition"));
        QCOMPARE(b.messages(), QString("PAS DE FICHE EN ATTENTE"));
    }

    void lignesEntieres() {
        Banc b;
        // The leading space of " ZORRO" is trimmed in the grid but kept in the queue file.
        FrmEtiquette* f = ouvrir(b, {{"POLICIER", "L'ÉTÉ, \"PREMIER\""}, {"POLICIER", " ZORRO"}});
        QVERIFY(f && choisirCategorie(f, "POLICIER"));
        QCOMPARE(f->grilleFilms->textAt(2, 0), QString("ZORRO"));
        // The queue file holds two CRLF-ended lines per label, one byte per character, with É
        // written as 0xC9.
        const QByteArray file =
            "L'\xC9T\xC9, \"PREMIER\"  001\r\nClassement A-1-1\r\n ZORRO  002\r\nClassement A-1-2\r\n";
        QCOMPARE(contenu(b.chemin("Etiquette")), file);
        // A line left by another program, without its partner, is no label.
        QFile autre(b.chemin("Etiquette"));
        // Appends a single line with no partner line after the two labels.
        QVERIFY(autre.open(QIODevice::Append) && autre.write("ORPHELINE\r\n") > 0);
        autre.close();
        QVERIFY(choisirMenu(f, "Edition"));
        const QList<QStringList> attendu = {
            {"L'ÉTÉ, \"PREMIER\"  001|Classement A-1-1", " ZORRO  002|Classement A-1-2"}};
        // value(0) returns an empty job if nothing was printed, so the comparison fails instead of
        // crashing; the orphan line must not appear.
        QCOMPARE(etiquettes(b.env().journal->travaux.value(0)), attendu);
    }

    void impressionManquee_data() {
        QTest::addColumn<QString>("panne");
        for (const char* p : {"imprimante absente", "panne en cours de page", "petit disque plein",
                              "taille des fichiers limitee"})
            QTest::newRow(p) << QString(p);
    }

    // A job that fails, at the printer or in a PDF file that the disk cannot hold, is said so and
    // leaves the queue as it was; once the fault is gone, the same labels print.
    void impressionManquee() {
        QFETCH(QString, panne);
        Banc b;
        std::optional<DisquePlein> plein;
        // The two disk faults send the output to a PDF file in "Impressions", so the fault hits
        // the PDF write instead of the printer.
        if (panne.contains("plein") || panne.contains("taille")) {
            plein.emplace(panne.contains("plein") ? DisquePlein::Facon::PetitDisque
                                                  : DisquePlein::Facon::LimiteDeTaille,
                          b.dossier());
            if (!plein->possible()) QSKIP("only root can mount a small file system");
            b.env().imprimerEnPdf = true;
            QVERIFY(QDir().mkpath(b.chemin("Impressions")));
        }
        FrmEtiquette* f = ouvrir(b, serie(45));
        QVERIFY(f && choisirCategorie(f, "ACTION"));
        // Saved so the test can show that a failed job leaves the queue byte for byte as it was.
        const QByteArray avant = contenu(b.chemin("Etiquette"));
        JournalImpression& j = *b.env().journal;
        // The printer faults are simulated through the journal: a failure at start, or a failure
        // after 30 lines, which is before the first page of 40 labels is complete.
        j.echecDemarrage = panne == "imprimante absente";
        j.echecApresLignes = panne == "panne en cours de page" ? 30 : -1;
        // The disk is filled just before Edition and freed right after, so the retry below can
        // write.
        if (plein) QVERIFY(plein->remplir(4096));
        QVERIFY(choisirMenu(f, "Edition"));
        if (plein) plein->liberer();
        const QString dit = b.messages();
        // Every fault must be reported as a failure and must never claim a PDF was saved. The disk
        // faults must also say the disk is full.
        QVERIFY2(dit.startsWith("L'IMPRESSION DES ETIQUETTES A ECHOUE") &&
                     !dit.contains("enregistrés en PDF") && (!plein || dit.contains("LE DISQUE EST PLEIN")),
                 qPrintable(dit));
        // Jobs that reached the printer, and files of the PDF folder, work files included.
        const auto imprimes = [&] {
            // Hidden files are counted too, so a leftover partial PDF also fails the zero check.
            return j.travaux.size() +
                   QDir(b.chemin("Impressions")).entryList(QDir::Files | QDir::Hidden).size();
        };
        QCOMPARE(imprimes(), 0);
        QCOMPARE(contenu(b.chemin("Etiquette")), avant);
        j.echecDemarrage = false;
        j.echecApresLignes = -1;
        QVERIFY(choisirMenu(f, "Edition"));
        // Once the faults are cleared, a single retry produces exactly one job or file.
        QCOMPARE(imprimes(), 1);
        // Only checked for the printer faults: 45 labels give 40 on the first page and 5 on the
        // second.
        if (!plein) QCOMPARE(etiquettes(j.travaux.value(0)).value(1).size(), 5);
        QCOMPARE(contenu(b.chemin("Etiquette")), QByteArray());
    }

    // The sheet as printed: every label whole on one row of its page, within the paper.
    void feuillePdf() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Banc b;
        QList<Film> films;
        // Each label is made as wide as the fields allow. The title is padded with W's to 60
        // characters (film 1: a 17-character start plus 43 W's), and the matricule has 15 digits.
        for (int i = 1; i <= 41; ++i) {
            const QString debut = QString("TITRE %1, \"LONG\" ").arg(i, 2, 10, QChar('0'));
            films.append({"WESTERN", debut + QString(60 - debut.size(), 'W'), "ABCDE", "99999", "99999",
                          QString("%1").arg(i, 15, 10, QChar('0'))});
        }
        FrmEtiquette* f = ouvrir(b, films);
        QVERIFY(f && choisirCategorie(f, "WESTERN"));
        b.env().imprimerEnPdf = true;
        QVERIFY(choisirMenu(f, "Edition"));
        // Without a printer, the operator is told the job went to PDF.
        QVERIFY(b.messages().startsWith("Aucune imprimante"));
        const QStringList pdfs = QDir(b.chemin("Impressions")).entryList({"*.pdf"});
        QCOMPARE(pdfs.size(), 1);

        QProcess p;
        // -bbox writes each page's width and each word's box as HTML-like text to standard output.
        p.start("pdftotext", {"-bbox", QDir(b.chemin("Impressions")).filePath(pdfs.first()), "-"});
        QVERIFY(p.waitForFinished(30000));
        // Group 1 matches a page width; groups 2 to 5 match a word's xMin, yMin, xMax and text.
        static const QRegularExpression element(
            R"re(<page width="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
        // Rows of words: page, then top of the row.
        QMap<QPair<int, int>, QStringList> rangees;
        int page = -1;
        double largeur = 0;
        for (auto it = element.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // A page element starts a new page index and sets the width that the words of that
            // page are checked against.
            if (!m.captured(1).isEmpty()) {
                ++page;
                largeur = m.captured(1).toDouble();
                continue;
            }
            // Every word must end within the page width; the word is shown on failure.
            QVERIFY2(m.captured(4).toDouble() <= largeur, qPrintable(m.captured(5)));
            QString mot = m.captured(5);
            mot.replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
            // yMin is scaled by 10 and truncated, so words on the same line share a key. QMap
            // orders the keys by page and then from top to bottom.
            rangees[{page, int(m.captured(3).toDouble() * 10)}] << mot;
        }
        QCOMPARE(page, 1);
        QList<int> traits = {0, 0};
        QStringList lus[2];
        for (auto it = rangees.begin(); it != rangees.end(); ++it) {
            const QString texte = it.value().join(' ');
            // A row made only of dashes is a separator rule. Staying under 190 shows it was cut at
            // the margin.
            if (texte.count('-') == texte.size()) {
                ++traits[it.key().first];
                QVERIFY(texte.size() > 100 && texte.size() < 190); // stops at the margin
            } else {
                lus[it.key().first] << texte;
            }
        }
        QCOMPARE(traits, QList<int>({41, 1}));
        QCOMPARE(lus[0].size(), 40);
        QCOMPARE(lus[1].size(), 1);
        for (int i = 0; i < 41; ++i) {
            const Film& e = films[i];
            // pdftotext splits on spaces and the row was joined with single spaces, so the
            // expected text is collapsed the same way.
            const QString attendu =
                (e.nom + "  " + e.matricule + " Classement ABCDE-99999-99999").simplified();
            // i / 40 picks the page and i % 40 the row: film 41 (i = 40) is row 0 of page 1.
            QCOMPARE(lus[i / 40][i % 40], attendu);
        }
    }

    void ecransEtSortie_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<int>("categories");
        // The sizes are 15 units to a pixel: 12000 × 9000 is 800 × 600.
        QTest::newRow("800 x 600") << QSize(12000, 9000) << 9;
        QTest::newRow("1024 x 768, une catégorie") << QSize(15360, 11520) << 1;
        QTest::newRow("800 x 600, 40 catégories") << QSize(12000, 9000) << 40;
    }

    void ecransEtSortie() {
        QFETCH(QSize, ecran);
        QFETCH(int, categories);
        Banc b;
        b.env().ecran = ecran;
        b.creerBase();
        // The films are those of the last category, which the operator must reach.
        QString derniere = "WESTERN";
        {
            // Kept in its own block so the table is closed before the form reads the database.
            auto db = Database::ouvrir(b.chemin("CLUB.MDB"));
            auto t = db->ouvrirTable("Genre");
            // Deletes records from the start of the table until only `categories` of its 9 remain.
            for (int i = 9; i > categories; --i) {
                t->Delete();
                t->MoveNext();
            }
            // Above 9, adds "ZONE 10" upward, and the last one added becomes the category to
            // reach, for example "ZONE 40".
            for (int i = 10; i <= categories; ++i) {
                t->AddNew();
                t->SetValue("NomGenre", derniere = QString("ZONE %1").arg(i));
                t->Update();
            }
        }
        FrmEtiquette* f = ouvrir(b, serie(30, derniere));
        QVERIFY(f);
        QCOMPARE(controlesMalVus(f), QStringList());
        MSFlexGrid* g = f->grilleCategories;
        // Never less than one row high; a list longer than the window scrolls, its names whole.
        QCOMPARE(g->Height(), std::min(360.0 / 100 * ctx().PourcentZoom * std::max(categories - 1, 1),
                                       f->height() * 15.0 - g->Top() - 60));
        QVERIFY(derniereLigneVisible(f, g, 1));
        QVERIFY(choisirCategorie(f, derniere));
        QCOMPARE(controlesMalVus(f), QStringList());
        QVERIFY(!f->grilleFilms->geometry().intersects(f->bandeau->geometry()));
        QVERIFY(choisirMenu(f, "Edition"));
        // The 30 labels fit on one page.
        QCOMPARE(etiquettes(b.env().journal->travaux.value(0)).value(0).size(), 30);
        QVERIFY(choisirMenu(f, "Retour"));
        QVERIFY(f->grilleCategories->isVisible() && !f->grilleFilms->isVisible() &&
                !entreeDisponible(f, "Edition"));
        // A click on the heading picks no category: the queue stays.
        QVERIFY(choisirCategorie(f, derniere) && choisirMenu(f, "Retour"));
        const QByteArray file = contenu(b.chemin("Etiquette"));
        // Row 0 is the heading.
        f->grilleCategories->cliquer(0, 1);
        QCOMPARE(contenu(b.chemin("Etiquette")), file);
        // The 60 lines are the 30 labels at two lines each, still queued, and the category list is
        // still shown.
        QVERIFY(file.count('\n') == 60 && f->grilleCategories->isVisible());
        // "Quiter" closes the label window and brings back the start window with its menus
        // enabled.
        QVERIFY(choisirMenu(f, "Quiter"));
        FrmDepart* d = b.fenetre<FrmDepart>();
        QVERIFY(d && !b.fenetre<FrmEtiquette>());
        QVERIFY(entreeDisponible(d, "Saisi") && entreeDisponible(d, "Etique") &&
                !d->caseMotDePasse->isVisible());
        QVERIFY(d->imageAccueil->isVisible() && !d->listeBases->isVisible());
        QCOMPARE(b.messages(), QString());
    }
};

QTEST_MAIN(TestEtiquette)
#include "tst_etiquette.moc"

// "Categorie/Specialité": adding, renaming and erasing categories and specialities, as they land in
// Genre and Special; a refused or failed change leaves every row as it was.
#include "Banc.h"

#include "catalogue/FrmUtilitaire.h"
#include "common/Contexte.h"
#include "shell/FrmDepart.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

// Genre rows of a fresh base in table order, joined as table() joins them; each expected category
// list is derived from it, e.g. kGenres.mid(6) drops the six letters of "ACTION" and keeps
// "|AVENTURE|…".
const QString kGenres =
    "ACTION|AVENTURE|COMEDIE|DESSIN ANIMÉ|FANTASTIQUE|GUERRE|POLICIER|SCIENCE FICTION|WESTERN";
// Special rows of a fresh base in table order; kSpeciaux.mid(10) drops "POUR TOUS" (nine
// characters) and its bar.
const QString kSpeciaux = "POUR TOUS|INTERDIT MOINS DE 10 ANS|INTERDIT MOINS 12 ANS|INTERDIT MOINS 16 ANS|"
                          "INTERDIT MOINS 18 ANS";

// Reads every row in stored order, so a comparison checks both the names and their order; Genre
// keeps its name in NomGenre, Special in Titre.
QString table(const QString& nom) {
    QStringList l;
    const QString champ = nom == "Genre" ? "NomGenre" : "Titre";
    // A fresh cursor each call, so rows written by the form since the last read are seen.
    for (auto t = ctx().base().ouvrirTable(nom); !t->Fin(); t->MoveNext())
        l << t->Texte(champ);
    return l.join('|');
}

// A row added at the end of the table, out of order; none for an empty text.
void ajouterLigne(const QString& nom, const QString& texte) {
    if (texte.isEmpty()) return;
    // Same field choice as table(), so the added row shows up in the joined text at the end.
    auto t = ctx().base().ouvrirTable(nom);
    t->AddNew();
    t->SetValue(nom == "Genre" ? "NomGenre" : "Titre", texte);
    t->Update();
}

// Gives nullptr when the "Util" entry cannot be chosen, which is why each test checks f first.
FrmUtilitaire* ouvrir(Banc& b) {
    b.creerBase();
    FrmDepart* d = b.connecter();
    return choisirMenu(d, "Util") ? b.fenetre<FrmUtilitaire>() : nullptr;
}

} // namespace

class TestUtilitaire : public QObject {
    Q_OBJECT
  private slots:
    // An expected value holding a bar is the whole table after success; without one it is the
    // start of the refusal message and the table must stay as it was.
    void ajouter_data() {
        QTest::addColumn<bool>("categorie");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("attendu"); // the table, or the start of the refusal
        QTest::addColumn<QString>("enPlus");  // a row already at the end of the table
        QTest::newRow("HORREUR à sa place")
            << true << "horreur"
            << "ACTION|AVENTURE|COMEDIE|DESSIN ANIMÉ|FANTASTIQUE|GUERRE|HORREUR|"
               "POLICIER|SCIENCE FICTION|WESTERN"
            << QString();
        // The typed text is trimmed and upper-cased but not checked against existing rows, so a
        // second WESTERN lands at the end.
        QTest::newRow("un double reste") << true << " WESTERN " << kGenres + "|WESTERN" << QString();
        // É sorts after every unaccented capital, so the new row is last.
        QTest::newRow("É après Z") << true << "ÉPOPÉE" << kGenres + "|ÉPOPÉE" << QString();
        QTest::newRow("les spécialités triées")
            << false << "TOUS PUBLICS"
            << "INTERDIT MOINS 12 ANS|INTERDIT MOINS 16 ANS|INTERDIT MOINS 18 "
               "ANS|INTERDIT MOINS DE 10 ANS|POUR TOUS|TOUS PUBLICS"
            << QString();
        // Blank input changes nothing, so the expected table equals the one read before, and the
        // add mode stays open.
        QTest::newRow("blanc ignoré") << true << "   " << kGenres << QString();
        // Thirty-one characters are one too many: the name is refused.
        QTest::newRow("31 caractères") << true << QString(31, 'X') << "LE NOM EST TROP LONG" << QString();
        // Windows-1252 puts Œ (0x8C) before É (0xC9).
        QTest::newRow("Œ avant É") << true << "ŒUVRE" << kGenres + "|ŒUVRE|ÉPOPÉE"
                                   << "ÉPOPÉE";
        // The blank row already at the end disappears while HORREUR is put between GUERRE and
        // POLICIER.
        QTest::newRow("ligne blanche retirée")
            << true << "HORREUR" << QString(kGenres).replace("GUERRE", "GUERRE|HORREUR") << "   ";
    }

    void ajouter() {
        QFETCH(bool, categorie);
        QFETCH(QString, saisie);
        QFETCH(QString, attendu);
        QFETCH(QString, enPlus);
        Banc b;
        FrmUtilitaire* f = ouvrir(b);
        QVERIFY(f);
        // Table the chosen mode writes to; enPlus goes in before avant is read, so avant includes
        // it.
        const QString nom = categorie ? "Genre" : "Special";
        ajouterLigne(nom, enPlus);
        const QString avant = table(nom);
        QVERIFY(choisirMenu(f, categorie ? "Categor" : "Specia"));
        // While adding, only Annul leaves the mode; Retour is off until the change is done or
        // cancelled.
        QVERIFY(!entreeDisponible(f, "Retour") && entreeDisponible(f, "Annul"));
        QListWidget* liste = categorie ? f->listeCategories : f->listeSpecialites;
        // The list is shown for reference but cannot be clicked during an add.
        QVERIFY(liste->isVisible() && !liste->isEnabled());
        QCOMPARE(controlesMalVus(f), QStringList());
        taper(categorie ? f->caseNouvelleCategorie : f->caseNouvelleSpecialite, saisie, true);
        const QString message = b.messages();
        // The bar decides which kind of expected value this row carries.
        if (attendu.contains('|')) {
            QCOMPARE(message, QString());
            QCOMPARE(table(nom), attendu);
            // A blank name leaves the add mode as it was.
            QCOMPARE(!liste->isVisible() && entreeDisponible(f, "Retour"), attendu != avant);
        } else {
            QVERIFY2(message.startsWith(attendu), qPrintable(message));
            QCOMPARE(table(nom), avant);
        }
        // A refused or blank entry leaves the add mode open; cancelling it is needed before Retour
        // can be chosen.
        if (!entreeDisponible(f, "Retour")) QVERIFY(choisirMenu(f, "Annul"));
        QVERIFY(choisirMenu(f, "Retour"));
        // Leaving the form gives control back to the start window.
        QVERIFY(b.fenetre<FrmDepart>()->isEnabled());
    }

    // lettre picks the action on the clicked entry, M to rename and E to erase; nouveau is only
    // typed after M.
    void modifier_data() {
        QTest::addColumn<bool>("categorie");
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("lettre");
        QTest::addColumn<QString>("nouveau");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("enPlus"); // a row already at the end of the table
        QTest::newRow("renommée à sa place") << true << "ACTION"
                                             << "m"
                                             << "thriller"
                                             << "THRILLER" + kGenres.mid(6) << QString();
        QTest::newRow("effacée") << true << "GUERRE"
                                 << "E"
                                 << "" << QString(kGenres).remove("GUERRE|") << QString();
        QTest::newRow("spécialité effacée") << false << "POUR TOUS"
                                            << "E"
                                            << "" << kSpeciaux.mid(10) << QString();
        // Any other letter is refused with this message and nothing is written.
        QTest::newRow("autre lettre") << true << "GUERRE"
                                      << "X"
                                      << ""
                                      << "LETTRE INCONNUE : M POUR MODIFIER, E POUR EFFACER" << QString();
        // With two GUERRE rows only one goes: the expected table keeps the copy added at the end.
        QTest::newRow("un de deux effacé") << true << "GUERRE"
                                           << "E"
                                           << "" << QString(kGenres).remove("GUERRE|") + "|GUERRE"
                                           << "GUERRE";
        // Likewise only one ACTION is renamed, and the one added at the end stays.
        QTest::newRow("le premier de deux renommé") << true << "ACTION"
                                                    << "M"
                                                    << "DRAME"
                                                    << "DRAME" + kGenres.mid(6) + "|ACTION"
                                                    << "ACTION";
        QTest::newRow("nom vide refusé") << true << "ACTION"
                                         << "M"
                                         << "  "
                                         << "LE NOUVEAU NOM EST VIDE" << QString();
        QTest::newRow("nom trop long refusé")
            << false << "POUR TOUS"
            << "M" << QString(31, 'Y') << "LE NOM EST TROP LONG" << QString();
    }

    // Picks an entry, types the letter, then the new name if the letter is M, and checks the
    // table, the film and the letter remembered.
    void modifier() {
        QFETCH(bool, categorie);
        QFETCH(QString, entree);
        QFETCH(QString, lettre);
        QFETCH(QString, nouveau);
        QFETCH(QString, attendu);
        QFETCH(QString, enPlus);
        Banc b;
        FrmUtilitaire* f = ouvrir(b);
        QVERIFY(f);
        ajouterLigne(categorie ? "Genre" : "Special", enPlus);
        {
            // A film saved with GUERRE, to show renaming or erasing a category never rewrites
            // films.
            auto cd = ctx().base().ouvrirTable("CD");
            cd->AddNew();
            cd->SetValue("Nom", "FILM");
            cd->SetValue("Categorie", "GUERRE");
            cd->Update();
        }
        const QString nom = categorie ? "Genre" : "Special";
        const QString avant = table(nom);
        QVERIFY(choisirMenu(f, categorie ? "SuppCat" : "SuppSpe"));
        QListWidget* liste = categorie ? f->listeCategories : f->listeSpecialites;
        QVERIFY(cliquerElement(liste, entree));
        QLineEdit* boiteLettre = categorie ? f->caseLettreCategorie : f->caseLettreSpecialite;
        QLineEdit* boiteNom = categorie ? f->caseNouveauNomCategorie : f->caseNouveauNomSpecialite;
        // On the first pick the letter box already shows M.
        QVERIFY(boiteLettre->isVisible() && boiteLettre->text() == "M");
        taper(boiteLettre, lettre, true); // the letter typed replaces the one shown
        // Upper-casing lets a lowercase m lead into renaming too.
        if (lettre.toUpper() == "M") {
            QVERIFY(boiteNom->isVisible() && boiteNom->text() == entree);
            QCOMPARE(controlesMalVus(f), QStringList());
            retaper(boiteNom, nouveau, true);
        }
        const QString message = b.messages();
        if (attendu.contains('|')) {
            QCOMPARE(message, QString());
            QCOMPARE(table(nom), attendu);
            QVERIFY(entreeDisponible(f, "Retour") && !liste->isVisible());
        } else {
            QVERIFY2(message.startsWith(attendu), qPrintable(message));
            QCOMPARE(table(nom), avant);
        }
        // The films keep the text they were saved with; the letter typed last shows at the next pick.
        auto cd = ctx().base().ouvrirTable("CD");
        QCOMPARE(cd->Texte("Categorie"), QString("GUERRE"));
        // A refusal leaves the mode open; Annul closes it so the mode can be chosen again.
        if (!entreeDisponible(f, "Retour")) QVERIFY(choisirMenu(f, "Annul"));
        QVERIFY(choisirMenu(f, categorie ? "SuppCat" : "SuppSpe"));
        // Any entry will do: the letter box shows the letter typed last, upper-cased, e.g. m gives
        // M and X stays X.
        QVERIFY(cliquerElement(liste, liste->item(0)->text()));
        QCOMPARE(boiteLettre->text(), lettre.toUpper());
    }

    // Both paths that rewrite the Genre rows: adding a category and renaming one.
    void panneEnPleineReecriture_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("ajout") << "Categor";
        QTest::newRow("renommage") << "SuppCat";
    }

    // A failure staged while rows are rewritten must leave Genre exactly as it was; once the
    // failure is cleared, pressing Enter again without typing more text uses the name still in the
    // box and succeeds.
    void panneEnPleineReecriture() {
        QFETCH(QString, mode);
        Banc b;
        FrmUtilitaire* f = ouvrir(b);
        QVERIFY(f);
        b.env().panneA = "utilitaire-ligne";
        QVERIFY(choisirMenu(f, mode));
        if (mode == "Categor") {
            taper(f->caseNouvelleCategorie, "HORREUR", true);
        } else {
            QVERIFY(cliquerElement(f->listeCategories, "COMEDIE"));
            retaper(f->caseLettreCategorie, "M", true);
            retaper(f->caseNouveauNomCategorie, "DRAME", true);
        }
        // The refusal is reported and the table below matches a fresh base row for row.
        QVERIFY(b.messages().startsWith("LA LISTE N'A PAS ETE CHANGEE"));
        QCOMPARE(table("Genre"), kGenres);
        b.env().panneA.clear();
        if (mode == "Categor")
            taper(f->caseNouvelleCategorie, "", true);
        else
            taper(f->caseNouveauNomCategorie, "", true);
        QVERIFY(b.messages().isEmpty());
        // The retried name lands in the table: HORREUR after GUERRE, or DRAME in place of COMEDIE.
        QVERIFY(table("Genre").contains(mode == "Categor" ? "GUERRE|HORREUR" : "DRAME"));
    }
};

QTEST_MAIN(TestUtilitaire)
#include "tst_utilitaire.moc"

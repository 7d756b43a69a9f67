// Film entry, driven as the operator drives it from "Film" > "Saisir un Film": the identifier and
// the place offered, the title checked on Enter and again at the save, the three lists, the copies,
// the picture, and what one save leaves in CD, Classe, CDChe, "Images" and "Etiquette".
#include "Banc.h"
#include "Films.h"
#include "Tables.h"

#include "catalogue/FrmSaisir.h"
#include "catalogue/ImageFilm.h"
#include "common/Contexte.h"
#include "common/Images.h"
#include "common/TexteFichier.h"
#include "members/FrmEntreeSortie.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/PageWeb.h"
#include "shell/FrmDepart.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vidora;
using namespace vidora_test;

namespace {

// Logged in, the database changed by avant, then "Saisir un Film" chosen.
FrmSaisir* ouvrir(Banc& b, const std::function<void()>& avant = {}) {
    if (!QFile::exists(b.chemin("CLUB.MDB"))) b.creerBase();
    FrmDepart* d = b.connecter();
    if (d && avant) avant();
    return d && choisirMenu(d, "Saisi") ? b.fenetre<FrmSaisir>() : nullptr;
}

// The operator picks an entry of a drop-down list.
bool choisir(QComboBox* c, const QString& texte) {
    c->setCurrentIndex(c->findText(texte));
    return c->currentText() == texte;
}

// Title and Enter, the three lists, the copies: a film ready to be saved.
void remplir(FrmSaisir* f, const QString& titre, const QString& copies = "1") {
    taper(f->caseTitre, titre, true);
    QVERIFY(choisir(f->listeCategories, "POLICIER") && choisir(f->listeEtats, "BON") &&
            choisir(f->listeSpecialites, "POUR TOUS"));
    taper(f->caseExemplaires, copies);
}

QStringList champsFilm(int rang) {
    auto t = ctx().base().ouvrirTable("CD");
    for (int i = 0; i < rang; ++i)
        t->MoveNext();
    QStringList l;
    for (const char* c : {"MatriculeCD", "Traver", "Rang", "Numero", "Nom", "Categorie", "Etat",
                          "Specialiter", "Date", "Sortie", "Image"})
        l << t->Texte(QString::fromLatin1(c));
    return l;
}

// The next place, the counter and the number of films, in one line.
QString etat() {
    auto c = ctx().base().ouvrirTable("Classe");
    return QString("%1-%2-%3 compteur %4 films %5")
        .arg(c->Texte("Trave"), c->Texte("Rang"), c->Texte("Numero"),
             ctx().base().ouvrirTable("CDChe")->Texte("MatriculeCD"))
        .arg(ctx().base().ouvrirTable("CD")->RecordCount());
}

QString unePhoto(Banc& b, const char* nom) {
    QImage i(24, 12, QImage::Format_RGB32);
    i.fill(Qt::red);
    const QString chemin = b.chemin(QString::fromLatin1(nom));
    return i.save(chemin) ? chemin : QString();
}

QStringList fichiers(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestSaisir : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // No test reaches the network: every page asked for is out of reach.
        PageWeb::installerChargeur([](const QUrl& u, QObject*, PageWeb::Reponse r) { r(false, {}, u); });
    }

    void premiersFilmsDUneBase() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        QVERIFY(f);
        // 8 December 2026, counter 1, first place; the lists in table order, nothing chosen.
        QCOMPARE(f->caseMatricule->text(), QString("00108U2026"));
        QCOMPARE(f->caseDate->text(), QString("08/12/2026"));
        QCOMPARE(QStringList({f->caseTravee->text(), f->caseRang->text(), f->caseNumero->text()}),
                 QStringList({"A", "1", "1"}));
        QCOMPARE(
            QList<int>({f->listeCategories->count(), f->listeEtats->count(), f->listeSpecialites->count()}),
            QList<int>({9, 4, 5}));
        QCOMPARE(f->listeCategories->itemText(0), QString("ACTION"));
        QVERIFY(f->listeCategories->currentText().isEmpty());
        QVERIFY(!entreeDisponible(f, "Enresitre") && !entreeDisponible(f, "Autre"));
        QVERIFY(entreeDisponible(f, "SaiAffiche"));

        // Small letters become capitals; a blank after the title stays in the box.
        taper(f->caseTitre, "l'été ");
        QVERIFY(f->libelleAideTitre->isVisibleTo(f));
        QTest::keyClick(f->caseTitre, Qt::Key_Return);
        QVERIFY(!f->libelleAideTitre->isVisibleTo(f));
        QCOMPARE(f->caseTitre->text(), QString("L'ÉTÉ "));
        QVERIFY(choisir(f->listeCategories, "POLICIER") && choisir(f->listeEtats, "TRES BON") &&
                choisir(f->listeSpecialites, "INTERDIT MOINS 12 ANS"));
        taper(f->caseExemplaires, " 03 ");
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(b.messages(), QString());
        QCOMPARE(champsFilm(0), QStringList({"00108U2026", "A", "1", "1", "L'ÉTÉ", "POLICIER", "TRES BON",
                                             "INTERDIT MOINS 12 ANS", "08/12/2026", "3", "False"}));
        QCOMPARE(etat(), QString("A-1-2 compteur 2 films 1"));
        // Windows-1252, CR LF; the box texts as they stand, the blank after the title included.
        QCOMPARE(contenu(b.chemin("Etiquette")),
                 QByteArray("00108U2026  L'\xC9T\xC9 \r\nClassement A - 1 - 1\r\n"));
        QVERIFY(!entreeDisponible(f, "Enresitre") && !entreeDisponible(f, "SaiAffiche"));
        // Saved: a title entered now cannot be saved under the same identifier and place.
        retaper(f->caseTitre, "AUTRE", true);
        QVERIFY(!entreeDisponible(f, "Enresitre"));

        // The next film: next counter, next place. The place typed by hand reaches only the label.
        QVERIFY(choisirMenu(f, "Autre"));
        QCOMPARE(f->caseMatricule->text(), QString("00208U2026"));
        QCOMPARE(f->caseNumero->text(), QString("2"));
        QVERIFY(f->caseTitre->text().isEmpty() && f->listeCategories->currentText().isEmpty());
        remplir(f, "ZORRO", "2");
        f->caseTravee->setText("b");
        f->caseNumero->setText("7");
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(champsFilm(1).mid(0, 5), QStringList({"00208U2026", "A", "1", "2", "ZORRO"}));
        QCOMPARE(etat(), QString("A-1-3 compteur 3 films 2"));
        QCOMPARE(contenu(b.chemin("Etiquette")),
                 QByteArray("00108U2026  L'\xC9T\xC9 \r\nClassement A - 1 - 1\r\n"
                            "00208U2026  ZORRO\r\nClassement B - 1 - 7\r\n"));

        // A window opened afresh goes on with the same run.
        QVERIFY(choisirMenu(f, "Retour"));
        QVERIFY(!b.fenetre<FrmSaisir>());
        f = ouvrir(b);
        QCOMPARE(f->caseMatricule->text(), QString("00308U2026"));
    }

    void titreDejaStockeOuVide() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        taper(f->caseTitre, "   ", true);
        QCOMPARE(b.messages(), QString("UN TITRE EST OBLIGATOIRE"));
        QVERIFY(!entreeDisponible(f, "Enresitre"));
        remplir(f, "ALIEN", "4");
        QVERIFY(choisirMenu(f, "Enresitre"));
        QVERIFY(choisirMenu(f, "Autre"));
        b.env().date = QDate(2027, 1, 2);

        // The stored film shows, a trailing blank typed or not, then the title, copies and lists are
        // emptied, the date is today's.
        taper(f->caseTitre, "alien ", true);
        QCOMPARE(b.messages(), QString("Ce titre existe déjà"));
        QVERIFY(f->caseTitre->text().isEmpty() && f->caseExemplaires->text().isEmpty() &&
                f->listeCategories->currentText().isEmpty() && f->listeEtats->currentText().isEmpty() &&
                f->listeSpecialites->currentText().isEmpty());
        QCOMPARE(f->caseDate->text(), QString("02/01/2027"));
        QVERIFY(entreeDisponible(f, "Enresitre"));

        // The save asks for a title again, and checks it again.
        QVERIFY(choisir(f->listeCategories, "ACTION") && choisir(f->listeEtats, "BON") &&
                choisir(f->listeSpecialites, "POUR TOUS"));
        taper(f->caseExemplaires, "1");
        QVERIFY(choisirMenu(f, "Enresitre"));
        taper(f->caseTitre, "ALIEN  "); // no Enter
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(b.messages(), QString("UN TITRE EST OBLIGATOIRE|Ce titre existe déjà"));
        QCOMPARE(etat(), QString("A-1-2 compteur 2 films 1"));
        QCOMPARE(contenu(b.chemin("Etiquette")).count('\n'), 2);
        f->caseTitre->setText("ALIENS");
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(champsFilm(1)[4], QString("ALIENS"));
    }

    void listesEtExemplaires() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        taper(f->caseTitre, "MADAME", true);
        taper(f->caseExemplaires, "1");
        const auto refus = [&](const QString& attendu) {
            QVERIFY(choisirMenu(f, "Enresitre"));
            QCOMPARE(b.messages(), attendu);
            QVERIFY(entreeDisponible(f, "Enresitre") && !entreeDisponible(f, "SaiAffiche"));
        };
        refus("CATEGORIE DOIT ÊTRE SERVIS");
        taper(f->listeCategories->lineEdit(), "drame à part"); // typed by hand: stored as typed
        refus("ETAT DOIT ÊTRE SERVIS");
        QVERIFY(choisir(f->listeEtats, "MOYEN"));
        refus("SPECIALITE DOIT ÊTRE SERVIS");
        QVERIFY(choisir(f->listeSpecialites, "INTERDIT MOINS 16 ANS"));
        for (const char* copies : {"", "deux", "-1", "1.5", "100000"}) {
            f->caseExemplaires->setText(QString::fromLatin1(copies));
            refus("LE NOMBRE D'EXEMPLAIRE DOIT ETRE UN NOMBRE ENTIER DE 0 A 99999");
        }
        QCOMPARE(etat(), QString("A-1-1 compteur 1 films 0"));
        QVERIFY(!QFile::exists(b.chemin("Etiquette")));
        // An identifier edited by hand is stored as edited, without outer blanks.
        f->caseMatricule->setText(" MON-REF ");
        f->caseExemplaires->setText("99999");
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(champsFilm(0), QStringList({"MON-REF", "A", "1", "1", "MADAME", "drame à part", "MOYEN",
                                             "INTERDIT MOINS 16 ANS", "08/12/2026", "99999", "False"}));
        QVERIFY(contenu(b.chemin("Etiquette")).startsWith(" MON-REF   MADAME\r\n"));
    }

    void affiche() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        const QString photo = unePhoto(b, "affiche.jpg");
        QFile wmf(b.chemin("dessin.wmf"));
        QVERIFY(wmf.open(QIODevice::WriteOnly) && wmf.write("\xD7\xCD\xC6\x9A\x00\x00 rien", 11) == 11);
        wmf.close();

        // A file that cannot be read changes nothing; no file chosen leaves no picture.
        b.env().fichiersChoisis = {photo, wmf.fileName(), ""};
        QVERIFY(choisirMenu(f, "SaiAffiche"));
        QCOMPARE(f->caseDrapeauImage->text(), QString("O"));
        QVERIFY(choisirMenu(f, "SaiAffiche"));
        QVERIFY(b.messages().startsWith("CE FICHIER N'EST PAS UNE IMAGE LISIBLE"));
        QVERIFY(f->caseDrapeauImage->text() == "O" && f->imageFilm->aUneImage());
        QVERIFY(choisirMenu(f, "SaiAffiche"));
        QVERIFY(f->caseDrapeauImage->text() == "N" && !f->imageFilm->aUneImage());

        // A title with "/" and "..": one BMP file inside "Images", named from the stored title.
        b.env().fichiersChoisis = {photo};
        QVERIFY(choisirMenu(f, "SaiAffiche"));
        remplir(f, "../ac/dc ");
        // Another database's film shows a picture of that name: "Non" saves nothing.
        const QString fichier = FichierImageFilm("../AC/DC");
        filmAvecImage(b.creerBase("AUTRE.MDB"), "../AC/DC");
        QVERIFY(QFile::copy(unePhoto(b.dossier(), "v.bmp", Qt::green), fichier) &&
                choisirMenu(f, "Enresitre"));
        QVERIFY(b.env().questions.size() == 1 && b.env().questions[0].texte.contains("AUTRE.MDB"));
        QVERIFY(entreeDisponible(f, "SaiAffiche"));
        QCOMPARE(etat(), QString("A-1-1 compteur 1 films 0"));
        b.env().reponses = {true};
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(champsFilm(0)[10], QString("True"));
        QCOMPARE(QFileInfo(fichier).absolutePath(), QDir(b.chemin("Images")).absolutePath());
        QCOMPARE(fichiers(b.chemin("Images")), QStringList({QFileInfo(fichier).fileName()}));
        QImageReader lu(fichier);
        QCOMPARE(lu.format(), QByteArray("bmp"));
        QCOMPARE(lu.read().size(), QSize(24, 12));
        QVERIFY(choisirMenu(f, "Autre")); // the next film starts without picture
        QVERIFY(f->caseDrapeauImage->text() == "N" && !f->imageFilm->aUneImage());
    }

    // "%" and "/" are written alike in a picture's file name, "ß" is no "SS": yet two such titles keep
    // one picture each.
    void titresVoisinsDeuxImages() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        const QString photo = unePhoto(b, "affiche.jpg");
        for (const char* titre : {"A/B", "A%2FB", "A%B", "STRASSE", "STRAßE"}) {
            b.env().fichiersChoisis = {photo};
            QVERIFY(choisirMenu(f, "SaiAffiche"));
            remplir(f, QString::fromUtf8(titre));
            QVERIFY(choisirMenu(f, "Enresitre"));
            QVERIFY(choisirMenu(f, "Autre"));
        }
        QCOMPARE(fichiers(b.chemin("Images")).size(), 5);
        QVERIFY(b.env().messages.isEmpty());
    }

    // A letter whose capital Windows-1252 lacks stays as typed: in the box, in CD, in "Etiquette".
    void lettresSansCapitale_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QByteArray>("etiquette");
        QTest::newRow("µ") << QString::fromUtf8("µ-zone") << QString::fromUtf8("µ-ZONE")
                           << QByteArray("\xB5-ZONE");
        QTest::newRow("ß") << QString::fromUtf8("straße") << QString::fromUtf8("STRAßE")
                           << QByteArray("STRA\xDF"
                                         "E");
    }
    void lettresSansCapitale() {
        QFETCH(QString, tape);
        QFETCH(QString, titre);
        QFETCH(QByteArray, etiquette);
        Banc b;
        FrmSaisir* f = ouvrir(b);
        remplir(f, tape);
        QCOMPARE(f->caseTitre->text(), titre);
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(b.messages(), QString());
        QCOMPARE(champsFilm(0).value(4), titre);
        QCOMPARE(contenu(b.chemin("Etiquette")), "00108U2026  " + etiquette + "\r\nClassement A - 1 - 1\r\n");
        // The same title again is known.
        QVERIFY(choisirMenu(f, "Autre"));
        taper(f->caseTitre, tape, true);
        QCOMPARE(b.messages(), QString("Ce titre existe déjà"));
    }

    // A title that reached its box past the box's rule: CD and "Etiquette" still get no control
    // character, nor a character that Windows-1252 lacks.
    void texteHorsRegle() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        remplir(f, "X");
        f->caseTitre->setText(QString::fromUtf8("A\nB\u0141"));
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(champsFilm(0).value(4), QString("AB?"));
        QCOMPARE(contenu(b.chemin("Etiquette")), QByteArray("00108U2026  AB?\r\nClassement A - 1 - 1\r\n"));
    }

    void unEchecNeStockeRien() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        b.env().fichiersChoisis = {unePhoto(b, "affiche.jpg")};
        QVERIFY(choisirMenu(f, "SaiAffiche"));
        remplir(f, "ALIEN");
        // "Images" is a plain file: the picture cannot be written.
        QVERIFY(QDir(b.chemin("Images")).removeRecursively());
        QFile bouchon(b.chemin("Images"));
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        QVERIFY(choisirMenu(f, "Enresitre"));
        QVERIFY(b.messages().startsWith("L'IMAGE DU FILM N'A PAS PU ETRE ENREGISTREE"));
        QCOMPARE(etat(), QString("A-1-1 compteur 1 films 0"));
        // A failure between the writes loses nothing either.
        QVERIFY(bouchon.remove() && QDir(b.dossier()).mkdir("Images"));
        for (const char* etape : {"saisie-film", "saisie-classement", "saisie-image"}) {
            b.env().panneA = QString::fromLatin1(etape);
            QVERIFY(choisirMenu(f, "Enresitre"));
            QCOMPARE(etat(), QString("A-1-1 compteur 1 films 0"));
        }
        QVERIFY(fichiers(b.chemin("Images")).isEmpty());
        QVERIFY(!QFile::exists(b.chemin("Etiquette")));
        b.env().panneA.clear();
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(etat(), QString("A-1-2 compteur 2 films 1"));
        QCOMPARE(fichiers(b.chemin("Images")), QStringList({"ALIEN.BMP"}));
    }

    void plusDePlaceApresZ() {
        Banc b;
        // The last place is given; the row then records that none is left.
        FrmSaisir* f = ouvrir(b, [] {
            changerChamp("Classe", "Trave", "Z");
            changerChamp("Classe", "Rang", "8");
            changerChamp("Classe", "Numero", 10);
        });
        remplir(f, "UN");
        QVERIFY(choisirMenu(f, "Enresitre"));
        QCOMPARE(b.messages(), QString());
        QCOMPARE(champsFilm(0).mid(1, 3), QStringList({"Z", "8", "10"}));
        QCOMPARE(etat(), QString("[-1-1 compteur 2 films 1"));
        QVERIFY(choisirMenu(f, "Autre"));
        QVERIFY(b.messages().startsWith("PLUS AUCUN EMPLACEMENT LIBRE"));
        QVERIFY(f->caseTravee->text().isEmpty());
        remplir(f, "DEUX");
        QVERIFY(choisirMenu(f, "Enresitre"));
        QVERIFY(b.messages().startsWith("PLUS AUCUN EMPLACEMENT LIBRE"));
        QCOMPARE(etat(), QString("[-1-1 compteur 2 films 1"));
    }

    void compteurAuxLimites_data() {
        QTest::addColumn<qint64>("compteur");
        QTest::addColumn<QString>("matricule"); // the identifier offered and stored; empty: refused
        QTest::newRow("dernier a trois chiffres") << qint64(999) << "99908U2026";
        QTest::newRow("millieme film") << qint64(1000) << "100008U2026";
        QTest::newRow("dernier compteur") << qint64(99999) << "9999908U2026";
        QTest::newRow("au-dela du dernier") << qint64(100000) << "";
        QTest::newRow("compteur au plus haut") << qint64(2147483647) << "";
        QTest::newRow("compteur au plus bas") << qint64(-2147483647 - 1) << "";
    }

    // The identifier grows with the counter, up to the last one, and is kept whole wherever it goes:
    // the film's row, the label queue, a loan slot and the lending window's card. Past the last
    // counter the film is refused, never stored with an identifier cut short.
    void compteurAuxLimites() {
        QFETCH(qint64, compteur);
        QFETCH(QString, matricule);
        Banc b;
        FrmSaisir* f = ouvrir(b, [&] { changerChamp("CDChe", "MatriculeCD", compteur); });
        QVERIFY(f);
        QCOMPARE(f->caseMatricule->text(), matricule);
        const QString avant = etat();
        const QString refusOuvrant = b.messages();
        remplir(f, "ALIEN");
        QVERIFY(choisirMenu(f, "Enresitre"));
        if (matricule.isEmpty()) {
            QVERIFY(refusOuvrant.contains("FILMS"));
            QVERIFY(b.messages().contains("FILMS"));
            QCOMPARE(etat(), avant);
            QVERIFY(!contenu(b.chemin("Etiquette")).contains("ALIEN"));
            return;
        }
        QCOMPARE(b.messages(), QString());
        QCOMPARE(etat(), QString("A-1-2 compteur %1 films 1").arg(compteur + 1));
        QCOMPARE(champsFilm(0).first(), matricule);
        QCOMPARE(contenu(b.chemin("Etiquette")),
                 (matricule + "  ALIEN\r\nClassement A - 1 - 1\r\n").toLatin1());

        // Lent into a slot, the identifier is stored and shown whole.
        QVERIFY(choisirMenu(f, "Retour"));
        ajouterAbonne("1U2026", "DUPONT");
        QVERIFY(choisirMenu(b.fenetre<FrmDepart>(), "Entre"));
        auto* pret = b.fenetre<FrmEntreeSortie>();
        QVERIFY(pret);
        pret->grilleAbonnes->cliquer(1, 1);
        cliquer(pret->boutonPreter[1]);
        QCOMPARE(pret->grilleFilms->textAt(1, 1), matricule);
        pret->grilleFilms->cliquer(1, 2);
        QCOMPARE(b.messages(), QString());
        QCOMPARE(lignes("Abonne").value(0).value("MatriCD2"), matricule);
        for (QLabel* l : {pret->valeurMatriculeFilm[1], pret->valeurMatriculePret[1]}) {
            QCOMPARE(l->text(), matricule);
            QVERIFY2(l->fontMetrics().horizontalAdvance(matricule) <= l->contentsRect().width(),
                     l->objectName().toLatin1());
        }
    }

    void fichierDuClubRelu() {
        // A club's "Etiquette" read and written again keeps every byte, those the code page leaves
        // without a character included.
        Banc b;
        QByteArray octets;
        for (int c = 32; c < 256; ++c)
            octets += char(c);
        octets += "\r\n";
        QFile f(b.chemin("Etiquette"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size());
        f.close();
        QVERIFY(!EcrireLignes(f.fileName(), LireLignes(f.fileName()).value()));
        QCOMPARE(contenu(f.fileName()), octets);
    }

    void pageInformation() {
        Banc b;
        FrmSaisir* f = ouvrir(b);
        QList<QUrl> demandes;
        bool joignable = true;
        PageWeb::installerChargeur([&](const QUrl& u, QObject*, PageWeb::Reponse r) {
            demandes << u;
            r(joignable, joignable ? "<html><meta charset=\"utf-8\"><h1>Cinéma</h1></html>" : "", u);
        });
        QVERIFY(!f->caseAdressePage->isVisibleTo(f) && !f->pageFilm->isVisibleTo(f) &&
                !f->boutonFermerPage->isVisibleTo(f));
        cliquer(f->boutonOuvrirPage);
        QCOMPARE(demandes, QList<QUrl>({QUrl(FrmSaisir::AdressePage)}));
        QVERIFY(f->pageFilm->isVisibleTo(f) && f->boutonFermerPage->isVisibleTo(f));
        QVERIFY(f->pageFilm->toPlainText().contains("Cinéma"));
        cliquer(f->boutonFermerPage);
        QVERIFY(!f->pageFilm->isVisibleTo(f) && !f->boutonFermerPage->isVisibleTo(f));
        joignable = false;
        cliquer(f->boutonOuvrirPage);
        QCOMPARE(f->pageFilm->toPlainText(), PageWeb::TexteInaccessible(QUrl(FrmSaisir::AdressePage)));
        // The entry goes on beside the page; "Autre Saisis" hides it.
        remplir(f, "ALIEN");
        QVERIFY(choisirMenu(f, "Enresitre") && choisirMenu(f, "Autre"));
        QVERIFY(!f->pageFilm->isVisibleTo(f) && !f->boutonFermerPage->isVisibleTo(f));
        initTestCase();
    }
};

QTEST_MAIN(TestSaisir)
#include "tst_saisir.moc"

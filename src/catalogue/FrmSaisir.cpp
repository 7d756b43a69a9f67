/*
 * Enters one new film and then lets further films be entered in the same window. charger and
 * autreFilm both end in preparer, which reads the shelf place, the category lists and the film
 * counter, and from the counter composes the identifier shown. Enter in the title box only warns
 * about an existing title and enables saving. enregistrer first checks the entry with refusSaisie,
 * then in one transaction adds the film row, advances the shelf place, raises the counter and
 * writes the picture. After that it appends a label to a file. enregistre_ blocks a second save
 * until autreFilm prepares a new film.
 */
#include "catalogue/FrmSaisir.h"

#include "catalogue/FicheFilm.h"
#include "catalogue/ImageFilm.h"
#include "common/Contexte.h"
#include "common/Echec.h"
#include "common/Grilles.h"
#include "common/Matricule.h"
#include "common/Refus.h"
#include "common/Saisie.h"
#include "common/Schema.h"
#include "common/TexteFichier.h"
#include "common/Zoom.h"
#include "platform/Environnement.h"
#include "platform/PageWeb.h"
#include "platform/RegleSaisie.h"
#include "shell/Ouverture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vidora {

const QString FrmSaisir::AdressePage = QStringLiteral("https://fr.wikipedia.org/wiki/Film");

// libelle puts a caption at left 500 with width 2500. boite puts an edit box at left 3100 with
// height 420 and, when given a field name, limits its length to that field's width in the CD
// table. An empty name, as for the place and copy boxes, sets no limit.
FrmSaisir::FrmSaisir() : Form(QStringLiteral("FrmSaisir"), QStringLiteral("Saisir un Film")) {
    const auto libelle = [this](const char* texte, double haut) {
        controle(new QLabel(QString::fromUtf8(texte), this), 500, haut, 2500, 400);
    };
    const auto boite = [this](const char* nom, double haut, double largeur, const QString& champ) {
        auto* b = controle(new QLineEdit(this), nom, 3100, haut, largeur, 420);
        if (!champ.isEmpty()) LimiterAuChamp(b, LargeurChamp(schema::CD::table, champ));
        return b;
    };
    bandeau = controle(new QLabel(QStringLiteral("Saisir un Film"), this), "bandeau", 3500, 100, 5000, 500);
    bandeau->setAlignment(Qt::AlignCenter);
    boutonOuvrirPage =
        controle(new QPushButton(QStringLiteral("GO"), this), "boutonOuvrirPage", 9700, 100, 900, 450);
    boutonFermerPage =
        controle(new QPushButton(QStringLiteral("Affiche"), this), "boutonFermerPage", 10700, 100, 1100, 450);
    libelle("Reference", 900);
    caseMatricule = boite("caseMatricule", 850, 2600, schema::CD::MatriculeCD);
    libelle("Titre", 1450);
    caseTitre = boite("caseTitre", 1400, 5800, schema::CD::Nom);
    libelleAideTitre = controle(new QLabel(QStringLiteral("Faire Entrer après la saisis du titre"), this),
                                "libelleAideTitre", 3100, 1850, 5800, 350);
    libelle("Categorie", 2300);
    listeCategories = controle(ListeFilm(this), "listeCategories", 3100, 2250, 4200, 420);
    libelle("Etat", 2850);
    listeEtats = controle(ListeFilm(this), "listeEtats", 3100, 2800, 4200, 420);
    libelle("Specialite", 3400);
    listeSpecialites = controle(ListeFilm(this), "listeSpecialites", 3100, 3350, 4200, 420);
    libelle("Date de Saisis", 3950);
    caseDate = boite("caseDate", 3900, 1800, schema::CD::Date);
    libelle("Travée", 4500);
    caseTravee = boite("caseTravee", 4450, 1000, QString());
    libelle("Rang", 5050);
    caseRang = boite("caseRang", 5000, 1000, QString());
    libelle("Numero", 5600);
    caseNumero = boite("caseNumero", 5550, 1000, QString());
    libelle("Nombre d'Exemplaire", 6150);
    caseExemplaires = boite("caseExemplaires", 6100, 1000, QString());
    // The hidden flag box holds "O" when a picture was loaded and "N" otherwise; enregistrer reads
    // it. The hidden address box feeds ouvrirPage.
    caseDrapeauImage = boite("caseDrapeauImage", 6650, 500, QString());
    caseDrapeauImage->hide();
    caseAdressePage = boite("caseAdressePage", 6650, 3000, QString());
    caseAdressePage->setText(AdressePage);
    caseAdressePage->hide();
    // The calendar shares its top-left corner with the picture and starts hidden.
    imageFilm = controle(new BoiteImage(this), "imageFilm", 7600, 2250, 4000, 4600);
    calendrier = controle(new QCalendarWidget(this), "calendrier", 7600, 2250, 4000, 3000);
    calendrier->hide();
    pageFilm = controle(new PageWeb(this), "pageFilm", 150, 700, 11700, 7300);
    pageFilm->hide();

    MajusculeFrappe(caseTitre);
    // Installed after the capitals rule, so it sees each key first.
    caseTitre->installEventFilter(this);
    MajusculeFrappe(caseTravee);
    connect(caseTitre, &QLineEdit::returnPressed, this, &FrmSaisir::titreValide);
    connect(boutonOuvrirPage, &QPushButton::clicked, this, &FrmSaisir::ouvrirPage);
    connect(boutonFermerPage, &QPushButton::clicked, this, &FrmSaisir::fermerPage);
    // Whatever day is clicked, inscrireDateDuJour writes today, because it ignores the clicked
    // date.
    connect(calendrier, &QCalendarWidget::clicked, this, &FrmSaisir::inscrireDateDuJour);

    // The first text of each entry is the key that menu() and charger use elsewhere, so these keys
    // must be matched exactly there.
    ajouterEntree("Retour", "Retour", &FrmSaisir::revenir);
    ajouterEntree("Enresitre", "Enregsitrer", &FrmSaisir::enregistrer);
    ajouterEntree("Autre", "Autre Saisis", &FrmSaisir::autreFilm);
    ajouterEntree("SaiAffiche", "Saisir Affiche", &FrmSaisir::choisirAffiche);
}

bool FrmSaisir::eventFilter(QObject* o, QEvent* e) {
    // Every key in the title box shows the hint, until Enter.
    if (o == caseTitre && e->type() == QEvent::KeyPress) libelleAideTitre->show();
    // The key is never consumed here, so the capitals rule and the line edit still receive it.
    return Form::eventFilter(o, e);
}

// Saving and "Autre" start disabled: saving waits for Enter in the title box, and "Autre" waits
// for a successful save.
void FrmSaisir::charger() {
    MiseEnPlaceStandard(*this);
    menu(QStringLiteral("SaiAffiche"))->setEnabled(true);
    calendrier->setSelectedDate(env().aujourdhui());
    libelleAideTitre->hide();
    pageFilm->hide();
    boutonFermerPage->hide();
    menu(QStringLiteral("Enresitre"))->setEnabled(false);
    menu(QStringLiteral("Autre"))->setEnabled(false);
    calendrier->hide();
    boutonOuvrirPage->show();
    preparer();
}

// The flags are cleared first and set only at the end of a successful read, so refusSaisie can
// later refuse with the stored message. When both reads fail, the place message is kept and the
// counter message is dropped.
void FrmSaisir::preparer() {
    refusPreparation_.clear();
    enregistre_ = false;
    placeLue_ = false;
    compteurLu_ = false;
    const auto classement = MessageEchec(QStringLiteral("LE CLASSEMENT NE PEUT ETRE LU"), [&] {
        const Classement c = LireClassement(ctx().base());
        placeEnMain_ = c.place;
        placeLue_ = true;
        caseTravee->setText(placeEnMain_.Trave);
        caseRang->setText(QString::number(placeEnMain_.Rang));
        caseNumero->setText(QString::number(placeEnMain_.Numero));
    });
    if (classement) refusPreparation_ = *classement;
    Tenter(QStringLiteral("LES LISTES NE PEUVENT ETRE LUES"),
           [&] { RemplirListesFilm(listeCategories, listeEtats, listeSpecialites); });
    inscrireDateDuJour();
    const auto compteur = MessageEchec(QStringLiteral("LE COMPTEUR DES FILMS NE PEUT ETRE LU"), [&] {
        auto t = ctx().base().ouvrirTable(schema::CDChe::table);
        if (t->Fin() || t->EstNull(schema::CDChe::MatriculeCD))
            throw Refus(QStringLiteral("LE COMPTEUR DES FILMS EST ABSENT DE LA BASE"));
        // The stored counter is the number of the film about to be entered; a null value or an
        // empty table is refused.
        compteur_ = t->Value(schema::CDChe::MatriculeCD).toLongLong();
        // Past its room the identifier would be cut short in its field; the film is refused instead.
        if (compteur_ < 0)
            throw Refus(
                QStringLiteral("LE COMPTEUR DES FILMS (TABLE CDChe) EST INUTILISABLE : AUCUN FILM NE PEUT "
                               "ETRE ENREGISTRE"));
        if (compteur_ > kDernierCompteurFilm)
            throw Refus(
                QStringLiteral("LE NOMBRE MAXIMUM DE FILMS (%1) EST ATTEINT : AUCUN FILM NE PEUT ETRE "
                               "ENREGISTRE")
                    .arg(kDernierCompteurFilm));
        compteurLu_ = true;
    });
    if (compteur && refusPreparation_.isEmpty()) refusPreparation_ = *compteur;
    caseDrapeauImage->setText(QStringLiteral("N"));
    // With an unread counter the identifier stays empty; for a counter of 42 it is composed from
    // the text "42" and today.
    caseMatricule->setText(compteurLu_ ? ComposerMatriculeCD(QString::number(compteur_), env().aujourdhui())
                                       : QString());
    caseTitre->setFocus();
    // Only the first refusal is shown; the form stays open so the user can still type.
    if (!refusPreparation_.isEmpty()) env().message(refusPreparation_);
}

void FrmSaisir::inscrireDateDuJour() {
    // The calendar holds today; a calendar left behind by a night or a new year gives today still.
    const QDate jour = env().aujourdhui();
    if (calendrier->selectedDate() != jour) calendrier->setSelectedDate(jour);
    // Day and month take two digits each and the year four, separated by slashes.
    caseDate->setText(jour.toString(QStringLiteral("dd/MM/yyyy")));
}

// The title is capitalised and its hint hidden. An empty title is refused without touching the
// menu.
void FrmSaisir::titreValide() {
    caseTitre->setText(EnMajuscules(caseTitre->text()));
    libelleAideTitre->hide();
    const QString t = caseTitre->text().trimmed();
    if (t.isEmpty()) {
        env().message(QStringLiteral("UN TITRE EST OBLIGATOIRE"));
        return;
    }
    try {
        TablesFermees fermees;
        // On a match, the found record is read through ctx().TableOuverte. Its values fill the
        // form before the message, and afterwards the title, copies and lists are emptied and the
        // date reset, so a different title is expected.
        if (ChercherFilmParTitre(t)) {
            const Recordset& r = *ctx().TableOuverte;
            caseTitre->setText(r.Texte(schema::CD::Nom));
            MontrerTexte(listeCategories, r.Texte(schema::CD::Categorie));
            MontrerTexte(listeEtats, r.Texte(schema::CD::Etat));
            MontrerTexte(listeSpecialites, r.Texte(schema::CD::Specialiter));
            caseDate->setText(r.Texte(schema::CD::Date));
            caseExemplaires->setText(r.Texte(schema::CD::Sortie));
            env().message(QStringLiteral("Ce titre existe déjà"));
            caseTitre->clear();
            caseExemplaires->clear();
            for (QComboBox* c : {listeCategories, listeEtats, listeSpecialites}) {
                c->setCurrentIndex(-1);
                c->setEditText(QString());
            }
            inscrireDateDuJour();
        }
    } catch (const std::exception&) {
        // The look-up only informs: the save checks the title again.
    }
    // Once the film is stored, a new title waits for "Autre Saisis": it would reuse the spent
    // identifier and place.
    menu(QStringLiteral("Enresitre"))->setEnabled(!enregistre_);
}

// Returns the message of the first check that fails, or an empty text when the entry can be saved.
// The checks run in order: title, the three lists, the number of copies, the field widths, and
// last the preparation reads.
QString FrmSaisir::refusSaisie(const QString& titre) const {
    if (titre.isEmpty()) return QStringLiteral("UN TITRE EST OBLIGATOIRE");
    if (listeCategories->currentText().isEmpty()) return QStringLiteral("CATEGORIE DOIT ÊTRE SERVIS");
    if (listeEtats->currentText().isEmpty()) return QStringLiteral("ETAT DOIT ÊTRE SERVIS");
    if (listeSpecialites->currentText().isEmpty()) return QStringLiteral("SPECIALITE DOIT ÊTRE SERVIS");
    if (QString r = RefusNombreExemplaires(caseExemplaires->text()); !r.isEmpty()) return r;
    if (QString r = RefusLargeur({{"Reference", schema::CD::MatriculeCD, caseMatricule->text().trimmed()},
                                  {"Titre", schema::CD::Nom, titre},
                                  {"Categorie", schema::CD::Categorie, listeCategories->currentText()},
                                  {"Etat", schema::CD::Etat, listeEtats->currentText()},
                                  {"Specialite", schema::CD::Specialiter, listeSpecialites->currentText()},
                                  {"Date de Saisis", schema::CD::Date, caseDate->text().trimmed()}});
        !r.isEmpty())
        return r;
    // When the place or the counter was not read, the message saved by preparer is given again.
    if (!placeLue_ || !compteurLu_) return refusPreparation_;
    return QString();
}

void FrmSaisir::enregistrer() {
    // enregistre_ stays true after a successful save, so the entry does nothing until autreFilm
    // prepares a new film.
    if (enregistre_) return;
    menu(QStringLiteral("SaiAffiche"))->setEnabled(false);
    const QString titre = EnMajuscules(caseTitre->text().trimmed());
    if (const QString refus = refusSaisie(titre); !refus.isEmpty()) {
        env().message(refus);
        return;
    }
    // A picture is stored only when the flag says "O" and the picture box still holds one.
    const bool avecImage = caseDrapeauImage->text().trimmed() == QLatin1String("O") && imageFilm->aUneImage();
    if (avecImage && !RemplacementImageAccepte(titre, imageFilm->image())) {
        // Another picture may be chosen, or none, before the film is saved.
        menu(QStringLiteral("SaiAffiche"))->setEnabled(true);
        return;
    }
    bool titrePris = false;
    // Tenter reports the message and returns false when the block throws. tr.valider at the end is
    // reached only after every step has run.
    const bool enregistre = Tenter(QStringLiteral("LE FILM N'A PAS ETE ENREGISTRE"), [&] {
        Database& db = ctx().base();
        Transaction tr(db);
        {
            TablesFermees fermees;
            // The title is checked again inside the transaction. On a match the block returns
            // before any row is written and before valider, and titrePris stops the steps that
            // follow the save.
            if (ChercherFilmParTitre(titre)) {
                env().message(QStringLiteral("Ce titre existe déjà"));
                titrePris = true;
                return;
            }
        }
        auto cd = db.ouvrirTable(schema::CD::table);
        cd->AddNew();
        cd->SetValue(schema::CD::MatriculeCD, caseMatricule->text().trimmed());
        cd->SetValue(schema::CD::Traver, placeEnMain_.Trave);
        cd->SetValue(schema::CD::Rang, QString::number(placeEnMain_.Rang));
        cd->SetValue(schema::CD::Numero, QString::number(placeEnMain_.Numero));
        cd->SetValue(schema::CD::Nom, titre);
        cd->SetValue(schema::CD::Categorie, listeCategories->currentText());
        cd->SetValue(schema::CD::Etat, listeEtats->currentText());
        cd->SetValue(schema::CD::Specialiter, listeSpecialites->currentText());
        cd->SetValue(schema::CD::Date, caseDate->text().trimmed());
        // The number of copies is stored as the integer of the trimmed text; refusSaisie has
        // already checked that text.
        cd->SetValue(schema::CD::Sortie, QString::number(caseExemplaires->text().trimmed().toInt()));
        cd->SetValue(schema::CD::Image, avecImage);
        cd->Update();
        env().pointDeControle("saisie-film");
        // The shelf place advanced is the one read by preparer and shown in the boxes, which keep
        // showing the place this film received.
        AvancerEmplacement(db, placeEnMain_);
        env().pointDeControle("saisie-classement");
        auto che = db.ouvrirTable(schema::CDChe::table);
        if (che->Fin()) throw Refus(QStringLiteral("LE COMPTEUR DES FILMS EST ABSENT DE LA BASE"));
        che->Edit();
        // The counter written is the value in hand plus one, not a fresh read: a counter of 42
        // becomes 43.
        che->SetValue(schema::CDChe::MatriculeCD, compteur_ + 1);
        che->Update();
        if (avecImage) {
            env().pointDeControle("saisie-image");
            // Named from the stored title, where every reader looks for it.
            EcrireImageFilm(titre, imageFilm->image());
        }
        tr.valider();
    });
    // A failed save or a taken title leaves the counter in hand and enregistre_ unchanged, so the
    // user can correct and save again.
    if (!enregistre || titrePris) return;
    // The stored counter is now the one in hand: a second film of this window gets the next one.
    ++compteur_;
    enregistre_ = true;
    // The label has two lines: the identifier, two spaces and the title, then "Classement" with
    // the aisle, row and number joined by " - ".
    const QStringList etiquette = {caseMatricule->text() + QStringLiteral("  ") + caseTitre->text(),
                                   QStringLiteral("Classement ") + EnMajuscules(caseTravee->text()) +
                                       QStringLiteral(" - ") + caseRang->text() + QStringLiteral(" - ") +
                                       caseNumero->text()};
    const QString file = ctx().fichier(QStringLiteral("Etiquette"));
    // A label that cannot be written only produces a warning; the film is already saved.
    if (const EcritureEchouee e = AjouterLignes(file, etiquette))
        env().message(
            QStringLiteral("LE FILM EST ENREGISTRE, MAIS SON ETIQUETTE N'A PAS PU ETRE AJOUTEE :\n") +
            MessageEcritureEchouee(file, e));
    menu(QStringLiteral("Enresitre"))->setEnabled(false);
    menu(QStringLiteral("Autre"))->setEnabled(true);
}

// The boxes and lists are emptied and then preparer reads a fresh place, fresh lists and the
// raised counter for the next film. preparer also resets the picture flag to "N".
void FrmSaisir::autreFilm() {
    boutonFermerPage->hide();
    pageFilm->hide();
    menu(QStringLiteral("SaiAffiche"))->setEnabled(true);
    for (QLineEdit* b : {caseMatricule, caseTitre, caseTravee, caseRang, caseNumero, caseExemplaires})
        b->clear();
    imageFilm->vider();
    for (QComboBox* c : {listeCategories, listeEtats, listeSpecialites})
        c->clear();
    menu(QStringLiteral("Enresitre"))->setEnabled(false);
    menu(QStringLiteral("Autre"))->setEnabled(false);
    calendrier->hide();
    preparer();
}

void FrmSaisir::choisirAffiche() {
    switch (ChoisirImage(*imageFilm)) {
    case ChoixImage::Chargee:
        caseDrapeauImage->setText(QStringLiteral("O"));
        break;
    case ChoixImage::Annulee: // closing the dialog without a file leaves the film without picture
        imageFilm->vider();
        caseDrapeauImage->setText(QStringLiteral("N"));
        break;
    // A file that is not a picture leaves the previous picture and its flag as they were.
    case ChoixImage::PasUneImage:
        break;
    }
}

// The page covers most of the form and is raised above the other controls; "Affiche" hides it
// again.
void FrmSaisir::ouvrirPage() {
    boutonFermerPage->show();
    pageFilm->naviguer(QUrl(caseAdressePage->text()));
    pageFilm->show();
    pageFilm->raise();
}

void FrmSaisir::fermerPage() {
    boutonFermerPage->hide();
    pageFilm->hide();
}

void FrmSaisir::revenir() {
    RendreLaMain(this);
}

} // namespace vidora

/*
 * Finds films by part of their title and switches the window between a search state and a list
 * state. In the search state the text box is shown, the grid and card are hidden, and the band
 * shows the total number of films. On Enter, rechercher fills the grid with the matching films and
 * switches to the list state. mode is checked so that Enter searches only in the search state.
 * Both lister and autreFilm return through montrerRecherche.
 */
#include "catalogue/FrmRecherNom.h"

#include "catalogue/GrillesFilms.h"
#include "common/Contexte.h"
#include "common/Echec.h"
#include "common/Grilles.h"
#include "common/Saisie.h"
#include "common/Schema.h"
#include "platform/Database.h"
#include "platform/Environnement.h"
#include "platform/Grid.h"
#include "platform/RegleSaisie.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace vidora {

// Grid height for m found films is 380 per film plus 550, capped at 7068: 3 films give 1690, while
// 18 films would give 7390 and get 7068.
double HauteurGrilleRecherche(int m) {
    return std::min(380.0 * m + 550, 7068.0);
}

FrmRecherNom::FrmRecherNom()
    : FenetreFilms(QStringLiteral("FrmRecherNom"), QStringLiteral("Recherche par Nom"), Compte::Avec) {
    mode = ModeFilm::Recherche;
    caseRecherche = controle(new QLineEdit(this), "caseRecherche", 3000, 1150, 6000, 420);
    MajusculeFrappe(caseRecherche);
    poserListe(ChampsFiche::Boites);
    connect(caseRecherche, &QLineEdit::returnPressed, this, &FrmRecherNom::rechercher);
    ajouterEntrees(Images::Choisir);
}

void FrmRecherNom::montrerRecherche() {
    mode = ModeFilm::Recherche;
    caseRecherche->show();
    fiche->Fermer();
    grilleFilms->hide();
    int films = 0;
    // If the table cannot be read, films stays 0 and the band shows 0.
    Tenter(QStringLiteral("LA LISTE DES FILMS NE PEUT ETRE LUE"),
           [&] { films = ctx().base().ouvrirTable(schema::CD::table)->RecordCount(); });
    bandeauCompte->setText(QStringLiteral("Nombre de film %1").arg(films));
    caseRecherche->setFocus();
}

void FrmRecherNom::rechercher() {
    if (mode != ModeFilm::Recherche) return;
    texteCherche = EnMajuscules(caseRecherche->text().trimmed());
    const QString nom = schema::CD::Nom;
    // The text is looked for as it stands: no character of it has a meaning of its own.
    OptionsGrille o;
    o.masquerPendantRemplissage = false;
    // A film matches only when its title is not null and its trimmed title contains the trimmed,
    // capitalised text; the comparison is case-sensitive.
    PreparerGrille(
        *grilleFilms, ColonnesListeFilms(), schema::CD::table,
        [&](const Recordset& r) { return !r.EstNull(nom) && r.Texte(nom).trimmed().contains(texteCherche); },
        o);
    const int m = grilleFilms->Rows() - 2;
    grilleFilms->setHeight(HauteurDansFenetre(*grilleFilms, HauteurGrilleRecherche(m)));
    caseRecherche->hide();
    mode = ModeFilm::Liste;
    // When nothing matched, the message names the text and the search state returns with the typed
    // text kept in the box.
    if (m == 0) {
        env().message(QStringLiteral("PAS DE ") + texteCherche);
        montrerRecherche();
    }
}

void FrmRecherNom::lister() {
    montrerRecherche();
}

void FrmRecherNom::autreFilm() {
    caseRecherche->clear();
    montrerRecherche();
}

} // namespace vidora

/*
 * Builds the column set of the members' grid and the widest-reference samples that both this grid
 * and the reminder grid give their REF column.
 */
#include "members/GrilleAbonnes.h"

#include "common/Grilles.h"
#include "common/Matricule.h"
#include "common/Schema.h"

namespace vidora {

// Twelve references built from kDernierCompteurAbonne, each paired with the first day of one
// month, since ComposerMatriculeAbon takes a date as well as the counter.
QStringList MatriculesAbonLesPlusLarges() {
    QStringList l;
    for (int mois = 1; mois <= 12; ++mois)
        l << ComposerMatriculeAbon(QString::number(kDernierCompteurAbonne), QDate(2026, mois, 1));
    return l;
}

void PreparerGrilleAbonnes(MSFlexGrid& g, const GrilleAbonnes& grille) {
    // The width of ADRESSE1 and the font size come from the caller's GrilleAbonnes; the other
    // widths are fixed, and each column is bound to its member field.
    ColonneGrille ref = Colonne(QStringLiteral("REF"), 900, schema::Abonne::MatriculeAbon);
    ref.entiers = MatriculesAbonLesPlusLarges();
    const QVector<ColonneGrille> colonnes = {
        ref,
        Colonne(QStringLiteral("NOM ABONNE"), 1700, schema::Abonne::NomAbon),
        Colonne(QStringLiteral("PRENOM"), 1500, schema::Abonne::PrenomAbon),
        Colonne(QStringLiteral("ADRESSE1"), grille.largeurAdresse1, schema::Abonne::Adresse1Abon),
        Colonne(QStringLiteral("ADRESSE2"), 2400, schema::Abonne::Adresse2Abon),
        Colonne(QStringLiteral("CODE"), 700, schema::Abonne::CodeAbon),
        Colonne(QStringLiteral("VILLE"), 1500, schema::Abonne::VilleAbon),
    };
    OptionsGrille o;
    o.policeTaillePolice = grille.policeTaillePolice;
    PreparerGrille(g, colonnes, schema::Abonne::table, {}, o);
}

} // namespace vidora

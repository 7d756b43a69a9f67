#pragma once
// The members grid: every member of table Abonne with its identifier, name, first name, address,
// postal code and town, in table order. The lending window and the member search and deletion
// windows show it with a different first address column and font rule.

#include <QStringList>

namespace vidora {

class MSFlexGrid;

struct GrilleAbonnes {
    int largeurAdresse1 = 1400; // design width of "ADRESSE1", in twips
    bool policeTaillePolice = true;
};
inline constexpr GrilleAbonnes kGrilleRechercheAbonnes{1400, true};
inline constexpr GrilleAbonnes kGrillePretAbonnes{2400, false};

// The widest identifiers the program gives a member, the last counter with each month's letter:
// the members' "REF" columns show them whole, past the thousandth member as before it.
QStringList MatriculesAbonLesPlusLarges();

// Builds the grid afresh; column 0 of each row holds the member's key. Throws ErreurBase when the
// table cannot be opened.
void PreparerGrilleAbonnes(MSFlexGrid& g, const GrilleAbonnes& grille);

} // namespace vidora

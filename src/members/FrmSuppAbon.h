#pragma once
// "Supprimer Abonné": every member in a grid; a click shows the member's card for checking, and
// "Supprimer" deletes that member, the films it holds given back.

#include "members/ListeAbonnes.h"

namespace vidora {

class FrmSuppAbon : public ListeAbonnes {
    Q_OBJECT
  public:
    FrmSuppAbon();
    // Deletes the member shown, then lists again. A member who holds films is deleted only when
    // the operator agrees (No by default): each film is then returned as at the lending window,
    // in the deletion's transaction. A member deleted meanwhile: nothing deleted.
    void valider() override;
};

} // namespace vidora

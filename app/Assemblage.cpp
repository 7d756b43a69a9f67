#include "app/Assemblage.h"

#include "catalogue/MenuCatalogue.h"
#include "members/MenuAbonnes.h"
#include "shell/FrmDepart.h"

#include <csignal>

namespace vidora {

void AssemblerProgramme() {
    static const bool fait = [] {
        // A file-size limit (ulimit -f) would otherwise end the program at the first write past it;
        // ignored, that write fails (EFBIG), is told in French and keeps the old file.
        std::signal(SIGXFSZ, SIG_IGN);
        EnregistrerEntreesDepart();
        EnregistrerEntreesCatalogue();
        EnregistrerEntreesAbonnes();
        return true;
    }();
    (void)fait;
}

} // namespace vidora

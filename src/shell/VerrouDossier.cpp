#include "shell/VerrouDossier.h"

#include "platform/Environnement.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <memory>

#include <signal.h>

namespace vidora {

namespace {

// Whether the lock's holder is a program running on this machine. Qt keeps the lock of a process
// of another machine for ever, since it cannot tell whether that process still runs: a folder
// copied from a machine where VIDORA was killed would never open again.
bool tenuIci(const QLockFile& verrou, QString* machine) {
    qint64 pid = 0;
    QString appli;
    if (!verrou.getLockInfo(&pid, machine, &appli)) return false;
    if (!machine->isEmpty() && *machine != QSysInfo::machineHostName()) return false;
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

bool VerrouillerDossierApplication(const QString& dossier) {
    static std::unique_ptr<QLockFile> tenu;
    const QString chemin = QDir(dossier).filePath(QStringLiteral(".VIDORA.verrou"));
    if (tenu && tenu->fileName() == chemin) return true;
    auto verrou = std::make_unique<QLockFile>(chemin);
    // Held for hours on end: only a holder that is gone makes the lock stale, never its age.
    verrou->setStaleLockTime(0);
    if (verrou->tryLock(0)) {
        tenu = std::move(verrou);
        return true;
    }
    if (verrou->error() != QLockFile::LockFailedError)
        return true; // a folder where no lock can be made (read-only) is opened as before
    QString machine;
    if (!tenuIci(*verrou, &machine)) {
        const QString depuis =
            QFileInfo(chemin).lastModified().toString(QStringLiteral("dd/MM/yyyy 'A' HH:mm"));
        const QString texte =
            QStringLiteral("LE DOSSIER %1 EST MARQUE OUVERT PAR VIDORA SUR LA MACHINE %2 DEPUIS LE %3.\n"
                           "SI CE VIDORA N'EST PLUS OUVERT (UN DOSSIER COPIE D'UNE AUTRE MACHINE), VOUS "
                           "POUVEZ CONTINUER ; SINON, DEUX VIDORA ABIMERAIENT LA BASE.\nCONTINUER ?")
                .arg(QDir::toNativeSeparators(dossier),
                     machine.isEmpty() ? QStringLiteral("INCONNUE") : machine, depuis);
        if (!env().question(texte, QStringLiteral("VIDORA"), Environnement::ParDefaut::Non)) return false;
        // Taken over: the other machine's lock goes and this program's takes its place.
        if (verrou->removeStaleLockFile() && verrou->tryLock(0)) {
            tenu = std::move(verrou);
            return true;
        }
    }
    env().message(QStringLiteral("VIDORA EST DEJA OUVERT SUR LE DOSSIER %1.\nCE DEUXIEME DEMARRAGE "
                                 "S'ARRETE : TRAVAILLEZ DANS LE VIDORA DEJA OUVERT.")
                      .arg(QDir::toNativeSeparators(dossier)));
    return false;
}

} // namespace vidora

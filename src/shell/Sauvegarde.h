#pragma once
// The copies of backup and restore: the club's databases, letter templates and backup record at
// the top of a folder, and the pictures of its "Images".
//
// Both write the whole new set into a work folder inside the folder they fill, every database
// checked by the engine on the way, sync it, and only then write a small journal in that folder
// that lists the renames and removals of the swap. Whoever reads the folder next first finishes a
// swap whose journal is there, or throws away a work folder without one: the folder always holds
// the previous set whole or the new one whole.

#include "common/Refus.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vidora {

// The backup record's file name.
inline const QString kFicheSauvegarde = QStringLiteral("Sauve.ser");

// The backup record of a folder: its "Sauve.ser" whatever the letter case of the name, or the path
// where a new one goes.
QString FicheSauvegarde(const QString& dossier);

// Throws Refus, naming `chemin`, when a link or a special file stands there; nothing there is
// fine. Where the program reads or writes a file of the club or of a backup, it takes a regular
// file or none: it never follows a link out of the folder, nor replaces one it did not make.
void ExigerFichierOrdinaire(const QString& chemin);

// Told before each file is copied: its name, its index from 0 and the number of files of its list.
using Avancement = std::function<void(const QString& nom, int indice, int nombre)>;

// Asked once an interrupted copy in the backup folder is settled, before anything changes: whether
// to go on. Its record is then the one of the backup that folder holds.
using Accord = std::function<bool()>;

// Why a folder text names no folder (empty when it does): it must be a full path.
QString RefusChemin(const QString& dossier);

// Why a folder cannot receive a backup of the application folder (empty when it can): a full path
// that the backup record can hold (its lines are Windows-1252), neither the application folder nor
// inside it nor holding it. A folder `retrouvable` need not be held exactly: the caller knows it
// again by the form the record gives its name.
QString RefusDestination(const QString& destination, const QString& dossierAppli, bool retrouvable = false);

// Backs up the application folder into `destination` (made when missing), with `fiche` as the
// lines of its "Sauve.ser". Removes from `destination` only files that an earlier backup of this
// program wrote there (recorded in the folder) and this one does not bring again. Throws Refus
// (French, naming the file, saying what was kept) on failure; the previous backup is then whole.
// Returns false when `accord` said no: nothing changed.
bool Sauvegarder(const QString& dossierAppli, const QString& destination, const QStringList& fiche,
                 const Avancement& avancer, const Accord& accord = {});

// Copies back into the application folder what the backup in `sauvegarde` wrote there (for a
// backup without that record, its databases, templates, record and pictures), over the existing
// files; every database of the backup is checked before anything is replaced, and the backup's own
// files are never written. Pictures missing from the backup are named and the operator asked
// whether to restore the rest; a missing database refuses the whole. Throws Refus as Sauvegarder
// does; a swap that fails midway is undone at once, so the club stays as it was. Returns false
// when `accord` or the operator said no: nothing changed.
bool Restaurer(const QString& sauvegarde, const QString& dossierAppli, const Avancement& avancer,
               const Accord& accord = {});

// Thrown by Restaurer when its swap could neither be finished nor undone: the next start finishes
// it, and until then nothing may be saved over the club.
class RestaurationEnSuspens : public Refus {
  public:
    using Refus::Refus;
};

// For whatever is about to read `dossier` (the backup window when it opens a folder, start-up on
// the application folder): finishes a backup or restore swap that was interrupted there, or throws
// away what an interrupted copy left when its swap had not begun, and removes the program's own
// work folders of earlier versions. Returns one French sentence telling the operator which was
// done (or why the folder could not be set right), empty when nothing was interrupted there. Never
// touches a file of the club or of the operator, nor follows a link. With `dossierAppli`, only a
// swap that this application folder started is finished; another's is told of and left as it is.
QString ReprendreSauvegardeInterrompue(const QString& dossier, const QString& dossierAppli = {});

// Whether a file name of the application folder or of its "Images" is a work file of the
// program's writes: the current form, and that of earlier versions (the file's name, a dot and six
// letters or digits). No backup or restore takes one; start-up removes them.
bool EstTravailDuProgramme(const QString& nom);

} // namespace vidora

/*
 * Compacts the current database by closing it, writing a compacted copy into a reserved work file
 * beside it, giving that copy the original's permissions and putting it in the original's place,
 * then reopening the database whatever happened. FermerBaseEnCours and RouvrirBaseEnCours frame
 * the work on the file and share the context's current database and its path. A failure before the
 * replacement leaves the original untouched.
 */
#include "shell/Compactage.h"

#include "common/Contexte.h"
#include "common/Echec.h"
#include "platform/Environnement.h"

#include <QFile>
#include <QFileInfo>

namespace vidora {

void FermerBaseEnCours() {
    Contexte& c = ctx();
    c.fermerTables();
    if (c.BaseEnCours) c.BaseEnCours->fermer();
}

bool RouvrirBaseEnCours() {
    Contexte& c = ctx();
    const auto echec = MessageEchec(QStringLiteral("LA BASE NE PEUT ETRE ROUVERTE"),
                                    [&] { c.BaseEnCours = OuvrirBaseChoisie(c.CheminBase); });
    if (!echec) return true;
    // On failure no current database handle is kept, so callers get false and an empty handle.
    c.BaseEnCours.reset();
    env().message(*echec);
    return false;
}

bool CompacterBaseEnCours() {
    const QString chemin = ctx().CheminBase;
    const QString nom = QFileInfo(chemin).fileName();
    // Work files left in the database's folder are cleared before a new one is reserved.
    effacerFichiersDeTravail(QFileInfo(chemin).absolutePath());
    // Replacing the file would turn it into a writable one: a read-only database is left alone.
    if (fichierEnLectureSeule(chemin)) {
        env().message(
            QStringLiteral("LA BASE %1 EST EN LECTURE SEULE : ELLE N'A PAS ETE COMPACTEE.").arg(nom));
        return false;
    }
    FermerBaseEnCours();
    bool reussi = false;
    bool remplacement = false;
    bool remplacee = false; // the compacted file took the old one's place, unconfirmed by the disk
    QString temp;
    QString erreur;
    try {
        temp = reserverFichierDeTravail(chemin);
        env().pointDeControle("compactage");
        Database::compacter(chemin, temp);
        QFile::setPermissions(temp, QFile::permissions(chemin));
        env().pointDeControle("compactage-remplacement");
        remplacement = true;
        remplacerFichierBase(temp, chemin);
        reussi = true;
    } catch (const std::exception& e) {
        erreur = QString::fromUtf8(e.what());
        // If the replacement had begun and the work file is gone, the rename may have happened, so
        // the message says "unconfirmed" rather than "intact".
        remplacee = remplacement && !QFileInfo::exists(temp);
        if (!temp.isEmpty()) QFile::remove(temp);
    }
    // Reopening comes before any report: a failed reopening has already told the operator and
    // returns false without a compaction message.
    if (!RouvrirBaseEnCours()) return false;
    if (!reussi) {
        env().message((remplacee ? QStringLiteral("LE COMPACTAGE N'EST PAS CONFIRME PAR LE DISQUE.\n")
                                 : QStringLiteral("LE COMPACTAGE A ECHOUE, LA BASE EST RESTEE INTACTE.\n")) +
                      erreur);
        return false;
    }
    env().message(QStringLiteral("Compactage de la Base de Données et Terminée"));
    return true;
}

} // namespace vidora

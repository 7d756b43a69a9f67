/*
 * Maps film titles to picture files inside the application's "Images" folder, and works out which
 * of those files films still use, so that deletions remove only pictures nobody shows.
 * ImagesDeLaBase walks one database's CD table. ImagesDesAutresBases opens every other database
 * file of the application folder in turn. ImagesUtilisees merges these with the current database,
 * read through its open connection. Any database that cannot be read turns the whole answer into
 * std::nullopt, and EffacerImagesInutilisees then deletes nothing.
 */
#include "common/Images.h"

#include "common/Contexte.h"
#include "common/Schema.h"
#include "platform/Database.h"
#include "platform/RegleSaisie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vidora {

QString FichierImageFilm(const QString& titre) {
    // Trimming and upper-casing make titles that differ only by surrounding blanks or letter case
    // share one file.
    const QString t = EnMajuscules(titre.trimmed());
    QString nom;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // Control characters, DEL, the reserved characters, '%' and a dot in first place are
        // escaped, which keeps the name inside "Images" and unambiguous.
        const bool interdit = c.unicode() < 32 || c.unicode() == 127 ||
                              QStringLiteral("/\\:*?\"<>|%").contains(c) || (i == 0 && c == QLatin1Char('.'));
        if (!interdit) {
            nom += c;
            continue;
        }
        // Each byte becomes %XX in upper-case hex; e.g. "A/B" gives "A%2FB.BMP" and "100%" gives
        // "100%25.BMP".
        for (const char octet : QString(c).toUtf8())
            nom += QStringLiteral("%%1").arg(uint(uchar(octet)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return QDir(ctx().CheminAppli).filePath(QStringLiteral("Images/") + nom + QStringLiteral(".BMP"));
}

QString ImageDefaut() {
    return QDir(ctx().CheminAppli).filePath(QStringLiteral("Images/tavrel.gif"));
}

QSet<QString> ImagesDeLaBase(Database& db, qint64 sauf) {
    const QString nom = schema::CD::Nom, image = schema::CD::Image;
    QSet<QString> fichiers;
    auto cd = db.ouvrirTable(schema::CD::table);
    for (; !cd->Fin(); cd->MoveNext())
        if (cd->Cle() != sauf && !cd->EstNull(nom) && cd->Value(image).toBool())
            fichiers.insert(FichierImageFilm(cd->Texte(nom)));
    return fichiers;
}

namespace {

QString absolu(const QString& chemin) {
    // Cleaned absolute paths let differently written paths to one file compare equal; an empty
    // path stays empty.
    return chemin.isEmpty() ? chemin : QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

QString cheminCourante() {
    const Contexte& c = ctx();
    // Empty when no database is open, so no folder entry is ever skipped as the current one.
    return c.BaseEnCours && c.BaseEnCours->estOuverte() ? absolu(c.BaseEnCours->chemin()) : QString();
}

// Each database file of the application folder but the current one and `laissee`, by name, with
// the picture files its films use; std::nullopt for one that cannot be read.
QList<std::pair<QString, std::optional<QSet<QString>>>> ImagesDesAutresBases(const QString& laissee) {
    const QString dossier = ctx().CheminAppli, courante = cheminCourante();
    QList<std::pair<QString, std::optional<QSet<QString>>>> bases;
    for (const QString& nom : ListerBases(dossier)) {
        const QString chemin = absolu(QDir(dossier).filePath(nom));
        // The database being deleted is skipped, and so is the current one, which ImagesUtilisees
        // reads through its own connection.
        if (chemin == laissee || chemin == courante) continue;
        try {
            bases.append({nom, ImagesDeLaBase(*Database::ouvrir(chemin))});
        } catch (const ErreurBase&) {
            // A damaged database of ours reads like a foreign file: either may use the picture.
            bases.append({nom, std::nullopt});
        }
    }
    return bases;
}

} // namespace

std::optional<QSet<QString>> ImagesUtilisees(const HorsDecompte& hors) {
    Contexte& c = ctx();
    const QString laissee = absolu(hors.base), courante = cheminCourante();
    // A folder that cannot be listed may hide databases.
    if (!QFileInfo(c.CheminAppli).isReadable()) return std::nullopt;
    QSet<QString> fichiers;
    try {
        // The current database counts only when it is not itself the one being deleted; hors.film
        // leaves out the film whose picture is being erased.
        if (!courante.isEmpty() && courante != laissee) fichiers = ImagesDeLaBase(*c.BaseEnCours, hors.film);
    } catch (const ErreurBase&) {
        return std::nullopt;
    }
    for (const auto& [nom, images] : ImagesDesAutresBases(laissee)) {
        // A single unreadable database makes it impossible to tell which pictures are free.
        if (!images) return std::nullopt;
        fichiers.unite(*images);
    }
    return fichiers;
}

QStringList BasesUtilisantImage(const QString& fichier) {
    QStringList noms;
    // A file that does not exist has nothing to replace, so no database is named.
    if (!QFileInfo::exists(fichier)) return noms;
    // An empty `laissee` means only the current database is skipped.
    for (const auto& [nom, images] : ImagesDesAutresBases(QString()))
        if (!images || images->contains(fichier)) noms << nom;
    return noms;
}

void EffacerImagesInutilisees(QSet<QString> images, const HorsDecompte& hors) {
    if (images.isEmpty()) return;
    const std::optional<QSet<QString>> utilisees = ImagesUtilisees(hors);
    // When use cannot be told, every picture is kept.
    if (!utilisees) return;
    images.subtract(*utilisees);
    for (const QString& image : images)
        QFile::remove(image);
}

} // namespace vidora

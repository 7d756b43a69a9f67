/*
 * Holds a film's picture in a stretched label box, loads it from a file whose format is told by
 * its content, lets the operator pick one through the environment's file dialog, and writes it as
 * the film's BMP file. ChoisirImage goes through BoiteImage::charger, which reads with LireImage.
 * RemplacementImageAccepte asks the operator before an existing file that films of other databases
 * show is overwritten. EcrireImageFilm then encodes the picture in memory and hands the bytes to
 * EcrireFichierEntier.
 */
#include "catalogue/ImageFilm.h"

#include "common/Images.h"
#include "common/Refus.h"
#include "common/TexteFichier.h"
#include "platform/Environnement.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace vidora {

BoiteImage::BoiteImage(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
    setFrameShape(QFrame::Box);
}

void BoiteImage::afficher(const QImage& image) {
    // The unscaled picture is kept beside the pixmap, so image() returns what was loaded and not
    // the stretched display.
    image_ = image;
    setPixmap(QPixmap::fromImage(image));
}

void BoiteImage::vider() {
    // A null image makes aUneImage() false.
    image_ = QImage();
    setPixmap(QPixmap());
}

bool BoiteImage::charger(const QString& chemin) {
    const QImage i = LireImage(chemin);
    // afficher is reached only on success, so an unreadable file leaves the box's picture as it
    // was.
    if (i.isNull()) return false;
    afficher(i);
    return true;
}

QImage LireImage(const QString& chemin) {
    // An empty path yields a null image without opening any reader.
    if (chemin.isEmpty()) return QImage();
    QImageReader lecteur(chemin);
    // The content decides the format, so a file whose extension does not match its content still
    // reads.
    lecteur.setDecideFormatFromContent(true);
    return lecteur.read();
}

ChoixImage ChoisirImage(BoiteImage& boite) {
    const QString fichier = env().choisirFichier(QStringLiteral("Saisir Affiche"), QDir::homePath(),
                                                 QStringLiteral("Image (*.bmp *.jpg *.gif *.wmf *.jpeg)"));
    if (fichier.isEmpty()) return ChoixImage::Annulee;
    // The dialog's filter only narrows the choice; charger is what tells whether the file really
    // is a readable picture.
    if (!boite.charger(fichier)) {
        env().message(QStringLiteral("CE FICHIER N'EST PAS UNE IMAGE LISIBLE :\n%1").arg(fichier));
        return ChoixImage::PasUneImage;
    }
    return ChoixImage::Chargee;
}

bool RemplacementImageAccepte(const QString& titreStocke, const QImage& image) {
    const QString fichier = FichierImageFilm(titreStocke);
    const QStringList bases = BasesUtilisantImage(fichier);
    // The card saves the picture it showed again: that replaces nothing.
    if (bases.isEmpty() || LireImage(fichier) == image) return true;
    // No is the default answer, so confirming the dialog without choosing keeps the old file;
    // false tells the caller to save nothing.
    return env().question(QStringLiteral("L'IMAGE DU FILM ") + titreStocke +
                              QStringLiteral(" EST AUSSI CELLE DE SON FILM DANS LA BASE ") +
                              bases.join(QStringLiteral(", ")) +
                              QStringLiteral(".\nLA REMPLACER ? (NON : RIEN N'EST ENREGISTRE)"),
                          QString(), Environnement::ParDefaut::Non);
}

void EcrireImageFilm(const QString& titreStocke, const QImage& image) {
    const QString cible = FichierImageFilm(titreStocke);
    const QString refus =
        QStringLiteral("L'IMAGE DU FILM N'A PAS PU ETRE ENREGISTREE DANS LE DOSSIER \"Images\" :\n%1");
    // A null image is refused before any folder or file is touched.
    if (image.isNull()) throw Refus(refus.arg(QStringLiteral("aucune image")));
    // Encoded whole in memory first: the file is then written by the one writer that checks every
    // write, so a full disk leaves the old picture as it was.
    QByteArray octets;
    QBuffer tampon(&octets);
    if (!tampon.open(QIODevice::WriteOnly) || !image.save(&tampon, "BMP"))
        throw Refus(refus.arg(QStringLiteral("l'image ne peut pas être convertie")));
    // Creates the "Images" folder and any missing parents before the write.
    QDir().mkpath(QFileInfo(cible).absolutePath());
    // A non-empty EcritureEchouee converts to true; its message names the target and the cause.
    if (const EcritureEchouee e = EcrireFichierEntier(cible, octets))
        throw Refus(refus.arg(MessageEcritureEchouee(cible, e)));
}

} // namespace vidora

/*
 * Creates a new empty database from a name typed by the operator, then opens it and hands over to
 * the parameters window. The name is upper-cased, trimmed, checked by RefusNomBase and turned into
 * a ".MDB" file name by NomFichierBase. An existing file of that name, in any letter case, is
 * replaced only after the operator agrees. The database is built in a reserved work file and
 * renamed into place, so a failure leaves the old file whole. Both buttons are disabled during the
 * work and enabled again on any failure.
 */
#include "shell/FrmNouvCompte.h"

#include "common/Contexte.h"
#include "common/Echec.h"
#include "common/Saisie.h"
#include "common/Schema.h"
#include "common/Zoom.h"
#include "platform/Environnement.h"
#include "platform/RegleSaisie.h"
#include "shell/FrmParamettre.h"
#include "shell/Ouverture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vidora {

// Keeps what precedes the first dot and forces ".MDB": "CLUB" gives "CLUB.MDB", "CLUB.MDB" stays,
// and "CLUB.DAT" and "CLUB.A.MDB" both give "CLUB.MDB", since only the text from the first dot on
// is compared, case-sensitively.
QString NomFichierBase(const QString& nom) {
    const int point = nom.indexOf(QLatin1Char('.'));
    if (point < 0) return nom + QStringLiteral(".MDB");
    if (nom.mid(point) == QLatin1String(".MDB")) return nom;
    return nom.left(point) + QStringLiteral(".MDB");
}

// Returns an empty string for an acceptable name, else the message to show. With no dot, indexOf
// gives -1 and left(-1) keeps the whole name, so "CLUB" passes the first test.
QString RefusNomBase(const QString& nom) {
    // What comes before the first dot names the file: ".DAT" would give ".MDB", a hidden file that
    // the main window never lists.
    if (nom.left(nom.indexOf(QLatin1Char('.'))).trimmed().isEmpty())
        return QStringLiteral("LE NOM DE LA BIBLIOTHEQUE EST OBLIGATOIRE");
    // Control characters and the characters that Windows file names reserve are refused anywhere
    // in the name, after the dot too.
    for (QChar ch : nom)
        if (ch.unicode() < 32 || ch.unicode() == 127 || QStringLiteral("/\\:*?\"<>|").contains(ch))
            return QStringLiteral(
                "CE NOM NE PEUT PAS NOMMER UN FICHIER : LES CARACTERES / \\ : * ? \" < > | SONT INTERDITS");
    return QString();
}

void ChargerNouvelleBase(Form* principale) {
    Charger<FrmNouvCompte>();
    // principale may be null; then only the creation window is loaded.
    if (principale) principale->decharger();
}

FrmNouvCompte::FrmNouvCompte() : Form(QStringLiteral("FrmNouvCompte"), QStringLiteral("CREATION DE BASE")) {
    libelleTitre =
        controle(new QLabel(QStringLiteral("CREATION DE BASE"), this), "libelleTitre", 3000, 1200, 6000, 700);
    libelleTitre->setAlignment(Qt::AlignCenter);
    libelleNom = controle(new QLabel(QStringLiteral("Nom de La Bibliotheque"), this), "libelleNom", 3000,
                          2800, 6000, 400);
    caseNom = controle(new QLineEdit(this), "caseNom", 3000, 3300, 6000, 450);
    caseNom->setMaxLength(19);
    MajusculeFrappe(caseNom);
    boutonCreer = controle(new QPushButton(QStringLiteral("OK"), this), "boutonCreer", 3500, 4500, 2000, 500);
    boutonCreer->setDefault(true);
    boutonAnnuler =
        controle(new QPushButton(QStringLiteral("Annulé"), this), "boutonAnnuler", 6500, 4500, 2000, 500);
    connect(boutonCreer, &QPushButton::clicked, this, &FrmNouvCompte::creer);
    connect(boutonAnnuler, &QPushButton::clicked, this, &FrmNouvCompte::revenir);
    // Enter in the name box presses the default button.
    connect(caseNom, &QLineEdit::returnPressed, boutonCreer, &QPushButton::click);
}

void FrmNouvCompte::charger() {
    MiseEnPlaceStandard(*this);
    caseNom->show();
    caseNom->setFocus();
}

void FrmNouvCompte::creer() {
    // A blank at either end of a file name is lost by whatever reads it back trimmed: not kept.
    const QString saisi = EnMajuscules(caseNom->text()).trimmed();
    if (const QString refus = RefusNomBase(saisi); !refus.isEmpty()) {
        env().message(refus);
        return;
    }
    Contexte& c = ctx();
    const QString nomBase = NomFichierBase(saisi);
    const QDir dossier(c.CheminAppli);
    const QString cible = dossier.filePath(nomBase);

    // The existing file, found without regard to case ("club.mdb" stands for "CLUB.MDB").
    const QString existant = TrouverFichier(c.CheminAppli, nomBase);
    if (!existant.isEmpty()) {
        if (!env().question(QStringLiteral("Ecraser Oui/Non"), QStringLiteral("CETTE BASE EXISTE DEJA"),
                            Environnement::ParDefaut::Non))
            return;
        // When the database to be replaced is the one open now, its tables and handle are released
        // so the file is not held open while it is replaced. The comparison ignores case, as the
        // search that found it did.
        if (c.BaseEnCours &&
            QFileInfo(c.BaseEnCours->chemin())
                    .absoluteFilePath()
                    .compare(QFileInfo(existant).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
            c.fermerTables();
            c.BaseEnCours.reset();
        }
    }

    boutonCreer->setEnabled(false);
    boutonAnnuler->setEnabled(false);

    // Built aside, then renamed into place: the old file stays whole until the new one is complete.
    effacerFichiersDeTravail(c.CheminAppli);
    QString temp;
    const auto echec = MessageEchec(QStringLiteral("LA BASE N'A PAS PU ETRE CREEE"), [&] {
        temp = reserverFichierDeTravail(cible);
        auto base = Database::creer(temp);
        CreerSchema(*base);
        base->fermer();
        env().pointDeControle("creation-base");
        remplacerFichierBase(temp, cible);
        // Clearing temp marks that the work file has become the database: the failure path then
        // deletes nothing, since deleting it would remove the new database.
        temp.clear();
        // The old file under another letter case goes, and its journal with it.
        if (!existant.isEmpty() && existant != cible) {
            QFile::remove(existant);
            QFile::remove(existant + QStringLiteral("-journal"));
        }
    });
    if (echec) {
        // temp is still set only when the failure came before the rename, so only a work file not
        // yet in place is deleted.
        if (!temp.isEmpty()) QFile::remove(temp);
        env().message(*echec);
        boutonCreer->setEnabled(true);
        boutonAnnuler->setEnabled(true);
        return;
    }

    // The Images folder beside the database; mkpath also succeeds when it already exists.
    dossier.mkpath(QStringLiteral("Images"));
    const bool ouverte = Tenter(QStringLiteral("LA BASE N'A PAS PU ETRE OUVERTE"), [&] {
        c.fermerTables();
        c.BaseEnCours = Database::ouvrir(cible);
    });
    // The new file stays on disk; the buttons come back so the operator may try again or cancel.
    if (!ouverte) {
        boutonCreer->setEnabled(true);
        boutonAnnuler->setEnabled(true);
        return;
    }
    // NomBase is set only once the database is open; the parameters window is loaded before this
    // one unloads.
    c.NomBase = nomBase;
    Charger<FrmParamettre>();
    decharger();
}

void FrmNouvCompte::revenir() {
    RevenirAuDepart(this);
}

} // namespace vidora

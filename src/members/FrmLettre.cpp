/*
 * Edits the reminder-letter templates (the ".let" files in the application folder) and the list of
 * letter codes kept in the "Code" file, all from one window where the menu picks a mode. etat_
 * holds the mode. autreLettre hides every widget and returns to the start. entrerMode switches the
 * mode, disables the six mode entries and enables "Autre". Each list-click handler, and
 * codeValide, checks etat_ before acting. A loaded template keeps its path in fichierCourant_ and
 * whether it ended with a line end in finDeLigneFinale_, and enregistrer uses both to write it
 * back. remplirCodes reads the code list and records in codesLus_ whether it succeeded, which
 * gates every write by ecrireCodes.
 */
#include "members/FrmLettre.h"

#include "common/Contexte.h"
#include "common/Saisie.h"
#include "common/TexteFichier.h"
#include "common/Zoom.h"
#include "members/LettreRappel.h"
#include "platform/Environnement.h"
#include "shell/Ouverture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>

namespace vidora {

namespace {

const QString kExtension = QStringLiteral(".let");
// These six menu entries pick a mode: autreLettre switches them all on and entrerMode switches
// them all off, while "Enregistre" and "Autre" are set apart.
const char* const kActions[] = {"Creer", "Charger", "Efface", "Code", "Ajout", "Supp"};

// The code list: the file "Code", whatever the letter case it was given.
QString fichierCodes() {
    // An empty result means FichierDuDossier found no such file, and the path then comes from
    // ctx().fichier instead; remplirCodes tests that path for existence and ecrireCodes writes to
    // it.
    const QString trouve = FichierDuDossier(QStringLiteral("Code"));
    return trouve.isEmpty() ? ctx().fichier(QStringLiteral("Code")) : trouve;
}

// The box's text with its lines ended the way the template files end them.
QString texteDeLaBoite(const QPlainTextEdit* box) {
    // The raw text keeps non-breaking spaces; only its block separators become line ends.
    QString t = box->document()->toRawText();
    // Qt's raw text puts U+2029 between blocks and U+2028 for breaks inside a block; both become
    // '\n' so that enregistrer can split on that one character.
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

// A template refused for a line the editor could not show without stalling.
QString messageLigneTropLongue(const QString& lettre, const QString& action) {
    // %1 names the template, %2 is LongueurMaxLigneModele and %3 the refused action, e.g. "LA
    // LETTRE RAPPEL.let" with "CHARGEE" when loading.
    return QStringLiteral("%1 A UNE LIGNE DE PLUS DE %2 CARACTERES : ELLE N'EST PAS %3")
        .arg(lettre, QString::number(LongueurMaxLigneModele), action);
}

} // namespace

QString RefusNomModele(const QString& nom) {
    if (nom.trimmed().isEmpty()) return QStringLiteral("LE NOM DE LA LETTRE EST OBLIGATOIRE");
    if (nom.startsWith(QLatin1Char('.')))
        return QStringLiteral("LE NOM DE LA LETTRE NE PEUT PAS COMMENCER PAR UN POINT");
    for (QChar ch : nom)
        if (ch.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(ch))
            return QStringLiteral(
                "CE NOM NE PEUT PAS NOMMER UN FICHIER : LES CARACTERES / \\ : * ? \" < > | SONT INTERDITS");
    return {};
}

// Every widget is built here and registered through controle under its own name; autreLettre later
// hides all nine that belong to the modes.
FrmLettre::FrmLettre() : Form(QStringLiteral("FrmLettre"), QStringLiteral("Lettre de Rapel")) {
    libelleNomLettre = controle(new QLabel(QStringLiteral("Nom de La Lettre"), this), "libelleNomLettre", 600,
                                300, 2800, 450);
    caseNomLettre = controle(new QLineEdit(this), "caseNomLettre", 3500, 300, 5000, 450);
    caseTexteLettre = controle(new QPlainTextEdit(this), "caseTexteLettre", 600, 1000, 10800, 6400);
    caseTexteLettre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listeLettresACharger = controle(new QListWidget(this), "listeLettresACharger", 3000, 1000, 6000, 6000);
    listeLettresAEffacer = controle(new QListWidget(this), "listeLettresAEffacer", 3000, 1000, 6000, 6000);
    libelleCode =
        controle(new QLabel(QStringLiteral("Nom du Code"), this), "libelleCode", 3000, 300, 6000, 450);
    caseCode = controle(new QLineEdit(this), "caseCode", 3000, 800, 6000, 450);
    MajusculeFrappe(caseCode);
    listeCodes = controle(new QListWidget(this), "listeCodes", 3000, 1500, 6000, 5800);
    listeCodesASupprimer = controle(new QListWidget(this), "listeCodesASupprimer", 3000, 1500, 6000, 5800);

    QMenu* m = ajouterMenu(QStringLiteral("Menu"), QStringLiteral("Menu"));
    // Adds one entry under "Menu" and connects its triggered signal to the given slot; the first
    // argument is the name that menu() later finds the entry by.
    const auto entree = [&](const char* nom, const char* libelle, void (FrmLettre::*slot)()) {
        connect(ajouterEntree(m, QString::fromLatin1(nom), QString::fromLatin1(libelle)), &QAction::triggered,
                this, slot);
    };
    entree("Enregistre", "Enregistrer", &FrmLettre::enregistrer);
    entree("Autre", "Autre Lettre", &FrmLettre::autreLettre);
    entree("Creer", "Creer une lettre", &FrmLettre::creerLettre);
    entree("Charger", "Charger un Lettre", &FrmLettre::chargerLettre);
    entree("Efface", "Effacer une lettre", &FrmLettre::effacerLettre);
    entree("Code", "Code Lettre", &FrmLettre::voirCodes);
    entree("Ajout", "Ajouter Code Lettre", &FrmLettre::ajouterCode);
    entree("Supp", "Supprimer un Code", &FrmLettre::supprimerCode);
    connect(ajouterEntree(QStringLiteral("Retour"), QStringLiteral("Retour")), &QAction::triggered, this,
            &FrmLettre::revenir);

    connect(listeLettresACharger, &QListWidget::itemClicked, this, &FrmLettre::lettreAChargerChoisie);
    connect(listeLettresAEffacer, &QListWidget::itemClicked, this, &FrmLettre::lettreAEffacerChoisie);
    connect(listeCodesASupprimer, &QListWidget::itemClicked, this, &FrmLettre::codeASupprimerChoisi);
    // Enter in the code box is the only way a code gets added; codeValide ignores it outside the
    // Ajout mode.
    connect(caseCode, &QLineEdit::returnPressed, this, &FrmLettre::codeValide);
}

void FrmLettre::charger() {
    MiseEnPlaceStandard(*this);
    // Opens in the start state, with only the mode entries usable.
    autreLettre();
}

// Also the handler of "Autre": from any mode it drops the unsaved text and the loaded file, so
// enregistrer finds nothing to write until a mode is entered again.
void FrmLettre::autreLettre() {
    show();
    etat_ = Etat::Depart;
    for (QWidget* w : {static_cast<QWidget*>(caseTexteLettre), static_cast<QWidget*>(libelleNomLettre),
                       static_cast<QWidget*>(caseNomLettre), static_cast<QWidget*>(caseCode),
                       static_cast<QWidget*>(libelleCode), static_cast<QWidget*>(listeLettresACharger),
                       static_cast<QWidget*>(listeLettresAEffacer), static_cast<QWidget*>(listeCodes),
                       static_cast<QWidget*>(listeCodesASupprimer)})
        w->hide();
    caseTexteLettre->clear();
    fichierCourant_.clear();
    // A new template ends with a line end unless a loaded file says otherwise.
    finDeLigneFinale_ = true;

    // Both lists show the templates, whatever the letter case of their extension.
    const QStringList modeles =
        QDir(ctx().CheminAppli)
            .entryList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    listeLettresACharger->clear();
    listeLettresAEffacer->clear();
    // Both lists are refilled on every return to the start, so files written or erased since show
    // up; lettreAEffacerChoisie relies on this.
    listeLettresACharger->addItems(modeles);
    listeLettresAEffacer->addItems(modeles);

    for (const char* n : kActions)
        menu(QString::fromLatin1(n))->setEnabled(true);
    // Nothing can be saved before a letter is created or loaded.
    menu(QStringLiteral("Enregistre"))->setEnabled(false);
    menu(QStringLiteral("Autre"))->setEnabled(false);
}

// Leaves "Enregistre" as it was, which coming from the start is disabled; a mode can only be left
// through "Autre" before another starts.
void FrmLettre::entrerMode(Etat etat) {
    etat_ = etat;
    for (const char* n : kActions)
        menu(QString::fromLatin1(n))->setEnabled(false);
    menu(QStringLiteral("Autre"))->setEnabled(true);
}

void FrmLettre::chargerLettre() {
    entrerMode(Etat::Chargement);
    listeLettresACharger->show();
}

void FrmLettre::creerLettre() {
    entrerMode(Etat::Creation);
    // Only reachable from the start, where the box is already empty.
    finDeLigneFinale_ = true;
    libelleNomLettre->show();
    caseNomLettre->show();
    caseTexteLettre->show();
    menu(QStringLiteral("Enregistre"))->setEnabled(true);
    caseNomLettre->setFocus();
}

void FrmLettre::effacerLettre() {
    entrerMode(Etat::Effacement);
    listeLettresAEffacer->show();
}

void FrmLettre::voirCodes() {
    entrerMode(Etat::Codes);
    remplirCodes(listeCodes);
    listeCodes->show();
}

void FrmLettre::ajouterCode() {
    entrerMode(Etat::Ajout);
    remplirCodes(listeCodes);
    caseCode->show();
    libelleCode->show();
    listeCodes->show();
    caseCode->setFocus();
}

void FrmLettre::supprimerCode() {
    entrerMode(Etat::Suppression);
    remplirCodes(listeCodesASupprimer);
    listeCodesASupprimer->show();
}

void FrmLettre::lettreAChargerChoisie(QListWidgetItem* item) {
    // A click with no item, or outside the loading mode, does nothing.
    if (!item || etat_ != Etat::Chargement) return;
    const QString chemin = QDir(ctx().CheminAppli).filePath(item->text());
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        env().message(QStringLiteral("LA LETTRE %1 NE PEUT PAS ETRE LUE").arg(item->text()));
        return;
    }
    // Read as Windows-1252 bytes; enregistrer writes them back the same way.
    QString texte = DepuisWindows1252(f.readAll());
    // Every line-end style counts here. A refused template is not shown, and the list stays open
    // so another can be picked.
    if (LigneTropLongue(texte.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))) {
        env().message(messageLigneTropLongue(QStringLiteral("LA LETTRE %1").arg(item->text()),
                                             QStringLiteral("CHARGEE")));
        return;
    }
    // The save ends the file with one line end: the load leaves it out, so that saving a template
    // unchanged writes it back as it was.
    finDeLigneFinale_ = texte.endsWith(QLatin1Char('\n')) || texte.endsWith(QLatin1Char('\r'));
    // E.g. "A\r\nB\r\n" gives finDeLigneFinale_ true, becomes "A\r\nB", then "A\nB" below; saving
    // joins ["A","B"] with "\r\n" and appends "\r\n", giving the same bytes. Lines ended by '\n'
    // alone come back ended by "\r\n".
    if (texte.endsWith(QStringLiteral("\r\n")))
        texte.chop(2);
    else if (finDeLigneFinale_)
        texte.chop(1);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    caseTexteLettre->setPlainText(texte);
    // Kept so that enregistrer overwrites this same file, whatever the name box holds.
    fichierCourant_ = chemin;

    listeLettresACharger->hide();
    // The font follows the zoom: at PourcentZoom 150 the size is 12.0 * 150 / 100 = 18.
    twips::setFontSize(caseTexteLettre, 12.0 * ctx().PourcentZoom / 100);
    twips::setBold(caseTexteLettre, true);
    caseTexteLettre->show();
    menu(QStringLiteral("Enregistre"))->setEnabled(true);
}

// Only two states write: Creation, to the file named by the box, and Chargement once a file is
// loaded. Any other state returns without a message.
void FrmLettre::enregistrer() {
    QString chemin;
    if (etat_ == Etat::Creation) {
        // The name is the one in the box now, checked before it becomes a file name.
        const QString nom = caseNomLettre->text();
        if (const QString refus = RefusNomModele(nom); !refus.isEmpty()) {
            env().message(refus);
            return;
        }
        // An existing file found by FichierDuDossier is overwritten; otherwise ctx().fichier gives
        // the path. The state stays Creation after a save, so changing the name and saving again
        // writes a second file.
        chemin = FichierDuDossier(nom + kExtension);
        if (chemin.isEmpty()) chemin = ctx().fichier(nom + kExtension);
    } else if (etat_ == Etat::Chargement && !fichierCourant_.isEmpty()) {
        chemin = fichierCourant_;
    } else {
        return;
    }

    // Splitting on '\n' alone is enough, since texteDeLaBoite has already turned the editor's
    // separators into it.
    const QStringList lignes = texteDeLaBoite(caseTexteLettre).split(QLatin1Char('\n'));
    // A template the editor could not load again, nor the reminders print, is not written.
    if (LigneTropLongue(lignes)) {
        env().message(messageLigneTropLongue(QStringLiteral("LA LETTRE"), QStringLiteral("ENREGISTREE")));
        return;
    }
    QByteArray octets = VersWindows1252(lignes.join(QStringLiteral("\r\n")));
    // A created template always gets the final line end; a loaded one gets it only if the file had
    // one when read.
    if (etat_ == Etat::Creation || finDeLigneFinale_) octets += "\r\n";
    // Replaced whole or not at all: a full disk leaves the template as it was, and says so.
    if (const EcritureEchouee e = EcrireFichierEntier(chemin, octets)) {
        env().message(MessageEcritureEchouee(chemin, e));
        return;
    }
    if (etat_ == Etat::Creation) finDeLigneFinale_ = true;
}

// The question defaults to No, and a file already gone is passed without a message. Whatever the
// answer, autreLettre then returns to the start and reloads both lists.
void FrmLettre::lettreAEffacerChoisie(QListWidgetItem* item) {
    if (!item || etat_ != Etat::Effacement) return;
    const QString nom = item->text();
    if (env().question(QStringLiteral("ETES VOUR DE VOULOIR EFFACER ") + nom, QString(),
                       Environnement::ParDefaut::Non)) {
        const QString chemin = QDir(ctx().CheminAppli).filePath(nom);
        if (QFileInfo::exists(chemin) && !QFile::remove(chemin))
            env().message(QStringLiteral("LA LETTRE %1 N'A PAS PU ETRE EFFACEE").arg(nom));
    }
    autreLettre();
}

// Empties the list first, so a failed read leaves it empty rather than stale. codesLus_ is true
// for a missing file or a successful read, and false when LireLignes fails.
void FrmLettre::remplirCodes(QListWidget* liste) {
    liste->clear();
    const QString chemin = fichierCodes();
    // No list written yet is an empty list.
    if (!QFileInfo::exists(chemin)) {
        codesLus_ = true;
        return;
    }
    const std::optional<QStringList> codes = LireLignes(chemin);
    codesLus_ = codes.has_value();
    if (!codesLus_) {
        env().message(QStringLiteral("LA LISTE DES CODES NE PEUT PAS ETRE LUE"));
        return;
    }
    liste->addItems(*codes);
}

// Returns true once the whole list is written. It returns false after a message if the last read
// failed or EcrireLignes reported a failure.
bool FrmLettre::ecrireCodes(const QStringList& codes) {
    // A list that could not be read is never written over.
    if (!codesLus_) {
        env().message(QStringLiteral("LA LISTE DES CODES N'A PAS PU ETRE ENREGISTREE"));
        return false;
    }
    const QString chemin = fichierCodes();
    if (const EcritureEchouee e = EcrireLignes(chemin, codes)) {
        env().message(MessageEcritureEchouee(chemin, e));
        return false;
    }
    return true;
}

void FrmLettre::codeValide() {
    if (etat_ != Etat::Ajout) return;
    if (!codesLus_) {
        env().message(QStringLiteral("LA LISTE DES CODES NE PEUT PAS ETRE LUE : AUCUN CODE N'A ETE AJOUTE"));
        return;
    }
    // The code goes into the visible list first; the file content is then rebuilt from every item,
    // trimmed, with empty ones dropped. An empty entry therefore adds nothing to the file, and a
    // code already listed is added a second time.
    listeCodes->addItem(caseCode->text().trimmed());
    QStringList codes;
    for (int i = 0; i < listeCodes->count(); ++i)
        if (const QString c = listeCodes->item(i)->text().trimmed(); !c.isEmpty()) codes << c;
    // The box is cleared only after a successful write, so a failed write keeps the typed code for
    // another try. ajouterCode then reloads the list from the file, which drops any item that was
    // not saved.
    if (ecrireCodes(codes)) caseCode->clear();
    ajouterCode();
}

// Every line that equals the clicked code once trimmed is removed, so duplicates go together, and
// the other lines are kept as read. The reload afterwards shows the list unchanged if the write
// failed.
void FrmLettre::codeASupprimerChoisi(QListWidgetItem* item) {
    if (!item || etat_ != Etat::Suppression) return;
    const QString code = item->text().trimmed();
    QStringList codes;
    for (int i = 0; i < listeCodesASupprimer->count(); ++i)
        if (listeCodesASupprimer->item(i)->text().trimmed() != code)
            codes << listeCodesASupprimer->item(i)->text();
    ecrireCodes(codes);
    remplirCodes(listeCodesASupprimer);
}

void FrmLettre::revenir() {
    // Leaves without calling enregistrer, so the box's text is not written.
    RendreLaMain(this);
}

} // namespace vidora

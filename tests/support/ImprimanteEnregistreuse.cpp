/*
 * Records print jobs into a shared JournalImpression. demarrer numbers the job and decides whether
 * the staged faults hit it. Each printing call appends a line to the last page through ajouter.
 * terminer then either appends the job to travaux or counts an abandon. Any call out of order (a
 * second demarrer, or printing before demarrer or after terminer) sets erreur_, and later lines
 * and page changes are then ignored. The destructor counts a job that was started but never ended
 * as an abandon.
 */
#include "ImprimanteEnregistreuse.h"

#include <QDir>

#include <utility>

namespace vidora {

ImprimanteEnregistreuse::ImprimanteEnregistreuse(std::shared_ptr<JournalImpression> journal)
    : journal_(std::move(journal)) {}

ImprimanteEnregistreuse::~ImprimanteEnregistreuse() {
    if (demarre_ && !termine_) ++journal_->abandons;
}

bool ImprimanteEnregistreuse::demarrer(const QString& nomDuTravail) {
    if (demarre_) {
        erreur_ = true;
        return false;
    }
    // The number is taken before the increment, so the first job is 0, as travailEnEchec counts. A
    // start that fails is counted too.
    const int numero = journal_->demarrages++;
    const bool vise = journal_->travailEnEchec < 0 || journal_->travailEnEchec == numero;
    if (vise && journal_->echecDemarrage) {
        erreur_ = true;
        return false;
    }
    demarre_ = true;
    // Faults are copied only for the targeted job. With travailEnEchec 1, job 0 prints normally
    // and only job 1 fails.
    echecApresLignes_ = vise ? journal_->echecApresLignes : -1;
    echecALaFin_ = vise && journal_->echecALaFin;
    travail_.nom = nomDuTravail;
    // One empty page from the start, so ajouter can always append to pages.last().
    travail_.pages = {{}};
    return true;
}

void ImprimanteEnregistreuse::setPolice(const QString& nom, double taille) {
    police_ = nom;
    taille_ = taille;
}

void ImprimanteEnregistreuse::setCouleur(const QColor& couleur) {
    couleur_ = couleur;
}

void ImprimanteEnregistreuse::imprimerLigne(const QString& texte, int colonne) {
    ajouter({MorceauLigne{colonne, texte}});
}

void ImprimanteEnregistreuse::imprimerColonnes(const QList<MorceauLigne>& morceaux) {
    ajouter(morceaux);
}

void ImprimanteEnregistreuse::imprimerLigneCoupee(const QString& texte, int colonne) {
    ajouter({MorceauLigne{colonne, texte}}, true);
}

void ImprimanteEnregistreuse::ligneVide() {
    ajouter({});
}

void ImprimanteEnregistreuse::ajusterPage(int colonnes, int rangees) {
    if (!demarre_ || termine_) erreur_ = true;
    if (erreur_) return;
    travail_.colonnesPage = colonnes;
    travail_.rangeesPage = rangees;
}

void ImprimanteEnregistreuse::nouvellePage() {
    if (!demarre_ || termine_) erreur_ = true;
    if (erreur_) return;
    travail_.pages.append(QList<LigneEnregistree>());
}

bool ImprimanteEnregistreuse::terminer() {
    if (!demarre_ || termine_) {
        erreur_ = true;
        return false;
    }
    // Marked as ended before the checks, so a second terminer is an error and the destructor
    // counts no extra abandon.
    termine_ = true;
    if (erreur_ || echecALaFin_) {
        ++journal_->abandons;
        return false;
    }
    if (!journal_->dossierPdf.isEmpty())
        fichier_ = QDir(journal_->dossierPdf).absoluteFilePath(nomDeFichier(travail_.nom) + ".pdf");
    journal_->travaux.append(travail_);
    return true;
}

void ImprimanteEnregistreuse::ajouter(const QList<MorceauLigne>& morceaux, bool coupee) {
    if (!demarre_ || termine_) erreur_ = true;
    if (erreur_) return;
    // With echecApresLignes_ 3, three lines are recorded and the fourth call sets the error. Blank
    // lines count too.
    if (echecApresLignes_ >= 0 && lignes_ >= echecApresLignes_) {
        erreur_ = true;
        return;
    }
    ++lignes_;
    // Font, size and colour are captured per line, so setPolice or setCouleur affect only later
    // lines.
    LigneEnregistree ligne{{}, 0, police_, taille_, couleur_, {}, coupee};
    if (!morceaux.isEmpty()) {
        ligne.texte = morceaux.first().texte;
        ligne.colonne = morceaux.first().colonne;
        ligne.suite = morceaux.mid(1);
    }
    travail_.pages.last().append(ligne);
}

} // namespace vidora

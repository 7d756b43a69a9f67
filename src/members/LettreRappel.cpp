/*
 * Prints one reminder letter for one late loan slot, and holds the small rules around it: which
 * template and level a letter kind means, which letter a delay calls for, and how a template line
 * and the date are written. EcrireLettre works in a fixed order. It reads the template whole
 * first, then the first row of table Para and the member's fields. It prints the sender,
 * recipient, date line, template body and club line as one job. Only after the job ends does it
 * write the level into the slot's Averti field. Odd kinds leave level 1 and use Rappel.let; even
 * kinds leave level 2 and use Recommande.let.
 */
#include "members/LettreRappel.h"

#include "common/Contexte.h"
#include "common/Schema.h"
#include "common/TexteFichier.h"
#include "platform/Database.h"
#include "platform/Environnement.h"
#include "platform/Imprimante.h"

#include <QRegularExpression>

#include <algorithm>

namespace vidora {

namespace {

// Columns of the three blocks of a letter, as tab positions.
constexpr int kTabExpediteur = 65;
constexpr int kTabDestinataire = 40;
constexpr int kTabCorps = 10;

void lignesVides(Imprimante& imp, int n) {
    for (int i = 0; i < n; ++i)
        imp.ligneVide();
}

// An address line stored as blanks stands for no line at all.
bool renseignee(const QString& ligne) {
    return !ligne.trimmed().isEmpty();
}

} // namespace

// One over-long line is enough to refuse the whole template; an empty template gives false.
bool LigneTropLongue(const QStringList& lignes) {
    return std::any_of(lignes.cbegin(), lignes.cend(),
                       [](const QString& l) { return l.size() > LongueurMaxLigneModele; });
}

QString ModeleDuType(int typeLettre) {
    return typeLettre % 2 == 1 ? QStringLiteral("Rappel.let") : QStringLiteral("Recommande.let");
}

// Kinds pair up by slot: 1 and 2 give slot 1, 3 and 4 give slot 2, 5 and 6 give slot 3, as (4 + 1)
// / 2 = 2.
int CaseDuType(int typeLettre) {
    return (typeLettre + 1) / 2;
}

// Undoes CaseDuType and keeps the kind's parity: slot 2 at level 1 gives 3, and at level 2 gives
// 4.
int TypeDeLettre(int k, int niveau) {
    return niveau == 1 ? 2 * k - 1 : 2 * k;
}

// The long delay is tested first. With delaiMini 15 and delaiMaxi 30, a slot 40 days late gives 1
// unless its level is already 1. A slot 20 days late gives 2 unless its level is already 2. A slot
// exactly 30 days late falls to the second test.
int NiveauDeLettre(qint64 joursRetard, int delaiMini, int delaiMaxi, int niveau) {
    if (joursRetard > delaiMaxi) return niveau == 1 ? 0 : 1;
    if (joursRetard > delaiMini) return niveau == 2 ? 0 : 2;
    return 0;
}

QString FichierDuDossier(const QString& nom) {
    return TrouverFichier(ctx().CheminAppli, nom);
}

QString RemplacerMarque(const QString& ligne, const QString& titre) {
    // The search is case-sensitive, so "<<livre>>" is printed as written.
    const qsizetype p = ligne.indexOf(MarqueLivre, 0, Qt::CaseSensitive);
    if (p < 0) return ligne;
    return ligne.left(p) + titre + ligne.mid(p + MarqueLivre.size());
}

QString DateEnLettres(const QDate& date) {
    // Written out here rather than by the locale: the letters are French on any machine.
    static const char* const mois[12] = {"janvier",   "février", "mars",     "avril",
                                         "mai",       "juin",    "juillet",  "août",
                                         "septembre", "octobre", "novembre", "décembre"};
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(mois[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> LireEcheance(const QString& texte) {
    // Exactly two, two and four digits are required, so "5/1/2027" is refused; QDate then rejects
    // a day that does not exist, such as 31/02.
    static const QRegularExpression forme(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

IssueLettre EcrireLettre(Recordset& abonne, int typeLettre, SessionImpression& session) {
    const int k = CaseDuType(typeLettre);
    const int niveau = typeLettre % 2 == 1 ? 1 : 2;

    // The template is read whole before the job starts: a missing one prints nothing at all.
    const QString chemin = FichierDuDossier(ModeleDuType(typeLettre));
    // An empty path means no file was found, and gives the same outcome as a file that cannot be
    // read.
    const std::optional<QStringList> modele = chemin.isEmpty() ? std::nullopt : LireLignes(chemin);
    if (!modele) return IssueLettre::ModeleAbsent;
    if (LigneTropLongue(*modele)) return IssueLettre::ModeleTropGrand;

    QString clubNom, clubPrenom, adresse1, adresse2, code, ville;
    {
        auto para = ctx().base().ouvrirTable(schema::Para::table);
        // Only the first row of Para is used; an empty table ends the letter before any job
        // starts.
        if (para->Fin()) return IssueLettre::Echec;
        clubNom = para->Texte(schema::Para::Nom);
        clubPrenom = para->Texte(schema::Para::Prenom);
        adresse1 = para->Texte(schema::Para::Adresse1);
        adresse2 = para->Texte(schema::Para::Adresse2);
        code = para->Texte(schema::Para::Code);
        ville = para->Texte(schema::Para::Ville);
    }
    const QString ligneClub = clubNom + QStringLiteral("    ") + clubPrenom;
    // The film's title comes from the field of slot k, matching the Averti field written at the
    // end.
    const QString titre = abonne.Texte(schema::Abonne::NomCD(k));
    const QString nom = abonne.Texte(schema::Abonne::NomAbon);
    const QString prenom = abonne.Texte(schema::Abonne::PrenomAbon);
    const QString adresse1Abon = abonne.Texte(schema::Abonne::Adresse1Abon);
    const QString adresse2Abon = abonne.Texte(schema::Abonne::Adresse2Abon);
    const QString codeAbon = abonne.Texte(schema::Abonne::CodeAbon);
    const QString villeAbon = abonne.Texte(schema::Abonne::VilleAbon);

    std::unique_ptr<Imprimante> imp = env().imprimante();
    // simplified() collapses the blanks that an empty name or first name leaves in the job title.
    if (!imp || !imp->demarrer(QStringLiteral("Lettre de rappel %1 %2").arg(nom, prenom).simplified()))
        return IssueLettre::Echec;
    imp->setPolice(QStringLiteral("Arial"), 12);

    lignesVides(*imp, 3);
    const int expediteur = ColonneTab(kTabExpediteur);
    imp->imprimerLigne(ligneClub, expediteur);
    imp->imprimerLigne(adresse1, expediteur);
    // A blank second address line is left out, so the block shows no gap; the other lines always
    // print.
    if (renseignee(adresse2)) imp->imprimerLigne(adresse2, expediteur);
    imp->imprimerLigne(code + QStringLiteral("  ") + ville, expediteur);
    lignesVides(*imp, 3);

    const int destinataire = ColonneTab(kTabDestinataire);
    imp->imprimerLigne(nom + QStringLiteral("  ") + prenom, destinataire);
    imp->imprimerLigne(adresse1Abon, destinataire);
    if (renseignee(adresse2Abon)) imp->imprimerLigne(adresse2Abon, destinataire);
    imp->imprimerLigne(codeAbon + QStringLiteral("  ") + villeAbon, destinataire);
    lignesVides(*imp, 5);
    // The date line uses the club's town and the environment's today, set at the recipient's
    // column.
    imp->imprimerLigne(ville + QStringLiteral(" le ") + DateEnLettres(env().aujourdhui()), destinataire);
    lignesVides(*imp, 5);

    const int corps = ColonneTab(kTabCorps);
    for (const QString& ligne : *modele)
        imp->imprimerLigne(RemplacerMarque(ligne, titre), corps);
    imp->imprimerLigne(ligneClub, corps);
    lignesVides(*imp, 2);

    // A job that failed on the way is dropped unfinished; the letter is due again next time.
    if (imp->enErreur() || !imp->terminer()) return IssueLettre::Echec;
    // Only a job that ended without error is noted in the session.
    session.noter(*imp);

    try {
        abonne.Edit();
        abonne.SetValue(schema::Abonne::Averti(k), niveau);
        abonne.Update();
    } catch (const ErreurBase&) {
        // Leaves Edit mode so that the recordset can take another Edit, while the caller learns
        // that the letter went out unrecorded.
        abonne.CancelUpdate();
        return IssueLettre::NiveauPerdu;
    }
    return IssueLettre::Imprimee;
}

} // namespace vidora

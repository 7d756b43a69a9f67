#include "members/FrmSuppAbon.h"

#include "common/Contexte.h"
#include "common/Echec.h"
#include "common/Schema.h"
#include "members/FicheAbonne.h"
#include "members/Pret.h"
#include "platform/Database.h"
#include "platform/Environnement.h"

namespace vidora {

namespace {

// The card is for checking only: the name box writes in capitals, the others take keys as typed,
// and Enter moves nowhere.
constexpr std::array<bool, 8> kMajuscules = {false, true, false, false, false, false, false, false};
constexpr std::array<int, 8> kEntreeVers = {-1, -1, -1, -1, -1, -1, -1, -1};

} // namespace

FrmSuppAbon::FrmSuppAbon()
    : ListeAbonnes(QStringLiteral("FrmSuppAbon"), QString::fromUtf8("Supprimer Abonné"),
                   QStringLiteral("Supprimer"), kMajuscules, kEntreeVers) {}

void FrmSuppAbon::valider() {
    if (cleAbonne() < 0) return;
    const QString echec = QStringLiteral("L'ABONNE N'A PAS PU ETRE SUPPRIME");
    // The films the member still holds go back on the shelf with the deletion, once the operator
    // agrees: a deleted member could never return them.
    QList<int> cases;
    QStringList titres;
    const bool lu = Tenter(echec, [&] {
        auto t = ctx().base().ouvrirTable(schema::Abonne::table);
        if (!t->AllerA(cleAbonne())) return;
        for (int k = 1; k <= 3; ++k)
            if (t->Texte(schema::Abonne::MatriCD(k)) != MarqueVide) {
                cases << k;
                titres << t->Texte(schema::Abonne::NomCD(k));
            }
    });
    if (!lu) return;
    if (!cases.isEmpty() &&
        !env().question(QStringLiteral("CET ABONNE A ENCORE EN PRET : ") + titres.join(QStringLiteral(", ")) +
                            QStringLiteral("\nLES RENDRE ET SUPPRIMER L'ABONNE ?"),
                        QString(), Environnement::ParDefaut::Non))
        return;
    QStringList avertissements;
    const bool supprime = Tenter(echec, [&] {
        Transaction tr(ctx().base());
        for (int k : cases)
            if (const QString a = RendreFilm(cleAbonne(), k); !a.isEmpty()) avertissements << a;
        env().pointDeControle("suppression-abonne");
        auto t = ctx().base().ouvrirTable(schema::Abonne::table);
        if (t->AllerA(cleAbonne())) t->Delete();
        tr.valider();
    });
    if (!supprime) return;
    if (!avertissements.isEmpty()) env().message(avertissements.join(QLatin1Char('\n')));
    montrerListe();
}

} // namespace vidora

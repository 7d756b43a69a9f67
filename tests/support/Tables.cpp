/*
 * Helpers that reach the current database through ctx().base(): they add rows, change a field,
 * read whole tables back as text, and write through a raw SQL statement. ajouterAbonne builds a
 * member row with defaults and hands it to ajouterLigne.
 */
#include "Tables.h"

#include "common/Contexte.h"

using namespace vidora;

namespace vidora_test {

void ajouterLigne(const QString& table, const Ligne& v) {
    auto t = ctx().base().ouvrirTable(table);
    t->AddNew();
    for (auto it = v.begin(); it != v.end(); ++it)
        t->SetValue(it.key(), it.value());
    t->Update();
}

void changerChamp(const QString& table, const QString& champ, const QVariant& valeur) {
    auto t = ctx().base().ouvrirTable(table);
    // Edit acts on the row the newly opened table stands on.
    t->Edit();
    t->SetValue(champ, valeur);
    t->Update();
}

void ecrireParUnAutreOutil(const QString& table, const QString& champ, const QString& texte) {
    QString t = texte;
    // Single quotes are doubled so the text stays inside the SQL literal: O'NEIL becomes O''NEIL.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QByteArray sql =
        QStringLiteral("UPDATE \"%1\" SET \"%2\" = '%3' WHERE __cle = (SELECT MAX(__cle) FROM \"%1\")")
            .arg(table, champ, t)
            .toUtf8();
    ctx().base().executer(sql.constData());
    ctx().base().toucher();
}

QList<Ligne> lignes(const QString& table) {
    QList<Ligne> l;
    for (auto t = ctx().base().ouvrirTable(table); !t->Fin(); t->MoveNext()) {
        l << Ligne();
        for (const DefChamp& c : t->definition().champs)
            l.back()[c.nom] = t->Texte(c.nom);
    }
    return l;
}

void ajouterAbonne(const QString& matricule, const QString& nom, Ligne v) {
    // Fills the fifteen loan fields, DateRest1 through Averti3, with "0" unless v already gives
    // them.
    for (const char* c : {"DateRest", "DateEmp", "MatriCD", "NomCD", "Averti"})
        for (int k = 1; k <= 3; ++k)
            if (!v.contains(c + QString::number(k))) v[c + QString::number(k)] = QStringLiteral("0");
    Ligne base = {{"MatriculeAbon", matricule}, {"NomAbon", nom},          {"PrenomAbon", "JEAN"},
                  {"Adresse1Abon", "1 RUE"},    {"Adresse2Abon", "  "},    {"CodeAbon", "75001"},
                  {"VilleAbon", "PARIS"},       {"DateAbon", "01/02/2026"}};
    // v goes in over the defaults, so the caller's fields replace them.
    base.insert(v);
    ajouterLigne(QStringLiteral("Abonne"), base);
}

} // namespace vidora_test

/*
 * Test helpers for the film windows. They add, read and delete CD rows in the current database
 * through ctx().base(), read and click grid cells, pick combo entries with the mouse, write
 * picture files, and run the reference exchange sort. The clicks end with Banc::traiterEvenements,
 * so that windows unloaded by a handler are destroyed before the caller checks the result.
 */
#include "Films.h"

#include "Banc.h"

#include "catalogue/FrmListe.h"
#include "common/Contexte.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/Windows1252.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTest>

namespace vidora_test {

using namespace vidora;

qint64 ajouterFilm(const QString& ref, const QVariant& nom, const QMap<QString, QVariant>& autres) {
    QMap<QString, QVariant> v = {{"Traver", "A"},         {"Rang", "1"},   {"Numero", "1"},
                                 {"Categorie", "ACTION"}, {"Etat", "BON"}, {"Specialiter", "POUR TOUS"},
                                 {"Date", "01/02/2003"},  {"Sortie", "2"}, {"Image", false},
                                 {"MatriculeCD", ref},    {"Nom", nom}};
    // The caller's fields go in after the defaults, so they replace any default of the same name.
    v.insert(autres);
    auto t = ctx().base().ouvrirTable("CD");
    t->AddNew();
    for (auto it = v.begin(); it != v.end(); ++it)
        t->SetValue(it.key(), it.value());
    t->Update();
    // The key returned is the one of the last row once the update is done.
    t->MoveLast();
    return t->Cle();
}

void supprimerFilm(qint64 cle) {
    auto t = ctx().base().ouvrirTable("CD");
    if (t->AllerA(cle)) t->Delete();
}

QString champFilm(qint64 cle, const char* champ) {
    auto t = ctx().base().ouvrirTable("CD");
    return t->AllerA(cle) ? t->Texte(QString::fromLatin1(champ)) : QString("<absent>");
}

QStringList colonneGrille(const MSFlexGrid* g, int c) {
    QStringList l;
    for (int r = 1; r < g->Rows(); ++r)
        l << g->textAt(r, c);
    return l;
}

bool cliquerFilm(MSFlexGrid* g, const QString& ref) {
    // Data rows start at grid row 1 while list indexes start at 0, hence the +1. A missing ref
    // gives -1 + 1 = 0, so nothing is clicked and false is returned.
    const int r = int(colonneGrille(g, 1).indexOf(ref)) + 1;
    if (r > 0) g->cliquer(r, 2);
    Banc::traiterEvenements();
    return r > 0;
}

bool choisirDansListe(QComboBox* c, const QString& texte) {
    const int i = c->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A disabled or hidden list is refused, since the operator could not use it.
    if (i < 0 || !c->isEnabled() || !c->isVisibleTo(c->window())) return false;
    c->showPopup();
    QAbstractItemView* vue = c->view();
    const QModelIndex index = c->model()->index(i, c->modelColumn());
    // Scrolling first puts the entry inside the viewport, so the click at its centre lands on it.
    vue->scrollTo(index);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(index).center());
    Banc::traiterEvenements();
    // Success means the click actually made entry i the current one.
    return c->currentIndex() == i;
}

QString unePhoto(const QString& dossier, const char* nom, Qt::GlobalColor couleur) {
    QImage i(16, 16, QImage::Format_RGB32);
    i.fill(couleur);
    const QString chemin = QDir(dossier).filePath(QString::fromLatin1(nom));
    return i.save(chemin, "BMP") ? chemin : QString();
}

void filmAvecImage(const QString& base, const QString& titre) {
    // Opens the other database by its path, apart from the current one in ctx().
    auto db = vidora::Database::ouvrir(base);
    auto cd = db->ouvrirTable("CD");
    cd->AddNew();
    cd->SetValue("Nom", titre);
    cd->SetValue("Image", true);
    cd->Update();
}

void TrierParEchange(QVector<LigneFilm>& l) {
    const auto plusGrand = [](const LigneFilm& a, const LigneFilm& b) {
        // A null title is never greater, so no pair with a null is exchanged. For example, [B,
        // null, A] becomes [A, null, B]: B and A swap at i=0, k=2, and null and B stay put at i=1.
        return !a.nomNul && !b.nomNul && CleParCode(a.nom) > CleParCode(b.nom);
    };
    const qsizetype n = l.size();
    for (qsizetype i = 0; i + 1 < n; ++i)
        for (qsizetype k = i + 1; k < n; ++k)
            if (plusGrand(l[i], l[k])) std::swap(l[i], l[k]);
}

} // namespace vidora_test

/*
 * Handles lending and returning films for one member. The window opens on the member grid; a click
 * shows that member's card, with kCasiers loan slots read from the member's row. A slot's Retrait
 * button lists the films with copies on the shelf, and a click on one lends it into that slot
 * through PreterFilm. Depos returns the slot's film through RendreFilm. cleAbonne_,
 * matriculeChoisi and casierEnCours carry the choice from handler to handler, and after every lend
 * or return the card is read again from the database.
 */
#include "members/FrmEntreeSortie.h"

#include "common/Contexte.h"
#include "common/Echec.h"
#include "common/Grilles.h"
#include "common/Refus.h"
#include "common/Schema.h"
#include "common/Zoom.h"
#include "members/GrilleAbonnes.h"
#include "members/Pret.h"
#include "platform/Environnement.h"
#include "platform/Grid.h"
#include "shell/Ouverture.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vidora {

namespace {

// Built once and shared by every fill of the films grid: reference, title, category and shelf
// place.
const QVector<ColonneGrille>& colonnesFilms() {
    static const QVector<ColonneGrille> c = {
        Colonne(QStringLiteral("REF."), 1400, schema::CD::MatriculeCD),
        Colonne(QStringLiteral("TITRE DU FILM"), 5800, schema::CD::Nom),
        Colonne(QStringLiteral("CATEGORIE"), 1500, schema::CD::Categorie),
        ColonnePlace(QStringLiteral("CLASSEMENT"), 1400),
    };
    return c;
}

// The films grid stays shown while it is filled and does not set its font again.
OptionsGrille optionsGrilleFilms() {
    // colonneCle stays true, so column 0 keeps the key that CleLigneCourante reads.
    OptionsGrille o;
    o.masquerPendantRemplissage = false;
    o.policeTaillePolice = false;
    return o;
}

// The object name of a control of the loan slot at index i: its name and the slot number.
QByteArray nomCasier(const char* nom, int i) {
    // E.g. ("boutonPreter", 0) gives "boutonPreter1", matching the 1-based slot numbers shown on
    // the labels.
    return QByteArray(nom) + QByteArray::number(i + 1);
}

// A sunken panel frame sets value boxes apart from their captions.
QLabel* valeur(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

// A slot's film identifier or title shown whole in its box, whatever its length: on as many lines
// as the box holds, in a smaller type only when the window's own cannot hold it there.
void montrerEntier(QLabel* l, const QString& texte) {
    QFont police = l->font();
    // Each call starts again from TaillePolice, so a size shrunk for a long text does not stick to
    // a shorter one.
    police.setPointSizeF(ctx().TaillePolice);
    // The text fits when its word-wrapped bounding box lies inside the contents area, less the
    // indent or the half-"x" margin.
    const auto tient = [&] {
        const QFontMetrics m(police);
        // A framed label leaves half an "x" before its text.
        const int retrait =
            l->indent() >= 0 ? l->indent() : (l->frameWidth() > 0 ? m.horizontalAdvance(u'x') / 2 : 0);
        const QRect place = l->contentsRect().adjusted(retrait, 0, 0, 0);
        return place.contains(m.boundingRect(place, int(l->alignment()) | Qt::TextWordWrap, texte));
    };
    // Shrinks by half a point at a time, no lower than 4 points; e.g. a 12-point text that fits
    // only at 10 points takes four steps. At 4 points the text is set even if it still overflows.
    while (police.pointSizeF() > 4 && !tient())
        police.setPointSizeF(police.pointSizeF() - 0.5);
    l->setFont(police);
    l->setText(texte);
}

} // namespace

FrmEntreeSortie::FrmEntreeSortie()
    : Form(QStringLiteral("FrmEntreeSortie"), QStringLiteral("Entree/Sortie")) {
    libelleMatricule = controle(new QLabel(QStringLiteral("Maticule Abonne"), this), "libelleMatricule", 300,
                                200, 2200, 400);
    valeurMatricule = controle(valeur(this), "valeurMatricule", 2600, 200, 2500, 400);

    zoneAbonne = controle(new QGroupBox(QStringLiteral("Information Abonne"), this), "zoneAbonne", 300, 800,
                          5000, 2400);
    controle(new QLabel(QStringLiteral(" NOM"), zoneAbonne), 200, 500, 1200, 400);
    controle(new QLabel(QStringLiteral(" PRENOM"), zoneAbonne), 200, 1100, 1200, 400);
    controle(new QLabel(QStringLiteral(" DATE"), zoneAbonne), 200, 1700, 1200, 400);
    valeurNom = controle(valeur(zoneAbonne), "valeurNom", 1500, 500, 3300, 400);
    valeurPrenom = controle(valeur(zoneAbonne), "valeurPrenom", 1500, 1100, 3300, 400);
    valeurDate = controle(valeur(zoneAbonne), "valeurDate", 1500, 1700, 3300, 400);

    zoneFilms =
        controle(new QGroupBox(QStringLiteral("Information Film"), this), "zoneFilms", 5500, 800, 6200, 2400);
    controle(new QLabel(QStringLiteral("MATRICULE"), zoneFilms), 900, 350, 1800, 400);
    controle(new QLabel(QStringLiteral("Date SORTIE"), zoneFilms), 2800, 350, 1600, 400);
    controle(new QLabel(QString::fromUtf8("Retour Prévus"), zoneFilms), 4450, 350, 1700, 400);
    // Slot rows sit 500 apart from 850: slot 1 at 850, slot 2 at 1350, slot 3 at 1850.
    for (int i = 0; i < kCasiers; ++i) {
        const double haut = 850 + i * 500;
        controle(new QLabel(QStringLiteral("CD%1").arg(i + 1), zoneFilms), 150, haut, 700, 400);
        valeurMatriculeFilm[i] = controle(valeur(zoneFilms), nomCasier("valeurMatriculeFilm", i).constData(),
                                          900, haut, 1800, 400);
        valeurDateSortie[i] =
            controle(valeur(zoneFilms), nomCasier("valeurDateSortie", i).constData(), 2800, haut, 1600, 400);
        valeurRetourPrevu[i] =
            controle(valeur(zoneFilms), nomCasier("valeurRetourPrevu", i).constData(), 4450, haut, 1650, 400);
    }

    zonePrets = controle(new QGroupBox(QStringLiteral("Retrait / Sortie"), this), "zonePrets", 300, 3400,
                         11400, 3400);
    // Each slot's title box and both of its buttons share the slot's background colour.
    static const char* const couleurs[kCasiers] = {"lightblue", "lightyellow", "red"};
    for (int i = 0; i < kCasiers; ++i) {
        // Loan rows sit 950 apart from 550: 550, 1500 and 2450.
        const double haut = 550 + i * 950;
        const QString fond = QString::fromLatin1(couleurs[i]);
        controle(new QLabel(QStringLiteral("MATRICULE %1").arg(i + 1), zonePrets), 200, haut, 1700, 450);
        valeurMatriculePret[i] = controle(valeur(zonePrets), nomCasier("valeurMatriculePret", i).constData(),
                                          1950, haut, 1850, 450);
        controle(new QLabel(QStringLiteral("Nom Film"), zonePrets), 3900, haut, 1200, 450);
        valeurTitrePret[i] =
            controle(valeur(zonePrets), nomCasier("valeurTitrePret", i).constData(), 5150, haut, 3750, 450);
        valeurTitrePret[i]->setStyleSheet(QStringLiteral("background-color:%1; color:green;").arg(fond));
        valeurTitrePret[i]->setWordWrap(true);
        boutonPreter[i] = controle(new QPushButton(QStringLiteral("Retrait"), zonePrets),
                                   nomCasier("boutonPreter", i).constData(), 9000, haut, 1100, 450);
        boutonRendre[i] = controle(new QPushButton(QStringLiteral("Depos"), zonePrets),
                                   nomCasier("boutonRendre", i).constData(), 10150, haut, 1100, 450);
        for (QPushButton* b : {boutonPreter[i], boutonRendre[i]})
            b->setStyleSheet(QStringLiteral("background-color:%1;").arg(fond));
        // The 1-based slot number is captured by value, so each button acts on its own slot.
        const int k = i + 1;
        connect(boutonPreter[i], &QPushButton::clicked, this, [this, k] { preter(k); });
        connect(boutonRendre[i], &QPushButton::clicked, this, [this, k] { rendre(k); });
    }

    // The grids end where the window's visible area ends on the smallest screen, so that the last
    // rows of a long list scroll into view.
    grilleAbonnes = controle(new MSFlexGrid(this), "grilleAbonnes", 300, 800, 11400, 6600);
    // Both grids share the card zones' area; montrerListe, montrerFiche and listerFilms show only
    // one of these at a time.
    grilleFilms = controle(new MSFlexGrid(this), "grilleFilms", 300, 800, 11400, 6600);
    connect(grilleAbonnes, &MSFlexGrid::Click, this, &FrmEntreeSortie::abonneChoisi);
    connect(grilleFilms, &MSFlexGrid::Click, this, &FrmEntreeSortie::filmChoisi);

    connect(ajouterEntree(QStringLiteral("Menu"), QStringLiteral("Retour")), &QAction::triggered, this,
            &FrmEntreeSortie::quitter);
    connect(ajouterEntree(QStringLiteral("Retour"), QStringLiteral("Retour")), &QAction::triggered, this,
            &FrmEntreeSortie::revenir);
}

void FrmEntreeSortie::charger() {
    MiseEnPlaceStandard(*this);
    montrerListe();
}

void FrmEntreeSortie::montrerListe() {
    // Only the member grid stays visible: the card zones and the films grid are hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{zoneAbonne, zoneFilms, zonePrets, libelleMatricule,
                                                      valeurMatricule, grilleFilms})
        w->hide();
    grilleAbonnes->show();
    menu(QStringLiteral("Menu"))->setEnabled(true);
    menu(QStringLiteral("Retour"))->setEnabled(false);
    // With no member chosen, preter and rendre return at once.
    cleAbonne_ = -1;
    matriculeChoisi.clear();
    show();
    // The window is shown before the list is read, so a failure message appears over it.
    listerAbonnes();
}

void FrmEntreeSortie::listerAbonnes() {
    // MessageEchec yields a message only on failure; the grid is shown again and the operator gets
    // the message.
    const auto echec = MessageEchec(QStringLiteral("LA LISTE DES ABONNES NE PEUT ETRE LUE"),
                                    [&] { PreparerGrilleAbonnes(*grilleAbonnes, kGrillePretAbonnes); });
    if (echec) {
        grilleAbonnes->show();
        env().message(*echec);
    }
}

void FrmEntreeSortie::abonneChoisi() {
    // The heading row and the empty row after the last member name nobody: no card.
    const qint64 cle = CleLigneCourante(*grilleAbonnes);
    if (cle < 0) return;
    cleAbonne_ = cle;
    // Column 1, the first visible one, is taken as the member's number until remplirFiche reads
    // the stored value.
    matriculeChoisi = grilleAbonnes->textAt(grilleAbonnes->Row(), 1);
    if (!remplirFiche()) {
        // The member was deleted since the list was filled: the list is read again.
        montrerListe();
        return;
    }
    montrerFiche();
}

// False when the table cannot be opened or the member's key no longer leads to a row.
bool FrmEntreeSortie::remplirFiche() {
    std::unique_ptr<Recordset> t;
    bool trouve = false;
    const bool lu = Tenter(QStringLiteral("LA FICHE DE L'ABONNE NE PEUT ETRE LUE"), [&] {
        t = ctx().base().ouvrirTable(schema::Abonne::table);
        // A negative key short-circuits, so AllerA is never called without a chosen member.
        trouve = cleAbonne_ >= 0 && t->AllerA(cleAbonne_);
    });
    if (!lu || !trouve) return false;
    // A value that cannot be read leaves its label as it was; the card goes on.
    const auto lire = [&t](const QString& nom) -> std::optional<QString> {
        try {
            return t->Texte(nom);
        } catch (const ErreurBase&) {
            return std::nullopt;
        }
    };
    const auto remplir = [&](QLabel* l, const QString& nom) {
        if (const auto v = lire(nom)) l->setText(*v);
    };
    remplir(valeurNom, schema::Abonne::NomAbon);
    remplir(valeurPrenom, schema::Abonne::PrenomAbon);
    remplir(valeurDate, schema::Abonne::DateAbon);
    remplir(valeurMatricule, schema::Abonne::MatriculeAbon);
    // The stored number replaces the one taken from the grid's cell.
    if (const auto v = lire(schema::Abonne::MatriculeAbon)) matriculeChoisi = *v;
    for (int k = 1; k <= kCasiers; ++k) {
        const size_t i = size_t(k - 1);
        const auto matricule = lire(schema::Abonne::MatriCD(k));
        if (!matricule) continue;
        // MarqueVide in the slot's film field marks a free slot: only Retrait is enabled and the
        // slot's boxes are emptied.
        const bool libre = *matricule == MarqueVide;
        boutonPreter[i]->setEnabled(libre);
        boutonRendre[i]->setEnabled(!libre);
        if (libre) {
            for (QLabel* l : {valeurMatriculePret[i], valeurTitrePret[i], valeurMatriculeFilm[i],
                              valeurDateSortie[i], valeurRetourPrevu[i]})
                l->clear();
            continue;
        }
        // The same film number is shown both in the loan zone and in the film information zone.
        montrerEntier(valeurMatriculePret[i], *matricule);
        montrerEntier(valeurMatriculeFilm[i], *matricule);
        if (const auto titre = lire(schema::Abonne::NomCD(k))) montrerEntier(valeurTitrePret[i], *titre);
        remplir(valeurDateSortie[i], schema::Abonne::DateEmp(k));
        remplir(valeurRetourPrevu[i], schema::Abonne::DateRest(k));
    }
    return true;
}

void FrmEntreeSortie::montrerFiche() {
    grilleAbonnes->hide();
    grilleFilms->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{zoneAbonne, zoneFilms, zonePrets, libelleMatricule, valeurMatricule})
        w->show();
    menu(QStringLiteral("Menu"))->setEnabled(false);
    menu(QStringLiteral("Retour"))->setEnabled(true);
}

void FrmEntreeSortie::preter(int k) {
    if (cleAbonne_ < 0) return;
    // The slot is kept as text and turned back into its number with toInt when the lend or return
    // is recorded.
    casierEnCours = QString::number(k);
    listerFilms();
}

void FrmEntreeSortie::listerFilms() {
    for (QWidget* w : std::initializer_list<QWidget*>{zoneAbonne, zoneFilms, zonePrets})
        w->hide();
    grilleFilms->show();
    const bool lue = Tenter(QStringLiteral("LA LISTE DES FILMS NE PEUT ETRE LUE"), [&] {
        PreparerGrille(
            *grilleFilms, colonnesFilms(), schema::CD::table,
            [](const Recordset& r) {
                const auto n = ExemplairesEnRayon(r.Texte(schema::CD::Sortie));
                return n && *n > 0;
            },
            optionsGrilleFilms());
    });
    // When the list cannot be read, the member's card comes back instead.
    if (!lue) montrerFiche();
}

void FrmEntreeSortie::filmChoisi() {
    // The heading row and the empty row after the last film lend nothing: the choice stays open.
    const qint64 cle = CleLigneCourante(*grilleFilms);
    if (cle < 0) return;
    // The grid is hidden before the lend; the card returns once enregistrerPret reads it again.
    grilleFilms->hide();
    enregistrerPret(cle);
}

void FrmEntreeSortie::enregistrerPret(qint64 cleFilm) {
    // casierEnCours.toInt() gives back the 1-based slot that preter stored.
    Tenter(QStringLiteral("LE PRET N'A PAS PU ETRE ENREGISTRE"),
           [&] { PreterFilm(cleAbonne_, casierEnCours.toInt(), cleFilm); });
    // The card shows what is stored, whether the lend went through or not.
    if (!remplirFiche()) return montrerListe();
    montrerFiche();
}

void FrmEntreeSortie::rendre(int k) {
    if (cleAbonne_ < 0) return;
    casierEnCours = QString::number(k);
    enregistrerRetour();
}

void FrmEntreeSortie::enregistrerRetour() {
    Tenter(QStringLiteral("LE RETOUR N'A PAS PU ETRE ENREGISTRE"), [&] {
        // A non-empty text from RendreFilm is shown to the operator.
        if (const QString a = RendreFilm(cleAbonne_, casierEnCours.toInt()); !a.isEmpty()) env().message(a);
    });
    // As after a lend, a vanished member brings back the list; otherwise the card shows the stored
    // state.
    if (!remplirFiche()) return montrerListe();
    montrerFiche();
}

void FrmEntreeSortie::revenir() {
    montrerListe();
}

void FrmEntreeSortie::quitter() {
    // The "Menu" entry leaves the window through RendreLaMain.
    RendreLaMain(this);
}

} // namespace vidora

/*
 * Provides the test bench. EnvironnementTest stands in for dialogs, file pickers and printers: it
 * records every question and message, and answers from queues filled by the test. Banc assembles
 * the program, installs that environment over a temporary folder, resets the shared context, and
 * tears all of it down in its destructor. The free helpers drive widgets with simulated clicks and
 * key presses, then run pending events so the program's reactions are done before the test checks
 * the result.
 */
#include "Banc.h"

#include "app/Assemblage.h"
#include "common/Contexte.h"
#include "common/Schema.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "shell/FrmDepart.h"
#include "shell/MDIForm1.h"
#include "shell/Ouverture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace vidora_test {

using namespace vidora;

// Records every question, with whether No is the default, then consumes the next queued answer.
// When the queue is empty, the answer is false.
bool EnvironnementTest::question(const QString& texte, const QString& titre, ParDefaut defaut) {
    questions.push_back({texte, titre, defaut == ParDefaut::Non});
    if (reponses.empty()) return false;
    const bool r = reponses.front();
    reponses.pop_front();
    return r;
}

// Pops the next queued path; when the queue is empty it returns an empty string.
QString EnvironnementTest::choisirFichier(const QString&, const QString&, const QString&) {
    if (fichiersChoisis.empty()) return QString();
    const QString f = fichiersChoisis.front();
    fichiersChoisis.pop_front();
    return f;
}

QString EnvironnementTest::choisirDossier(const QString&, const QString&) {
    if (dossiersChoisis.empty()) return QString();
    const QString f = dossiersChoisis.front();
    dossiersChoisis.pop_front();
    return f;
}

// When imprimerEnPdf is set, it prints real PDFs into dossierImpressions; otherwise it records the
// output into journal.
std::unique_ptr<Imprimante> EnvironnementTest::imprimante() {
    if (imprimerEnPdf)
        return std::make_unique<ImprimanteQt>(dossierImpressions, ImprimanteQt::Destination::Pdf);
    return std::make_unique<ImprimanteEnregistreuse>(journal);
}

// Throws only when panneA names this step. panneApres is compared before it is decremented: with
// 1, the first matching pass gives 1<=0, which is false and leaves 0; the second pass gives 0<=0
// and throws.
void EnvironnementTest::pointDeControle(const char* etape) {
    if (!panneA.isEmpty() && panneA == QLatin1String(etape) && panneApres-- <= 0)
        throw PanneInjectee(std::string("panne injectée : ") + etape);
}

// env_ is taken before ownership moves to installerEnvironnement. ctx() is shared across tests, so
// every field a previous Banc may have changed is reset here.
Banc::Banc() {
    AssemblerProgramme();
    auto e = std::make_unique<EnvironnementTest>();
    env_ = e.get();
    env_->dossier = dir_.path();
    env_->dossierImpressions = dir_.filePath(QStringLiteral("Impressions"));
    installerEnvironnement(std::move(e));
    QDir(dir_.path()).mkpath(QStringLiteral("Images"));
    Contexte& c = ctx();
    c.fermerTables();
    c.BaseEnCours.reset();
    c.CheminAppli = dir_.path();
    c.NomBase.clear();
    c.CheminBase.clear();
    c.EssaisConnexion = 0;
    c.Connecte = false;
    c.Compteur = 0;
    c.ChampsAbsentsSignales.clear();
}

// Deleting the main frame first and then running events lets deferred deletes finish before the
// tables close and the environment goes away.
Banc::~Banc() {
    delete MDIForm1::instance();
    traiterEvenements();
    ctx().fermerTables();
    ctx().BaseEnCours.reset();
    installerEnvironnement(nullptr);
}

// Drains the recorded messages, so each call returns only those that arrived since the last call.
QString Banc::messages() {
    QStringList l;
    for (const Message& m : env_->messages)
        l << m.texte;
    env_->messages.clear();
    return l.join(QLatin1Char('|'));
}

QString Banc::chemin(const QString& nom) const {
    return QDir(dir_.path()).filePath(nom);
}

// The base is closed after its schema is built, so the program opens it as a plain file.
QString Banc::creerBase(const QString& nomFichier) {
    const QString p = chemin(nomFichier);
    auto db = Database::creer(p);
    CreerSchema(*db);
    db->fermer();
    return p;
}

FrmDepart* Banc::demarrer() {
    FrmDepart* d = ChargerFrmDepart();
    traiterEvenements();
    return d;
}

// MatchFixedString makes the item lookup case-insensitive. It returns nullptr when the start
// window or the named base is missing.
FrmDepart* Banc::connecter(const QString& nomFichier, const QString& motDePasse) {
    auto* d = qobject_cast<FrmDepart*>(FenetrePrincipale());
    if (!d) d = demarrer();
    if (!d) return nullptr;
    const auto items = d->listeBases->findItems(nomFichier, Qt::MatchFixedString);
    if (items.isEmpty()) return nullptr;
    const QRect r = d->listeBases->visualItemRect(items.first());
    QTest::mouseClick(d->listeBases->viewport(), Qt::LeftButton, {}, r.center());
    taper(d->caseMotDePasse, motDePasse, true);
    return d;
}

MDIForm1* Banc::cadre() const {
    return MDIForm1::instance();
}

QList<Form*> Banc::fenetres() const {
    if (!MDIForm1::instance()) return {};
    return MDIForm1::instance()->fenetres();
}

// Runs three rounds, because handling one deletion or event can post more.
void Banc::traiterEvenements() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Recurses through every menu that holds the action, skipping a menu's own action so the check
// does not loop.
static bool actionDisponible(QAction* a) {
    if (!a || !a->isEnabled() || !a->isVisible()) return false;
    // Every menu above the entry must be available too.
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o))
            if (m->menuAction() != a && !actionDisponible(m->menuAction())) return false;
    return true;
}

bool entreeDisponible(Form* f, const QString& nom) {
    if (!f || f->estDecharge() || !f->isEnabled()) return false;
    return actionDisponible(f->menu(nom));
}

void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(octets), octets.size());
}

// After scrolling to row Rows()-2, it checks that the cell lies wholly inside both the grid's
// viewport and the form.
bool derniereLigneVisible(Form* f, MSFlexGrid* g, int colonne) {
    const QModelIndex index = g->model()->index(g->Rows() - 2, colonne);
    g->scrollTo(index);
    const QRect derniere = g->visualRect(index);
    return g->viewport()->rect().contains(derniere) &&
           f->rect().contains(QRect(g->viewport()->mapTo(f, derniere.topLeft()), derniere.size()));
}

// An unreadable file yields "<absent>", so a comparison failure still shows something readable.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool choisirMenu(Form* f, const QString& nom) {
    if (!entreeDisponible(f, nom)) return false;
    f->menu(nom)->trigger();
    Banc::traiterEvenements();
    return true;
}

// A printable ASCII character gets its upper-case key code: 'a' sends Key_A with text "a". Any
// other character, such as 'é', sends Key_unknown carrying only its text.
void taper(QWidget* box, const QString& texte, bool entree) {
    box->setFocus();
    for (QChar ch : texte) {
        // Each character arrives as its own key press, with its text, as from a keyboard.
        const QChar haut = ch.toUpper();
        int cle = Qt::Key_unknown;
        if (haut.unicode() < 128 && haut.isPrint()) cle = haut.unicode();
        QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &relache);
    }
    if (entree) QTest::keyClick(box, Qt::Key_Return);
    Banc::traiterEvenements();
}

// Uses an exact, case-sensitive match. It returns false without clicking when the list is hidden
// within its window or disabled.
bool cliquerElement(QListWidget* l, const QString& texte) {
    const auto items = l->findItems(texte, Qt::MatchExactly);
    if (items.isEmpty() || !l->isVisibleTo(l->window()) || !l->isEnabled()) return false;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.first()).center());
    Banc::traiterEvenements();
    return true;
}

// End, then Shift+Home, selects the whole text, and Backspace removes it.
void effacer(QLineEdit* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

void retaper(QLineEdit* box, const QString& texte, bool entree) {
    effacer(box);
    taper(box, texte, entree);
}

// A disabled or hidden widget is ignored; a widget that is not a button is not clicked, but events
// are still processed.
void cliquer(QWidget* bouton) {
    if (!bouton->isEnabled() || !bouton->isVisibleTo(bouton->window())) return;
    if (auto* b = qobject_cast<QAbstractButton*>(bouton)) b->click();
    Banc::traiterEvenements();
}

} // namespace vidora_test

namespace vidora_test {

// Reports visible controls that stick out of their parent or whose text is wider than their
// contents. Only frameless labels and push buttons contribute text.
QStringList controlesMalVus(Form* f) {
    Banc::traiterEvenements();
    // VIDORA_CAPTURES=folder keeps a picture of each window state looked at, so that two builds'
    // screens can be compared pixel for pixel.
    if (const QString dossier = qEnvironmentVariable("VIDORA_CAPTURES"); !dossier.isEmpty()) {
        // The counter is shared by every call in the process, so captures are numbered in order,
        // for example "007-FrmDepart.png".
        static int numero = 0;
        f->grab().save(QDir(dossier).filePath(QStringLiteral("%1-%2.png")
                                                  .arg(++numero, 3, 10, QLatin1Char('0'))
                                                  .arg(QLatin1String(f->metaObject()->className()))));
    }
    QStringList r;
    for (QWidget* c : f->controles()) {
        if (!c->isVisibleTo(f)) continue;
        QString texte;
        if (auto* l = qobject_cast<QLabel*>(c); l && l->frameShape() == QFrame::NoFrame) texte = l->text();
        if (auto* b = qobject_cast<QPushButton*>(c)) texte = b->text();
        // A control without an object name is reported by its text.
        const QString nom = c->objectName().isEmpty() ? texte : c->objectName();
        if (!c->parentWidget()->rect().contains(c->geometry())) r << QStringLiteral("hors de vue : ") + nom;
        if (c->fontMetrics().horizontalAdvance(texte) > c->contentsRect().width())
            r << QStringLiteral("coupe : ") + nom;
    }
    return r;
}

} // namespace vidora_test

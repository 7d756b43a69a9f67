/*
 * Implements PageWeb, a QTextBrowser that shows HTML fetched through a replaceable loader.
 * naviguer gives each request a new number and hands the address to the current Chargeur. The
 * answer comes back into recevoir, which drops it unless its number is still the latest, then
 * decodes the bytes by their HTML charset and shows them. afficherFichier reads a local file the
 * same way and takes a new number too, so a late network answer cannot replace it. Clicked links
 * go through lienChoisi, which scrolls for in-page anchors and otherwise navigates only to http or
 * https.
 */
#include "platform/PageWeb.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace vidora {

namespace {
// A transfer that stalls this long fails, and the view then shows TexteInaccessible.
constexpr int kDelaiMs = 20000;

void chargerParLeReseau(const QUrl& adresse, QObject* receveur, PageWeb::Reponse reponse) {
    // One manager for the whole process, built on first use and parented to the application so
    // that it goes with it.
    static QNetworkAccessManager* reseau = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest requete(adresse);
    // Redirections are followed, except one from https down to http.
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    requete.setTransferTimeout(kDelaiMs);
    requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("VIDORA/1.0 (Qt)"));
    QNetworkReply* r = reseau->get(requete);
    // Notices whether the receiver is deleted before the reply finishes.
    QPointer<QObject> garde(receveur);
    QObject::connect(r, &QNetworkReply::finished, r, [r, garde, reponse] {
        // The reply is freed even when nobody is left to hear it.
        r->deleteLater();
        if (!garde) return;
        const bool ok = r->error() == QNetworkReply::NoError;
        // r->url() is the address after redirections; a failure passes empty bytes.
        reponse(ok, ok ? r->readAll() : QByteArray(), r->url());
    });
}

// The loader in use, kept across calls; it starts as the network fetch.
PageWeb::Chargeur& chargeur() {
    static PageWeb::Chargeur c = chargerParLeReseau;
    return c;
}
} // namespace

PageWeb::PageWeb(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageWeb::lienChoisi);
}

void PageWeb::installerChargeur(Chargeur c) {
    chargeur() = c ? std::move(c) : Chargeur(chargerParLeReseau);
}

QString PageWeb::TexteInaccessible(const QUrl& adresse) {
    return QStringLiteral("La page %1 ne peut pas être affichée : pas de connexion au réseau, ou le site ne "
                          "répond pas.")
        .arg(adresse.toDisplayString());
}

void PageWeb::naviguer(const QUrl& adresse) {
    adresse_ = adresse;
    // A page left before its answer arrives keeps a smaller number, so recevoir ignores that
    // answer.
    const quint64 demande = ++demande_;
    setPlainText(QStringLiteral("Chargement de %1 ...").arg(adresse.toDisplayString()));
    // A bad address fails at once through the same path, so pageChargee(false) is emitted before
    // naviguer returns.
    if (!adresse.isValid() || adresse.isEmpty()) {
        recevoir(demande, false, {}, adresse);
        return;
    }
    QPointer<PageWeb> moi(this);
    chargeur()(adresse, this, [moi, demande](bool ok, const QByteArray& contenu, const QUrl& finale) {
        if (moi) moi->recevoir(demande, ok, contenu, finale);
    });
}

void PageWeb::recevoir(quint64 demande, bool ok, const QByteArray& contenu, const QUrl& finale) {
    if (demande != demande_) return; // an answer to an address left meanwhile
    if (!ok) {
        setPlainText(TexteInaccessible(adresse_));
        emit pageChargee(false);
        return;
    }
    // Relative links then resolve against the page actually shown, not the address first asked
    // for.
    if (finale.isValid() && !finale.isEmpty()) adresse_ = finale;
    // The charset comes from the page's own declaration; UTF-8 is used when none gives a valid
    // decoder.
    QStringDecoder decodeur = QStringDecoder::decoderForHtml(contenu);
    const QString html = decodeur.isValid() ? QString(decodeur.decode(contenu)) : QString::fromUtf8(contenu);
    setHtml(html);
    emit pageChargee(true);
}

void PageWeb::afficherFichier(const QString& chemin) {
    // No pageChargee is emitted for a local file.
    ++demande_; // an answer to an earlier address is dropped
    adresse_ = QUrl::fromLocalFile(chemin);
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        setPlainText(QStringLiteral("Le fichier %1 est introuvable.").arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    const QByteArray contenu = f.readAll();
    QStringDecoder decodeur = QStringDecoder::decoderForHtml(contenu);
    setHtml(decodeur.isValid() ? QString(decodeur.decode(contenu)) : QString::fromUtf8(contenu));
}

PageWeb* PageWeb::ouvrirAide(const QString& chemin, QWidget* parent) {
    // Survives between calls; it turns null once the window and its page are deleted, and the next
    // call then builds them again.
    static QPointer<PageWeb> aide;
    if (!aide) {
        // A window of its own that leaves, as every window does, by a "Retour" of its own or by
        // Escape: without a window manager there is no title bar to close it.
        auto* fenetre = new QDialog(parent);
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->setObjectName(QStringLiteral("FenetreAide"));
        fenetre->setWindowTitle(QStringLiteral("VIDORA - Lisez-Moi"));
        aide = new PageWeb(fenetre);
        aide->setObjectName(QStringLiteral("PageAide"));
        auto* retour = new QPushButton(QStringLiteral("Retour"), fenetre);
        retour->setObjectName(QStringLiteral("boutonRetour"));
        // Enter in the page follows a link; it never closes the window.
        retour->setAutoDefault(false);
        QObject::connect(retour, &QPushButton::clicked, fenetre, &QDialog::reject);
        auto* disposition = new QVBoxLayout(fenetre);
        disposition->addWidget(aide);
        disposition->addWidget(retour, 0, Qt::AlignRight);
        fenetre->resize(720, 520);
    }
    // The file is read again at each call.
    aide->afficherFichier(chemin);
    QWidget* fenetre = aide->window();
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    // Gives the keyboard to the page so that Enter follows the chosen link.
    aide->setFocus();
    return aide;
}

QVariant PageWeb::loadResource(int, const QUrl&) {
    // A null value means no picture or style sheet is loaded, from the network or from disk.
    return QVariant();
}

void PageWeb::lienChoisi(const QUrl& lien) {
    // A bare "#name" link only scrolls within the page; nothing is fetched.
    if (lien.isRelative() && lien.path().isEmpty() && lien.hasFragment()) {
        scrollToAnchor(lien.fragment());
        return;
    }
    // Only web pages: a link may not make the view show a file of this machine.
    const QUrl cible = adresse_.resolved(lien);
    if (cible.scheme() != QLatin1String("http") && cible.scheme() != QLatin1String("https")) return;
    naviguer(cible);
}

} // namespace vidora

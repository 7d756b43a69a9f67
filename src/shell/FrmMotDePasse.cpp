/*
 * Lets the operator change the password in three steps, each ended by Enter: the old password is
 * checked, the new one is scrambled and checked against the field width, then its repeat must
 * scramble to the same value before it is written to the password record. Each box appears only
 * once the step before it succeeds. nouveau_ carries the scrambled new password from the second
 * step to the third and is cleared on any refusal. After a read or write failure the Retour entry
 * is enabled. After success a single-shot timer returns to the start window.
 */
#include "shell/FrmMotDePasse.h"

#include "common/Contexte.h"
#include "common/Echec.h"
#include "common/MotDePasse.h"
#include "common/Schema.h"
#include "common/Zoom.h"
#include "platform/Environnement.h"
#include "shell/Ouverture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace vidora {

FrmMotDePasse::FrmMotDePasse()
    : Form(QStringLiteral("FrmMotDePasse"), QStringLiteral("Changer de Mot de Passe")) {
    bandeauTitre = controle(LabelEncadre(this, QStringLiteral("CHANGER LE MOT DE PASSE")), "bandeauTitre",
                            3000, 600, 6000, 600);
    libelleConsigne = controle(new QLabel(QStringLiteral("Faire Entrée apres chaque saisie"), this),
                               "libelleConsigne", 3000, 1400, 6000, 400);
    libelleConsigne->setAlignment(Qt::AlignCenter);
    libelleConsigne->setStyleSheet(QStringLiteral("color:red;"));
    libelleAncien = controle(new QLabel(QStringLiteral("Ancien mot de passe"), this), "libelleAncien", 1500,
                             2400, 3800, 450);
    caseAncien = controle(new QLineEdit(this), "caseAncien", 5500, 2400, 4000, 450);
    libelleNouveau = controle(new QLabel(QStringLiteral("Nouveau mot de pass"), this), "libelleNouveau", 1500,
                              3300, 3800, 450);
    caseNouveau = controle(new QLineEdit(this), "caseNouveau", 5500, 3300, 4000, 450);
    libelleRepetition = controle(new QLabel(QStringLiteral("Repeter le mot de passe"), this),
                                 "libelleRepetition", 1500, 4200, 3800, 450);
    caseRepetition = controle(new QLineEdit(this), "caseRepetition", 5500, 4200, 4000, 450);
    bandeauConfirmation = controle(LabelEncadre(this), "bandeauConfirmation", 1500, 5400, 9000, 700);
    // Only the new password and its repeat are masked; the old one is typed in clear.
    for (QLineEdit* t : {caseNouveau, caseRepetition}) {
        t->setEchoMode(QLineEdit::Password);
        t->setStyleSheet(QStringLiteral("lineedit-password-character:42;")); // '*'
    }
    connect(caseAncien, &QLineEdit::returnPressed, this, &FrmMotDePasse::ancienValide);
    connect(caseNouveau, &QLineEdit::returnPressed, this, &FrmMotDePasse::nouveauValide);
    connect(caseRepetition, &QLineEdit::returnPressed, this, &FrmMotDePasse::repetitionValide);
    connect(ajouterEntree(QStringLiteral("Retour"), QStringLiteral("Retour")), &QAction::triggered, this,
            &FrmMotDePasse::revenir);
    minuterie = new QTimer(this);
    minuterie->setSingleShot(true);
    minuterie->setInterval(kDureeConfirmation);
    connect(minuterie, &QTimer::timeout, this, &FrmMotDePasse::revenir);
}

void FrmMotDePasse::charger() {
    MiseEnPlaceStandard(*this);
    bandeauConfirmation->hide();
    libelleAncien->show();
    caseAncien->show();
    // Retour starts disabled at each load, so the window is left only after a successful change or
    // after a failure enables it.
    menu(QStringLiteral("Retour"))->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(libelleNouveau), static_cast<QWidget*>(caseNouveau),
                       static_cast<QWidget*>(libelleRepetition), static_cast<QWidget*>(caseRepetition)})
        w->hide();
    caseAncien->setFocus();
}

void FrmMotDePasse::ancienValide() {
    bool accepte = false;
    // accepte stays false when the check could not run, so lu must be tested first to tell a read
    // failure from a wrong password.
    const bool lu = Tenter(QStringLiteral("LE MOT DE PASSE NE PEUT ETRE LU"),
                           [&] { accepte = MotDePasseAccepte(caseAncien->text()); });
    // A password that cannot be read blocks the next steps: the box is emptied and Retour is
    // enabled instead of showing the new-password box.
    if (!lu) {
        caseAncien->clear();
        ouvrirRetour();
        return;
    }
    // A wrong password only empties the box; the operator may try again, with no limit on
    // attempts.
    if (!accepte) {
        env().message(QStringLiteral("MAUVAIS MOT DE PASSE"));
        caseAncien->clear();
        return;
    }
    libelleNouveau->show();
    caseNouveau->show();
    caseNouveau->setFocus();
}

void FrmMotDePasse::nouveauValide() {
    // Trimmed before scrambling, so blanks at either end never reach the stored password;
    // repetitionValide trims the repeat the same way.
    const std::optional<QString> brouille = BrouillerMotDePasse(caseNouveau->text().trimmed());
    // A password is kept only when its stored form exists and fits the field: otherwise the
    // database would hold a password that no typing can ever match again. An empty one would
    // leave the club open to anyone.
    QString refus;
    const int largeur = LargeurChamp(schema::Passe::table, schema::Passe::Mot);
    // The width is measured on the stored form, not the typed text: with a field width of 20, a
    // scrambled form of 21 characters is refused even if the typed text was shorter.
    if (!brouille)
        refus =
            QStringLiteral("CE MOT DE PASSE NE PEUT PAS ETRE ENREGISTRE : IL CONTIENT UN CARACTERE "
                           "QUE LA BASE NE SAIT PAS GARDER (LETTRES, CHIFFRES ET SIGNES COURANTS SEULEMENT)");
    else if (brouille->isEmpty())
        refus = QStringLiteral("LE NOUVEAU MOT DE PASSE EST VIDE : TAPEZ-EN UN");
    else if (brouille->size() > largeur)
        refus = QStringLiteral("CE MOT DE PASSE EST TROP LONG : %1 CARACTERES AU PLUS").arg(largeur);
    if (!refus.isEmpty()) {
        env().message(refus);
        retourAuNouveau();
        return;
    }
    nouveau_ = *brouille;
    libelleRepetition->show();
    caseRepetition->show();
    caseRepetition->setFocus();
}

void FrmMotDePasse::repetitionValide() {
    // Enter in the repeat box before a new password has been accepted does nothing.
    if (!nouveau_) return;
    const std::optional<QString> repete = BrouillerMotDePasse(caseRepetition->text().trimmed());
    // The optionals are compared: a repeat that cannot be scrambled is nullopt, differs from the
    // accepted value and is refused as a mismatch.
    if (repete != nouveau_) {
        env().message(QStringLiteral(" Mot de Passe Differant"));
        retourAuNouveau();
        return;
    }
    const bool enregistre = Tenter(QStringLiteral("LE MOT DE PASSE N'A PAS PU ETRE ENREGISTRE"), [&] {
        TablesFermees fermees;
        // The old password was read from this record: it is there.
        Recordset& t = ctx().ouvrirTable(schema::Passe::table);
        t.Edit();
        t.SetValue(schema::Passe::Mot, *nouveau_);
        t.Update();
    });
    // On a write failure the new password is dropped, so it must be typed again, and Retour
    // becomes available.
    if (!enregistre) {
        retourAuNouveau();
        ouvrirRetour();
        return;
    }
    // All boxes and their labels are hidden, so nothing can be typed while the confirmation shows.
    for (QWidget* w : {static_cast<QWidget*>(libelleRepetition), static_cast<QWidget*>(libelleNouveau),
                       static_cast<QWidget*>(libelleAncien), static_cast<QWidget*>(caseAncien),
                       static_cast<QWidget*>(caseNouveau), static_cast<QWidget*>(caseRepetition)})
        w->hide();
    annoncerEnregistrement();
}

void FrmMotDePasse::retourAuNouveau() {
    nouveau_.reset();
    caseNouveau->clear();
    caseRepetition->clear();
    caseRepetition->hide();
    libelleRepetition->hide();
    caseNouveau->setFocus();
}

void FrmMotDePasse::ouvrirRetour() {
    // A password that cannot be read or written may stay so: the window is no dead end.
    menu(QStringLiteral("Retour"))->setEnabled(true);
}

void FrmMotDePasse::annoncerEnregistrement() {
    bandeauConfirmation->setText(QStringLiteral("NOUVEAU MOT DE PASSE ENREGISTRER"));
    bandeauConfirmation->show();
    // The handler returns at once: the timer closes the window, whatever the time of day.
    minuterie->start();
}

void FrmMotDePasse::revenir() {
    // Stopping the timer makes a Retour pressed during the confirmation the only return; otherwise
    // the timer would call RevenirAuDepart a second time.
    minuterie->stop();
    RevenirAuDepart(this);
}

} // namespace vidora

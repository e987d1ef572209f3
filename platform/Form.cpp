/*
 * Runs a window's focus, keys, closing and modal showing. Focus comes from the program through
 * FocusControl or from the window system through NoteFocus, and both meet on actif_, whose change
 * decides whether OnEnter runs. A modal showing waits in a replaceable loop until SetModalResult
 * gives a result other than mrNone, and closing the window meanwhile counts as a cancel.
 */
#include "platform/Form.h"

#include "platform/Accessibilite.h"
#include "platform/Actions.h"
#include "platform/Controles.h"
#include "platform/Placement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace platform {

namespace {
// A local static, built on first use, so it is ready however early it is replaced. In the default
// loop the connection goes away with the event loop it stops.
BoucleModale& Boucle()
{
    static BoucleModale boucle = [](Form* form) {
        QEventLoop attente;
        QObject::connect(form, &Form::finModal, &attente, &QEventLoop::quit);
        attente.exec();
    };
    return boucle;
}
} // namespace

void DefinirBoucleModale(BoucleModale boucle)
{
    Boucle() = std::move(boucle);
}

Form::Form(QWidget* parent) : QWidget(parent)
{
    PreparerAccessibilite();
    setAttribute(Qt::WA_StyledBackground);
}

Form* FormDe(QWidget* controle)
{
    for (QWidget* w = controle; w; w = w->parentWidget())
        if (auto* form = qobject_cast<Form*>(w))
            return form;
    return nullptr;
}

void Form::FocusControl(QWidget* controle, bool parSouris)
{
    if (!controle)
        return;
    // Compared before actif_ is overwritten. actif_ in turn must be set before setFocus(), which
    // can come back through focusInEvent and NoteFocus: they then find the control already noted,
    // and OnEnter does not run twice.
    const bool change = actif_ != controle;
    actif_ = controle;
    // A hidden or disabled control is only remembered, yet its OnEnter still runs below.
    if (controle->isVisible() && controle->isEnabled() && !controle->hasFocus())
        controle->setFocus(parSouris ? Qt::MouseFocusReason : Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(controle); edit && !parSouris)
        edit->selectAll();
    if (change)
        if (auto* c = dynamic_cast<Controle*>(controle))
            c->Lancer(c->OnEnter);
}

void Form::NoteFocus(QWidget* controle, bool parSouris)
{
    if (actif_ != controle)
        FocusControl(controle, parSouris);
}

// A dialog opens centred over the window it was opened from; its size is
// settled by now.
void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (isWindow() && origine_ && origine_ != this)
        CentrerSur(this, origine_);
}

int Form::ShowModal()
{
    // Cleared first, or the result of an earlier showing would skip the wait.
    resultat_ = mrNone;
    enModal_ = true;
    setWindowModality(Qt::ApplicationModal);
    // Must be set before show(), whose showEvent centres the window over it.
    origine_ = FenetreOrigine();
    show();
    FormActivate();
    // FormActivate may already have set a result. finModal was then emitted before anything waited
    // for it, and the event loop would miss it.
    if (resultat_ == mrNone)
        Boucle()(this);
    hide();
    enModal_ = false;
    return resultat_;
}

void Form::SetModalResult(int resultat)
{
    resultat_ = resultat;
    if (enModal_ && resultat != mrNone)
        emit finModal();
}

QWidget* Form::Cadre()
{
    if (auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sous;
    return this;
}

void Form::AppuyerTouche(Touche touche)
{
    switch (touche) {
    case Touche::Entree:
        if (auto* controle = dynamic_cast<Controle*>(actif_.data()); controle && controle->OnToucheEntree)
            controle->Lancer(controle->OnToucheEntree);
        else if (BoutonDefaut)
            ActiverBouton(BoutonDefaut);
        break;
    case Touche::Echap:
        if (BoutonAnnuler)
            ActiverBouton(BoutonAnnuler);
        break;
    case Touche::Tab:
        FocusControl(SuivantDansTab());
        break;
    }
}

QWidget* Form::SuivantDansTab() const
{
    // With no focused control the search starts at the form itself. The focus chain is a ring
    // through the whole window, so controls of other forms are skipped, and coming back to the
    // start ends the search with null, which FocusControl ignores.
    QWidget* depart = actif_ ? actif_.data() : const_cast<Form*>(this);
    for (QWidget* w = depart->nextInFocusChain(); w && w != depart; w = w->nextInFocusChain()) {
        if (FormDe(w) != this || (!dynamic_cast<Controle*>(w) && !qobject_cast<LabelActif*>(w)))
            continue;
        // isHidden() rather than !isVisible(), so that Tab also works in a form that is not on
        // screen.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
            return w;
    }
    return nullptr;
}

void Form::closeEvent(QCloseEvent* e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    // A modal window refuses the close event and leaves the hiding to ShowModal, which the cancel
    // result wakes. FormClose does not run on this path.
    if (enModal_) {
        e->ignore();
        SetModalResult(mrCancel);
        return;
    }
    FormClose();
    e->accept();
}

void Form::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (BoutonDefaut) {
            AppuyerTouche(Touche::Entree);
            return;
        }
        break;
    case Qt::Key_Escape:
        if (BoutonAnnuler) {
            AppuyerTouche(Touche::Echap);
            return;
        }
        break;
    case Qt::Key_F4:
        // The frames bind Ctrl+F4 only under some desktops' key bindings.
        if (e->modifiers() == Qt::ControlModifier && Cadre() != this) {
            Cadre()->close();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

} // namespace platform

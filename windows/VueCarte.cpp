/*
 * Keeps one chart with its drawing options and answers the mouse and keyboard on it. Montrer
 * resets the choice, the view and the keyboard's order together, since choice and order are
 * indices into the chart's objects. Input then changes only the options and asks for a repaint,
 * which hands chart, options and frame to the drawing function. Hit tests place objects with those
 * same three values, so the pointer finds what is drawn. Opening, menus and hovering go out
 * through callbacks that may be left unset.
 */
#include "windows/VueCarte.h"

#include "windows/Impression.h"
#include "platform/Controles.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

TVueCarte::TVueCarte(QWidget* parent, const QString& nom) : QWidget(parent), nom_(nom)
{
    setObjectName(QStringLiteral("Vue"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come only while a button is held, and hovering would
    // name nothing.
    setMouseTracking(true);
    setAccessibleName(nom_);
}

void TVueCarte::Montrer(calculs::carte::TCarte carte)
{
    // Only the choice and the view are reset: palette, title and field circles in options_ carry
    // over to the new chart.
    carte_ = std::move(carte);
    options_.choisi = -1;
    options_.zoom = 1;
    options_.centreX = options_.centreY = 0;
    ordre_.resize(carte_.objets.size());
    for (std::size_t i = 0; i < ordre_.size(); ++i)
        ordre_[i] = int(i);
    // NaN needs its own case, as a plain < would not give the sort a consistent order. Magnitudes
    // 2, NaN, -1 give the order 2, 0, 1; equal ones keep the chart's order.
    std::ranges::stable_sort(ordre_, [this](int a, int b) {
        const double ma = carte_.objets[std::size_t(a)].magnitude, mb = carte_.objets[std::size_t(b)].magnitude;
        return !std::isnan(ma) && (std::isnan(mb) || ma < mb);
    });
    setAccessibleDescription(carte::TexteAlternatif(carte_));
    Annoncer();
    update();
}

void TVueCarte::Choisir(int index)
{
    // An index out of range, such as the -1 of a click on empty sky, clears the choice.
    options_.choisi = index >= 0 && std::size_t(index) < carte_.objets.size() ? index : -1;
    Annoncer();
    update();
}

QPointF TVueCarte::Place(int index) const
{
    // at() throws on a bad index, so callers check for -1 first.
    const calculs::carte::TObjetDessine& o = carte_.objets.at(std::size_t(index));
    return carte::VersImage(carte_, options_, Cadre(), o.x, o.y);
}

void TVueCarte::Annoncer()
{
    // Starts again from nom_, so that earlier choices don't pile up in the name.
    QString nom = nom_;
    if (options_.choisi >= 0)
        nom += QStringLiteral(" : ") + carte::LigneAlternative(carte_, carte_.objets[std::size_t(options_.choisi)]);
    setAccessibleName(nom);
    QAccessibleEvent evenement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

void TVueCarte::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    if (const carte::DessinerCarte dessiner = impression::Dessin())
        dessiner(peintre, carte_, options_, Cadre());
    else
        peintre.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("La carte ne peut être dessinée : le module orvalis-carte.so est introuvable"));
    if (hasFocus()) {
        peintre.setPen(QPen(palette().highlight().color(), 2));
        peintre.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// A tenth of what is shown per press.
void TVueCarte::Deplacer(double dx, double dy)
{
    // Dividing by the scale turns pixels into plane units: with a smaller side of 560 the picture
    // moves 56 pixels at any zoom.
    const double pas = 0.1 * std::min(width(), height()) / carte::Echelle(carte_, options_, Cadre());
    // SensX keeps the right arrow moving the view to the right when the plane's x is drawn
    // mirrored.
    options_.centreX += carte::SensX(carte_, options_) * dx * pas;
    options_.centreY += dy * pas;
    update();
}

void TVueCarte::Zoomer(double facteur)
{
    options_.zoom = std::clamp(options_.zoom * facteur, 1.0, 32.0);
    // The clamp yields exactly 1 at its lower bound, so zooming fully out also undoes any panning.
    if (options_.zoom == 1)
        options_.centreX = options_.centreY = 0;
    update();
}

bool TVueCarte::focusNextPrevChild(bool suivant)
{
    if (!hasFocus() || ordre_.empty())
        return QWidget::focusNextPrevChild(suivant);
    // -1 is never in ordre_, so no choice gives end(): Tab then starts at the brightest, Shift+Tab
    // leaves the chart.
    const auto ici = std::ranges::find(ordre_, options_.choisi);
    if (suivant) {
        if (ici == ordre_.end())
            Choisir(ordre_.front());
        else if (ici + 1 == ordre_.end())
            return QWidget::focusNextPrevChild(true);
        else
            Choisir(*(ici + 1));
    } else {
        if (ici == ordre_.end() || ici == ordre_.begin())
            return QWidget::focusNextPrevChild(false);
        Choisir(*(ici - 1));
    }
    return true;
}

void TVueCarte::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Left: Deplacer(-1, 0); return;
    case Qt::Key_Right: Deplacer(1, 0); return;
    case Qt::Key_Up: Deplacer(0, 1); return;
    case Qt::Key_Down: Deplacer(0, -1); return;
    case Qt::Key_Plus:
    case Qt::Key_Equal: Zoomer(1.25); return;
    case Qt::Key_Minus: Zoomer(1 / 1.25); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (ctrl) {
            // Calls the base version by name, because the override would step to another object
            // instead of leaving.
            QWidget::focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (options_.choisi >= 0 && OnOuvrir) {
            OnOuvrir(options_.choisi);
            return;
        }
        break;
    case Qt::Key_Menu:
        // Place would throw for -1; the empty point is never used, since OuvrirMenu returns at
        // once without an object.
        OuvrirMenu(options_.choisi, mapToGlobal(options_.choisi >= 0 ? Place(options_.choisi).toPoint() : QPoint()));
        return;
    case Qt::Key_F10:
        if (e->modifiers() & Qt::ShiftModifier) {
            OuvrirMenu(options_.choisi,
                       mapToGlobal(options_.choisi >= 0 ? Place(options_.choisi).toPoint() : QPoint()));
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void TVueCarte::mouseMoveEvent(QMouseEvent* e)
{
    const int sous = carte::ObjetSous(carte_, options_, Cadre(), e->position());
    if (sous >= 0)
        QToolTip::showText(e->globalPosition().toPoint(), carte::LigneAlternative(carte_, carte_.objets[std::size_t(sous)]),
                           this);
    else
        QToolTip::hideText();
    if (OnSurvol)
        OnSurvol(sous);
}

void TVueCarte::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton)
        Choisir(carte::ObjetSous(carte_, options_, Cadre(), e->position()));
}

void TVueCarte::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int sous = carte::ObjetSous(carte_, options_, Cadre(), e->position());
    if (sous >= 0 && OnOuvrir)
        OnOuvrir(sous);
}

void TVueCarte::contextMenuEvent(QContextMenuEvent* e)
{
    if (e->reason() != QContextMenuEvent::Mouse)
        return;  // the keys open it at the chosen object
    const int sous = carte::ObjetSous(carte_, options_, Cadre(), e->pos());
    // A right click on empty sky keeps the current choice, unlike a left click.
    if (sous >= 0)
        Choisir(sous);
    OuvrirMenu(sous, e->globalPos());
}

void TVueCarte::OuvrirMenu(int index, QPoint global)
{
    if (index < 0 || !OnMenu)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuCarte"));
    OnMenu(menu, index);
    menu.exec(global);
}

platform::Label* LibellePassager(QWidget* parent, const char* nom)
{
    auto* label = new platform::Label(parent, nom, QString());
    // The ignored width keeps a long text from widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->Passager();
    label->setMinimumHeight(label->fontMetrics().height());
    return label;
}

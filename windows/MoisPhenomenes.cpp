/*
 * Draws a month as a grid of day cells, Monday first, and moves a chosen day through it by keys or
 * mouse. Montrer hands over the days; after that a move goes through Choisir, which either changes
 * the day, its spoken description and the picture, or asks with AutreMois for a month that holds
 * it. Case alone turns a date into a rectangle, so that the cells, the focus frame and the mouse's
 * hit test agree.
 */
#include "windows/MoisPhenomenes.h"

#include "astro/SystemeSolaire.h"
#include "windows/PhaseLune.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mois {

namespace {

// Monday is index 0, as QDate::dayOfWeek() less one and as Case's columns. The names of both
// tables pass through QString::fromUtf8, so the source must stay in UTF-8.
constexpr const char* JoursSemaine[] = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
constexpr const char* NomsJours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
constexpr const char* NomsMois[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

// A cell's smallest size, pixels: the day's number, the disc and three
// lines of events.
constexpr int LargeurCase = 104;
constexpr int HauteurCase = 76;

const QColor Invisible(couleurs::Invisible);

} // namespace

// QDate's Julian day number begins at noon, hence the half day taken off: 1 January 2000 gives
// 2451545, so 0 h is 2451544.5 and 22:00 at longitude 0 is 2451545.4167. A site 15° west (pi/12)
// adds 1/24 of a day, 23:00 UT.
TPhaseLune PhaseDuSoir(const QDate& jour, double longitude)
{
    // The day's 0 h UT as a Julian Day, then 22:00 at the site's mean time.
    const double jj = double(jour.toJulianDay()) - 0.5 + 22.0 / 24 + longitude / (2 * std::numbers::pi);
    const astro::TPositionCorps lune = astro::PositionCorps(astro::TCorps::Lune, jj);
    return {lune.FractionEclairee, lune.Croissante};
}

QString TexteDePhase(const TPhaseLune& phase)
{
    // The rounded figure chooses the sentence, so that "éclairée à 0 %" is not written: 0.004
    // gives 0 and reads as a new moon, 0.996 gives 100 and reads as full. Waxing or waning is told
    // only from 1 to 99.
    const int pourcent = int(std::lround(phase.fraction * 100));
    if (pourcent == 0)
        return QStringLiteral("Lune invisible (nouvelle lune)");
    if (pourcent == 100)
        return QStringLiteral("Lune pleine, éclairée à 100 %");
    return QStringLiteral("Lune %1, éclairée à %2 %")
        .arg(phase.croissante ? QStringLiteral("croissante") : QStringLiteral("décroissante"))
        .arg(pourcent);
}

void DessinerPhase(QPainter& peintre, const QRectF& carre, const TPhaseLune& phase, bool sud)
{
    const double r = std::min(carre.width(), carre.height()) / 2;
    const QPointF centre = carre.center();
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(phase::Ombre));
    peintre.drawEllipse(centre, r, r);
    peintre.setBrush(QColor(phase::Eclairee));
    // The lit part is a path on a disc of radius 1 about the origin: it is scaled first, then
    // moved to the centre. Mapping the path and not the painter keeps the outline's pen at its own
    // width.
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(r, r);
    // Waxing seen from the north and waning seen from the south are both lit on the right; the
    // other two cases on the left.
    peintre.drawPath(place.map(phase::PartieEclairee(phase.fraction, phase.croissante != sud)));
    peintre.setPen(QPen(QColor(phase::Contour), 1));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(centre, r, r);
    peintre.restore();
}

TGrilleMois::TGrilleMois(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The days must be consecutive, in order, one TJour for each date: Choisir tests only the two ends
// and Case counts from the first. A choisi outside them leaves no day chosen and emits AutreMois.
void TGrilleMois::Montrer(std::vector<TJour> jours, const QDate& choisi, bool sud)
{
    jours_ = std::move(jours);
    sud_ = sud;
    // Forgotten first, or Choisir would return at once for the same date and leave the old events
    // in the description.
    choisi_ = QDate();
    Choisir(choisi);
    updateGeometry();
    update();
}

// The pointer leads into jours_ and holds only until the next Montrer; it is nullptr while no day
// is chosen.
const TJour* TGrilleMois::JourChoisi() const
{
    const auto jour = std::ranges::find(jours_, choisi_, &TJour::date);
    return jour == jours_.end() ? nullptr : &*jour;
}

void TGrilleMois::Choisir(const QDate& jour)
{
    if (jours_.empty() || jour == choisi_)
        return;
    // The chosen day stays as it was here; it changes only when the receiver of AutreMois calls
    // Montrer with the other month.
    if (jour < jours_.front().date || jour > jours_.back().date) {
        emit AutreMois(jour);
        return;
    }
    choisi_ = jour;
    // The dereference rests on the test above and on a month without gaps. The signal comes last,
    // so that its receivers find the new day and description in place.
    setAccessibleDescription(TexteDuJour(*JourChoisi()));
    QAccessibleEvent evenement(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evenement);
    update();
    emit JourChoisiChange();
}

// The date must be valid, since its weekday and month index the name tables. Event texts are
// joined with + and not arg(), so a % in them stays as written.
QString TGrilleMois::TexteDuJour(const TJour& jour)
{
    const QString date = QStringLiteral("%1 %2 %3 %4")
                             .arg(QString::fromUtf8(NomsJours[jour.date.dayOfWeek() - 1]))
                             .arg(jour.date.day())
                             .arg(QString::fromUtf8(NomsMois[jour.date.month() - 1]))
                             .arg(jour.date.year());
    QStringList evenements;
    for (const TEvenementJour& e : jour.evenements)
        evenements << (e.visible ? e.texte + QStringLiteral(", visible d'ici") : e.texte);
    if (evenements.isEmpty())
        evenements << QStringLiteral("aucun événement");
    return date + QStringLiteral(" : ") + TexteDePhase(jour.lune) + QStringLiteral(" ; ") + evenements.join(QStringLiteral(" ; "));
}

// Rounds up to whole weeks, the blank cells before the 1st included: 31 days from a Saturday give
// (5 + 31 + 6) / 7 = 6. An empty month counts 5, which keeps the divisor in Case above zero.
int TGrilleMois::Semaines() const
{
    if (jours_.empty())
        return 5;
    const int avant = jours_.front().date.dayOfWeek() - 1;
    return (avant + int(jours_.size()) + 6) / 7;
}

double TGrilleMois::HauteurEntete() const
{
    return fontMetrics().height() + 6;
}

// Six rows are the most a month can need, so the hint stays the same from month to month.
QSize TGrilleMois::sizeHint() const
{
    return QSize(7 * (LargeurCase + 16), int(HauteurEntete()) + 6 * (HauteurCase + 12));
}

QSize TGrilleMois::minimumSizeHint() const
{
    return QSize(7 * LargeurCase, int(HauteurEntete()) + 6 * HauteurCase);
}

QRectF TGrilleMois::Case(const QDate& jour) const
{
    if (jours_.empty())
        return {};
    // The rank counts cells from the first row's Monday: in a month that begins on a Saturday the
    // 12th has rank 5 + 11 = 16, column 2 (Wednesday), row 2. The pixel taken off the width and
    // height keeps the last borders inside the widget.
    const int rang = jours_.front().date.dayOfWeek() - 1 + int(jours_.front().date.daysTo(jour));
    const double largeur = (width() - 1) / 7.0;
    const double hauteur = (height() - 1 - HauteurEntete()) / Semaines();
    return QRectF(largeur * (rang % 7), HauteurEntete() + hauteur * (rang / 7), largeur, hauteur);
}

// A point on a border shared by two days goes to the earlier one, as QRectF::contains counts the
// edges in.
QDate TGrilleMois::JourEn(const QPointF& point) const
{
    for (const TJour& jour : jours_)
        if (Case(jour.date).contains(point))
            return jour.date;
    return {};
}

void TGrilleMois::PeindreJour(QPainter& peintre, const TJour& jour) const
{
    const QRectF cellule = Case(jour.date);
    const bool choisi = jour.date == choisi_;
    const QPalette& p = palette();
    peintre.fillRect(cellule, choisi ? p.color(QPalette::Highlight) : QColor(Qt::white));
    peintre.setPen(QPen(QColor(couleurs::Bord), 1));
    peintre.drawRect(cellule);
    const QColor encre = choisi ? p.color(QPalette::HighlightedText) : QColor(Qt::black);
    const QFontMetricsF mesure(font());
    const double ligne = mesure.height();
    const QRectF interieur = cellule.adjusted(4, 2, -4, -2);
    QFont gras = font();
    gras.setBold(true);
    peintre.setFont(gras);
    peintre.setPen(encre);
    peintre.drawText(interieur, Qt::AlignLeft | Qt::AlignTop, QString::number(jour.date.day()));
    peintre.setFont(font());
    const double disque = std::min(1.4 * ligne, interieur.width() / 4);
    DessinerPhase(peintre, QRectF(interieur.right() - disque, interieur.top() + 1, disque, disque), jour.lune, sud_);
    // Each event on as many lines as it needs, while they fit; the last
    // line says how many more there are.
    double y = interieur.top() + disque + 2;
    const double bas = interieur.bottom();
    const std::size_t nombre = jour.evenements.size();
    for (std::size_t i = 0; i < nombre; ++i) {
        const TEvenementJour& e = jour.evenements[i];
        const QRectF place(interieur.left(), y, interieur.width(), bas - y);
        const QRectF besoin = peintre.boundingRect(place, Qt::TextWordWrap, e.court);
        // An event that is not the last must leave a line free for the count: with 40 pixels left
        // and lines of 15, a text of 30 fits as the last event but not before another (40 - 15 =
        // 25).
        if (besoin.height() <= place.height() - (i + 1 == nombre ? 0 : ligne)) {
            peintre.setPen(choisi || e.visible ? encre : Invisible);
            peintre.drawText(place, Qt::TextWordWrap, e.court);
            y += besoin.height();
            continue;
        }
        peintre.setPen(encre);
        // The count includes event i, which was not drawn: 5 events with 2 drawn give "+ 3
        // autres". This drawText takes the baseline, hence the ascent.
        peintre.drawText(QPointF(interieur.left(), y + mesure.ascent()),
                         nombre - i == 1 ? QStringLiteral("+ 1 autre") : QStringLiteral("+ %1 autres").arg(nombre - i));
        break;
    }
}

void TGrilleMois::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), palette().color(QPalette::Window));
    // The same column width as in Case; change both together or the day names leave their columns.
    const double largeur = (width() - 1) / 7.0;
    peintre.setPen(palette().color(QPalette::WindowText));
    for (int j = 0; j < 7; ++j)
        peintre.drawText(QRectF(largeur * j, 0, largeur, HauteurEntete()), Qt::AlignCenter,
                         QString::fromUtf8(JoursSemaine[j]));
    for (const TJour& jour : jours_)
        PeindreJour(peintre, jour);
    // Drawn after the cells, whose fill would cover it. JourChoisi also keeps Case from being
    // asked for an invalid date.
    if (hasFocus() && JourChoisi()) {
        QStyleOptionFocusRect cadre;
        cadre.initFrom(this);
        cadre.rect = Case(choisi_).toRect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cadre, &peintre, this);
    }
}

// An arrow becomes a number of days, and Choisir decides whether the target is in the month: Down
// on 31 August asks for 7 September through AutreMois. Other keys go to QWidget, which ignores
// them so that the parent can have them.
void TGrilleMois::keyPressEvent(QKeyEvent* e)
{
    int jours = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        jours = -1;
        break;
    case Qt::Key_Right:
        jours = 1;
        break;
    case Qt::Key_Up:
        jours = -7;
        break;
    case Qt::Key_Down:
        jours = 7;
        break;
    case Qt::Key_Home:
        if (!jours_.empty())
            Choisir(jours_.front().date);
        return;
    case Qt::Key_End:
        if (!jours_.empty())
            Choisir(jours_.back().date);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (choisi_.isValid())
            emit Ouvrir(choisi_);
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (choisi_.isValid())
        Choisir(choisi_.addDays(jours));
}

void TGrilleMois::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    if (const QDate jour = JourEn(e->position()); jour.isValid())
        Choisir(jour);
}

void TGrilleMois::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (const QDate jour = JourEn(e->position()); jour.isValid()) {
        // Chosen before Ouvrir, so that a receiver which reads the chosen day finds the one it is
        // given; after the first click's press this usually changes nothing.
        Choisir(jour);
        emit Ouvrir(jour);
    }
}

} // namespace mois

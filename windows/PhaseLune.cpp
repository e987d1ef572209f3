/*
 * Draws the Moon's disc in three layers: the shadow, the lit part over it, then the outline on
 * top. Definir stores the fraction and the lit side and asks for a repaint; paintEvent reads both
 * and scales the unit-radius path from PartieEclairee to the widget's size.
 */
#include "windows/PhaseLune.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace phase {

QPainterPath PartieEclairee(double fraction, bool aDroite)
{
    const double k = std::clamp(fraction, 0.0, 1.0);
    // Half width of the terminator: fractions of 0.25 and 0.75 both give 0.5, and only the sign of
    // the second sweep tells crescent from gibbous.
    const double a = std::abs(2 * k - 1);
    QPainterPath chemin(QPointF(0, -1));
    // The limb from the top down the lit side (Qt's angles turn
    // anticlockwise from 3 o'clock).
    chemin.arcTo(QRectF(-1, -1, 2, 2), 90, -180);
    // The terminator back up: bulging into the shadow for a gibbous Moon,
    // into the lit side for a crescent.
    chemin.arcTo(QRectF(-a, -1, 2 * a, 2), -90, k > 0.5 ? -180 : 180);
    chemin.closeSubpath();
    return aDroite ? chemin : QTransform::fromScale(-1, 1).map(chemin);
}

} // namespace phase

TPhaseLune::TPhaseLune(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PhaseLune"));
    setAccessibleName(QStringLiteral("Phase de la Lune"));
    const int cote = fontMetrics().height() * 5 / 2;
    setFixedSize(cote, cote);
}

void TPhaseLune::Definir(double fraction, bool croissante, bool sud)
{
    fraction_ = fraction;
    // Waxing in the north or waning in the south lights the right; when the two flags agree, it is
    // the left.
    aDroite_ = croissante != sud;
    setAccessibleDescription(QStringLiteral("Lune %1, éclairée à %2 %, la partie éclairée à %3")
                                 .arg(croissante ? QStringLiteral("croissante") : QStringLiteral("décroissante"))
                                 .arg(std::lround(fraction * 100))
                                 .arg(aDroite_ ? QStringLiteral("droite") : QStringLiteral("gauche")));
    update();
}

void TPhaseLune::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel less than the half side leaves the outline room inside the widget.
    const double rayon = std::min(width(), height()) / 2.0 - 1;
    p.translate(width() / 2.0, height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(phase::Ombre));
    p.drawEllipse(QPointF(0, 0), rayon, rayon);
    p.setBrush(QColor(phase::Eclairee));
    p.drawPath(QTransform::fromScale(rayon, rayon).map(phase::PartieEclairee(fraction_, aDroite_)));
    p.setPen(QPen(QColor(phase::Contour), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), rayon, rayon);
}

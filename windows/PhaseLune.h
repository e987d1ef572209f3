// The Moon's phase as a small lit disc, as the sky shows it: the lit part
// of the disc is the illuminated fraction, a half disc on the Sun's side
// and the terminator a half ellipse; waxing, the lit side is on the right
// from the northern hemisphere and on the left from the southern one. Its
// accessible description says in words what it draws.
#pragma once

#include <QPainterPath>
#include <QRgb>
#include <QWidget>

namespace phase {

// The colours: the lit part, the part in shadow, and the outline that
// shows the whole disc on the window's background.
inline constexpr QRgb Eclairee = 0xf4efd6;
inline constexpr QRgb Ombre = 0x33363f;
inline constexpr QRgb Contour = 0x5a5a5a;

// PartieEclairee(fraction, aDroite): the lit part's outline for the disc of
// radius 1 centred on 0 (y downwards).
//   takes   the illuminated fraction, [0, 1] (clamped); whether the lit
//           limb is on the right
//   gives   the right (or left) half disc, less (a crescent) or plus (a
//           gibbous Moon) the half ellipse of semi-axes |2 fraction - 1|
//           and 1 that the terminator makes: its area is fraction times
//           the disc's
QPainterPath PartieEclairee(double fraction, bool aDroite);

} // namespace phase

class TPhaseLune : public QWidget {
    Q_OBJECT
public:
    explicit TPhaseLune(QWidget* parent);

    // The Moon of a night: its illuminated fraction, whether it waxes, and
    // whether the site is south of the equator.
    void Definir(double fraction, bool croissante, bool sud);
    bool EclaireeADroite() const { return aDroite_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_ = 0;
    bool aDroite_ = true;
};

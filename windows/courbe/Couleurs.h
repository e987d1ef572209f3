// The night curve's colours, shared by the drawing and its contrast test:
// the sky's bands, the local horizon's ground over them, the lines and the
// dark casing drawn under every line. Each line shows at 3:1 at least
// (WCAG's contrast ratio) against every band and the ground over it,
// itself or through its casing, and stands at 3:1 against its casing.
#pragma once

#include "calculations/Courbe.h"

#include <QColor>

namespace courbe::couleurs {

inline constexpr QRgb Jour = 0xd6eaff, Civil = 0xa4c2e6, Nautique = 0x6c8bbd, Astronomique = 0x45598a,
                      Nuit = 0x1e253d;

inline QColor DuCiel(calculs::courbe::Ciel ciel)
{
    switch (ciel) {
    case calculs::courbe::Ciel::Jour:
        return QColor(Jour);
    case calculs::courbe::Ciel::Civil:
        return QColor(Civil);
    case calculs::courbe::Ciel::Nautique:
        return QColor(Nautique);
    case calculs::courbe::Ciel::Astronomique:
        return QColor(Astronomique);
    case calculs::courbe::Ciel::Nuit:
        break;
    }
    return QColor(Nuit);
}

// Under every line, a little wider.
inline constexpr QRgb Lisere = 0x000000;

inline constexpr QRgb Horizon = 0x40c040, Minimum = 0xb4b4b4, Changement = 0xffffff, Soleil = 0xf0a020,
                      Lune = 0xc8c8c8;
// The local horizon: its edge, and its ground filled below it, nearly opaque.
inline constexpr QRgb BordHorizonLocal = 0xc09a60, Sol = 0x2e2414;
inline constexpr int OpaciteSol = 235;
// The objects' colours, the curve's own first; they stand apart from the
// Sun's orange and the Moon's grey.
inline constexpr QRgb Objets[] = {0xff5a5a, 0x30c8f0, 0x70e050, 0xff70ff, 0xffe040, 0xb8a0ff, 0xffffff, 0xffa0b8};
// The marks of rise, transit and set: a white dot ringed in black.
inline constexpr QRgb Marque = 0xffffff, BordMarque = 0x000000;

} // namespace courbe::couleurs

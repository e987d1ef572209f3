// Conversions between the units of the distance window.
#pragma once

#include "astro/Reel.h"

#include <array>

namespace astro {

// Light-years, light-days, -hours, -minutes, -seconds, astronomical units,
// millions of kilometres.
enum UniteDistance { AL, JL, HL, ML, SL, UA, Mkm };
inline constexpr int NombreUnitesDistance = 7;

// Takes a distance x in the unit `entree`. Gives it in the seven units
// (index = unit, x itself at `entree`), each stored as a real before the
// next is derived from it: the light-year and light-day values first, then
// the light-times below the input down the chain from light-days, then AU
// and Mkm from light-years. Constants: 365.25 days a year, 63 241.08 AU and
// 9 460 730 Mkm a light-year. No limits: an overflow gives an infinity.
std::array<Reel, NombreUnitesDistance> ConvertirDistance(UniteDistance entree, Reel x);

} // namespace astro

// The calendar's French details of one event ("lunaison 1284",
// "élongation est de 45,9°"), for calculations/Phenomenes.cpp.
#pragma once

#include "astro/Evenements.h"
#include "astro/Localites.h"

#include <string>

namespace calculs::phenomenes {

// A number with `decimales` decimals and a decimal comma, as French writes
// it ("45,9", "-2,5").
std::string NombreFrancais(double x, int decimales);

// Details(evenement, localites): the detail column's text; localites, when
// given, names the place nearest to where an eclipse the site does not see
// is greatest. Empty for an event with nothing more to say.
std::string Details(const astro::TEvenement& evenement, const astro::TLocalites* localites);

} // namespace calculs::phenomenes

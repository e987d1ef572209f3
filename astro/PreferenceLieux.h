// Which of the places a name matches equally well is the one meant: the
// rank the search orders them by (astro/Localites.h), kept apart from the
// matching itself.
#pragma once

#include <string_view>

namespace astro {

struct TLocalite;

// The rank of a place among equal matches, the lower first: a place of the
// user's country (`territoire`, an ISO 3166 code as
// platform::TerritoireDeLaLangue gives it; "" prefers none) before the
// others, then a country's capital, then the more populous. "Brest" is
// Brest in Brittany on a French desktop, Brest in Belarus (the more
// populous) elsewhere; "Santiago" is Chile's capital everywhere.
// Populations (below 10^10) keep the three apart in one double, exactly.
double RangDeLocalite(const TLocalite& localite, std::string_view territoire);

} // namespace astro

// The Moon's phases, perigees and apogees, and the seasons' equinoxes and solstices.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// PhasesEtSaisons(Catalogue, Debut, Fin): every phase, perigee, apogee,
// equinox and solstice in [Debut, Fin) (UTC Julian Days), in time order;
// Objets[0] the Moon or the Sun of the catalogue (its Objets()' first rows).
//   takes   the catalogue whose first rows are the bodies (astro/Corps.h's
//           order); the span's ends, UTC Julian Days
//   gives   the phases, where the Moon's apparent geocentric ecliptic
//           longitude of date less the Sun's is 0, 90, 180, 270 degrees
//           (Variante Brown's lunation: the mean lunations of Meeus,
//           Astronomical Algorithms, 2nd ed., chapter 49, bracket them);
//           perigees and apogees, the extremes of the geometric distance of
//           the centres (eraMoon98, the ephemeris' Moon; Valeur km); the
//           equinoxes and solstices, the Sun's apparent longitude at 0, 90,
//           180, 270 degrees (Variante 0 to 3). Longitudes from
//           PositionCorps (astro/LongitudesDeDate.h); each instant to the
//           second of the ephemeris' own, the phases within a second
//   edge    empty when Debut >= Fin or either is not a number; an event at
//           Debut is in the span, one at Fin is not, so that spans cut
//           anywhere give each event once
TEvenements PhasesEtSaisons(const TCatalogue& Catalogue, double Debut, double Fin);

} // namespace astro

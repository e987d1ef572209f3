// The planets' oppositions and conjunctions with the Sun and the greatest elongations of Mercury and Venus.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// PhenomenesPlanetes(Catalogue, Debut, Fin): every opposition, conjunction
// with the Sun and greatest elongation in [Debut, Fin) (UTC Julian Days),
// geocentric, in time order.
//   takes   the catalogue whose first rows are the bodies (astro/Corps.h's
//           order); the span's ends, UTC Julian Days
//   gives   for Mercury to Neptune (Objets[0]), the instants where the
//           planet's apparent geocentric ecliptic longitude of date is 180
//           degrees from the Sun's (oppositions, Mars to Neptune) or 0
//           (conjunctions; Variante 1 inferior, the planet nearer than the
//           Sun, 0 superior); for Mercury and Venus, the greatest angles
//           from the Sun (Variante 0 east, in the evening, 1 west; Valeur
//           the angle, degrees, eraSeps); Magnitude and Diametre (arcsec)
//           of PositionCorps at the instant. Longitudes from PositionCorps
//           (astro/LongitudesDeDate.h; the events as in Meeus, Astronomical
//           Algorithms, 2nd ed., chapter 36); oppositions and
//           conjunctions to the second of the ephemeris' own, the greatest
//           elongations, flat maxima, within minutes
//   edge    empty when Debut >= Fin or either is not a number; an event at
//           Debut is in the span, one at Fin is not
TEvenements PhenomenesPlanetes(const TCatalogue& Catalogue, double Debut, double Fin);

} // namespace astro

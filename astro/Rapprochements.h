// Close approaches between the Moon, the planets, the brightest stars and
// the Messier objects, and the Moon's occultations, seen from a site.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// Rapprochements(Catalogue, Debut, Fin, Lieu, SeparationMaximale): the
// close approaches seen from a site.
//   takes   the span [Debut, Fin), UTC Julian Days; the site; the largest
//           separation kept, degrees
//   gives   each local minimum of the topocentric separation under
//           SeparationMaximale between two of: the Moon, Mercury to
//           Neptune, the catalogue's stars brighter than V 1.5 and its
//           Messier objects ("M N" among the designations) - never two
//           fixed objects, never the Sun - in time order: Genre
//           Rapprochement, JJUtc the least separation's instant, within a
//           second of the model, Separation in degrees; Objets[0] the Moon,
//           else the brighter planet (its magnitude at the instant), the
//           fixed object second. The places are those of astro/CielSite.h
//           (PositionCorps interpolated, within 0.6"; a fixed object's
//           apparent place with the annual aberration, within 0.4"). The
//           separation is scanned hourly with the Moon, daily otherwise,
//           from a day before the span, against a limit widened by half a
//           step of the quickest motion; each sampled minimum is narrowed
//           by Racine on the separation's centred difference. Against a
//           topocentric scan of PyEphem's places (tests): the instant within
//           40 s, the separation within 0.001°
//   edge    an empty or reversed span, or a limit <= 0: none. Two minima of
//           one pair within two scan steps count once (the Moon's path
//           does not wind so tightly); a fixed object farther than 9° +
//           SeparationMaximale from the ecliptic is not followed: no body
//           comes so near it
//   source  the minimum as the root of the derivative (Press et al.,
//           Numerical Recipes, 3rd ed., section 10.3)
TEvenements Rapprochements(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu,
                           double SeparationMaximale);

// Occultations(Catalogue, Debut, Fin, Lieu, MagnitudeMaximale): the Moon's
// limb passing over a planet or a star, seen from the site
// (astro/Occultations.cpp).
//   takes   the span [Debut, Fin), UTC Julian Days; the site; the faintest
//           star's magnitude (V, strictly brighter kept); every planet,
//           Mercury to Neptune, whatever its magnitude
//   gives   in time order, for each occultation a row OccultationDebut at
//           the disappearance and OccultationFin at the reappearance (each
//           kept when its instant is in the span): Objets[0] the Moon,
//           Objets[1] the body; AngleDePosition, degrees from the north
//           through the east on the true equator of date, of the contact
//           point on the limb. The contact is the body's centre (a
//           planet's too, not its limb) at the Moon's topocentric limb:
//           its apparent radius asin(1737.4 km / topocentric distance),
//           the mean radius (IAU 2015), without the limb's relief;
//           instants within 0.1 s of the model. Hourly scan of the
//           separation from the Moon's centre, the minimum narrowed by
//           Racine, each contact by Racine on the separation less the
//           radius. Against a scan of ERFA's Moon and the star's place
//           (tests): within 4 s, the position angle within 0.1°. The
//           geometry alone: whether the Moon is above the horizon, or in
//           daylight, is the calendar's to say
//   edge    an empty or reversed span: none. A star more than 7° from the
//           ecliptic (beyond the Moon's latitude, parallax and radius) is
//           not followed; a graze that the centre's least separation
//           does not bring inside the limb is no occultation
//   source  the position angle as Meeus gives it for the Moon's bright
//           limb (Astronomical Algorithms, 2nd ed., formula 48.5)
TEvenements Occultations(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu,
                         double MagnitudeMaximale);

} // namespace astro

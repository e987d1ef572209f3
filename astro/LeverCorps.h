// The rise, transit and set of the Sun, the Moon and a planet on one UT
// day, the body's place recomputed at each moment, so that the Moon's
// hour of motion between rise and set is counted.
#pragma once

#include "astro/Corps.h"
#include "astro/Sideral.h"
#include "astro/SystemeSolaire.h"

#include <vector>

namespace astro {

struct TEvenementCorps {
    double JJ;  // UTC Julian Day
    TGenreEvenement Genre;
};

// EvenementsCorps(Corps, JJ0, Lieu): the body's events of the UT day that
// begins at JJ0 (a UTC Julian Day at 0 h).
//   takes   the site (latitude, longitude positive west, height)
//   gives   in time order, every event in [JJ0, JJ0 + 1): the upper
//           transits (the topocentric apparent hour angle at 0) and the
//           rises and sets, when the upper limb's geometric altitude is
//           HauteurLeverCoucher (-34.4', the refraction of a star's rise):
//           the centre at HauteurLeverCoucher minus the apparent semi-
//           diameter (the Sun's centre at -50.4'; the Moon's topocentric,
//           its parallax included). The place comes from PositionCorps at
//           each moment: sampled every half hour, each crossing narrowed
//           to a second by regula falsi (Illinois). The same convention as
//           PyEphem's rise and set with no refraction and that horizon.
//   edge    a body that only grazes the horizon between two samples (at
//           high latitudes) may be missed; none when it stays up or down
//           all day, only its transits
std::vector<TEvenementCorps> EvenementsCorps(TCorps Corps, double JJ0, const TObservateur& Lieu);

// The same as the two lines of LeverPassageCoucher (UT times).
TLeverPassageCoucher LeverPassageCoucherCorps(TCorps Corps, double JJ0, const TObservateur& Lieu);

} // namespace astro

// The Sun's apparent position, to low precision.
#pragma once

namespace astro {

struct TPositionSoleil {
    double AscDroite;    // radians, [0, 2 pi)
    double Declinaison;  // radians, [-pi/2, pi/2]
};

// PositionSoleil(T): the Sun's apparent geocentric right ascension and
// declination, true equator and equinox of date.
//   takes   T, Julian centuries of TT since J2000.0 (UT may stand for TT:
//           a minute of difference moves the Sun by 0.0007 degree)
//   gives   the position within 0.005 degree from 1900 to 2100: the mean
//           elements of a low-precision solar theory with their century
//           terms, the equation of the centre to 3M, the chief perturbations
//           by Venus, Jupiter and the Moon, the aberration and two terms of
//           the nutation; the Sun's latitude (under 2") is left out
//   edge    any finite T gives a finite position; the error grows outside
//           the two centuries
TPositionSoleil PositionSoleil(double T);

} // namespace astro

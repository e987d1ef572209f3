// Precession of mean equatorial coordinates (IAU 1976 angles).
#pragma once

#include "astro/Reel.h"

namespace astro {

// The three precession angles, radians.
struct TAnglesPrecession {
    double zeta, z, theta;
};

// Takes T, the Julian centuries from J2000.0 to the starting equinox, and t,
// those from that equinox to the date. Gives zeta, z and theta (radians) of
// the IAU 1976 polynomials in Lieske's (1977) form, each evaluated with
// extended precision and stored as a double; t = 0 gives three zeros.
TAnglesPrecession AnglesPrecession(double T, double t);

// A right ascension and a declination, radians.
struct TPosition {
    Reel alpha, delta;
};

// Takes the mean position for the equinox (alpha0, delta0, radians) and the
// angles from the equinox to the date. Gives the mean position of the date:
// alpha in [0, 2 pi) + z (not reduced again), delta in [-pi/2, pi/2]. At the
// pole (distance to the axis 0) delta is +-pi/2; on B = 0 the arc tangent
// takes its limit from the sign of A; a distance rounded to 1 or above gives
// delta 0.
TPosition Precesser(Reel alpha0, Reel delta0, const TAnglesPrecession& angles);

} // namespace astro

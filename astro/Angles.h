// Angle reduction and the sexagesimal texts of angles. All angles are in
// radians; the routines hold no state and report no errors.
#pragma once

#include "astro/Reel.h"

#include <string>

namespace astro {

// Reduces x to one turn: Frac(x / 2 / pi) * 2 * pi, plus 2 pi when negative,
// each stored as a real. Gives [0, 2 pi), except that a tiny negative
// fraction can round up to exactly 2 pi; the texts below absorb that.
Reel Modulo2Pi(Reel x);

// Any angle as hours, minutes and seconds to the tenth, "HH:MM:SS.S"
// (always 10 characters). The angle is reduced first; the tenth of second is
// rounded with halves up, and carries run into minutes and hours, hour 24
// becoming 0.
std::string AngleEnHMS(Reel x);

// A time of day held as an angle (2 pi = 24 h, t >= 0) as "HH:MM", the
// minutes rounded with halves to even; hour 24 becomes 0. A value above 2 pi
// (an empty slot of the rise/transit/set line) or NaN gives "*****".
std::string AngleEnHM(Reel t);

// AjouteAngleEnHM(s, t): AngleEnHM(t) appended to s.
void AjouteAngleEnHM(std::string& s, Reel t);

// An angle as signed degrees, minutes and seconds, "+DD:MM:SS" (zero is
// "+"), the seconds rounded with halves to even and carried into minutes and
// degrees. Not reduced: 100 degrees or more take three digits.
std::string AngleEnDMS(Reel x);

} // namespace astro

// The Moon's age: the time since the last new Moon, when the apparent
// geocentric ecliptic longitudes of the Moon and the Sun are equal, and
// whether it waxes or wanes. Instants are UTC Julian Days, angles radians.
#pragma once

namespace astro {

// Elongation(JJUtc): the Moon's apparent geocentric ecliptic longitude less
// the Sun's, on the true ecliptic and equinox of date.
//   takes   a UTC Julian Day
//   gives   radians in [0, 2 pi): 0 at the new Moon, pi at the full Moon,
//           below pi while the Moon waxes
//   source  the apparent places of PositionCorps (ERFA), turned from the
//           true equator to the ecliptic by the true obliquity (eraObl06
//           plus the nutation in obliquity of eraNut00b)
double Elongation(double JJUtc);

struct TAgeLune {
    double NouvelleLune = 0;  // the last new Moon, UTC Julian Day
    double Age = 0;           // days since it
    bool Croissante = false;  // the elongation below pi: the lit part grows
};

// AgeLune(JJUtc): the Moon's age at an instant.
//   takes   a UTC Julian Day
//   gives   the last new Moon at or before the instant, found by
//           astro::Racine on the elongation (wrapped to (-pi, pi]) to a
//           tenth of a second, and the days since it; within 20 seconds of
//           PyEphem's previous_new_moon from 1900 to 2030, 45 seconds to 2100
//           (where the two predictions of Delta T part)
//   edge    at the new Moon itself the age is 0; the bracket is walked back
//           from the instant by the elongation over the largest relative
//           speed of the Moon (16 degrees a day, more than it reaches), which
//           never steps past the new Moon, so that the root is the last one
double NouvelleLunePrecedente(double JJUtc);
TAgeLune AgeLune(double JJUtc);

} // namespace astro

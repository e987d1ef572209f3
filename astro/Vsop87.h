// The planets' heliocentric places by the VSOP87 theory.
#pragma once

#include "astro/Corps.h"

namespace astro {

// PlaneteVsop87(Planete, JoursTT, pv): a planet's heliocentric position and
// velocity.
//   takes   Mercure to Neptune (TCorps); the instant as TT days since
//           J2000.0 (JD 2451545.0; TT stands for TDB, within 2 ms)
//   gives   pv[0] position (au), pv[1] velocity (au/day), rectangular, in
//           VSOP87's axes: the dynamical ecliptic and equinox of J2000
//           (x towards the equinox, z towards the ecliptic's north pole);
//           the series VSOP87B (heliocentric spherical L, B, R of J2000)
//           summed with their derivatives, then made rectangular
//   units   the series' variable is Julian millennia since J2000.0
//   edge    the terms kept (tools/vsop87/generer.py) stay within 0.07" of
//           the complete series from 1900 to 2100 and 6" from 1000 to 3000;
//           beyond, the powers of time grow: finite for any finite instant,
//           of no worth past a few millennia. Any other body: zeros
//   source  P. Bretagnon, G. Francou, Planetary theories in rectangular and
//           spherical variables: VSOP87 solutions, A&A 202, 309 (1988); the
//           coefficients as Debian's kstars-data ships them
void PlaneteVsop87(TCorps Planete, double JoursTT, double pv[2][3]);

} // namespace astro

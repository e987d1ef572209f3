// The photographic exposure rule of the photography windows.
#pragma once

#include "astro/Reel.h"

namespace astro {

// Takes the aperture D and focal length F (mm), the exposure t (minutes)
// and the film speed asa (ASA), all > 0. Gives the limiting magnitude of
// the stars recorded at the prime focus:
// (2.5 ln(asa/800) + 2 ln t + 5 ln(D/10) - ln(F/10)) log10(e) + 8.4,
// summed in that order in extended precision. No checks: a zero or
// negative input gives an infinity or a NaN.
Etendu MagnitudeLimite(Reel D, Reel t, Reel F, Reel asa);

// The rule inverted: the exposure in minutes that reaches magnitude M, the
// exponent stored as a real before exp.
Etendu PoseMagnitude(Reel M, Reel D, Reel F, Reel asa);

// Takes a focal length (mm, > 0). Gives the longest exposure, in seconds,
// that needs no equatorial tracking: 700 / focale.
Reel PoseMaxSansSuivi(Reel focale);

} // namespace astro

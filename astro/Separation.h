// Angular separation of two points of the celestial sphere.
#pragma once

#include "astro/Reel.h"

namespace astro {

// Takes two right ascensions a1, a2 and declinations d1, d2 (radians).
// Gives the angle between the two directions, in radians, in [0, pi].
// Below about 0.18 degree (cosine above 0.999995) the flat-sky form is used,
// the difference of right ascensions brought into [-pi, pi]: it keeps the
// digits the arc cosine would lose. A cosine rounded just past -1 gives pi.
Reel Separation(Reel a1, Reel d1, Reel a2, Reel d2);

} // namespace astro

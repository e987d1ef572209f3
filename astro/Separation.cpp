/*
 * Chooses between the cosine formula and a flat right triangle by the size of the cosine itself.
 */
#include "astro/Separation.h"

#include <algorithm>
#include <cmath>

namespace astro {

namespace {
constexpr Etendu CosinusPetitAngle = 0.999995L;
}

Reel Separation(Reel a1, Reel d1, Reel a2, Reel d2)
{
    const Reel c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    if (c > CosinusPetitAngle) {
        Etendu da = a1 - a2;
        // Across 0 h, 0.001 and 6.282 differ by -6.281, which becomes about 0.002.
        if (da > Pi)
            da -= DeuxPi;
        else if (da < -Pi)
            da += DeuxPi;
        const Reel A = da * da;
        const Reel dm = (d1 + d2) / 2;
        const Reel B = (d1 - d2) * (d1 - d2);
        return std::sqrt(B + A * std::cos(dm) * std::cos(dm));
    }
    // A cosine rounded just past -1 must not take the root of a negative.
    Reel d = std::atan(std::sqrt(std::max<Etendu>(0, 1 - c * c)) / c);
    // For c < 0 the arc tangent is zero or negative, and pi moves it into the second quadrant; c =
    // 0 needs no case, since the infinite quotient gives pi/2.
    if (c < 0)
        d = d + Pi;
    return d;
}

} // namespace astro

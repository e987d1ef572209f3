#include "astro/Reel.h"

#include <cmath>

namespace astro {

namespace {
constexpr int BitsSignificande = 40;
// Smallest and largest binary exponents of a normalised real, for the
// significand written as m * 2^e with 0.5 <= m < 1.
constexpr int ExposantMin = -127;  // 0.5 * 2^-127 = 2^-128
constexpr int ExposantMax = 127;   // just under 2^127
} // namespace

Etendu ArrondiReel(Etendu x)
{
    if (x == 0 || !std::isfinite(x))
        return x == 0 ? 0.0L : x;
    int e = 0;
    Etendu m = std::frexp(x, &e);                        // 0.5 <= |m| < 1
    Etendu s = std::round(std::ldexp(m, BitsSignificande)); // half away from zero
    if (std::fabs(s) >= std::ldexp(1.0L, BitsSignificande)) { // rounded up to 1.0
        s /= 2;
        ++e;
    }
    if (e < ExposantMin)
        return 0.0L;
    if (e > ExposantMax)
        return x > 0 ? HUGE_VALL : -HUGE_VALL;
    return std::ldexp(s, e - BitsSignificande);
}

bool HorsLimites(Etendu x)
{
    return !std::isfinite(x);
}

Etendu Int(Etendu x)
{
    return std::trunc(x);
}

Etendu Frac(Etendu x)
{
    return x - std::trunc(x);
}

} // namespace astro

/*
 * Links exposure time and limiting star magnitude through one logarithmic rule, solved in either
 * direction with the same constants.
 */
#include "astro/Photographie.h"

#include <cmath>

namespace astro {

namespace {
constexpr Etendu PointZero = 8.4L;
constexpr Etendu Log10e = 0.4342944825L;
constexpr float SansSuivi = 700.0f; // longest untracked exposure, s x mm
} // namespace

Etendu MagnitudeLimite(Reel D, Reel t, Reel F, Reel asa)
{
    // D = 100, F = 1000, t = 1 and asa = 800 sum to 11.513 - 4.605 = 6.908, giving 3.0 + 8.4 =
    // 11.4.
    const Etendu a = 5 * std::log(D / 10);
    const Etendu b = 2 * std::log(Etendu(t)) + a;
    const Etendu c = b - std::log(F / 10);
    const Etendu e = 2.5L * std::log(asa / 800) + c;
    return e * Log10e + PointZero;
}

Etendu PoseMagnitude(Reel M, Reel D, Reel F, Reel asa)
{
    // Halved, as x is below, because ln t enters the direct rule twice.
    const Etendu u = ((M - PointZero) / Log10e) / 2;
    const Etendu v = 5 * std::log(D / 10);
    const Etendu w = v - std::log(F / 10);
    const Etendu x = (2.5L * std::log(asa / 800) + w) / 2;
    const Reel exposant = u - x;
    return std::exp(Etendu(exposant));
}

Reel PoseMaxSansSuivi(Reel focale)
{
    return SansSuivi / focale;
}

} // namespace astro

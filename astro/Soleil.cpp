#include "astro/Soleil.h"

#include <cmath>
#include <numbers>
#include <numbers>

namespace astro {

namespace {

constexpr double Radians = std::numbers::pi / 180;

// An angle in degrees brought into [0, 360) before its sine is taken, so
// that far centuries lose no digits in the argument reduction.
double Reduit(double degres)
{
    const double r = std::fmod(degres, 360.0);
    return r < 0 ? r + 360 : r;
}

} // namespace

TPositionSoleil PositionSoleil(double T)
{
    // Mean longitude and mean anomaly (degrees).
    const double L0 = Reduit(280.46646 + T * (36000.76983 + T * 0.0003032));
    const double M = Reduit(357.52911 + T * (35999.05029 - T * 0.0001537)) * Radians;
    // Equation of the centre.
    const double C = (1.914602 - T * (0.004817 + T * 0.000014)) * std::sin(M)
                     + (0.019993 - T * 0.000101) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
    // The pull of Venus (two terms), of Jupiter and of the Moon, and a long
    // period term; their arguments count centuries from 1900 January 0.5.
    const double T1900 = T + 1;
    const double P = 0.00134 * std::cos(Reduit(153.23 + T1900 * 22518.7541) * Radians)
                     + 0.00154 * std::cos(Reduit(216.57 + T1900 * 45037.5082) * Radians)
                     + 0.00200 * std::cos(Reduit(312.69 + T1900 * 32964.3577) * Radians)
                     + 0.00179 * std::sin(Reduit(350.74 + T1900 * 445267.1142) * Radians)
                     + 0.00178 * std::sin(Reduit(231.19 + T1900 * 20.20) * Radians);
    // Longitude of the Moon's ascending node: the nutation's chief term;
    // twice the mean longitude: its second.
    const double omega = Reduit(125.04 - T * 1934.136) * Radians;
    const double nutation = -0.00478 * std::sin(omega) - 0.00037 * std::sin(2 * L0 * Radians);
    // Apparent longitude: aberration (-20.5") and nutation in longitude.
    const double lambda = (L0 + C + P - 0.00569 + nutation) * Radians;
    // True obliquity: the mean obliquity and the nutation in obliquity.
    const double epsilon = (23.4392911 - T * 0.0130042 + 0.00256 * std::cos(omega)) * Radians;

    TPositionSoleil r;
    r.AscDroite = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    if (r.AscDroite < 0)
        r.AscDroite += 2 * std::numbers::pi;
    r.Declinaison = std::asin(std::sin(epsilon) * std::sin(lambda));
    return r;
}

} // namespace astro

/*
 * Moves mean coordinates between equinoxes: AnglesPrecession yields three rotation angles, and
 * Precesser applies them to the direction's rectangular components, then recovers right ascension
 * and declination through the two helpers. One set of angles can serve many stars, provided the
 * dates are the same.
 */
#include "astro/Precession.h"

#include <cmath>

namespace astro {

namespace {

double SecondesEnRadians(double secondes)
{
    return Pi * secondes / 648000;
}

// Right ascension of the rotated direction (A, B) before the rotation z, in
// [0, 2 pi).
double AngleDeAetB(double A, double B)
{
    double a;
    if (B != 0)
        a = std::atan(Etendu(A) / B);
    else
        a = A > 0 ? Pi / 2 : A < 0 ? -Pi / 2 : 0;
    // The arc tangent covers only half a turn: A = 1, B = -1 gives -pi/4, and adding pi gives the
    // true 3 pi/4.
    if (B < 0)
        a = a + Pi;
    if (a < 0)
        a = a + DeuxPi;
    return a;
}

// Declination of the rotated direction from its distance c to the axis of
// the pole.
Reel Declinaison(double c, double C)
{
    Reel delta;
    if (c == 0)
        delta = Pi / 2;
    else if (c >= 1)
        delta = 0;
    else
        delta = std::atan(std::sqrt(1 - Etendu(c) * c) / c);
    // c carries no sign, so the hemisphere comes from C.
    if (C < 0)
        delta = -delta;
    return delta;
}

} // namespace

TAnglesPrecession AnglesPrecession(double T, double t)
{
    const Etendu Tc = T, tc = t;
    const double zeta = ((1.39656L * Tc + 2306.2181L) - 0.000139L * Tc * Tc) * tc
        + (0.30188L - 0.000344L * Tc) * tc * tc + 0.017998L * tc * tc * tc;
    const double z = ((1.39656L * Tc + 2306.2181L) - 0.000139L * Tc * Tc) * tc
        + (0.000066L * Tc + 1.09468L) * tc * tc + 0.018203L * tc * tc * tc;
    const double theta = ((2004.3109L - 0.8533L * Tc) - 0.000217L * Tc * Tc) * tc
        - (0.000217L * Tc + 0.42665L) * tc * tc - 0.041833L * tc * tc * tc;
    return {SecondesEnRadians(zeta), SecondesEnRadians(z), SecondesEnRadians(theta)};
}

TPosition Precesser(Reel alpha0, Reel delta0, const TAnglesPrecession& p)
{
    const Etendu a0 = Etendu(alpha0) + p.zeta;
    // A and B lie in the equator of the date, C along its pole; together they form a unit vector,
    // so c is the cosine of the declination.
    const double A = std::sin(a0) * std::cos(Etendu(delta0));
    const double B = std::cos(a0) * (std::cos(Etendu(delta0)) * std::cos(Etendu(p.theta)))
        - std::sin(Etendu(delta0)) * std::sin(Etendu(p.theta));
    const double C = std::sin(Etendu(p.theta)) * std::cos(Etendu(delta0)) * std::cos(a0)
        + std::cos(Etendu(p.theta)) * std::sin(Etendu(delta0));
    const double c = std::sqrt(Etendu(A) * A + Etendu(B) * B);
    return {Reel(AngleDeAetB(A, B) + Etendu(p.z)), Declinaison(c, C)};
}

} // namespace astro

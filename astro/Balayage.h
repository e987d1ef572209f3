// What the night's calculations share: the Earth's rotation, and the scan
// of a function of time for the intervals where it is positive, its edges
// halved to 0.1 s (astro/Nuit.cpp, astro/Passages.cpp).
#pragma once

#include "astro/Nuit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace astro::balayage {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Degre = Pi / 180;
// The Earth's rotation against the equinox, radians a UT day.
inline constexpr double Rotation = 2 * Pi * 1.00273790935;
inline constexpr double JourSideral = 2 * Pi / Rotation;
// Scans: the edges are halved until they are known to this (0.1 s).
inline constexpr double Precision = 1e-6;
// The scan of a body's altitude.
inline constexpr double PasMobile = 10.0 / 1440;

inline double AsinDegres(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0)) / Degre;
}

// The edge between a and b where f changes sign, by halving; f(a) >= 0 is
// positifA.
template <class F>
double Bord(const F& f, double a, double b, bool positifA)
{
    while (b - a > Precision) {
        const double m = (a + b) / 2;
        if ((f(m) >= 0) == positifA)
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

// The intervals of [debut, fin] where f >= 0, on a scan of step about pas.
template <class F>
TIntervalles OuPositif(const F& f, double debut, double fin, double pas)
{
    TIntervalles r;
    const int n = std::max(1, int(std::ceil((fin - debut) / pas)));
    pas = (fin - debut) / n;
    double t0 = debut;
    bool positif0 = f(t0) >= 0;
    double ouverture = debut;
    for (int i = 1; i <= n; ++i) {
        const double t1 = i == n ? fin : debut + i * pas;
        const bool positif1 = f(t1) >= 0;
        if (positif1 != positif0) {
            const double b = Bord(f, t0, t1, positif0);
            if (positif0)
                r.push_back({ouverture, b});
            else
                ouverture = b;
        }
        t0 = t1;
        positif0 = positif1;
    }
    if (positif0)
        r.push_back({ouverture, fin});
    return r;
}

} // namespace astro::balayage

// What the night's calculations share: the Earth's rotation, and the scan
// of a function of time for the intervals where it is positive, its edges
// halved to 0.1 s by Racine (astro/Nuit.cpp, astro/Passages.cpp).
#pragma once

#include "astro/Nuit.h"
#include "astro/Racine.h"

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

// The intervals of [debut, fin] where f >= 0, on a scan of step about pas.
template <class F>
TIntervalles OuPositif(const F& f, double debut, double fin, double pas)
{
    TIntervalles r;
    const int n = std::max(1, int(std::ceil((fin - debut) / pas)));
    pas = (fin - debut) / n;
    double t0 = debut, f0 = f(t0);
    double ouverture = debut;
    for (int i = 1; i <= n; ++i) {
        const double t1 = i == n ? fin : debut + i * pas;
        const double f1 = f(t1);
        if ((f1 >= 0) != (f0 >= 0)) {
            // Halved alone: a known number of steps (13 from 10 minutes
            // to Precision) whatever the curve.
            const double b = Racine(f, t0, f0, t1, f1, {.Tolerance = Precision, .Interpolations = 0});
            if (f0 >= 0)
                r.push_back({ouverture, b});
            else
                ouverture = b;
        }
        t0 = t1;
        f0 = f1;
    }
    if (f0 >= 0)
        r.push_back({ouverture, fin});
    return r;
}

} // namespace astro::balayage

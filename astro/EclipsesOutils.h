// What the solar and the lunar eclipses' finders share: the lunations that
// may hold an eclipse, the bodies' places over a few hours interpolated
// from a handful of ephemeris calls, and the least value of a smooth
// function of time (astro/Eclipses.cpp, astro/EclipsesLunaires.cpp).
#pragma once

#include "astro/Corps.h"
#include "astro/Evenements.h"
#include "astro/Racine.h"
#include "astro/SystemeSolaire.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace astro {
class TCatalogue;
}

namespace astro::eclipses {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double SecondesParJour = 86400;
inline constexpr double SecondeArc = Pi / 180 / 3600;
// Radii, km: the Sun and the Moon as the ephemeris's diameters take them
// (IAU 2015), the Earth's WGS84 ellipsoid.
inline constexpr double RayonSoleil = 696000;
inline constexpr double RayonLune = 1737.4;
inline constexpr double RayonTerre = 6378.137;
inline constexpr double AplatissementTerre = 1 / 298.257223563;
// The span around a lunation's expected greatest eclipse that the
// interpolation covers, days: a site's contacts lie within 3.3 hours of
// the greatest eclipse, and the expected instant is within minutes of it.
inline constexpr double DemiFenetre = 4.0 / 24;
// Roots and extremes are found to this, days (0.01 s).
inline constexpr double Precision = 1e-7;

// Syzygies(Debut, Fin, Pleines): the instants (UTC Julian Days) of the
// expected greatest eclipse of the new Moons (Pleines false) or full Moons
// in [Debut, Fin) close enough to a node of the Moon's orbit for an
// eclipse: the Moon's latitude at syzygy, through Meeus's gamma (the least
// distance of the Moon's centre from the shadow's axis, in the Earth's
// equatorial radii), against the limit of an eclipse with a margin of 0.02.
//   source  Meeus, Astronomical Algorithms, 2nd ed., ch. 49 (the mean
//           lunation and its main periodic terms) and ch. 54 (gamma, u)
//   edge    the expected instant is within a few minutes of the true one;
//           the margin lets through near misses, which the exact
//           computation then drops
std::vector<double> Syzygies(double Debut, double Fin, bool Pleines);

// The unit vector of a place's right ascension and declination.
void Direction(const TPositionCorps& p, double u[3]);
// The angle between two vectors, radians (not needing unit vectors).
double Angle(const double a[3], const double b[3]);
// Decalage(Centre, Objet, Est, Nord): the object's direction (Centre a unit
// vector, Objet of any length) in the plane
// tangent to the sky at the centre's (the gnomonic projection), radians
// toward the east and the north celestial pole.
void Decalage(const double Centre[3], const double Objet[3], double& Est, double& Nord);

// Chebyshev's interpolation of K functions of time over [Debut, Fin] from
// their values at Noeuds points: for the ephemeris's smooth places over a
// few hours (the topocentric Moon's parallax included), exact to well
// under a milliarcsecond with nine points over eight hours.
//   source  Numerical Recipes, 3rd ed., section 5.8 (chebft, chebev)
template <int K>
class TInterpolation {
public:
    static constexpr int Noeuds = 9;

    // f(t, v): the K values at the instant t.
    template <class F>
    TInterpolation(double Debut, double Fin, const F& f) : milieu_((Debut + Fin) / 2), demi_((Fin - Debut) / 2)
    {
        double valeurs[Noeuds][K];
        for (int j = 0; j < Noeuds; ++j)
            f(milieu_ + demi_ * std::cos(Pi * (j + 0.5) / Noeuds), valeurs[j]);
        for (int k = 0; k < Noeuds; ++k)
            for (int i = 0; i < K; ++i) {
                double s = 0;
                for (int j = 0; j < Noeuds; ++j)
                    s += valeurs[j][i] * std::cos(Pi * k * (j + 0.5) / Noeuds);
                coefficients_[k][i] = 2.0 * s / Noeuds;
            }
    }

    double Debut() const { return milieu_ - demi_; }
    double Fin() const { return milieu_ + demi_; }

    void operator()(double t, double v[K]) const
    {
        const double x = (t - milieu_) / demi_;
        for (int i = 0; i < K; ++i) {
            double b1 = 0, b2 = 0;
            for (int k = Noeuds - 1; k >= 1; --k) {
                const double b0 = 2 * x * b1 - b2 + coefficients_[k][i];
                b2 = b1;
                b1 = b0;
            }
            v[i] = x * b1 - b2 + coefficients_[0][i] / 2;
        }
    }

private:
    double milieu_, demi_;
    double coefficients_[Noeuds][K];
};

// The Sun and the Moon over a span: each body's unit vector and a fourth
// value, its apparent radius (radians, Lieu given: topocentric) or its
// distance (km, geocentric).
struct TDeuxCorps {
    double Soleil[4];
    double Lune[4];
};
using TInterpolationCorps = TInterpolation<8>;
TInterpolationCorps SoleilEtLune(double Centre, const TObservateur* Lieu);
TDeuxCorps Lire(const TInterpolationCorps& corps, double t);

// Minimum(f, Debut, Fin): where the smooth f is least in [Debut, Fin]: the
// change of sign of its slope (central differences) found on steps of ten
// minutes, then by Racine to Precision. NaN when the least value is at an
// end (no minimum inside).
template <class F>
double Minimum(const F& f, double Debut, double Fin)
{
    constexpr double h = 1e-4;  // days, the differences' step
    const auto pente = [&](double t) { return f(t + h) - f(t - h); };
    const double pas = 10.0 / 1440;
    const int n = int(std::ceil((Fin - Debut) / pas));
    double meilleur = NAN, valeur = INFINITY;
    double t0 = Debut + h, p0 = pente(t0);
    for (int i = 1; i <= n; ++i) {
        const double t1 = i == n ? Fin - h : Debut + i * (Fin - Debut) / n;
        const double p1 = pente(t1);
        if (p0 < 0 && p1 >= 0) {
            const double t = Racine(pente, t0, p0, t1, p1, {.Tolerance = Precision});
            if (f(t) < valeur) {
                valeur = f(t);
                meilleur = t;
            }
        }
        t0 = t1;
        p0 = p1;
    }
    return meilleur;
}

// The catalogue's row of a body, null when the catalogue lacks it.
const TObjet* ObjetDuCorps(const TCatalogue& Catalogue, TCorps Corps);

// Adds e when its instant is in [Debut, Fin).
void Ajouter(TEvenements& r, const TEvenement& e, double Debut, double Fin);

} // namespace astro::eclipses

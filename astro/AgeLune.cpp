#include "astro/AgeLune.h"

#include "astro/Racine.h"
#include "astro/SystemeSolaire.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

namespace astro {

namespace {

constexpr double DeuxPi = 2 * std::numbers::pi;
constexpr double Degre = std::numbers::pi / 180;

// The Moon's speed in elongation lies between about 10.7 and 14.5 degrees a
// day (its own 11.8 to 15.4 less the Sun's 1.0): bounds with a margin.
constexpr double VitesseMax = 16 * Degre;  // per day
constexpr double VitesseMin = 9 * Degre;

// Where the walk back stops: close enough to the new Moon that the bracket
// below it spans no full Moon (an elongation of 0.05 radian is a few hours).
constexpr double Proche = 0.05;

// The apparent ecliptic longitude of date of a body at a UTC instant.
double Longitude(TCorps corps, double jjUtc, double obliquite)
{
    const TPositionCorps p = PositionCorps(corps, jjUtc);
    return std::atan2(std::sin(p.AscDroite) * std::cos(obliquite) + std::tan(p.Declinaison) * std::sin(obliquite),
                      std::cos(p.AscDroite));
}

// The elongation wrapped to (-pi, pi]: it rises through 0 at the new Moon.
double Ecart(double jjUtc)
{
    const double e = Elongation(jjUtc);
    return e > std::numbers::pi ? e - DeuxPi : e;
}

} // namespace

double Elongation(double JJUtc)
{
    const double jjTT = JJUtc + TTMoinsUTC(JJUtc) / 86400;
    double dpsi = 0, deps = 0;
    eraNut00b(ERFA_DJ00, jjTT - ERFA_DJ00, &dpsi, &deps);
    const double obliquite = eraObl06(ERFA_DJ00, jjTT - ERFA_DJ00) + deps;
    const double e = std::fmod(Longitude(TCorps::Lune, JJUtc, obliquite) - Longitude(TCorps::Soleil, JJUtc, obliquite),
                               DeuxPi);
    return e < 0 ? e + DeuxPi : e;
}

double NouvelleLunePrecedente(double JJUtc)
{
    double b = JJUtc, eb = Elongation(b);
    // Each step goes back no further than the Moon could have come since the
    // new Moon, and cuts the elongation to a quarter or less.
    while (eb > Proche) {
        b -= eb / VitesseMax;
        eb = Elongation(b);
    }
    if (eb == 0)
        return b;
    // Before b by more than the elongation at the slowest speed: the
    // elongation there is a little below 0.
    const double a = b - eb / VitesseMin - 0.01;
    return Racine(Ecart, a, Ecart(a), b, eb, {.Tolerance = 0.1 / 86400});
}

TAgeLune AgeLune(double JJUtc)
{
    TAgeLune age;
    age.NouvelleLune = NouvelleLunePrecedente(JJUtc);
    age.Age = JJUtc - age.NouvelleLune;
    age.Croissante = Elongation(JJUtc) < std::numbers::pi;
    return age;
}

} // namespace astro

// The places the calendar's finders compare: a body's apparent geocentric
// ecliptic longitude of date and its separation from another, exact from
// the ephemeris (SystemeSolaire.h) and approximate from ERFA's short series,
// and the root of an exact function found on its approximation, corrected
// by the exact value at the root. The ephemeris costs some 30 us a place
// (the Earth's series), the short series 1 to 3: the scans and the narrowing
// run on the approximation, the ephemeris answers once or twice an event.
#pragma once

#include "astro/Corps.h"
#include "astro/Racine.h"
#include "astro/SystemeSolaire.h"

#include <cmath>
#include <vector>

namespace astro {

// Ecart(Degres): the angle brought into [-180, 180).
double Ecart(double Degres);

// LongitudeApparente(Corps, JJUtc, Position): the body's apparent
// geocentric ecliptic longitude of date, degrees in [0, 360).
//   takes   a UTC Julian Day; Position, when not null, receives the
//           ephemeris' place (PositionCorps, geocentric)
//   gives   the place's right ascension and declination (true equator and
//           equinox of date) turned about the equinox by the true
//           obliquity (IAU 2006 mean obliquity, eraObl06, plus the IAU
//           2000B nutation in obliquity, eraNut00b): the longitude on the
//           true ecliptic, counted from the true equinox (Meeus,
//           Astronomical Algorithms, 2nd ed., formula 13.1)
double LongitudeApparente(TCorps Corps, double JJUtc, TPositionCorps* Position = nullptr);

// EcartApparent(Corps, JJUtc): the body's apparent longitude less the
// Sun's, degrees in [-180, 180). ElongationApparente(Corps, JJUtc,
// Position): the angle between their apparent places, degrees (eraSeps);
// Position, when not null, receives the body's place.
double EcartApparent(TCorps Corps, double JJUtc);
double ElongationApparente(TCorps Corps, double JJUtc, TPositionCorps* Position = nullptr);

// PlacesApprochees(Corps, JJUtc, Centre): the approximate apparent
// geocentric places of a body and of the Sun at one instant.
//   takes   a UTC Julian Day; Centre: seen from the Earth's centre even for
//           a planet
//   gives   unit vectors in the J2000 equatorial axes and the body's
//           distance (au): the planets and the Earth-Moon barycentre from
//           eraPlan94 (Simon et al., A&A 282, 663, 1994), the Moon from
//           eraMoon98 (the ephemeris' own Moon), the Earth from the
//           barycentre and the Moon (mass ratio 81.30056) with the Sun, the
//           Moon or Centre, the barycentre itself otherwise (the Moon's
//           series, the costliest, left out); the light time iterated along
//           the body's heliocentric velocity, then the annual aberration to
//           first order in v/c; no nutation
//   edge    1900-2100, the longitude from the Sun within 40" of the
//           ephemeris' (eraPlan94's own error: the Sun's 5", Jupiter's 31";
//           the barycentre's, 6" in a monthly rhythm), the Moon's within
//           0.01" but for the nutation; the difference drifts by under 2" a
//           day (0.5" from the Earth's centre), which lets a correction taken
//           at one instant serve minutes away, and the Moon's elongation's
//           for weeks
struct TPlacesApprochees {
    double Corps[3], Soleil[3];
    double Distance;  // the body's, au
};
TPlacesApprochees PlacesApprochees(TCorps Corps, double JJUtc, bool Centre = false);

// Longitudes on the mean ecliptic and equinox of date (eraEcm06), degrees:
// LongitudeApprochee the body's in [0, 360), EcartApproche the body's less
// the Sun's in [-180, 180); ElongationApprochee the angle between the two
// places (from the Earth's centre with Centre).
double LongitudeApprochee(TCorps Corps, double JJUtc);
double EcartApproche(TCorps Corps, double JJUtc);
double ElongationApprochee(TCorps Corps, double JJUtc, bool Centre = false);

// TCorrection(Approchee, Exacte, Debut, Fin, Pas): the difference of two
// angles, Exacte - Approchee, sampled every Pas days (Pas > 0) from Debut
// to the first sample at or past Fin, and interpolated linearly: the
// correction of an approximation whose error drifts slowly and smoothly
// (the Moon's elongation, whose error is the Sun's place from eraPlan94:
// within 0.4" of a straight line over 30 days, 1900-2100).
class TCorrection {
public:
    template <class A, class E>
    TCorrection(const A& Approchee, const E& Exacte, double Debut, double Fin, double Pas)
        : debut_(Debut), pas_(Pas)
    {
        for (double t = Debut;; t += Pas) {
            valeurs_.push_back(Ecart(Exacte(t) - Approchee(t)));
            if (t >= Fin)
                break;
        }
    }
    // The correction at JJ, the first or last interval's line outside.
    double operator()(double JJ) const;

private:
    double debut_, pas_;
    std::vector<double> valeurs_;
};

// The finders' precision: half a second, in days.
inline constexpr double DemiSeconde = 0.5 / 86400;

// RacineCorrigee(Approchee, Exacte, a, b, Rayon, Glissement): where Exacte
// changes sign, from where Approchee does between a and b.
//   takes   two functions of a UTC Julian Day that differ by a slowly
//           drifting amount and are near 0 at their roots (angles brought
//           into [-180, 180) around the sought value); a and b bracket a
//           change of Approchee's sign; Rayon (days) the half-width around
//           the last root in which the corrected function is bracketed;
//           Glissement (days) the move of the root over which the
//           correction's drift is negligible
//   gives   the root of Approchee (Racine, to half a second), then that of
//           Approchee plus the correction Exacte - Approchee taken at the
//           last root, until the root moves by under Glissement: the
//           correction's drift over the last move is the error left. One or
//           two calls of Exacte, four at most
//   edge    NaN when Approchee does not change sign between a and b, or
//           the corrected function not within Rayon of the last root nor
//           between a - Rayon and b + Rayon
template <class A, class E>
double RacineCorrigee(const A& Approchee, const E& Exacte, double a, double b, double Rayon,
                      double Glissement)
{
    const TRegleRacine regle{DemiSeconde};
    double correction = 0;
    const auto corrigee = [&](double t) { return Approchee(t) + correction; };
    const auto racine = [&](double debut, double fin) {
        return Racine(corrigee, debut, corrigee(debut), fin, corrigee(fin), regle);
    };
    double t = racine(a, b);
    for (int tour = 0; tour < 4 && !std::isnan(t); ++tour) {
        correction = Exacte(t) - Approchee(t);
        double suivant = racine(t - Rayon, t + Rayon);
        if (std::isnan(suivant))
            suivant = racine(a - Rayon, b + Rayon);
        const bool fixe = std::abs(suivant - t) < Glissement;
        t = suivant;
        if (fixe)
            break;
    }
    return t;
}

} // namespace astro

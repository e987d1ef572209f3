// The work the core benchmarks time, shared by astro_bench and the
// side-by-side benchmark against ERFA: Sirius seen from Paris, on the days
// of a month, as the local coordinates window computes it.
#pragma once

#include "astro/Calendrier.h"
#include "astro/Sideral.h"

#include <cstdint>

namespace travaux {

// Paris (latitude north, longitude west) and Sirius, degrees and hours.
inline constexpr long double LatitudeDeg = 48.8333333333L;
inline constexpr long double LongitudeOuestDeg = -2.3333333333L;
inline constexpr long double AscDroiteH = 6 + 45.0L / 60;
inline constexpr long double DeclinaisonDeg = -(16 + 43 / 60.0L);
// 21:30 UT, and the calendar round trip's 09:17.
inline constexpr long double FractionSoir = (21 + 30 / 60.0L) / 24;
inline constexpr long double FractionMatin = (9 + 17 / 60.0L) / 24;
inline constexpr std::int16_t AnneeSoir = 1998, MoisSoir = 1;
inline constexpr std::int16_t AnneeMatin = 1996, MoisMatin = 10;
inline constexpr int Jours = 28;  // day k of the month for k = 1 .. Jours

inline std::int16_t JourSuivant(std::int16_t jour)
{
    return static_cast<std::int16_t>(jour % Jours + 1);
}

// Date to Julian Day and back, with the date and time texts.
inline astro::TDateCalendaire AllerRetourCalendrier(std::int16_t jour)
{
    astro::Reel jj;
    double t;
    astro::JourJulien(AnneeMatin, MoisMatin, jour, FractionMatin, jj, t);
    return astro::DateCalendaire(jj);
}

struct TSite {
    astro::Reel latitude = astro::Reel(LatitudeDeg * astro::Pi / 180);
    astro::Reel longitude = astro::Reel(LongitudeOuestDeg * astro::Pi / 180);
    astro::Reel ascDroite = AscDroiteH * astro::Pi / 12;
    astro::Reel declinaison = DeclinaisonDeg * astro::Pi / 180;
};

struct TCoordonneesLocales {
    astro::TTempsSideral ts;
    astro::TCoordHorizontales horizontales;
    astro::TLeverPassageCoucher jour;
};

// Julian Day, sidereal time, azimuth and altitude, and the day's rise,
// transit and set lines.
inline TCoordonneesLocales CoordonneesLocales(const TSite& s, std::int16_t jour)
{
    const astro::Reel fraction = FractionSoir;
    astro::Reel jj;
    double t;
    astro::JourJulien(AnneeSoir, MoisSoir, jour, fraction, jj, t);
    TCoordonneesLocales r;
    r.ts = astro::TempsSideral(t, fraction, s.longitude);
    r.horizontales = astro::CoordHorizontales(r.ts.TS, s.latitude, s.ascDroite, s.declinaison);
    r.jour = astro::LeverPassageCoucher(t, s.ascDroite, s.declinaison, fraction, s.latitude, s.longitude);
    return r;
}

} // namespace travaux

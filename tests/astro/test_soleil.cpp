// The low-precision Sun against ERFA's apparent place of the Sun (Earth's
// ephemeris, aberration, bias-precession-nutation of date).
#include "astro/Soleil.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Date {
    int annee, mois, jour;
    double heures;  // TT
};

// ERFA's apparent right ascension and declination of the Sun, true equator
// and equinox of date, at the TT instant (dj1 + dj2).
astro::TPositionSoleil Reference(double dj1, double dj2)
{
    double pvh[2][3], pvb[2][3];
    eraEpv00(dj1, dj2, pvh, pvb);
    // Geocentric direction of the Sun, its distance, then the aberration of
    // the Earth's barycentric velocity (au/day into units of c).
    double vers[3], distance, naturelle[3];
    eraSxp(-1, pvh[0], vers);
    eraPn(vers, &distance, naturelle);
    double v[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);
    const double bm1 = std::sqrt(1 - eraPdp(v, v));
    double apparente[3];
    eraAb(naturelle, v, distance, bm1, apparente);
    double rbpn[3][3], dudate[3];
    eraPnm06a(dj1, dj2, rbpn);
    eraRxp(rbpn, apparente, dudate);
    double ad, dec;
    eraC2s(dudate, &ad, &dec);
    return {eraAnp(ad), dec};
}

// Angle between two directions, degrees.
double Ecart(const astro::TPositionSoleil& a, const astro::TPositionSoleil& b)
{
    return eraSeps(a.AscDroite, a.Declinaison, b.AscDroite, b.Declinaison) * ERFA_DR2D;
}

TEST(PositionSoleil, AMoinsDUnCentiemeDeDegreDe1900A2100)
{
    // Solstices, equinoxes, perihelion and aphelion seasons, and the two
    // ends of the range, at varied hours.
    const Date dates[] = {
        {1900, 1, 1, 0},    {1900, 6, 21, 12},  {1910, 3, 21, 6},   {1925, 9, 23, 18},
        {1937, 12, 22, 3},  {1950, 1, 1, 12},   {1962, 7, 4, 9},    {1975, 4, 15, 21},
        {1988, 10, 10, 15}, {1998, 1, 1, 0},    {2000, 1, 1, 12},   {2005, 2, 28, 23.5},
        {2012, 6, 20, 23},  {2020, 3, 20, 3.8}, {2026, 12, 21, 15}, {2035, 8, 1, 6},
        {2048, 11, 5, 12},  {2060, 5, 17, 0},   {2075, 1, 3, 18},   {2083, 9, 22, 4},
        {2091, 7, 5, 10},   {2099, 12, 31, 22}, {2100, 6, 30, 12},  {2100, 12, 31, 23.9},
    };
    for (const Date& d : dates) {
        double dj1, dj2;
        ASSERT_EQ(eraCal2jd(d.annee, d.mois, d.jour, &dj1, &dj2), 0);
        dj2 += d.heures / 24;
        const double T = (dj1 - ERFA_DJ00 + dj2) / ERFA_DJC;
        const astro::TPositionSoleil calcule = astro::PositionSoleil(T);
        const astro::TPositionSoleil attendu = Reference(dj1, dj2);
        EXPECT_LT(Ecart(calcule, attendu), 0.01)
            << d.annee << "-" << d.mois << "-" << d.jour << " " << d.heures << " h";
    }
}

TEST(PositionSoleil, FiniLoinDesDeuxSiecles)
{
    for (double T : {-1e4, -60.0, 0.0, 60.0, 1e4}) {
        const astro::TPositionSoleil p = astro::PositionSoleil(T);
        EXPECT_TRUE(std::isfinite(p.AscDroite) && std::isfinite(p.Declinaison)) << T;
        EXPECT_LE(std::fabs(p.Declinaison), ERFA_DPI / 2) << T;
        EXPECT_GE(p.AscDroite, 0) << T;
        EXPECT_LT(p.AscDroite, 2 * ERFA_DPI) << T;
    }
}

} // namespace

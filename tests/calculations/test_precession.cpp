// The precession window's results against ERFA's IAU 1976 precession
// (eraPrec76) from equinoxes 1900 to 2050, to dates 1800 to 2100.
#include "calculations/Precession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace c = calculs::precession;

struct Sexagesimal {
    const char* signe;
    int unites, minutes;
    double secondes;
};

struct Cas {
    calculs::TTextes entrees;
    Sexagesimal ad;   // hours, minutes, seconds of time
    Sexagesimal dec;  // degrees, minutes, seconds of arc
};

double Secondes(const Sexagesimal& s)
{
    const double v = s.unites * 3600.0 + s.minutes * 60.0 + s.secondes;
    return s.signe[0] == '-' ? -v : v;
}

// "HH:MM:SS.S" in seconds of time, "+DD:MM:SS" in seconds of arc.
double SecondesAd(const std::string& texte)
{
    int h = 0, m = 0;
    double s = 0;
    if (std::sscanf(texte.c_str(), "%2d:%2d:%lf", &h, &m, &s) != 3)
        ADD_FAILURE() << "right ascension text " << texte;
    return h * 3600.0 + m * 60.0 + s;
}

double SecondesDec(const std::string& texte)
{
    int d = 0, m = 0, s = 0;
    if (texte.size() < 2 || std::sscanf(texte.c_str() + 1, "%d:%d:%d", &d, &m, &s) != 3)
        ADD_FAILURE() << "declination text " << texte;
    const double v = d * 3600.0 + m * 60.0 + s;
    return texte[0] == '-' ? -v : v;
}

// Made with python3-erfa: erfa.prec76 from the window's equinox instant
// (1 January of the year at 12 h) to the date at 0 h, the rotation
// Rz(-z) Ry(theta) Rz(-zeta) of the catalogue position, after the proper
// motion the window adds over the same days (365.25 to the year).
const Cas Table[] = {
    {{"1900", "5", "55", "10.3", "7", "24", "25", "0", "0", "01-01-2100"},
     {"+", 6, 6, 0.0304}, {"+", 7, 24, 14.780}},
    {{"1900", "2", "31", "50.4", "89", "15", "51", "0", "0", "31-12-2099"},
     {"+", 9, 22, 48.2877}, {"+", 89, 17, 4.036}},
    {{"1900", "18", "36", "56.3", "38", "47", "1", "0", "0", "15-06-1800"},
     {"+", 18, 33, 35.9999}, {"+", 38, 41, 54.974}},
    {{"1900", "6", "45", "8.9", "-16", "42", "58", "0", "0", "01-01-2000"},
     {"+", 6, 49, 36.8693}, {"-", 16, 49, 49.488}},
    {{"1950", "14", "39", "36.5", "-60", "50", "2", "0", "0", "01-01-2100"},
     {"+", 14, 51, 18.1842}, {"-", 61, 27, 38.160}},
    {{"1950", "0", "8", "23.3", "29", "5", "26", "0", "0", "01-01-1800"},
     {"+", 0, 0, 40.2391}, {"+", 28, 15, 18.717}},
    {{"1950", "20", "41", "25.9", "45", "16", "49", "0", "0", "13-11-2028"},
     {"+", 20, 44, 7.3004}, {"+", 45, 33, 59.691}},
    {{"1950", "6", "45", "8.9", "-16", "42", "58", "-0.0379", "-1.21", "01-01-2000"},
     {"+", 6, 47, 21.0073}, {"-", 16, 47, 19.304}},
    {{"2000", "12", "26", "35.9", "-63", "5", "57", "0", "0", "31-12-2099"},
     {"+", 12, 32, 17.6213}, {"-", 63, 39, 4.246}},
    {{"2000", "22", "57", "39.0", "-29", "37", "20", "0", "0", "01-01-1800"},
     {"+", 22, 46, 39.0619}, {"-", 30, 41, 15.473}},
    {{"2000", "21", "8", "46.9", "-88", "57", "23", "0", "0", "01-07-2075"},
     {"+", 21, 59, 50.8327}, {"-", 88, 36, 59.136}},
    {{"2000", "2", "31", "50.4", "89", "15", "51", "0.232", "-0.01", "13-11-2028"},
     {"+", 3, 10, 26.7655}, {"+", 89, 22, 56.592}},
    {{"2050", "5", "55", "10.3", "7", "24", "25", "0", "0", "01-01-1900"},
     {"+", 5, 47, 3.1370}, {"+", 7, 22, 28.412}},
    {{"2050", "18", "36", "56.3", "38", "47", "1", "0", "0", "01-07-2100"},
     {"+", 18, 38, 38.1281}, {"+", 38, 49, 47.051}},
    {{"2050", "20", "41", "25.9", "45", "16", "49", "0", "0", "01-03-1850"},
     {"+", 20, 34, 37.1065}, {"+", 44, 34, 20.518}},
    {{"1900", "22", "57", "39.0", "-29", "37", "20", "0", "0", "01-01-2100"},
     {"+", 23, 8, 30.5346}, {"-", 28, 32, 34.779}},
};

// The texts are rounded, the right ascension to the tenth of a second of
// time, the declination to the second of arc: each lies within half its
// step of the reference, with a hundredth of the step for the arithmetic.
constexpr double ToleranceAd = 0.0505, ToleranceDec = 0.505;

TEST(Precession, CommeErfaDe1900A2050VersLesDatesDe1800A2100)
{
    for (const Cas& cas : Table) {
        const std::string nom = cas.entrees[c::Equinoxe] + " -> " + cas.entrees[c::Date] + ", " +
                                cas.entrees[c::AdH] + "h " + cas.entrees[c::DecD] + " deg";
        const calculs::TResultat r = c::Calculer(cas.entrees);
        ASSERT_FALSE(r.refus) << nom;
        ASSERT_EQ(r.ecrits.size(), 2u) << nom;
        ASSERT_EQ(r.ecrits[0].sortie, c::Ad) << nom;
        ASSERT_EQ(r.ecrits[1].sortie, c::Dec) << nom;
        double ecartAd = SecondesAd(r.ecrits[0].texte) - Secondes(cas.ad);
        ecartAd -= 86400 * std::round(ecartAd / 86400);
        EXPECT_LE(std::abs(ecartAd), ToleranceAd) << nom << ": " << r.ecrits[0].texte;
        EXPECT_LE(std::abs(SecondesDec(r.ecrits[1].texte) - Secondes(cas.dec)), ToleranceDec)
            << nom << ": " << r.ecrits[1].texte;
    }
}

} // namespace

#include "astro/Calendrier.h"
#include "astro/Sideral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

using namespace astro;

namespace {

// A site coordinate as the site record stores it: degrees and minutes
// rounded to a real, then the radians rounded to a real.
Reel Coordonnee(int signe, int degres, int minutes)
{
    const Reel a = signe * (degres + minutes / 60.0L);
    return a * Pi / 180;
}

// Right ascension and declination as the local coordinates window forms them.
Reel AscDroite(int heures, Etendu minutes)
{
    return (minutes / 60 + heures) * Pi / 12;
}

Reel Declinaison(int signe, int degres, int minutes)
{
    return signe * (degres + minutes / 60.0L) * Pi / 180;
}

struct Instant {
    std::int16_t annee, mois, jour, heure, minute;
};

// FractionJour and T of a UT instant, as the window obtains them.
struct TInstant {
    Reel FractionJour;
    double T;
};

TInstant Centuries(const Instant& i)
{
    TInstant r;
    r.FractionJour = (i.heure + i.minute / 60.0L) / 24;
    Reel jj;
    JourJulien(i.annee, i.mois, i.jour, r.FractionJour, jj, r.T);
    return r;
}

TEST(TempsSideral, TexteEnHeuresEtMinutesTronquees)
{
    const struct {
        Instant instant;
        Reel longitude;
        const char* attendu;
    } table[] = {
        {{1987, 4, 10, 0, 0}, 0, "13:10"},
        {{1987, 4, 10, 19, 21}, 0, "08:34"},
        {{2000, 1, 1, 0, 0}, 0, "06:39"},
        // East of Greenwich: negative longitude, later sidereal time.
        {{2000, 1, 1, 0, 0}, Coordonnee(-1, 2, 20), "06:49"},
        // 06:39:52 minus 1 h of longitude west: minutes truncated, not rounded.
        {{2000, 1, 1, 0, 0}, Coordonnee(1, 15, 0), "05:39"},
        // Reduced into one turn when the longitude pushes it below 0 h.
        {{2000, 1, 1, 0, 0}, Coordonnee(1, 120, 0), "22:39"},
    };
    for (const auto& c : table) {
        const TInstant i = Centuries(c.instant);
        const TTempsSideral ts = TempsSideral(i.T, i.FractionJour, c.longitude);
        EXPECT_EQ(ts.TexteTS, c.attendu) << c.instant.annee << ' ' << c.instant.heure;
        EXPECT_GE(ts.TS, 0);
        EXPECT_LT(ts.TS, DeuxPi);
    }
}

// Greenwich mean sidereal time of 10 April 1987 from the literature:
// 13h10m46.3668s at 0 h UT and 8h34m57.0896s at 19:21 UT. The program's
// ratio of sidereal to solar time, 1.002733791, runs 4.1e-6 short of the
// usual one, which costs 0.29 s of time by 19:21.
TEST(TempsSideral, ValeursDeReference)
{
    const struct {
        Instant instant;
        Etendu heures, minutes, secondes;
        Etendu toleranceSecondes;
    } table[] = {
        {{1987, 4, 10, 0, 0}, 13, 10, 46.3668L, 0.001L},
        {{1987, 4, 10, 19, 21}, 8, 34, 57.0896L, 0.3L},
    };
    for (const auto& c : table) {
        const TInstant i = Centuries(c.instant);
        const Etendu ts = TempsSideral(i.T, i.FractionJour, 0).TS;
        const Etendu reference = (c.heures + c.minutes / 60 + c.secondes / 3600) * Pi / 12;
        EXPECT_NEAR(static_cast<double>((ts - reference) * 43200 / Pi), 0.0,
                    static_cast<double>(c.toleranceSecondes))
            << c.instant.heure;
    }
    EXPECT_NEAR(static_cast<double>(TempsSideral(Centuries({1987, 4, 10, 0, 0}).T, 0, 0).TS),
                3.450397, 1e-6);
}

TEST(CoordHorizontales, AzimutDepuisLeSudEtHauteur)
{
    const Reel paris = Coordonnee(1, 48, 50);
    const struct {
        Reel TS, latitude, ascDroite, declinaison;
        const char* azimut;
        const char* hauteur;
    } table[] = {
        // On the meridian, south of the zenith: azimuth 0, altitude 90 - lat + dec.
        {1, paris, 1, Declinaison(1, 10, 0), "  0", " 51"},
        // Six hours past the meridian from the equator: due west, on the horizon.
        {Pi / 2, 0, 0, 0, " 90", "  0"},
        // X = 0 exactly (latitude and declination 0): the sign of sin H decides.
        {1, 0, 0, 0, " 90", " 33"},
        {-1, 0, 0, 0, "270", " 33"},
        // North of the zenith: azimuth 180.
        {2, paris, 2, Declinaison(1, 60, 0), "180", " 79"},
        // Below the horizon at lower transit.
        {Pi, paris, 0, Declinaison(-1, 10, 0), "180", "-51"},
    };
    for (const auto& c : table) {
        const TCoordHorizontales h = CoordHorizontales(c.TS, c.latitude, c.ascDroite, c.declinaison);
        EXPECT_EQ(h.TexteAzimut, c.azimut) << static_cast<double>(c.TS);
        EXPECT_EQ(h.TexteHauteur, c.hauteur) << static_cast<double>(c.TS);
        EXPECT_GE(h.Azimut, 0);
        EXPECT_LT(h.Azimut, DeuxPi);
    }
}

TEST(CoordHorizontales, ZenithEtNadirSansRacineNegative)
{
    // Star on the meridian at the zenith or nadir: sin h is 1 or -1 up to a
    // hair of rounding either side.
    for (Etendu latitude : {0.3L, 0.852302L, 1.2L, -0.7L}) {
        const Reel lat = latitude;
        const TCoordHorizontales zenith = CoordHorizontales(0.5L, lat, 0.5L, lat);
        EXPECT_EQ(zenith.TexteHauteur, " 90") << static_cast<double>(latitude);
        EXPECT_NEAR(static_cast<double>(zenith.Hauteur), 1.5707963267949, 1e-6);
        const TCoordHorizontales nadir = CoordHorizontales(0.5L + Pi, lat, 0.5L, Reel(-lat));
        EXPECT_EQ(nadir.TexteHauteur, "-90") << static_cast<double>(latitude);
    }
}

// A label line from its labels, the remaining slots empty.
std::string Libelles(std::initializer_list<const char*> libelles)
{
    std::string ligne;
    for (const char* l : libelles)
        ligne.append(l).append(" ");
    for (std::size_t k = libelles.size(); k < 6; ++k)
        ligne.append("      ");
    ligne.pop_back();
    return ligne;
}

const char* const Mer = "M\xE9r. ";

struct CasJournee {
    Reel latitude, longitude;
    Instant instant;
    Reel ascDroite, declinaison;
    const char* heures;
    std::string libelles;
};

TEST(LeverPassageCoucher, LignesDesEvenementsDuJour)
{
    const Reel paris = Coordonnee(1, 48, 50);
    const Reel parisLon = Coordonnee(-1, 2, 20);
    const Instant jour1998 = {1998, 1, 1, 0, 0};
    const Instant jour2000 = {2000, 1, 1, 0, 0};
    const CasJournee table[] = {
        // Sirius from Paris.
        {paris, parisLon, jour1998, AscDroite(6, 45.0L), Declinaison(-1, 16, 43),
         "04:37_19:07_23:50_*****_*****_*****", Libelles({"Cou. ", "Lever", Mer})},
        // Never rises, and circumpolar: only the transit.
        {paris, parisLon, jour1998, AscDroite(6, 0), Declinaison(-1, 60, 0),
         "23:05_*****_*****_*****_*****_*****", Libelles({Mer})},
        {paris, parisLon, jour1998, AscDroite(6, 0), Declinaison(1, 80, 0),
         "23:05_*****_*****_*****_*****_*****", Libelles({Mer})},
        // Transit at the start of the day and again at its end.
        {paris, 0, jour2000, Reel(100 * Pi / 180), Reel(20 * Pi / 180),
         "00:00_07:41_16:15_23:56_*****_*****", Libelles({Mer, "Cou. ", "Lever", Mer})},
        // Rise at the start of the day and again at its end.
        {paris, 0, jour2000, Reel(215.6L * Pi / 180), Reel(20 * Pi / 180),
         "00:00_07:41_15:22_23:56_*****_*****", Libelles({"Lever", Mer, "Cou. ", "Lever"})},
    };
    for (const auto& c : table) {
        const TInstant i = Centuries(c.instant);
        const TLeverPassageCoucher r =
            LeverPassageCoucher(i.T, c.ascDroite, c.declinaison, i.FractionJour, c.latitude, c.longitude);
        EXPECT_EQ(r.TexteHeures, c.heures);
        EXPECT_EQ(r.TexteLibelles, c.libelles);
    }
}

// Whatever the star and the site, both lines have 35 characters and the
// k-th label starts where the k-th time does.
TEST(LeverPassageCoucher, LibellesAlignesSurLesHeures)
{
    const std::string libellesConnus[] = {"M\xE9r. ", "Lever", "Cou. ", "     "};
    for (int latitude = -80; latitude <= 80; latitude += 20) {
        const Reel lat = Reel(latitude * Pi / 180);
        for (int ra = 0; ra < 24; ra += 5) {
            for (int dec = -85; dec <= 85; dec += 17) {
                const TLeverPassageCoucher r = LeverPassageCoucher(
                    0.0427, AscDroite(ra, 7), Declinaison(1, dec, 0), Reel(0.3L), lat, Reel(-0.3L));
                ASSERT_EQ(r.TexteHeures.size(), 35u);
                ASSERT_EQ(r.TexteLibelles.size(), 35u);
                for (std::size_t k = 0; k < 6; ++k) {
                    const std::string heure = r.TexteHeures.substr(6 * k, 5);
                    const std::string libelle = r.TexteLibelles.substr(6 * k, 5);
                    EXPECT_NE(std::find(std::begin(libellesConnus), std::end(libellesConnus), libelle),
                              std::end(libellesConnus));
                    EXPECT_EQ(libelle == "     ", heure == "*****") << r.TexteLibelles << '/' << r.TexteHeures;
                    if (k < 5) {
                        EXPECT_EQ(r.TexteHeures[6 * k + 5], '_');
                        EXPECT_EQ(r.TexteLibelles[6 * k + 5], ' ');
                    }
                }
            }
        }
    }
}

} // namespace

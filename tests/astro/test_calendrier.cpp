#include "astro/Calendrier.h"
#include "astro/Champ.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace astro;

namespace {

struct CasJour {
    std::int16_t annee, mois, jour;
    Etendu fraction;
    Etendu jj;
};

// Julian Days that come out exactly: whole and half days.
const CasJour TableJourJulienExact[] = {
    {-4713, 1, 1, 0.5L, 0.0L},
    {-4713, 1, 1, 0, -0.5L},
    {2000, 1, 1, 0.5L, 2451545.0L},
    // Around the Gregorian reform; the skipped days are taken as Julian.
    {1582, 10, 15, 0, 2299160.5L},
    {1582, 10, 4, 0, 2299159.5L},
    {1582, 10, 5, 0, 2299160.5L},
    {1582, 10, 14, 0, 2299169.5L},
    // Historical years: no year 0, and 0 is taken as 1 BC.
    {-44, 3, 15, 0, 1705425.5L},
    {0, 1, 1, 0, 1721057.5L},
    {-1, 1, 1, 0, 1721057.5L},
    {1, 1, 1, 0, 1721423.5L},
    // Out-of-range fields run on: month 0, day 0, 31 February.
    {2000, 0, 0, 0, 2451512.5L},
    {2001, 2, 31, 0, 2451971.5L},
    {2001, 3, 3, 0, 2451971.5L},
    // Literature: 27 January 333 at noon, a Julian-calendar date.
    {333, 1, 27, 0.5L, 1842713.0L},
};

TEST(JourJulien, JoursEntiersEtDemiJours)
{
    for (const auto& c : TableJourJulienExact) {
        Reel jj;
        double t = 99;
        JourJulien(c.annee, c.mois, c.jour, c.fraction, jj, t);
        EXPECT_EQ(Etendu(jj), c.jj) << c.annee << '-' << c.mois << '-' << c.jour;
        EXPECT_EQ(t, static_cast<double>((c.jj - 2451545) / 36525));
    }
}

TEST(JourJulien, FractionDuJourEtSiecles)
{
    Reel jj;
    double t;
    // 19 October 1996 at 09:17 UT, shown with four decimals.
    JourJulien(1996, 10, 19, (9 + 17 / 60.0L) / 24, jj, t);
    EXPECT_EQ(Champ(jj, 11, 4), "2450375.8868");
    // 4 October 1957 at 19:26:24 UT (0.81 day).
    JourJulien(1957, 10, 4, 0.81L, jj, t);
    EXPECT_EQ(Champ(jj, 0, 2), "2436116.31");
    // 10 April 1987 at 0 h UT.
    JourJulien(1987, 4, 10, 0, jj, t);
    EXPECT_EQ(Etendu(jj), 2446895.5L);
    EXPECT_NEAR(t, -0.1272963723477070, 1e-15);
    JourJulien(2000, 1, 1, 0.5L, jj, t);
    EXPECT_EQ(t, 0.0);
}

struct CasDate {
    Etendu jj;
    const char* texteDate;
    const char* texteHeure;
};

const CasDate TableDateCalendaire[] = {
    {0, "01-01-4713<", "12:00"},
    {2451545.0L, "01-01-2000", "12:00"},
    {2450375.8868L, "19-10-1996", "09:17"},
    {2299160.5L, "15-10-1582", "00:00"},
    {2299160.4L, "04-10-1582", "21:36"},
    {1705425.5L, "15-03-0044<", "00:00"},
    {1842713.0L, "27-01-0333", "12:00"},
    // Nearest minute (a real resolves a third of a second at this date).
    {2451545.0L + 30.4L / 86400, "01-01-2000", "12:01"},
    {2451545.0L + 29.6L / 86400, "01-01-2000", "12:00"},
    // A rounding that reaches midnight carries into the day, month and year.
    {2451603.4999L, "29-02-2000", "00:00"},
    {2451604.4999L, "01-03-2000", "00:00"},
    {2451969.4997L, "01-03-2001", "00:00"},
    {2451969.4996L, "28-02-2001", "23:59"},
    {2451910.4997L, "01-01-2001", "00:00"},
    {1721423.4997L, "01-01-0001", "00:00"},
    // Julian leap rule before the reform: 1500, 1 BC (astronomical 0) and
    // 5 BC (astronomical -4) are leap years, 4 BC is not.
    {2268991.4997L, "29-02-1500", "00:00"},
    {1721116.4997L, "29-02-0001<", "00:00"},
    {1719655.4997L, "29-02-0005<", "00:00"},
    {1720021.4997L, "01-03-0004<", "00:00"},
    {5373484.4993L, "31-12-9999", "23:59"},
};

TEST(DateCalendaire, TextesDeDateEtHeure)
{
    for (const auto& c : TableDateCalendaire) {
        const TDateCalendaire d = DateCalendaire(c.jj);
        EXPECT_EQ(d.TexteDate, c.texteDate) << static_cast<double>(c.jj);
        EXPECT_EQ(d.TexteHeure, c.texteHeure) << static_cast<double>(c.jj);
    }
}

TEST(DateCalendaire, ChampsNumeriquesEnAnneeHistorique)
{
    const TDateCalendaire avantJC = DateCalendaire(0);
    EXPECT_EQ(avantJC.Jour, 1);
    EXPECT_EQ(avantJC.Mois, 1);
    EXPECT_EQ(avantJC.Annee, -4713);
    EXPECT_EQ(avantJC.Heure, 12);
    EXPECT_EQ(avantJC.Minute, 0);
    // 31 December 1 BC just before midnight: the year passes from -1 to 1.
    const TDateCalendaire an1 = DateCalendaire(1721423.4997L);
    EXPECT_EQ(an1.Jour, 1);
    EXPECT_EQ(an1.Mois, 1);
    EXPECT_EQ(an1.Annee, 1);
    EXPECT_EQ(an1.Heure, 0);
    EXPECT_EQ(an1.Minute, 0);
}

TEST(DateCalendaire, FevrierNeDependPasDUnAppelPrecedent)
{
    EXPECT_EQ(DateCalendaire(2451603.4999L).TexteDate, "29-02-2000");
    EXPECT_EQ(DateCalendaire(2451969.4997L).TexteDate, "01-03-2001");
    EXPECT_EQ(DateCalendaire(2451604.4999L).TexteDate, "01-03-2000");
}

// Dates from 4713 BC to 9999, one a month every seventh year (so every
// place in the four-year leap cycle), at days and times that move through
// the month and the day, come back from their Julian Day to the minute.
TEST(Calendrier, AllerRetour)
{
    const std::int16_t longueurs[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int echecs = 0;
    for (int annee = -4713; annee <= 9999 && echecs < 10; annee += 7) {
        if (annee == 0)
            continue;
        for (std::int16_t mois = 1; mois <= 12; ++mois) {
            const int decale = annee + 5000;  // keeps the remainders below positive
            const auto jour = static_cast<std::int16_t>(1 + (decale + 3 * mois) % longueurs[mois - 1]);
            const int minutes = (decale * 37 + mois * 101) % 1440;
            const std::int16_t a = static_cast<std::int16_t>(annee);
            if (a == 1582 && mois == 10 && jour >= 5 && jour <= 14)
                continue;  // skipped by the reform
            Reel jj;
            double t;
            JourJulien(a, mois, jour, (minutes / 60 + (minutes % 60) / 60.0L) / 24, jj, t);
            const TDateCalendaire d = DateCalendaire(jj);
            const bool identique = d.Annee == a && d.Mois == mois && d.Jour == jour
                                   && d.Heure * 60 + d.Minute == minutes;
            if (!identique)
                ++echecs;
            EXPECT_TRUE(identique) << annee << '-' << mois << '-' << jour << ' ' << minutes
                                   << " min gives " << d.TexteDate << ' ' << d.TexteHeure;
        }
    }
}

} // namespace

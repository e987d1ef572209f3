#include "calculations/Intervalle.h"

#include "astro/Champ.h"

#include <gtest/gtest.h>

#include <string>

using namespace calculs;
using astro::Etendu;

namespace {

struct CasDecomposition {
    Etendu D;
    TDecomposition attendu;
};

const CasDecomposition TableDecompositions[] = {
    {1000.5L, {2, 8, 26, 12, 0}},
    {1166.5L, {3, 2, 9, 12, 0}}, // 21-10-1996 12:00 to 01-01-2000 00:00
    {2.0L, {0, 0, 2, 0, 0}},
    {0.0L, {0, 0, 0, 0, 0}},
    {-1.5L, {0, 0, -1, -12, 0}},
    {-400.75L, {-1, -1, -4, -18, 0}},
    // Days are not carried into months.
    {730.0L, {1, 11, 29, 0, 0}},
    {5373484.25L, {14712, 1, 10, 6, 0}},
    // Minutes rounding to 60 carry into the hours, 24 hours into the days,
    // as for a difference of two stored Julian Days just below 2 days.
    {2.0L - 3e-6L, {0, 0, 2, 0, 0}},
    {0.5L - 1e-6L, {0, 0, 0, 12, 0}},
    {1.0L + 10.0L / 1440 - 1e-7L, {0, 0, 1, 0, 10}},
    // Hours stored as a real can reach 24 with no minutes to carry: a typed
    // interval a hundred-billionth of a day below 2 days.
    {2.0L - 1e-14L, {0, 0, 2, 0, 0}},
    // Negative parts are not carried.
    {-(2.0L - 3e-6L), {0, 0, -1, -23, -60}},
    // A half minute goes to the even neighbour: 7.5 gives 8, 22.5 gives 22.
    {10.0L + 3.0L / 64, {0, 0, 10, 1, 8}},
    {10.0L + 1.0L / 64, {0, 0, 10, 0, 22}},
};

TEST(Intervalle, DecomposerJoursTable)
{
    for (const auto& c : TableDecompositions) {
        const TDecomposition r = DecomposerJours(c.D);
        const auto& a = c.attendu;
        EXPECT_EQ(r.Annees, a.Annees) << static_cast<double>(c.D);
        EXPECT_EQ(r.Mois, a.Mois) << static_cast<double>(c.D);
        EXPECT_EQ(r.Jours, a.Jours) << static_cast<double>(c.D);
        EXPECT_EQ(r.Heures, a.Heures) << static_cast<double>(c.D);
        EXPECT_EQ(r.Minutes, a.Minutes) << static_cast<double>(c.D);
    }
}

struct CasTotaux {
    Unite unite;
    Etendu X;
    TTotaux attendu;
};

const CasTotaux TableTotaux[] = {
    {Unite::Jours, 1000.5L,
     {"      1 000.5000", "     2.7393", "      32.8713", "     1 000.5000", "     24 012.0000",
      "     1 440 720", "         86 443 200"}},
    {Unite::Jours, 0.0L,
     {"          0.0000", "     0.0000", "       0.0000", "         0.0000", "          0.0000",
      "             0", "                  0"}},
    {Unite::Jours, -1.5L,
     {"         -1.5000", "    -0.0041", "      -0.0493", "        -1.5000", "        -36.0000",
      "        -2 160", "           -129 600"}},
    // Seconds beyond the limit; the minutes are still written.
    {Unite::Jours, 1157.5L,
     {"      1 157.5000", "     3.1691", "      38.0296", "     1 157.5000", "     27 780.0000",
      "     1 666 800", "(abs) > 100 000 000"}},
    {Unite::Jours, -1157.5L,
     {"     -1 157.5000", "    -3.1691", "     -38.0296", "    -1 157.5000", "    -27 780.0000",
      "    -1 666 800", "(abs) > 100 000 000"}},
    // Nine significant digits in the first field, eleven in the third.
    {Unite::Jours, 2450375.8868L,
     {"  2 450 375.8900", " 6 708.9068", "  80 506.8818", " 2 450 375.8868", " 58 809 021.2832",
      "(abs) > 100 000 000", "(abs) > 100 000 000"}},
    {Unite::Jours, -0.00001L,
     {"          0.0000", "     0.0000", "       0.0000", "         0.0000", "         -0.0002",
      "             0", "                 -1"}},
    // Starting from hours, minutes or seconds.
    {Unite::Heures, 36.0L,
     {"          1.5000", "     0.0041", "       0.0493", "         1.5000", "         36.0000",
      "         2 160", "            129 600"}},
    {Unite::Minutes, 90.0L,
     {"          0.0625", "     0.0002", "       0.0021", "         0.0625", "          1.5000",
      "            90", "              5 400"}},
    {Unite::Minutes, 1.0L,
     {"          0.0007", "     0.0000", "       0.0000", "         0.0007", "          0.0167",
      "             1", "                 60"}},
    {Unite::Secondes, -1.0L,
     {"          0.0000", "     0.0000", "       0.0000", "         0.0000", "         -0.0003",
      "             0", "                 -1"}},
    {Unite::Secondes, 86400.0L,
     {"          1.0000", "     0.0027", "       0.0329", "         1.0000", "         24.0000",
      "         1 440", "             86 400"}},
    // The largest amount of hours is still written; above it, marked.
    {Unite::Heures, 99999999.9999L,
     {"  4 166 666.6700", "11 407.9552", " 136 895.4628", " 4 166 666.6667", " 99 999 999.9999",
      "(abs) > 100 000 000", "(abs) > 100 000 000"}},
    {Unite::Heures, -100000000.0L,
     {" -4 166 666.6700", "-11 407.9552", "-136 895.4628", "-4 166 666.6667",
      "(abs) > 100 000 000", "(abs) > 100 000 000", "(abs) > 100 000 000"}},
    {Unite::Secondes, 99999999.0L,
     {"      1 157.4074", "     3.1689", "      38.0265", "     1 157.4074", "     27 777.7775",
      "     1 666 667", "         99 999 999"}},
};

TEST(Intervalle, TotauxTable)
{
    for (const auto& c : TableTotaux) {
        const TTotaux t = Totaux(c.unite, c.X);
        const auto& a = c.attendu;
        const double x = static_cast<double>(c.X);
        const int u = static_cast<int>(c.unite);
        EXPECT_EQ(t.Jour1, a.Jour1) << u << " " << x;
        EXPECT_EQ(t.An3, a.An3) << u << " " << x;
        EXPECT_EQ(t.Mois3, a.Mois3) << u << " " << x;
        EXPECT_EQ(t.Jour3, a.Jour3) << u << " " << x;
        EXPECT_EQ(t.He3, a.He3) << u << " " << x;
        EXPECT_EQ(t.Mi3, a.Mi3) << u << " " << x;
        EXPECT_EQ(t.Sec3, a.Sec3) << u << " " << x;
    }
}

TEST(Intervalle, JoursDe)
{
    EXPECT_EQ(JoursDe(Unite::Jours, -3.25L), -3.25L);
    EXPECT_EQ(JoursDe(Unite::Heures, 36.0L), 1.5L);
    EXPECT_EQ(JoursDe(Unite::Minutes, 2160.0L), 1.5L);
    EXPECT_EQ(JoursDe(Unite::Secondes, -43200.0L), -0.5L);
    EXPECT_EQ(JoursDe(Unite::Heures, 1.0L), 1.0L / 24);
}

struct CasTexte {
    std::int16_t n;
    std::string entier;
    std::string deuxChiffres;
};

const CasTexte TableTextes[] = {
    {0, "0", "00"},
    {5, "5", "05"},
    {12, "12", "12"},
    {-5, "-5", "-5"},
    {-12, "-12", "-12"},
    {-60, "-60", "-60"},
    {14712, "14712", "14712"},
    {-32768, "-32768", "-32768"},
};

TEST(Intervalle, TextesEntiers)
{
    for (const auto& c : TableTextes) {
        EXPECT_EQ(TexteEntier(c.n), c.entier) << c.n;
        EXPECT_EQ(astro::DeuxChiffres(c.n), c.deuxChiffres) << c.n;
    }
}

struct CasJours {
    Etendu D;
    std::string attendu;
};

const CasJours TableJours[] = {
    {1.5L, "      1.5000"},
    {0.0L, "      0.0000"},
    {-0.5L, "     -0.5000"},
    {-0.00001L, "      0.0000"}, // rounds to zero: no sign, as the totals
    {1.0L / 32, "      0.0313"}, // an exact half, away from zero
    {2450375.8868L, "2450375.8868"},
    {4166666.66666L, "4166666.6667"},
    {-4166666.66666L, "-4166666.6667"}, // longer than 12: not cut
};

TEST(Intervalle, TexteJoursTable)
{
    for (const auto& c : TableJours)
        EXPECT_EQ(TexteJours(c.D), c.attendu) << static_cast<double>(c.D);
}

} // namespace

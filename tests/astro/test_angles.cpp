#include "astro/Angles.h"
#include "astro/Champ.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace astro;

namespace {

// Angle of h hours, m minutes, s seconds of time.
Etendu Hms(Etendu h, Etendu m, Etendu s)
{
    return (h + m / 60 + s / 3600) * Pi / 12;
}

// Angle of d degrees, m minutes, s seconds of arc.
Etendu Dms(Etendu d, Etendu m, Etendu s)
{
    return (d + m / 60 + s / 3600) * Pi / 180;
}

struct CasChamp {
    Etendu x;
    int w;
    int d;
    const char* attendu;
};

const CasChamp TableChamp[] = {
    {2, 3, 0, "  2"},
    {95, 3, 0, " 95"},
    {-12, 3, 0, "-12"},
    {359.6L, 3, 0, "360"},
    {2450814.5L, 11, 4, "2450814.5000"},  // wider than the field: not cut
    {5.3L, 4, 1, " 5.3"},
    // Exact halves go away from zero, whatever the parity.
    {2.5L, 3, 0, "  3"},
    {3.5L, 3, 0, "  4"},
    {-2.5L, 3, 0, " -3"},
    {0.25L, 4, 1, " 0.3"},
    {-0.125L, 0, 2, "-0.13"},
    // Not a half in binary: nearest of the exact value.
    {0.25L - std::ldexp(1.0L, -62), 4, 1, " 0.2"},
    {2.5L + std::ldexp(1.0L, -60), 1, 0, "3"},
    {2.5L - std::ldexp(1.0L, -61), 1, 0, "2"},
    // The sign follows the value, not the rounded text.
    {-0.3L, 3, 0, " -0"},
    {-0.0L, 2, 0, " 0"},
    {59.96L, 4, 1, "60.0"},
    // Whole numbers near 2^31, where the rounding of the floating-point unit
    // gives way to integer arithmetic, and a hair below a half.
    {0x1p31L - 0.5L, 0, 0, "2147483648"},
    {0x1p31L - 1.5L, 0, 0, "2147483647"},
    {0x1p31L + 0.5L, 0, 0, "2147483649"},
    {0.5L - std::ldexp(1.0L, -64), 1, 0, "0"},
    {1e9L + 0.5L - std::ldexp(1.0L, -33), 1, 0, "1000000000"},
    // Beyond the integer range of the fast path: the same rules.
    {1e20L, 0, 0, "100000000000000000000"},
    {0x1p59L + 0.5L, 0, 0, "576460752303423489"},
    {0x1p59L + 1.5L, 0, 0, "576460752303423490"},
    {0.5L, 0, 20, "0.50000000000000000000"},
    {-0.125L, 0, 19, "-0.1250000000000000000"},
};

TEST(Champ, ArrondiSigneEtCadrage)
{
    for (const auto& c : TableChamp)
        EXPECT_EQ(Champ(c.x, c.w, c.d), c.attendu) << static_cast<double>(c.x);
}

// Appended behind a text, a field is the same text, and with its leading
// blank made "0" the same as BlancEnZero.
TEST(Champ, AjouteDerriereUnTexte)
{
    for (const auto& c : TableChamp) {
        std::string s = "ab", z = "ab";
        AjouteChamp(s, c.x, c.w, c.d);
        AjouteChampZero(z, c.x, c.w, c.d);
        EXPECT_EQ(s, "ab" + Champ(c.x, c.w, c.d)) << static_cast<double>(c.x);
        EXPECT_EQ(z, "ab" + BlancEnZero(Champ(c.x, c.w, c.d))) << static_cast<double>(c.x);
    }
}

TEST(Champ, BlancEnZeroNeToucheQueLePremierCaractere)
{
    EXPECT_EQ(BlancEnZero(" 5"), "05");
    EXPECT_EQ(BlancEnZero("  5"), "0 5");
    EXPECT_EQ(BlancEnZero("12"), "12");
    EXPECT_EQ(BlancEnZero(""), "");
}

// 2 pi itself is reduced to 0; as a stored real it lies 3e-12 below 2 pi and
// so is its own reduction, which the texts then show as 0 h.
TEST(Modulo2Pi, DeuxPiVautZero)
{
    EXPECT_EQ(Modulo2Pi(DeuxPi), Reel(DeuxPi));
    EXPECT_LT(Reel(DeuxPi), DeuxPi);
    EXPECT_EQ(AngleEnHMS(DeuxPi), "00:00:00.0");
    EXPECT_EQ(AngleEnHM(Modulo2Pi(DeuxPi)), "00:00");
    // A tiny negative angle reduces to 2 pi rounded to a real, shown as 0 h too.
    EXPECT_EQ(Modulo2Pi(-1e-13L), Reel(DeuxPi));
    EXPECT_EQ(AngleEnHMS(-1e-13L), "00:00:00.0");
}

TEST(Modulo2Pi, RameneDansUnTour)
{
    const struct {
        Etendu x;
        Etendu attendu;
    } table[] = {
        {0, 0},
        {-1, DeuxPi - 1},
        {7, 7 - DeuxPi},
        {-7 * DeuxPi - 0.5L, DeuxPi - 0.5L},
        {100, 100 - 15 * DeuxPi},
    };
    for (const auto& c : table) {
        const Etendu y = Modulo2Pi(c.x);
        EXPECT_NEAR(static_cast<double>(y), static_cast<double>(c.attendu), 1e-10)
            << static_cast<double>(c.x);
        EXPECT_EQ(y, ArrondiReel(y)) << "the result is a stored real";
    }
}

struct CasTexte {
    Etendu x;
    const char* attendu;
};

TEST(AngleEnHMS, DixiemeDeSecondeEtReduction)
{
    const CasTexte table[] = {
        {0, "00:00:00.0"},
        {Pi / 4, "03:00:00.0"},
        {1, "03:49:11.0"},
        {-1, "20:10:49.0"},
        {6, "22:55:05.9"},
        {Hms(2, 31, 50.4L), "02:31:50.4"},
        {Hms(0, 0, 5.3L), "00:00:05.3"},
        {Hms(0, 0, 5.26L), "00:00:05.3"},
        {Hms(0, 0, 5.24L), "00:00:05.2"},
        {Hms(25, 0, 0), "01:00:00.0"},
        // Carries from the seconds into the minutes, then the hours, then 24 -> 0.
        {Hms(0, 59, 59.96L), "01:00:00.0"},
        {Hms(23, 59, 59.96L), "00:00:00.0"},
    };
    for (const auto& c : table) {
        const std::string texte = AngleEnHMS(c.x);
        EXPECT_EQ(texte, c.attendu) << static_cast<double>(c.x);
        EXPECT_EQ(texte.size(), 10u);
    }
}

TEST(AngleEnHM, MinutesArrondiesEtCaseVide)
{
    const CasTexte table[] = {
        {8.0L, "*****"},
        {DeuxPi + 1e-9L, "*****"},
        {std::numeric_limits<Etendu>::quiet_NaN(), "*****"},
        {DeuxPi, "00:00"},
        {0, "00:00"},
        {1, "03:49"},
        {Pi / 12, "01:00"},
        {Hms(5, 59, 40), "06:00"},
        {Hms(5, 59, 20), "05:59"},
        {Hms(23, 59, 31), "00:00"},
    };
    for (const auto& c : table) {
        EXPECT_EQ(AngleEnHM(c.x), c.attendu) << static_cast<double>(c.x);
        std::string s = "_";
        AjouteAngleEnHM(s, c.x);
        EXPECT_EQ(s, std::string("_") + c.attendu) << static_cast<double>(c.x);
    }
}

TEST(AngleEnDMS, SigneDegresMinutesSecondes)
{
    const CasTexte table[] = {
        {-Dms(16, 42, 58), "-16:42:58"},
        {1, "+57:17:45"},
        {-1, "-57:17:45"},
        {Pi / 180, "+01:00:00"},
        {0, "+00:00:00"},
        {6, "+343:46:29"},
        {Dms(10, 59, 59.6L), "+11:00:00"},
        {-Dms(0, 59, 59.7L), "-01:00:00"},
        {Dms(89, 15, 51.2L), "+89:15:51"},
    };
    for (const auto& c : table)
        EXPECT_EQ(AngleEnDMS(c.x), c.attendu) << static_cast<double>(c.x);
}

} // namespace

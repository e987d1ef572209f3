/*
 * Checks the low-level readers that cut pieces out of a text and turn them into integers or reals.
 * Tables pair each text with its value, or with nullopt when it must be refused; a refusal by
 * LireEntier or LireReel returns false and sets the output to zero. Reals are compared exactly,
 * since the readers must give the nearest extended value. A seeded random draw compares LireReel
 * with std::from_chars, and further tests cover the locale and the narrower stored real.
 */
#include "astro/Lecture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace astro;

namespace {

// Positions count from 1 and n is a length: on "12-05-1996", i = 7 and n = 4 take characters 7 to
// 10, "1996".
struct CasCopie {
    std::string texte;
    int i;
    int n;
    std::string attendu;
};

const CasCopie TableCopie[] = {
    {"12-05-1996", 1, 2, "12"},
    {"12-05-1996", 7, 4, "1996"},
    {"12-05-1996<", 11, 1, "<"},
    {"+48", 5, 2, ""},     // starts past the end
    {"+48:5", 5, 2, "5"},  // shortened at the end
    {"+48:50", 6, 5, "0"},
    {"abc", 4, 1, ""},
    {"abc", 3, 0, ""},
    {"abc", 2, -1, ""},
    {"abc", 0, 2, "ab"},   // a position below 1 counts as 1
    {"", 1, 2, ""},
};

TEST(Lecture, CopieTable)
{
    for (const auto& c : TableCopie)
        EXPECT_EQ(Copie(c.texte, c.i, c.n), c.attendu) << c.texte << " " << c.i << " " << c.n;
}

TEST(Lecture, CaracteresIaJ)
{
    // Here the two numbers are the first and last positions, both included, unlike the start and
    // length of Copie. A last position before the first gives an empty text.
    EXPECT_EQ(Caracteres("07:34:32.2", 7, 10), "32.2");
    EXPECT_EQ(Caracteres("07:34:32", 7, 10), "32");
    EXPECT_EQ(Caracteres("07:34", 7, 10), "");
    EXPECT_EQ(Caracteres("07:34", 4, 3), "");
}

// Expected integer, or nullopt for a text that is not an integer.
struct CasEntier {
    std::string texte;
    // The same text is judged for both widths: 32768 is refused as a 16-bit integer but read as a
    // 32-bit one.
    std::optional<std::int32_t> attendu16;
    std::optional<std::int32_t> attendu32;
};

// The lowest 32-bit value is written -2147483647 - 1 because 2147483648 does not fit an int, so
// negating it would not give an int constant.
const CasEntier TableEntiers[] = {
    {"0", 0, 0},
    {"12", 12, 12},
    {"05", 5, 5},
    {"  7", 7, 7},
    {"+1", 1, 1},
    {"-12", -12, -12},
    {" -0", 0, 0},
    {"  +59", 59, 59},
    {"32767", 32767, 32767},
    {"-32768", -32768, -32768},
    {"32768", std::nullopt, 32768},
    {"-32769", std::nullopt, -32769},
    {"99999", std::nullopt, 99999},
    {"000000000000032767", 32767, 32767},   // leading zeros never overflow
    {"2147483647", std::nullopt, 2147483647},
    {"-2147483648", std::nullopt, -2147483647 - 1},
    {"2147483648", std::nullopt, std::nullopt},
    {"99999999999999999999999", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {" - 5", std::nullopt, std::nullopt},   // blank between sign and digits
    {"5 ", std::nullopt, std::nullopt},     // nothing after the digits
    {"4x", std::nullopt, std::nullopt},
    {"x4", std::nullopt, std::nullopt},
    {":5", std::nullopt, std::nullopt},
    {"+-5", std::nullopt, std::nullopt},
    {"1.0", std::nullopt, std::nullopt},
    {"1e2", std::nullopt, std::nullopt},
    {"$1F", std::nullopt, std::nullopt},
    {"0x1F", std::nullopt, std::nullopt},
    {"\t5", std::nullopt, std::nullopt},    // only the space is a blank
};

TEST(Lecture, EntiersTable)
{
    for (const auto& c : TableEntiers) {
        // Starting from 99 shows that a refusal really writes 0 and does not merely leave the
        // variable alone.
        std::int16_t v16 = 99;
        EXPECT_EQ(LireEntier(c.texte, v16), c.attendu16.has_value()) << '"' << c.texte << '"';
        EXPECT_EQ(v16, c.attendu16.value_or(0)) << '"' << c.texte << '"';
        std::int32_t v32 = 99;
        EXPECT_EQ(LireEntier(c.texte, v32), c.attendu32.has_value()) << '"' << c.texte << '"';
        EXPECT_EQ(v32, c.attendu32.value_or(0)) << '"' << c.texte << '"';
        // ValeurEntiere follows the 16-bit column, so "32768" gives 0 even though it would fit 32
        // bits. Its result alone cannot tell a refusal from a true zero.
        EXPECT_EQ(ValeurEntiere(c.texte), c.attendu16.value_or(0)) << '"' << c.texte << '"';
    }
}

struct CasReel {
    std::string texte;
    std::optional<Etendu> attendu;
};

// The two ends of the range differ: too small a number is read as zero, too large a one is
// refused. The L suffix matters, since a plain 0.1 would be rounded to double first and fail the
// exact comparison.
const CasReel TableReels[] = {
    {"0", 0.0L},
    {"50.4", 50.4L},
    {"  32.2", 32.2L},
    {"-0.0015", -0.0015L},
    {"+7", 7.0L},
    {"5.", 5.0L},
    {".5", 0.5L},
    {"-.25", -0.25L},
    {"1e5", 1e5L},
    {"1E+5", 1e5L},
    {"2.5e-3", 2.5e-3L},
    {"-1.5E-0", -1.5L},
    {"2450375.8868", 2450375.8868L},
    {"0.1", 0.1L},                              // nearest extended value of 1/10
    {"99999999.9999", 99999999.9999L},
    {"1.18973149535723176502e+4932", 1.18973149535723176502e+4932L}, // largest extended
    {"1e-5000", 0.0L},                          // below the range: zero
    {"0e99999", 0.0L},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {"+.", std::nullopt},
    {"e5", std::nullopt},
    {".e5", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1e 5", std::nullopt},
    {"1.5 ", std::nullopt},
    {"1,5", std::nullopt},
    {"1.2.3", std::nullopt},
    {"- 1", std::nullopt},
    {"--1", std::nullopt},
    {"1e5000", std::nullopt},                   // beyond the extended range
    {"-1e5000", std::nullopt},
    {"1.2e99999999999999999999", std::nullopt},
    {"inf", std::nullopt},
    {"-INF", std::nullopt},
    {"infinity", std::nullopt},
    {"nan", std::nullopt},
    {"NAN", std::nullopt},
    {"0x1p3", std::nullopt},
    {"$10", std::nullopt},
    {">>>>", std::nullopt},
    {"1/125", std::nullopt},
};

TEST(Lecture, ReelsTable)
{
    for (const auto& c : TableReels) {
        Etendu x = 99;
        EXPECT_EQ(LireReel(c.texte, x), c.attendu.has_value()) << '"' << c.texte << '"';
        EXPECT_EQ(x, c.attendu.value_or(0)) << '"' << c.texte << '"';
        EXPECT_EQ(ValeurReelle(c.texte), c.attendu.value_or(0)) << '"' << c.texte << '"';
    }
}

TEST(Lecture, ReelNegatifGardeSonSigneSousLaPlage)
{
    Etendu x = 0;
    ASSERT_TRUE(LireReel("-1e-5000", x));
    // Minus zero compares equal to zero, so the sign needs the separate signbit check below.
    EXPECT_EQ(x, 0.0L);
    EXPECT_TRUE(std::signbit(x));
}

// Short numbers are read without the library's conversion: the value must
// be the one it gives, to the last bit, at the limits of that path (19
// digits, 27 decimals) and over a fixed draw of digits and points.
TEST(Lecture, ReelCourtCommeLaBibliotheque)
{
    // The chosen texts sit on both sides of the limits, such as 19 nines against a 20-digit
    // number, and 27 decimals against 28. Leading zeros and a point at either end are included
    // too.
    std::vector<std::string> textes = {"9999999999999999999", "18446744073709551615", "0.000000000000000000000000001",
                                       "0.0000000000000000000000000001", "1234567890.123456789", ".5", "5.", "0",
                                       "0000000000000000000001", "45.0", "0.1", "2.675", "0.3333333333333333333"};
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing text
    // comes back on each run.
    std::mt19937_64 alea(20261222);
    for (int i = 0; i < 100000; ++i) {
        // There are n digits, from 1 to 21, and the point may stand before, among or after them.
        // The inner loop runs n + 1 times, one turn being spent on the point: n = 3 with point = 1
        // gives the form d.dd.
        const int n = 1 + int(alea() % 21);
        const int point = int(alea() % (n + 1));
        std::string t;
        for (int k = 0; k <= n; ++k)
            t += k == point ? '.' : char('0' + alea() % 10);
        textes.push_back(t);
    }
    for (const std::string& t : textes) {
        Etendu attendu = 0;
        // std::from_chars ignores the C locale and rounds to the nearest value, which makes it a
        // fit reference.
        std::from_chars(t.data(), t.data() + t.size(), attendu);
        Etendu x = 0;
        ASSERT_TRUE(LireReel(t, x)) << t;
        ASSERT_EQ(x, attendu) << t;
        // The negative text must give the exact opposite, so the sign has no influence on the
        // rounding.
        const std::string negatif = std::string(1, '-').append(t);
        ASSERT_TRUE(LireReel(negatif, x)) << t;
        ASSERT_EQ(x, -attendu) << t;
    }
}

// The point is the only decimal separator, whatever the C locale says.
TEST(Lecture, ReelIndependantDeLaLocale)
{
    // A null second argument only queries the locale. The name is copied into a string because a
    // later setlocale call may overwrite the returned one.
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    // The second locale is tried only if the first is missing. A failed setlocale changes nothing,
    // so the skip has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    Etendu x = 0;
    const bool point = LireReel("1.5", x);
    Etendu y = 0;
    const bool virgule = LireReel("1,5", y);
    // The locale is put back before the checks, so that their messages and the tests that follow
    // do not run with a decimal comma.
    std::setlocale(LC_NUMERIC, avant.c_str());
    EXPECT_TRUE(point);
    EXPECT_EQ(x, 1.5L);
    EXPECT_FALSE(virgule);
}

} // namespace

TEST(Lecture, ReelStockeTable)
{
    // Both limits are those of Reel, not of the extended type: 1e39 and 1e-40 are ordinary
    // extended values, but here the first is refused and the second becomes zero.
    const std::pair<std::string, std::optional<Etendu>> table[] = {
        {"0.1", static_cast<Etendu>(Reel(0.1L))},  // rounded to a real's significand
        {"1.7e38", static_cast<Etendu>(Reel(1.7e38L))},
        {"1e39", std::nullopt},                    // an extended value beyond the reals
        {"-1e39", std::nullopt},
        {"1e-40", 0},                              // below the range: zero
        {"x", std::nullopt},
    };
    for (const auto& [texte, attendu] : table) {
        Reel x;
        x = 7;
        EXPECT_EQ(LireReelStocke(texte, x), attendu.has_value()) << texte;
        // After a refusal only the returned false is checked; this test demands nothing of the
        // content of x.
        if (attendu) {
            EXPECT_EQ(Etendu(x), *attendu) << texte;
        }
    }
}

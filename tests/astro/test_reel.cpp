#include "astro/Reel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

using namespace astro;

namespace {

struct CasArrondi {
    Etendu entree;
    Etendu attendu;
};

const CasArrondi TableArrondi[] = {
    {0.0L, 0.0L},
    {1.0L, 1.0L},
    // One third: exact 40-bit nearest value.
    {1.0L / 3, std::ldexp(733007751851.0L, -41)},
    // Exactly half a unit in the last place above 1: rounds away from zero.
    {1.0L + std::ldexp(1.0L, -40), 1.0L + std::ldexp(1.0L, -39)},
    {-1.0L - std::ldexp(1.0L, -40), -1.0L - std::ldexp(1.0L, -39)},
    // Just below half a unit: rounds down.
    {1.0L + std::ldexp(1.0L, -41), 1.0L},
    // Rounding up to the next power of two.
    {2.0L - std::ldexp(1.0L, -41), 2.0L},
    // Smallest real, and below the range.
    {std::ldexp(1.0L, -128), std::ldexp(1.0L, -128)},
    {std::ldexp(1.0L, -129), 0.0L},
    {-std::ldexp(1.0L, -130), 0.0L},
    // Largest real.
    {std::ldexp(1.0L - std::ldexp(1.0L, -40), 127), std::ldexp(1.0L - std::ldexp(1.0L, -40), 127)},
};

TEST(Reel, ArrondiTable)
{
    for (const auto& c : TableArrondi)
        EXPECT_EQ(ArrondiReel(c.entree), c.attendu) << static_cast<double>(c.entree);
}

// The rounding by another method, as arithmetic on the extended values: a
// Veltkamp split at 40 bits, whose ties are then sent away from zero.
Etendu ArrondiParScission(Etendu x)
{
    const Etendu a = x < 0 ? -x : x;
    if (!(a >= 0x1p-129L))
        return a == a ? 0.0L : x;
    if (a > 0x1p127L)
        return x > 0 ? HUGE_VALL : -HUGE_VALL;
    const auto quarante = [](Etendu v) {
        const Etendu c = v * 16777217.0L;  // 2^24 + 1
        return c - (c - v);
    };
    Etendu hi = quarante(a);
    const Etendu lo = a - hi;
    if (lo > 0 && quarante(a + lo) == a + lo)  // a tie sent down
        hi = a + lo;
    if (hi < 0x1p-128L)
        return 0.0L;
    if (hi > 0x1.fffffffffep126L)
        return x > 0 ? HUGE_VALL : -HUGE_VALL;
    return x < 0 ? -hi : hi;
}

Etendu Etendue(std::uint64_t significande, std::uint16_t signeExposant)
{
    Etendu x = 0;
    std::memcpy(&x, &significande, sizeof significande);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof significande, &signeExposant, sizeof signeExposant);
    return x;
}

// Random significands, with many ties, near-ties and all-ones, over every
// exponent from below the range to beyond it, both signs; plus zeros,
// infinities and NaNs. Bit for bit the same (a zero result is +0).
TEST(Reel, ArrondiCommeParScission)
{
    std::mt19937_64 alea(40);
    const Etendu speciaux[] = {0.0L, -0.0L, HUGE_VALL, -HUGE_VALL, 0x1p-16400L, -0x1p-16400L};
    for (const Etendu x : speciaux)
        EXPECT_EQ(ArrondiReel(x), ArrondiParScission(x)) << static_cast<double>(x);
    EXPECT_FALSE(std::signbit(ArrondiReel(-0.0L)));
    EXPECT_FALSE(std::signbit(ArrondiReel(-0x1p-130L)));
    EXPECT_TRUE(std::isnan(ArrondiReel(NAN)));
    for (int i = 0; i < 4000000; ++i) {
        std::uint64_t m = alea() | (std::uint64_t(1) << 63);
        switch (alea() % 4) {
        case 0: m = (m & ~std::uint64_t(0xFFFFFF)) | 0x800000; break;               // a tie
        case 1: m = (m & ~std::uint64_t(0xFFFFFF)) | (0x800000 + alea() % 3 - 1); break;  // beside it
        case 2: m |= 0xFFFFFFFFFF000000; break;                                     // carries to 2^k
        default: break;
        }
        const auto exposant = static_cast<std::uint16_t>(16383 - 132 + alea() % 262);
        const Etendu x = Etendue(m, static_cast<std::uint16_t>(exposant | (alea() % 2) << 15));
        const Etendu attendu = ArrondiParScission(x), obtenu = ArrondiReel(x);
        ASSERT_EQ(std::memcmp(&obtenu, &attendu, 10), 0) << std::hexfloat << static_cast<double>(x);
    }
}

// Int truncates toward zero (a -0 gives +0, beyond 2^63 the value itself)
// and Entier16 rounds to nearest, a half to even, as truncl and lrintl do,
// over halves, near-halves and magnitudes up to 2^64.
TEST(Reel, IntEtEntier16CommeLaBibliotheque)
{
    EXPECT_FALSE(std::signbit(Int(-0.0L)));
    EXPECT_TRUE(std::signbit(Int(-0.5L)));
    EXPECT_EQ(Int(0x1p63L + 2048), 0x1p63L + 2048);
    EXPECT_TRUE(std::isnan(Int(NAN)));
    EXPECT_EQ(Entier16(2.5L), 2);
    EXPECT_EQ(Entier16(-3.5L), -4);
    EXPECT_EQ(Entier16(40000), static_cast<std::int16_t>(40000));
    std::mt19937_64 alea(16);
    for (int i = 0; i < 1000000; ++i) {
        const int decalage = static_cast<int>(alea() % 66);
        Etendu x = std::ldexp(static_cast<Etendu>(alea() >> (alea() % 64)), -decalage);
        if (alea() % 4 == 0)
            x = std::floor(x) + 0.5L;
        if (alea() % 2)
            x = -x;
        const Etendu t = std::trunc(x);
        ASSERT_EQ(Int(x), t) << static_cast<double>(x);
        ASSERT_EQ(std::signbit(Int(x)), x < 0) << static_cast<double>(x);
        ASSERT_EQ(Entier16(x), static_cast<std::int16_t>(std::lrint(x))) << static_cast<double>(x);
    }
}

TEST(Reel, AuDelaDeLaPlageDevientInfini)
{
    EXPECT_TRUE(HorsLimites(Reel(1e38L * 2)));
    EXPECT_TRUE(HorsLimites(Reel(-1e39L)));
    EXPECT_EQ(Etendu(Reel(-1e39L)), -HUGE_VALL);
    // A value that rounds up past the largest real overflows too.
    EXPECT_TRUE(HorsLimites(Reel(std::ldexp(1.0L - std::ldexp(1.0L, -42), 127))));
    EXPECT_FALSE(HorsLimites(Reel(1.7e38L)));
}

TEST(Reel, ChaqueStockageArrondit)
{
    Reel r = 1.0L;
    r += std::ldexp(1.0L, -41); // below half an ulp: lost
    EXPECT_EQ(Etendu(r), 1.0L);
    Etendu e = Etendu(r) + std::ldexp(1.0L, -41); // working precision keeps it
    EXPECT_GT(e, 1.0L);
}

} // namespace

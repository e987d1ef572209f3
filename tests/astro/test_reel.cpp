#include "astro/Reel.h"

#include <gtest/gtest.h>

#include <cmath>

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

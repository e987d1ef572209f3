#include "astro/SinusCosinus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace astro;

namespace {

bool MemesBits(Etendu a, Etendu b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// One memo asked for angles that come back and that change, 0 and -0
// included: always the bits of sinl and cosl for the angle asked.
TEST(SinusCosinus, CommeSinlEtCoslQuandLAngleRevient)
{
    const Etendu angles[] = {0.85L, 0.85L, -0.29L, 0.85L, 0.0L, -0.0L, -0.0L, 1e6L, 1e6L, 3.0L, 0.85L};
    TMemoSinCos memo;
    for (const Reel x : angles) {
        const TSinCos v = memo(x);
        EXPECT_TRUE(MemesBits(v.sin, std::sin(x))) << static_cast<double>(x);
        EXPECT_TRUE(MemesBits(v.cos, std::cos(x))) << static_cast<double>(x);
    }
    EXPECT_TRUE(std::isnan(memo(Reel(NAN)).sin));
}

} // namespace

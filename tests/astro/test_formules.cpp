// The formulas moved out of the windows: separation, precession, distance
// units and the photographic rule, on cases whose answer is known exactly.
#include "astro/Distances.h"
#include "astro/Photographie.h"
#include "astro/Precession.h"
#include "astro/Separation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace astro;

// The product is formed in extended precision and rounded once, on the conversion to Reel.
Reel Degres(Etendu d) { return Reel(d * Pi / 180); }

TEST(Separation, CasConnus)
{
    // Angles and tolerances are in degrees. The first row has a tolerance of zero, so identical
    // points must come out as exactly 0 and not as a small residue.
    struct {
        const char* nom;
        Etendu a1, d1, a2, d2, degres, tolerance;
    } const table[] = {
        {"same point", 10, 20, 10, 20, 0, 0},
        {"opposite on the equator", 0, 0, 180, 0, 180, 1e-9L},
        {"pole to pole", 0, 90, 0, -90, 180, 1e-9L},
        {"one degree along the equator", 0, 0, 1, 0, 1, 1e-8L},
        {"small angle across 0 h (flat-sky form)", 359.9L, 0, 0.1L, 0, 0.2L, 1e-8L},
        {"right angle", 0, 0, 90, 0, 90, 1e-9L},
    };
    for (const auto& c : table) {
        // The arguments go in as right ascension then declination for each point, in radians. From
        // 359.9 to 0.1 the raw difference is 359.8 degrees, yet the expected answer is the short
        // way round, 0.2.
        const Reel d = Separation(Degres(c.a1), Degres(c.d1), Degres(c.a2), Degres(c.d2));
        EXPECT_NEAR(double(d * 180 / Pi), double(c.degres), double(c.tolerance)) << c.nom;
        EXPECT_GE(d, 0) << c.nom;
        // The separation does not depend on the order of the two points.
        EXPECT_EQ(Etendu(d), Etendu(Separation(Degres(c.a2), Degres(c.d2), Degres(c.a1), Degres(c.d1)))) << c.nom;
    }
}

TEST(Precession, AnglesNulsAuDepart)
{
    // A start of 0.3 with a second argument of 0 must give exact zeros, so that argument is the
    // elapsed span and not the final epoch.
    const TAnglesPrecession p = AnglesPrecession(0.3, 0);
    EXPECT_EQ(p.zeta, 0);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(p.theta, 0);
}

TEST(Precession, RotationDesCasLimites)
{
    struct {
        const char* nom;
        Etendu alpha, delta, alphaAttendue, deltaAttendue;
    } const table[] = {
        {"no rotation keeps the position", 30, 40, 30, 40},
        {"negative right ascension brought into one turn", -30, 10, 330, 10},
        {"the pole stays at the pole", 0, 90, 0, 90},
        {"the south pole", 0, -90, 0, -90},
    };
    for (const auto& c : table) {
        // Null angles leave the direction unchanged, so these rows isolate how the result is
        // expressed: -30 degrees must return as 330, and declinations of 90 and -90 must survive
        // the conversion back to angles.
        const TPosition p = Precesser(Degres(c.alpha), Degres(c.delta), TAnglesPrecession{0, 0, 0});
        EXPECT_NEAR(double(p.alpha * 180 / Pi), double(c.alphaAttendue), 1e-7) << c.nom;
        EXPECT_NEAR(double(p.delta * 180 / Pi), double(c.deltaAttendue), 1e-7) << c.nom;
    }
}

TEST(Precession, UnSiecleDeJ2000)
{
    // Over one century from J2000 the three angles are the leading terms of
    // the polynomials, in arc-seconds.
    const TAnglesPrecession p = AnglesPrecession(0, 1);
    // Half a turn is 180 * 3600 = 648000 arc-seconds, hence the divisor.
    const double seconde = Pi / 648000;
    // With a span of 1 every power of the span is 1, so the expected value is the plain sum of the
    // coefficients, here 2306.537978.
    EXPECT_NEAR(p.zeta / seconde, 2306.2181 + 0.30188 + 0.017998, 1e-6);
    EXPECT_NEAR(p.z / seconde, 2306.2181 + 1.09468 + 0.018203, 1e-6);
    // The higher terms of theta are negative, which gives 2003.842417.
    EXPECT_NEAR(p.theta / seconde, 2004.3109 - 0.42665 - 0.041833, 1e-6);
}

TEST(Distances, UneUniteDansChacune)
{
    const auto v = ConvertirDistance(AL, 1);
    EXPECT_EQ(Etendu(v[AL]), 1);
    // These factors chain from the Julian year: 365.25 * 24 = 8766, * 60 = 525960, * 60 =
    // 31557600. The comparison is exact.
    EXPECT_EQ(Etendu(v[JL]), 365.25L);
    EXPECT_EQ(Etendu(v[HL]), 8766);
    EXPECT_EQ(Etendu(v[ML]), 525960);
    EXPECT_EQ(Etendu(v[SL]), 31557600);
    EXPECT_NEAR(double(v[UA]), 63241.08, 1e-6);
    EXPECT_EQ(Etendu(v[Mkm]), 9460730);
    // From every unit, the light-year comes back to one.
    for (int u = JL; u <= Mkm; ++u) {
        // The entry for the input unit must come back unchanged to the last bit, while the
        // light-year is allowed a rounding error.
        const auto w = ConvertirDistance(UniteDistance(u), v[u]);
        EXPECT_NEAR(double(w[AL]), 1, 1e-9) << u;
        EXPECT_EQ(Etendu(w[u]), Etendu(v[u])) << u;
    }
}

TEST(Distances, DebordementEnInfini)
{
    // 1e38 still fits a Reel, but multiplied by 9460730 it gives about 9.5e44, past the range.
    const auto v = ConvertirDistance(AL, Reel(1e38L));
    EXPECT_TRUE(HorsLimites(v[Mkm]));
}

TEST(Photographie, RegleEtSonInverse)
{
    for (const Etendu minutes : {0.01L, 1.0L, 60.0L}) {
        // The magnitude found for an exposure is fed back to recover that exposure. The tolerance
        // is relative because the exposures run from 0.01 to 60.
        const Etendu M = MagnitudeLimite(44, Reel(minutes), 200, 400);
        EXPECT_NEAR(double(PoseMagnitude(Reel(M), 44, 200, 400)), double(minutes), double(minutes) * 1e-9)
            << double(minutes);
    }
    // Doubling the exposure gains 2 log10(2), about 0.602 magnitude.
    EXPECT_NEAR(double(MagnitudeLimite(44, 2, 200, 400) - MagnitudeLimite(44, 1, 200, 400)),
                2 * std::log10(2.0), 1e-9);
}

TEST(Photographie, LimiteSansSuivi)
{
    // Both values agree with 700 divided by the argument, so a tenfold smaller argument allows a
    // tenfold longer exposure.
    EXPECT_EQ(Etendu(PoseMaxSansSuivi(700)), 1);
    EXPECT_EQ(Etendu(PoseMaxSansSuivi(70)), 10);
}

} // namespace

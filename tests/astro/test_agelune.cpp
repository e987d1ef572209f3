// The Moon's age against PyEphem's previous new Moon, over 1900-2100 at
// every age of the lunation and on either side of new Moons, where the last
// one changes by a whole month.
#include "astro/AgeLune.h"
#include "tests/astro/ReferencesAgeLune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Annee2030 = 2462502.5;

TEST(AgeLune, NouvelleLunePrecedenteCommePyEphem)
{
    for (const references::TAgeLuneReference& r : references::AgesLune) {
        SCOPED_TRACE(::testing::Message() << "JJ " << std::fixed << r.JJ);
        const astro::TAgeLune age = astro::AgeLune(r.JJ);
        // Past 2030 the two predictions of Delta T part.
        EXPECT_NEAR((age.NouvelleLune - r.NouvelleLune) * 86400, 0, r.JJ < Annee2030 ? 20 : 45);
        EXPECT_LE(age.NouvelleLune, r.JJ);
        EXPECT_DOUBLE_EQ(age.Age, r.JJ - age.NouvelleLune);
        EXPECT_LT(age.Age, 29.9);
        EXPECT_EQ(age.Croissante, r.Croissante);
    }
}

// At its own new Moon the age is nought, and the elongation there is 0 or
// just short of a turn.
TEST(AgeLune, ALaNouvelleLune)
{
    const double nouvelle = astro::NouvelleLunePrecedente(2461400.5);
    EXPECT_NEAR(astro::AgeLune(nouvelle + 1e-6).Age, 0, 2.0 / 86400);
    const double e = astro::Elongation(nouvelle);
    EXPECT_LT(std::min(e, 2 * std::numbers::pi - e), 1e-5);
}

} // namespace

// The root finder on functions whose roots are known in closed form: smooth,
// strongly bent, stepped and flat ones, the ends given either way round, a
// root at an end, and the rules' limits (tolerance, steps, residual).
#include "astro/Racine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

namespace {

using astro::Racine;
using astro::TRegleRacine;


struct TCas {
    const char* Nom;  // the test's name
    std::function<double(double)> F;
    double A, B;
    TRegleRacine Regle;
    double Racine;  // the exact root, or the edge of the sign change
    double Ecart;   // how far the result may lie from it
};

// A cubic with one real root, 2^(1/3).
double Cubique(double x)
{
    return x * x * x - 2;
}

const TCas Cas[] = {
    // Smooth roots, by each way of stepping: false position throughout,
    // a few steps of it then halving, halving alone.
    {"cubique_fausse_position", Cubique, 0, 3, {.Tolerance = 1e-12}, std::cbrt(2.0), 1e-12},
    {"cubique_mixte", Cubique, 0, 3, {.Tolerance = 1e-12, .Interpolations = 8}, std::cbrt(2.0), 1e-12},
    {"cubique_bissection", Cubique, 0, 3, {.Tolerance = 1e-12, .Interpolations = 0}, std::cbrt(2.0), 1e-12},
    {"cosinus", [](double x) { return std::cos(x); }, 1, 2, {.Tolerance = 1e-13}, std::numbers::pi / 2, 1e-13},
    // Decreasing through the root, and the ends given the other way round.
    {"decroissante", [](double x) { return 1 - x * x; }, 0.2, 3, {.Tolerance = 1e-12}, 1, 1e-12},
    {"bornes_inversees", Cubique, 3, 0, {.Tolerance = 1e-12}, std::cbrt(2.0), 1e-12},
    {"bornes_inversees_bissection", Cubique, 3, 0, {.Tolerance = 1e-12, .Interpolations = 0}, std::cbrt(2.0),
     1e-12},
    // So bent that plain false position keeps one end for ever and its
    // bracket never narrows: the halving of the kept end's value does it
    // in a few steps.
    {"exponentielle", [](double x) { return std::exp(x) - 10; }, 0, 10, {.Tolerance = 1e-12, .Tours = 40},
     std::log(10.0), 1e-12},
    {"puissance_dixieme", [](double x) { return std::pow(x, 10) - 0.5; }, 0, 1.5,
     {.Tolerance = 1e-12, .Tours = 60}, std::pow(0.5, 0.1), 1e-12},
    // A root at an end: 0 counts as positive, so the change lies between
    // the end where f is 0 and the negative values beside it.
    {"racine_en_a", [](double x) { return 1 - x; }, 1, 2, {.Tolerance = 1e-10}, 1, 1e-10},
    {"racine_en_a_bissection", [](double x) { return 1 - x; }, 1, 2, {.Tolerance = 1e-10, .Interpolations = 0}, 1,
     1e-10},
    {"racine_en_b", [](double x) { return x - 2; }, 1, 2, {.Tolerance = 1e-10}, 2, 1e-10},
    // Stepped and flat functions: a sign alone (a condition), a long flat
    // stretch before the root, and a stretch of zeros, positive, whose
    // edge toward the negative values is found.
    {"marche", [](double x) { return x < 0.7 ? -1.0 : 1.0; }, 0, 1, {.Tolerance = 1e-9}, 0.7, 1e-9},
    {"marche_bissection", [](double x) { return x < 0.7 ? -1.0 : 1.0; }, 0, 1,
     {.Tolerance = 1e-9, .Interpolations = 0}, 0.7, 1e-9},
    {"palier_puis_pente", [](double x) { return std::max(-1.0, 20 * (x - 0.65)); }, 0, 1, {.Tolerance = 1e-12},
     0.65, 1e-12},
    {"palier_de_zeros", [](double x) { return x < 0.3 ? x - 0.3 : x > 0.6 ? x - 0.6 : 0.0; }, 0, 1,
     {.Tolerance = 1e-10}, 0.3, 1e-10},
    {"palier_de_zeros_decroissante", [](double x) { return x < 0.3 ? 0.3 - x : x > 0.6 ? 0.6 - x : 0.0; }, 0, 1,
     {.Tolerance = 1e-10, .Interpolations = 0}, 0.6, 1e-10},
    // A fixed number of halvings, no tolerance: the middle of a bracket
    // 2^-16 of the first wide.
    {"seize_moities", [](double x) { return x - 0.123456; }, 0, 1, {.Interpolations = 0, .Tours = 16}, 0.123456,
     0x1p-17},
    // A residual ends the search on the first point close enough.
    {"residu", [](double x) { return x - 0.25; }, 0, 1, {.Tolerance = 1e-15, .Interpolations = 0, .Residu = 1e-3},
     0.25, 1e-3},
    // Days as the night's scans give them: the absolute width counts, not
    // a relative one, down to a tenth of a second.
    {"jour_julien", [](double t) { return std::sin((t - 2461000.3) * 20); }, 2461000.2, 2461000.4,
     {.Tolerance = 1e-6, .Interpolations = 0}, 2461000.3, 1e-6},
};

void PrintTo(const TCas& c, std::ostream* os)
{
    *os << c.Nom;
}

class RacineConnue : public testing::TestWithParam<TCas> {};

TEST_P(RacineConnue, LiesWithinItsTolerance)
{
    const TCas& c = GetParam();
    const double x = Racine(c.F, c.A, c.F(c.A), c.B, c.F(c.B), c.Regle);
    EXPECT_NEAR(x, c.Racine, c.Ecart);
}

INSTANTIATE_TEST_SUITE_P(Racine, RacineConnue, testing::ValuesIn(Cas),
                         [](const testing::TestParamInfo<TCas>& info) { return std::string(info.param.Nom); });

TEST(Racine, NoSignChangeGivesNaN)
{
    const auto f = [](double x) { return x * x + 1; };
    EXPECT_TRUE(std::isnan(Racine(f, -1, f(-1), 2, f(2), {.Tolerance = 1e-9})));
    const auto g = [](double x) { return -x * x - 1; };
    EXPECT_TRUE(std::isnan(Racine(g, -1, g(-1), 2, g(2), {.Tolerance = 1e-9, .Interpolations = 0})));
    // 0 and a positive value are one sign.
    const auto h = [](double x) { return x - 1; };
    EXPECT_TRUE(std::isnan(Racine(h, 1, h(1), 2, h(2), {.Tolerance = 1e-9})));
}

TEST(Racine, AnExactZeroStopsOnlyWhenAsked)
{
    // Halving [0, 1] tries 0.5 first, where f is 0.
    int appels = 0;
    const auto f = [&](double x) {
        ++appels;
        return x - 0.5;
    };
    EXPECT_EQ(Racine(f, 0, -0.5, 1, 0.5, {.Tolerance = 1e-9, .Interpolations = 0, .Residu = astro::ZeroExact}), 0.5);
    EXPECT_EQ(appels, 1);
    appels = 0;
    EXPECT_NEAR(Racine(f, 0, -0.5, 1, 0.5, {.Tolerance = 1e-9, .Interpolations = 0}), 0.5, 1e-9);
    EXPECT_GT(appels, 20);
}

TEST(Racine, StopsAfterItsSteps)
{
    int appels = 0;
    const auto f = [&](double x) {
        ++appels;
        return std::exp(x) - 10;
    };
    Racine(f, 0, f(0), 10, f(10), {.Tolerance = 0, .Tours = 7});
    EXPECT_EQ(appels, 2 + 7);
    // A tolerance below the spacing of doubles ends with the steps too,
    // the bracket then two neighbouring doubles; steps that land on an end
    // ask f nothing.
    appels = 0;
    EXPECT_NEAR(Racine(f, 0, -9, 10, std::exp(10.0) - 10, {.Tolerance = 1e-300}), std::log(10.0), 1e-15);
    EXPECT_LE(appels, TRegleRacine{}.Tours);
}

} // namespace

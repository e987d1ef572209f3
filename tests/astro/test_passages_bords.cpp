// The stretches against a horizon with their edges left bracketed: the
// union and the longest stretch they give are those of every edge refined
// first (the plain union and PlusLong, written out here), and an edge is
// refined only when the outcome depends on it.
#include "astro/PassagesBords.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace astro;
using passages::TBord;
using passages::TEtendue;
using passages::TEtendues;

constexpr double Marge = 1e-6;

// A bracket whose root is known to the test: the edge lies at `racine`
// between t0 and t1.
struct TCote {
    double t0, t1, racine;  // racine == t0 == t1: exact
};

struct TCas {
    const char* nom;
    std::vector<std::pair<TCote, TCote>> etendues;
    // The edges (their roots) that must be left unrefined.
    std::set<double> inutiles;
};

TBord Bracket(const TCote& c)
{
    return c.t0 == c.t1 ? TBord::Exact(c.t0) : TBord{c.t0, 1, c.t1, -1};
}

// The plain way: every edge refined, the union of what touches within the
// margin, then the first of the longest.
TIntervalle Attendu(const TCas& cas)
{
    TIntervalles tous;
    for (const auto& [d, f] : cas.etendues)
        tous.push_back({d.racine, f.racine});
    std::sort(tous.begin(), tous.end(), [](const TIntervalle& x, const TIntervalle& y) { return x.Debut < y.Debut; });
    TIntervalles r;
    for (const TIntervalle& i : tous)
        if (!r.empty() && i.Debut <= r.back().Fin + Marge)
            r.back().Fin = std::max(r.back().Fin, i.Fin);
        else
            r.push_back(i);
    return *PlusLong(r);
}

TEST(PassagesBords, LePlusLongCommeToutAffine)
{
    // About a minute, a power of two so that the lengths compared are
    // exact; the brackets are 10 of them wide at most, as the scan's nodes.
    const double m = 1.0 / 1024;
    const std::vector<TCas> cas = {
        {"one long stretch among short ones: only its edges refined",
         {{{0, 0, 0}, {10 * m, 20 * m, 12 * m}},
          {{30 * m, 40 * m, 35 * m}, {200 * m, 210 * m, 204 * m}},
          {{220 * m, 230 * m, 221 * m}, {240 * m, 250 * m, 249 * m}}},
         {12 * m, 221 * m, 249 * m}},
        {"two stretches of nearly one length: both refined, the longer kept",
         {{{0, 10 * m, 9 * m}, {140 * m, 150 * m, 141 * m}},
          {{300 * m, 310 * m, 301 * m}, {430 * m, 440 * m, 435 * m}}},
         {}},
        {"two of exactly one length once refined: the first",
         {{{0, 10 * m, 5 * m}, {140 * m, 150 * m, 145 * m}},
          {{300 * m, 310 * m, 300 * m}, {430 * m, 440 * m, 440 * m}}},
         {}},
        {"an edge closer to the next stretch than the margin: joined, the join found from the roots",
         {{{0, 0, 0}, {50 * m, 60 * m, 60 * m - 1e-7}},
          {{60 * m, 60 * m, 60 * m}, {100 * m, 100 * m, 100 * m}},
          {{400 * m, 410 * m, 405 * m}, {440 * m, 450 * m, 441 * m}}},
         {}},
        {"an edge within a bracket that reaches the next stretch, its root short of it: apart",
         {{{0, 0, 0}, {50 * m, 60 * m, 51 * m}},
          {{60 * m, 60 * m, 60 * m}, {100 * m, 100 * m, 100 * m}}},
         {}},
        {"exact edges alone",
         {{{0, 0, 0}, {90 * m, 90 * m, 90 * m}}, {{100 * m, 100 * m, 100 * m}, {150 * m, 150 * m, 150 * m}}},
         {}},
    };
    for (const TCas& c : cas) {
        std::map<double, double> racines;
        TEtendues etendues;
        for (const auto& [d, f] : c.etendues) {
            racines[d.t0] = d.racine;
            racines[f.t0] = f.racine;
            etendues.push_back({Bracket(d), Bracket(f)});
        }
        std::set<double> affines;
        const auto raffiner = [&](const TBord& b) {
            const double r = racines.at(b.t0);
            EXPECT_TRUE(b.t0 <= r && r <= b.t1) << c.nom;
            affines.insert(r);
            return r;
        };
        const TIntervalles plusLongs = passages::PlusLongs(passages::Reunion(etendues, Marge, raffiner), raffiner);
        const TIntervalle* trouve = PlusLong(plusLongs);
        ASSERT_NE(trouve, nullptr) << c.nom;
        const TIntervalle attendu = Attendu(c);
        EXPECT_EQ(trouve->Debut, attendu.Debut) << c.nom;
        EXPECT_EQ(trouve->Fin, attendu.Fin) << c.nom;
        for (double r : c.inutiles)
            EXPECT_EQ(affines.count(r), 0u) << c.nom << ": the edge at " << r * 1024 << " refined";
    }
}

} // namespace

namespace {

// The rule for near ties: the earliest of the stretches within a second of
// the longest, whichever of them the solver's last 0.1 s made longer, and
// the edges of each such stretch refined, not only the longest's.
TEST(PassagesBords, EgaliteProcheLaPlusTot)
{
    constexpr double s = 1.0 / 86400;
    struct TCasEgalite {
        const char* nom;
        TIntervalles intervalles;
        std::size_t attendu;  // the index of the interval kept
    };
    const TCasEgalite cas[] = {
        {"the later longer by 0.2 s", {{0, 8400 * s}, {9000 * s, 17400.2 * s}}, 0},
        {"the earlier longer by 0.2 s", {{0, 8400.2 * s}, {9000 * s, 17400 * s}}, 0},
        {"the later longer by 0.9 s", {{0, 8400 * s}, {9000 * s, 17400.9 * s}}, 0},
        {"the later longer by 2 s", {{0, 8400 * s}, {9000 * s, 17402 * s}}, 1},
        {"a short one first, then two near ties", {{0, 10 * s}, {100 * s, 200 * s}, {300 * s, 400.5 * s}}, 1},
    };
    for (const TCasEgalite& c : cas) {
        const TIntervalle* i = passages::PremierDesPlusLongs(c.intervalles, passages::EgaliteDeDurees);
        ASSERT_NE(i, nullptr) << c.nom;
        EXPECT_EQ(i, &c.intervalles[c.attendu]) << c.nom;
    }
    EXPECT_EQ(passages::PremierDesPlusLongs({}, passages::EgaliteDeDurees), nullptr);

    // Two stretches whose brackets leave the earlier 0.5 s shorter at
    // worst: both refined under the rule, the earlier dropped without it.
    std::set<double> affines;
    const auto raffiner = [&](const TBord& b) {
        affines.insert(b.t0);
        return (b.t0 + b.t1) / 2;
    };
    const TEtendues deux = {{TBord{0, 1, 0.4 * s, -1}, TBord{1000 * s, 1, 1000.1 * s, -1}},
                            {TBord::Exact(2000 * s), TBord::Exact(3000.6 * s)}};
    EXPECT_EQ(passages::PlusLongs(deux, raffiner).size(), 1u);
    EXPECT_TRUE(affines.empty());
    EXPECT_EQ(passages::PlusLongs(deux, raffiner, passages::EgaliteDeDurees).size(), 2u);
    EXPECT_EQ(affines.size(), 2u);
}

} // namespace

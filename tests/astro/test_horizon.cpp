#include "astro/Horizon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

using astro::LireCleHorizon;
using astro::LireFichierHorizon;

namespace {

TEST(Horizon, InterpolatesLinearlyAcrossTheNorth)
{
    const auto profil = LireCleHorizon("90:5 0:10 180:20 270:0").Horizon;
    struct Cas { double azimut, hauteur; };
    // 315 lies halfway between 270:0 and 0:10 taken as 360:10, hence 5. Azimuths outside one turn
    // are reduced first: -45 reads as 315 and 405 as 45.
    for (const Cas& cas : {Cas{0, 10}, Cas{45, 7.5}, Cas{90, 5}, Cas{135, 12.5}, Cas{225, 10}, Cas{315, 5},
                           Cas{359.5, 10 - 10 * 0.5 / 90}, Cas{360, 10}, Cas{-45, 5}, Cas{405, 7.5}})
        EXPECT_NEAR(profil.Hauteur(cas.azimut), cas.hauteur, 1e-12) << cas.azimut;
    // Points that do not start at the north wrap round the same way.
    const auto decale = LireCleHorizon("100:0 200:30").Horizon;
    EXPECT_NEAR(decale.Hauteur(150), 15, 1e-12);
    // The closing segment runs from 200 to 460 (100 plus a turn), 260 degrees long. North is 160
    // degrees along it, which gives about 11.54.
    EXPECT_NEAR(decale.Hauteur(0), 30 - 30 * 160.0 / 260, 1e-12);
    EXPECT_NEAR(decale.Hauteur(250), 30 - 30 * 50.0 / 260, 1e-12);
    // A single point makes a flat horizon; no point at all gives -90, below any possible height.
    EXPECT_DOUBLE_EQ(LireCleHorizon("42:12.5").Horizon.Hauteur(300), 12.5);
    EXPECT_DOUBLE_EQ(astro::THorizon{}.Hauteur(10), -90);
}

TEST(Horizon, SettingsKeyRoundTrips)
{
    // The texts must already be in written form, sorted by azimuth with single blanks, or the
    // comparison would fail.
    for (const char* texte : {"0:10 90:5 180:20 270:0", "", "12.5:-3.25 359.999:90", "0.1:0.3 200:1e-05"}) {
        const auto lecture = LireCleHorizon(texte);
        ASSERT_TRUE(lecture.Lu()) << texte << " : " << lecture.Raison;
        EXPECT_EQ(astro::EcrireCleHorizon(lecture.Horizon), texte);
    }
    EXPECT_EQ(astro::EcrireCleHorizon(LireCleHorizon("  270:0   0:10 ").Horizon), "0:10 270:0");
}

TEST(Horizon, SettingsKeyRefusesWhatItCannotRead)
{
    // Azimuths run from 0 up to but excluding 360, heights from -90 to 90 inclusive, and an
    // azimuth may appear once.
    for (const char* texte : {"0:10 90", "0:10 x:5", "0:10 90:", "360:0", "-1:0", "0:91", "0:-90.5", "10:1 10:2",
                              "0:nan", "0:inf", "0,5:10", "0:10:3", "0:++1"}) {
        const auto lecture = LireCleHorizon(texte);
        EXPECT_FALSE(lecture.Lu()) << texte;
        EXPECT_EQ(lecture.LigneFautive, 1) << texte;
        EXPECT_FALSE(lecture.Raison.empty()) << texte;
        EXPECT_TRUE(lecture.Horizon.Vide()) << texte;
    }
}

TEST(Horizon, ReadsTheCommonFileForms)
{
    const astro::THorizon attendu{{{0, 10}, {90, 5.5}, {180, 20}, {270, 0}}};
    // A comma separates the fields in "0,10" but is a decimal mark in "90;5,5" and "90 5,5", where
    // another separator is present.
    for (const char* texte : {
             "0 10\n90 5.5\n180 20\n270 0\n",
             "# mon jardin\r\n0\t10\r\n\r\n90  5.5   # le toit\r\n180 20\r\n270 0",
             "0,10\n90,5.5\n180,20\n270,0",
             "0;10\n90;5,5\n180;20\n270;0\n",
             "0 10\r90 5,5\r180 20\r270 0\r",
             "180 20\n0 10\n270 0\n90 5.5\n",
             "0, 10\n90 ,5.5\n180 , 20\n270,0\n",
         }) {
        const auto lecture = LireFichierHorizon(texte);
        ASSERT_TRUE(lecture.Lu()) << texte << " : " << lecture.Raison;
        EXPECT_EQ(lecture.Horizon, attendu) << texte;
    }
}

TEST(Horizon, FileRefusedAtItsBadLine)
{
    struct Cas { const char* texte; int ligne; };
    for (const Cas& cas : {Cas{"0 10\n90 x\n180 20\n", 2}, Cas{"# t\n\n0 10 3\n", 3}, Cas{"0 10\r\n\r\n400 5\r\n", 3},
                           Cas{"0 10\n90 5\n0 12\n", 3}, Cas{"10\n", 1}, Cas{"", 1}, Cas{"# rien\n\n", 1},
                           Cas{"0 10\n90;5;3\n", 2}, Cas{"0 10\r90 95\r", 2}}) {
        const auto lecture = LireFichierHorizon(cas.texte);
        EXPECT_EQ(lecture.LigneFautive, cas.ligne) << cas.texte;
        EXPECT_FALSE(lecture.Raison.empty()) << cas.texte;
        EXPECT_TRUE(lecture.Horizon.Vide()) << cas.texte;
    }
}

} // namespace

namespace {

// A jagged profile of n points: a slope in the south, teeth of up to ±3°.
astro::THorizon Dentele(int n)
{
    astro::THorizon h;
    for (int i = 0; i < n; ++i) {
        const double azimut = i * 360.0 / n;
        h.Points.push_back({azimut, 15 + 10 * std::sin(azimut * 0.0174533) + ((7919 * i) % 13 - 6) * 0.5});
    }
    return h;
}

// The extremes over an arc the slow way: the ends and every vertex whose
// azimuth, counted from the start, lies within the arc.
std::pair<double, double> ExtremesParTous(const astro::THorizon& h, double debut, double largeur)
{
    double bas = std::min(h.Hauteur(debut), h.Hauteur(debut + largeur)), haut = std::max(h.Hauteur(debut), h.Hauteur(debut + largeur));
    for (const astro::TPointHorizon& p : h.Points) {
        const double x = p.Azimut - debut - 360 * std::floor((p.Azimut - debut) / 360);
        if (x <= largeur || largeur >= 360) {
            bas = std::min(bas, p.Hauteur);
            haut = std::max(haut, p.Hauteur);
        }
    }
    return {bas, haut};
}

} // namespace

// Whether the profile is straight over an arc: the points of straight
// stretches (up from 100° to 200°, down again from 200° round to 100°)
// sampled every degree; the corners at 100° and 200° bend it, an arc that
// ends on a corner too, and so does every vertex of a jagged profile.
TEST(Horizon, DroitEntreLesCoins)
{
    astro::THorizon rampe;
    for (int a = 0; a < 360; ++a)
        rampe.Points.push_back({double(a), a >= 100 && a <= 200 ? (a - 100) * 0.3 : a > 200 ? 30 - (a - 200) * 30.0 / 260 : 30 - (a + 160) * 30.0 / 260});
    const astro::TEnveloppeHorizon e(rampe);
    struct TCas {
        double debut, largeur;
        bool droit;
    };
    const TCas cas[] = {{120, 50, true},   {100.5, 99, true}, {99.5, 2, false}, {150, 50, false},
                        {150, 50.5, false}, {210, 170, true},  {350, 20, true},   {-10, 20, true},
                        {10, 360, false},  {100.2, 0, true},   {200, 0, false},   {300, 170, false}};
    for (const TCas& c : cas)
        EXPECT_EQ(e.Droit(c.debut, c.largeur), c.droit) << c.debut << " " << c.largeur;
    const astro::TEnveloppeHorizon dentele(Dentele(360));
    EXPECT_FALSE(dentele.Droit(10.5, 1));
    EXPECT_TRUE(dentele.Droit(10.2, 0.5));  // between two vertices
    EXPECT_TRUE(astro::TEnveloppeHorizon(LireCleHorizon("42:12.5").Horizon).Droit(0, 360));
    // Bent at every vertex: the jagged profile and four corners, not the
    // ramps (straight between their corners) nor a point alone.
    EXPECT_TRUE(dentele.CoudePartout());
    EXPECT_TRUE(astro::TEnveloppeHorizon(LireCleHorizon("90:5 0:10 180:20 270:0").Horizon).CoudePartout());
    EXPECT_FALSE(e.CoudePartout());
    EXPECT_FALSE(astro::TEnveloppeHorizon(LireCleHorizon("42:12.5").Horizon).CoudePartout());
}

// The prepared profile's extremes over arcs (across the north, a point
// alone, the whole turn, arcs between two vertices, ending on one) and its
// altitudes, against every point gone through; the altitudes to the bit,
// which keeps the night's stretches those of the profile itself.
TEST(Horizon, EnveloppeCommeTousLesPoints)
{
    const astro::THorizon profils[] = {
        LireCleHorizon("90:5 0:10 180:20 270:0").Horizon, LireCleHorizon("42:12.5").Horizon,
        LireCleHorizon("100:0 200:30").Horizon,          Dentele(360),
        Dentele(1000),                                    Dentele(3600),
    };
    struct TArc {
        double debut, largeur;
    };
    const TArc arcs[] = {{350, 20},   {-10, 20},  {0, 0.1},  {90, 0},    {89.99, 0.02}, {200, 359.9},
                         {10, 360},   {0.05, 0.2}, {359.9, 0.2}, {123.4, 56.7}, {270, 90},  {715, 10}};
    for (const astro::THorizon& h : profils) {
        const astro::TEnveloppeHorizon e(h);
        for (const TArc& arc : arcs) {
            const auto attendu = ExtremesParTous(h, arc.debut, arc.largeur);
            const auto vu = e.Extremes(arc.debut, arc.largeur);
            EXPECT_DOUBLE_EQ(vu.first, attendu.first) << h.Points.size() << " points, " << arc.debut << " " << arc.largeur;
            EXPECT_DOUBLE_EQ(vu.second, attendu.second) << h.Points.size() << " points, " << arc.debut << " " << arc.largeur;
        }
        for (double a = -400; a < 800; a += 0.37)
            EXPECT_EQ(e.Hauteur(a), h.Hauteur(a)) << h.Points.size() << " points, " << a;
        for (const astro::TPointHorizon& p : h.Points)
            EXPECT_EQ(e.Hauteur(p.Azimut), p.Hauteur) << h.Points.size() << " points, " << p.Azimut;
    }
    const astro::TEnveloppeHorizon vide{astro::THorizon{}};
    EXPECT_TRUE(vide.Vide());
    EXPECT_EQ(vide.Extremes(10, 20), std::make_pair(-90.0, -90.0));
    EXPECT_EQ(vide.Hauteur(10), -90);
}

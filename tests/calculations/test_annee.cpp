// The year of an object: every night against a minute-by-minute scan of the
// same model (the Astronomical Almanac's low-precision Sun, the mean
// sidereal time, the place of mid-year, the site's horizon profile),
// written here on its own; the best months and their sentence.
#include "calculations/Annee.h"

#include "astro/SystemeSolaire.h"
#include "tests/calculations/ReferencesAnnee.h"
#include "tests/calculations/ObjetsCommis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>

namespace {

using namespace calculs::annee;

constexpr double Degre = std::numbers::pi / 180;

using essais::Catalogue;
using essais::Objet;

// The Julian Day of a Gregorian date at 0 h (Meeus, Astronomical
// Algorithms, ch. 7).
double JourJulien(int annee, int mois, int jour)
{
    if (mois <= 2) {
        annee -= 1;
        mois += 12;
    }
    const int a = annee / 100;
    return std::floor(365.25 * (annee + 4716)) + std::floor(30.6001 * (mois + 1)) + jour + 2 - a + a / 4 - 1524.5;
}

// sin(altitude) of a unit vector on the equator of date at a local mean
// sidereal time.
double SinusHauteur(const double v[3], double theta, double latitude)
{
    return std::cos(latitude) * (std::cos(theta) * v[0] + std::sin(theta) * v[1]) + std::sin(latitude) * v[2];
}

// Each night's minutes of darkness with the place above the minimum and the
// site's horizon profile, the night sampled at the middle of each of its
// minutes.
std::vector<double> Balayage(const astro::TSiteNuit& site, double decalage, int annee, const double place[3],
                             double minimum)
{
    const double ascDroite = std::atan2(place[1], place[0]), declinaison = std::asin(place[2]);
    const double premier = JourJulien(annee, 1, 1) + 0.5 - decalage / 24;
    const int nuits = int(JourJulien(annee + 1, 1, 1) - JourJulien(annee, 1, 1));
    std::vector<double> minutes(std::size_t(nuits), 0.0);
    for (int k = 0; k < nuits; ++k)
        for (int i = 0; i < 1440; ++i) {
            const double jj = premier + k + (i + 0.5) / 1440;
            const double n = jj - 2451545.0;
            const double theta = (280.46061837 + 360.98564736629 * n) * Degre - site.Longitude;
            const double l = (280.460 + 0.9856474 * n) * Degre, g = (357.528 + 0.9856003 * n) * Degre;
            const double lambda = l + (1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * Degre;
            const double epsilon = (23.439 - 0.0000004 * n) * Degre;
            const double soleil[3] = {std::cos(lambda), std::cos(epsilon) * std::sin(lambda),
                                      std::sin(epsilon) * std::sin(lambda)};
            const double sinHauteur = SinusHauteur(place, theta, site.Latitude);
            if (SinusHauteur(soleil, theta, site.Latitude) >= std::sin(-18 * Degre)
                || sinHauteur <= std::sin(minimum * Degre))
                continue;
            // The azimuth from the north through the east, from the hour
            // angle.
            const double angle = theta - ascDroite;
            const double azimut = std::atan2(-std::cos(declinaison) * std::sin(angle),
                                             std::sin(declinaison) * std::cos(site.Latitude)
                                                 - std::cos(declinaison) * std::sin(site.Latitude) * std::cos(angle));
            if (site.Horizon.Vide() || std::asin(sinHauteur) > site.Horizon.Hauteur(azimut / Degre) * Degre)
                minutes[std::size_t(k)] += 1;
        }
    return minutes;
}

struct TCas {
    const char* objet;
    const char* lieu;
    double latitude, longitude, decalage;  // degrees, west positive; hours east
    int annee;
    double minimum;
    const char* horizon = "";  // the settings key's profile
};

// A circumpolar star (its nights are the darkness's), one that never rises,
// an object in the south, and a site without darkness from spring to late
// summer, in a leap year.
// With a profile: one that cuts into the object's stretches on some nights,
// a notch that lets it through, and profiles that hide it all year (a hill
// in the south higher than M 42 climbs above 30° at Paris; one in the north
// before the Pole Star).
constexpr TCas Cas[] = {
    {"Polaris", "Paris", 48.8333, -2.3333, 1, 2026, 30},
    {"Canopus", "Paris", 48.8333, -2.3333, 1, 2026, 0},
    {"M 42", "Sydney", -33.87, -151.21, 10, 2027, 30},
    {"M 31", "Tromso", 69.65, -18.96, 1, 2028, 20},
    {"M 42", "Paris", 48.8333, -2.3333, 1, 2026, 10, "0:10 90:5 150:30 180:40 210:30 270:0"},
    {"M 42", "Paris", 48.8333, -2.3333, 1, 2026, 10, "100:0 150:40 175:40 180:5 185:40 210:40 260:0"},
    {"M 31", "Tromso", 69.65, -18.96, 1, 2028, 20, "0:30 90:45 180:10 270:45"},
    {"M 42", "Paris", 48.8333, -2.3333, 1, 2026, 30, "0:0 120:45 240:45"},
    {"Polaris", "Paris", 48.8333, -2.3333, 1, 2026, 30, "0:55 90:0 270:0"},
};

TEST(Annee, ChaqueNuitCommeLeBalayage)
{
    for (const TCas& c : Cas) {
        SCOPED_TRACE(std::string(c.objet) + " from " + c.lieu + " behind " + c.horizon);
        const astro::TObjet& objet = Objet(c.objet);
        const astro::TLectureHorizon profil = astro::LireCleHorizon(c.horizon);
        ASSERT_TRUE(profil.Lu());
        const astro::TSiteNuit site{c.latitude * Degre, c.longitude * Degre, 0, profil.Horizon};
        const TResultatAnnee r = Calculer(objet, site, {c.decalage}, c.annee, c.minimum);
        ASSERT_EQ(r.refus, "");
        const astro::TPrecessionEtoiles precession(JourJulien(c.annee, 7, 2) + 0.5 - c.decalage / 24, true);
        double place[3];
        precession.Direction({objet.AscDroite * Degre, objet.Declinaison * Degre, objet.MuAscDroite,
                              objet.MuDeclinaison}, place);
        const std::vector<double> attendu = Balayage(site, c.decalage, c.annee, place, c.minimum);
        ASSERT_EQ(r.annee.minutes.size(), attendu.size());
        for (std::size_t k = 0; k < attendu.size(); ++k)
            ASSERT_NEAR(r.annee.minutes[k], attendu[k], 1.5) << "night " << k;

        // The months: their nights, summed in order.
        std::size_t nuit = 0;
        std::array<double, 12> moyennes{};
        for (std::size_t m = 0; m < 12; ++m) {
            double total = 0;
            for (int j = 0; j < r.annee.nuits[m]; ++j)
                total += attendu[nuit++];
            EXPECT_NEAR(r.annee.totaux[m], total, 1.5 * r.annee.nuits[m]) << m;
            moyennes[m] = total / r.annee.nuits[m];
        }
        EXPECT_EQ(nuit, attendu.size());
        if (site.Horizon.Vide() || r.annee.Maximum() > 0)
            EXPECT_EQ(r.annee.phrase, PhraseDesMeilleursMois(MeilleursMois(moyennes)));
        else
            EXPECT_EQ(r.annee.phrase, "Jamais au-dessus de la hauteur minimale et de l'horizon local en pleine nuit "
                                      "cette ann\xC3\xA9" "e");
        // Each profile takes time from the year of the level horizon.
        if (!site.Horizon.Vide()) {
            const TAnnee plat = Calculer(objet, {site.Latitude, site.Longitude}, {c.decalage}, c.annee, c.minimum).annee;
            double perdu = 0;
            for (std::size_t k = 0; k < attendu.size(); ++k)
                perdu = std::max(perdu, plat.minutes[k] - r.annee.minutes[k]);
            EXPECT_GT(perdu, 30);
        }
    }
}

// Objects above the minimum all night (the Pole Star above 30° at Paris,
// M 31 above 20° at Tromsø): each night's minutes are the darkness's, as
// PyEphem gives it.
TEST(Annee, ObscuriteCommePyEphem)
{
    for (const references_annee::TObscurite& r : references_annee::Obscurites) {
        const bool paris = r.lieu == std::string_view("Paris");
        const TResultatAnnee annee = Calculer(Objet(paris ? "Polaris" : "M 31"),
                                              {r.latitude * Degre, -r.longitude * Degre}, {r.decalage}, r.annee,
                                              paris ? 30 : 20);
        ASSERT_EQ(annee.refus, "");
        EXPECT_NEAR(annee.annee.minutes[std::size_t(r.nuit)], r.minutes, 1) << r.lieu << " night " << r.nuit;
    }
}

TEST(Annee, CasConnus)
{
    const astro::TSiteNuit paris{48.8333 * Degre, -2.3333 * Degre};
    const astro::TSiteNuit tromso{69.65 * Degre, -18.96 * Degre};
    // The Pole Star's nights are the darkness's: longest in December, a
    // run over the new year.
    const TAnnee polaire = Calculer(Objet("Polaris"), paris, {1}, 2026, 30).annee;
    EXPECT_TRUE(polaire.meilleurs[11] && polaire.meilleurs[0]);
    EXPECT_FALSE(polaire.meilleurs[5]);
    EXPECT_EQ(polaire.minutes[171], 0) << "no astronomical darkness at Paris in June";
    EXPECT_GT(polaire.minutes[354], 10 * 60);
    // Canopus never rises at Paris.
    const TAnnee canopus = Calculer(Objet("Canopus"), paris, {1}, 2026, 0).annee;
    EXPECT_EQ(canopus.Maximum(), 0);
    EXPECT_EQ(canopus.phrase, "Jamais au-dessus de la hauteur minimale en pleine nuit cette ann\xC3\xA9" "e");
    // Tromsø has no darkness from mid-April to late August.
    const TAnnee m31 = Calculer(Objet("M 31"), tromso, {1}, 2026, 20).annee;
    for (int jour = 110; jour < 230; ++jour)
        EXPECT_EQ(m31.minutes[std::size_t(jour)], 0) << jour;
    EXPECT_EQ(m31.totaux[5], 0);
    EXPECT_GT(m31.totaux[11], 0);
}

TEST(Annee, Refus)
{
    const astro::TSiteNuit paris{48.8333 * Degre, -2.3333 * Degre};
    const struct {
        const char* objet;
        int annee;
        double minimum;
        const char* debut;
    } refus[] = {
        {"Jupiter", 2026, 30, "Un astre du Syst\xC3\xA8me solaire se d\xC3\xA9place au fil de l'ann\xC3\xA9" "e"},
        {"Lune", 2026, 30, "Un astre du Syst\xC3\xA8me solaire"},
        {"Sirius", 2026, 91, "Hauteur incorrecte"},
        {"Sirius", 2026, NAN, "Hauteur incorrecte"},
        {"Sirius", 999, 30, "Ann\xC3\xA9" "e incorrecte"},
    };
    for (const auto& r : refus) {
        const TResultatAnnee resultat = Calculer(Objet(r.objet), paris, {1}, r.annee, r.minimum);
        EXPECT_TRUE(resultat.refus.starts_with(r.debut)) << r.objet << ": " << resultat.refus;
        EXPECT_TRUE(resultat.annee.minutes.empty());
    }
}

TEST(Annee, PhraseDesMeilleursMois)
{
    using M = std::array<double, 12>;
    const struct {
        M moyennes;
        const char* phrase;
    } cas[] = {
        {{300, 200, 100, 0, 0, 0, 0, 0, 0, 50, 260, 320}, "Meilleurs mois : novembre \xC3\xA0 janvier"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60}, "Meilleur mois : d\xC3\xA9" "cembre"},
        {{10, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Meilleur mois : mars"},
        {{0, 0, 90, 100, 0, 0, 0, 0, 0, 0, 0, 0}, "Meilleurs mois : mars et avril"},
        {{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, "Meilleurs mois : d\xC3\xA9" "cembre et janvier"},
        // Exactly four fifths of the best counts; just under does not.
        {{0, 80, 100, 79.9, 0, 0, 0, 0, 0, 0, 0, 0}, "Meilleurs mois : f\xC3\xA9vrier et mars"},
        {{100, 0, 0, 90, 0, 0, 0, 95, 96, 97, 0, 0},
         "Meilleurs mois : janvier, avril, ao\xC3\xBBt \xC3\xA0 octobre"},
        {{100, 0, 0, 0, 0, 95, 0, 0, 0, 0, 90, 99}, "Meilleurs mois : juin, novembre \xC3\xA0 janvier"},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, "Meilleurs mois : toute l'ann\xC3\xA9" "e"},
        {{}, "Jamais au-dessus de la hauteur minimale en pleine nuit cette ann\xC3\xA9" "e"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PhraseDesMeilleursMois(MeilleursMois(c.moyennes)), c.phrase);
}

TEST(Annee, LignesDesMois)
{
    TAnnee a;
    a.totaux[0] = 5600;  // 93 h 20
    a.moyennes[0] = 5600.0 / 31;
    a.totaux[1] = 59.6;
    a.moyennes[1] = 59.6 / 28;
    const std::vector<std::string> lignes = LignesDesMois(a);
    ASSERT_EQ(lignes.size(), 12u);
    EXPECT_EQ(lignes[0], "janvier : 93 h 20 en tout, 3 h 01 par nuit en moyenne");
    EXPECT_EQ(lignes[1], "f\xC3\xA9vrier : 1 h 00 en tout, 0 h 02 par nuit en moyenne");
    EXPECT_EQ(lignes[11], "d\xC3\xA9" "cembre : 0 h 00 en tout, 0 h 00 par nuit en moyenne");
}

} // namespace

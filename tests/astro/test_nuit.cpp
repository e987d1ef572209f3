// The night's planner in numbers: the Moon's rises and sets, sunset and the
// ends of astronomical twilight against PyEphem; every stretch and
// culmination against a brute-force scan of the same model at 10-second
// steps; the interpolated Sun and Moon against ERFA's own places.
#include "ReferencesNuit.h"
#include "ScanNuit.h"
#include "astro/Annee.h"
#include "astro/Nuit.h"
#include "astro/SystemeSolaire.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using namespace astro;

constexpr double Degre = std::numbers::pi / 180;
using scan::Minute;
using scan::Pas;

TSiteNuit Site(const references::TNuitReference& r)
{
    return {r.latitude * Degre, -r.longitude * Degre};
}

void Comparer(const std::vector<references::TTempsNuit>& attendus, const std::vector<std::pair<double, bool>>& trouves,
              double tolerance, const char* quoi, const char* nuit)
{
    ASSERT_EQ(trouves.size(), attendus.size()) << quoi << ", " << nuit;
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(trouves[i].second, attendus[i].lever) << quoi << " " << i << ", " << nuit;
        EXPECT_NEAR(trouves[i].first, attendus[i].jj, tolerance) << quoi << " " << i << ", " << nuit;
    }
}

// The Moon within 2 minutes of PyEphem; the Sun, whose definitions are the
// same on both sides (the centre, no refraction), within 1 minute.
TEST(Nuit, SoleilEtLuneCommePyEphem)
{
    for (const references::TNuitReference& r : references::Nuits) {
        const double debut = DebutDeNuit(r.annee, r.mois, r.jour, THeureLegale{r.zone});
        EXPECT_NEAR(debut, r.debut, 1e-6) << r.nom;
        const TCielNuit ciel(Site(r), debut);
        std::vector<std::pair<double, bool>> lune, soleil, crepuscule;
        for (const TEvenementNuit& e : ciel.EvenementsLune)
            lune.emplace_back(e.JJ, e.Evenement == TEvenementLune::Lever);
        for (const auto& [t, lever] : {std::pair{ciel.CoucherSoleil, false}, std::pair{ciel.LeverSoleil, true}})
            if (!std::isnan(t))
                soleil.emplace_back(t, lever);
        for (const auto& [t, lever] : {std::pair{ciel.FinCrepuscule, false}, std::pair{ciel.DebutCrepuscule, true}})
            if (!std::isnan(t))
                crepuscule.emplace_back(t, lever);
        Comparer(r.lune, lune, 2 * Minute, "Lune", r.nom);
        Comparer(r.soleil, soleil, Minute, "Soleil", r.nom);
        Comparer(r.crepuscule, crepuscule, Minute, "crepuscule", r.nom);
        // No darkness where the Sun never reaches -18°.
        if (r.crepuscule.empty()) {
            EXPECT_TRUE(ciel.Obscurite.empty()) << r.nom;
        }
    }
}

// The interpolated places against ERFA's at instants between the nodes.
TEST(Nuit, TrajectoiresCommeErfa)
{
    const double debut = 2461399.958333;
    const TSiteNuit site{48.8333 * Degre, -2.3333 * Degre};
    const TCielNuit ciel(site, debut);
    const TObservateur observateur{site.Latitude, site.Longitude, 0};
    for (double t = debut + 0.0371; t < debut + 1; t += 0.0917) {
        for (const auto& [corps, tolerance] : {std::pair{TCorps::Lune, 1.0}, std::pair{TCorps::Soleil, 0.5}}) {
            const TPositionCorps p = PositionCorps(corps, t, &observateur);
            const double attendu[3] = {std::cos(p.Declinaison) * std::cos(p.AscDroite),
                                       std::cos(p.Declinaison) * std::sin(p.AscDroite), std::sin(p.Declinaison)};
            double vers[3];
            ciel.Topocentrique(corps == TCorps::Lune ? ciel.Lune() : TTrajectoire(corps, debut - 0.25, debut + 1.25, 7),
                               t, vers);
            const double ecart = std::acos(std::min(1.0, attendu[0] * vers[0] + attendu[1] * vers[1]
                                                             + attendu[2] * vers[2])) / Degre * 3600;
            EXPECT_LT(ecart, tolerance) << int(corps) << " at " << t;
        }
    }
}

using scan::PlusLongueSuite;

// The instant of greatest altitude within 3 hours of t.
template <class H>
double MaximumProche(double t, const H& hauteur)
{
    double meilleur = t, plusHaut = -100;
    for (double s = t - 0.125; s <= t + 0.125; s += Pas)
        if (const double h = hauteur(s); h > plusHaut) {
            plusHaut = h;
            meilleur = s;
        }
    return meilleur;
}

// Fixed places at every site and night of the table: one that never sets
// below the minimum, one that never reaches it, one culminating at local
// midnight, one at noon, one rising in the night, and scattered ones; each
// in the darkness and in the darkness without the Moon.
TEST(Nuit, PassagesCommeUnBalayage)
{
    constexpr double Minimum = 30;
    for (const references::TNuitReference& r : references::Nuits) {
        const TCielNuit ciel(Site(r), DebutDeNuit(r.annee, r.mois, r.jour, THeureLegale{r.zone}));
        // The dark masks of the scan, once per night.
        std::vector<char> noir, sansLune;
        for (double t = ciel.Debut(); t <= ciel.Fin(); t += Pas) {
            noir.push_back(ciel.HauteurSoleil(t) <= HauteurNuitAstronomique);
            sansLune.push_back(noir.back() && ciel.HauteurLune(t) < ciel.HauteurLeverLune(t));
        }
        const double lat = r.latitude, signe = lat >= 0 ? 1 : -1;
        const double minuit = ciel.TempsSideralLocal(ciel.Debut() + 0.5) / Degre;
        struct TPlace {
            const char* nom;
            double ad, dec;
        };
        std::vector<TPlace> places = {
            {"circumpolaire", 40, signe * std::min(89.0, 125 - std::abs(lat))},
            {"jamais", 100, -signe * 70},
            {"minuit", minuit, lat - 20},
            {"midi", minuit + 180, lat * 0.5},
            {"lever", minuit + 75, lat * 0.3 - 10},
        };
        for (int k = 0; k < 8; ++k)
            places.push_back({"dispersee", std::fmod(37.0 + 97.3 * k, 360), -80 + std::fmod(23.0 + 41.7 * k, 160)});
        for (const TPlace& place : places) {
            const double vers[3] = {std::cos(place.dec * Degre) * std::cos(place.ad * Degre),
                                    std::cos(place.dec * Degre) * std::sin(place.ad * Degre),
                                    std::sin(place.dec * Degre)};
            const auto hauteur = [&](double t) {
                double z[3];
                ciel.Zenith(t, z);
                return std::asin(vers[0] * z[0] + vers[1] * z[1] + vers[2] * z[2]) / Degre;
            };
            for (const bool avecLune : {false, true}) {
                const std::vector<char>& masque = avecLune ? sansLune : noir;
                const TPassage p =
                    PassageFixe(ciel, PlaceFixe(vers), Minimum, avecLune ? ciel.ObscuriteSansLune : ciel.Obscurite);
                const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
                    const std::size_t i = std::size_t(std::lround((t - ciel.Debut()) / Pas));
                    return i < masque.size() && masque[i] && hauteur(t) >= Minimum;
                });
                scan::Comparer(p, brut, std::string(r.nom) + ", " + place.nom + (avecLune ? ", sans Lune" : ""));
                ASSERT_FALSE(std::isnan(p.Culmination)) << r.nom << ", " << place.nom;
                EXPECT_NEAR(p.Culmination, MaximumProche(p.Culmination, hauteur), Minute) << r.nom << ", " << place.nom;
                EXPECT_NEAR(p.HauteurCulmination, hauteur(p.Culmination), 0.01) << r.nom << ", " << place.nom;
            }
        }
    }
}

// The same for the Moon and a planet, which move through the night.
TEST(Nuit, PassagesDesCorpsCommeUnBalayage)
{
    for (const references::TNuitReference& r : references::Nuits) {
        const TCielNuit ciel(Site(r), DebutDeNuit(r.annee, r.mois, r.jour, THeureLegale{r.zone}));
        for (const TCorps corps : {TCorps::Lune, TCorps::Jupiter, TCorps::Venus}) {
            const TTrajectoire trajectoire =
                corps == TCorps::Lune ? ciel.Lune() : TTrajectoire(corps, ciel.Debut(), ciel.Fin(), 3);
            const auto hauteur = [&](double t) { return ciel.Hauteur(trajectoire, t); };
            for (const double minimum : {10.0, 30.0}) {
                const TPassage p = PassageMobile(ciel, trajectoire, minimum, ciel.Obscurite);
                const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
                    return ciel.HauteurSoleil(t) <= HauteurNuitAstronomique && hauteur(t) >= minimum;
                });
                scan::Comparer(p, brut, std::string(r.nom) + ", corps " + std::to_string(int(corps)));
                if (!std::isnan(p.Culmination)) {
                    EXPECT_NEAR(p.Culmination, MaximumProche(p.Culmination, hauteur), Minute) << r.nom;
                }
            }
        }
    }
}

// The Moon's smallest distance over a stretch against a scan of its
// direction every 10 seconds.
TEST(Nuit, DistanceALaLune)
{
    const TCielNuit ciel({48.8333 * Degre, -2.3333 * Degre}, 2461399.958333);
    for (const auto& [ad, dec] : {std::pair{100.0, 20.0}, std::pair{120.0, 25.0}, std::pair{300.0, -10.0}}) {
        const double vers[3] = {std::cos(dec * Degre) * std::cos(ad * Degre),
                                std::cos(dec * Degre) * std::sin(ad * Degre), std::sin(dec * Degre)};
        for (const auto& [a, b] : {std::pair{0.2, 0.8}, std::pair{0.31, 0.37}, std::pair{0.0, 1.0}}) {
            double plusPetite = 180;
            for (double t = ciel.Debut() + a; t <= ciel.Debut() + b; t += Pas) {
                double lune[3];
                ciel.Topocentrique(ciel.Lune(), t, lune);
                plusPetite = std::min(plusPetite, std::acos(std::min(1.0, vers[0] * lune[0] + vers[1] * lune[1]
                                                                               + vers[2] * lune[2])) / Degre);
            }
            EXPECT_NEAR(ciel.SeparationLune(vers, ciel.Debut() + a, ciel.Debut() + b), plusPetite, 0.02)
                << ad << " " << dec << " " << a << " " << b;
        }
    }
}

TEST(Nuit, Intervalles)
{
    const TIntervalles a{{1, 3}, {5, 8}}, b{{2, 6}, {7, 9}};
    const TIntervalles i = Intersection(a, b);
    ASSERT_EQ(i.size(), 3u);
    EXPECT_EQ(i[0].Debut, 2);
    EXPECT_EQ(i[0].Fin, 3);
    EXPECT_EQ(i[1].Debut, 5);
    EXPECT_EQ(i[1].Fin, 6);
    EXPECT_EQ(i[2].Debut, 7);
    EXPECT_EQ(i[2].Fin, 8);
    const TIntervalles c = Complement(a, 0, 10);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].Fin, 1);
    EXPECT_EQ(c[1].Debut, 3);
    EXPECT_EQ(c[2].Debut, 8);
    EXPECT_EQ(c[2].Fin, 10);
    EXPECT_TRUE(Complement({{0, 10}}, 0, 10).empty());
    EXPECT_DOUBLE_EQ(Duree(i), 3);
    EXPECT_EQ(PlusLong(a)->Debut, 5);
    EXPECT_EQ(PlusLong({}), nullptr);
}

TEST(Nuit, HeureLegale)
{
    // 2000-01-01 12:00 UT is JD 2451545.0.
    EXPECT_DOUBLE_EQ(DebutDeNuit(2000, 1, 1, {0}), 2451545.0);
    EXPECT_DOUBLE_EQ(DebutDeNuit(2000, 1, 1, {2}), 2451545.0 - 2.0 / 24);
    struct TCas {
        double jj, decalage;
        int a, m, j, h, min;
    } cas[] = {
        {2451545.0, 0, 2000, 1, 1, 12, 0},
        {2451545.0, -10, 2000, 1, 1, 2, 0},
        {2451544.5 + 23.999 / 24, 1, 2000, 1, 2, 1, 0},  // 00:59:56, to the nearest minute
        {2460735.5 - 1.0 / 1440, 0, 2025, 2, 28, 23, 59},
        {2460734.5 + 1.0 / 24, -5, 2025, 2, 27, 20, 0},
        {2451604.5 - 1.0 / 1440, 0, 2000, 2, 29, 23, 59},  // a leap day
        {2451604.5, 0, 2000, 3, 1, 0, 0},
    };
    for (const TCas& c : cas) {
        const TInstantLegal i = EnHeureLegale(c.jj, {c.decalage});
        EXPECT_EQ(i.Annee, c.a) << c.jj;
        EXPECT_EQ(i.Mois, c.m) << c.jj;
        EXPECT_EQ(i.Jour, c.j) << c.jj;
        EXPECT_EQ(i.Heure, c.h) << c.jj;
        EXPECT_EQ(i.Minute, c.min) << c.jj;
    }
}

} // namespace

namespace {

// The year's picture against the night's own model on a few nights of the
// year, at sites north and south; the months without darkness at Paris.
TEST(Nuit, VisibiliteDansLAnnee)
{
    struct TCas {
        double latitude, longitude, decalage;  // degrees, west positive
        double ad, dec;
    } cas[] = {{48.8333, -2.3333, 1, 83.8, -5.4}, {-33.87, -151.21, 10, 201.4, -43.0}, {64.15, 21.95, 0, 10.7, 41.3}};
    for (const TCas& c : cas) {
        const TSiteNuit site{c.latitude * Degre, c.longitude * Degre};
        const double vers[3] = {std::cos(c.dec * Degre) * std::cos(c.ad * Degre),
                                std::cos(c.dec * Degre) * std::sin(c.ad * Degre), std::sin(c.dec * Degre)};
        const TPlaceFixe place = PlaceFixe(vers);
        const std::vector<double> annee = VisibiliteDansLAnnee(site, {c.decalage}, 2026, place, 30);
        ASSERT_EQ(annee.size(), 365u);
        for (const int jour : {0, 45, 100, 170, 200, 260, 300, 354}) {
            const TCielNuit ciel(site, DebutDeNuit(2026, 1, 1, {c.decalage}) + jour);
            // Every stretch of the night: the longest, and what else there is.
            double attendu = 0;
            TIntervalles reste = ciel.Obscurite;
            while (!reste.empty()) {
                const TPassage p = PassageFixe(ciel, place, 30, reste);
                if (std::isnan(p.Debut))
                    break;
                attendu += (p.Fin - p.Debut) * 1440;
                reste = Intersection(reste, Complement({{p.Debut, p.Fin}}, ciel.Debut(), ciel.Fin()));
            }
            EXPECT_NEAR(annee[std::size_t(jour)], attendu, 1.5) << c.latitude << " night " << jour;
        }
    }
    // Paris in June: no darkness at all.
    const std::vector<double> paris =
        VisibiliteDansLAnnee({48.8333 * Degre, -2.3333 * Degre}, {2}, 2026, PlaceFixe(std::array{1.0, 0.0, 0.0}.data()), 0);
    EXPECT_EQ(paris[171], 0);
    EXPECT_GT(paris[0], 0);
}

// A site with a zone name: the offset of each instant, from the rules
// (Python's zoneinfo over Debian's tzdata gives the same): Paris leaves
// summer time on 25-10-2026 at 01:00 UT and enters it on 29-03-2026.
TEST(Nuit, HeureLegaleDuFuseau)
{
    const THeureLegale paris(1, "Europe/Paris");
    // 2026-10-25 00:00 UT is JD 2461338.5.
    const TInstantLegal avant = EnHeureLegale(2461338.5 + 0.5 / 24, paris);
    EXPECT_EQ(avant.Heure, 2);
    EXPECT_EQ(avant.Minute, 30);
    const TInstantLegal apres = EnHeureLegale(2461338.5 + 1.5 / 24, paris);
    EXPECT_EQ(apres.Heure, 2);
    EXPECT_EQ(apres.Minute, 30);
    // 12:00 civil time: 10:00 UT in summer, 11:00 UT in winter.
    EXPECT_NEAR(DebutDeNuit(2026, 3, 29, paris), 2461128.5 + 10.0 / 24, 1e-9);
    EXPECT_NEAR(DebutDeNuit(2026, 3, 28, paris), 2461127.5 + 11.0 / 24, 1e-9);
    EXPECT_NEAR(DebutDeNuit(2026, 3, 28, THeureLegale(1)), 2461127.5 + 11.0 / 24, 1e-9);
}

} // namespace

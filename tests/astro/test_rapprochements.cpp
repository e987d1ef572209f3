// Close approaches and lunar occultations seen from a site, against an
// independent topocentric scan (tools/ephemerides/references_rapprochements.py:
// PyEphem's places, the Moon against the limb by ERFA's own pipeline): the
// least separation's instant within 2 minutes with the Moon, 5 without,
// the separation within 0.01°; each contact within 30 seconds and its
// position angle within a degree; among them the occultations of Regulus
// and of the Pleiades seen from Paris in 2026-2027.
#include "CatalogueCommis.h"
#include "ReferencesRapprochements.h"
#include "astro/CielSite.h"
#include "astro/Rapprochements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace astro;

constexpr double Degre = std::numbers::pi / 180;
constexpr double Minute = 1.0 / 1440;
constexpr double Seconde = 1.0 / 86400;

TObservateur Site(const char* nom)
{
    const auto& sites = references::SitesRapprochements;
    const auto s = std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return std::string(s.nom) == nom; });
    return {s->latitude * Degre, -s->longitude * Degre, s->altitude};
}

const TObjet* Objet(const char* nom)
{
    const TObjet* o = essais::Catalogue().Trouver(nom);
    EXPECT_NE(o, nullptr) << nom;
    return o;
}

bool Fixe(const TObjet* o)
{
    return o->Corps == TCorps::Aucun;
}

TEST(Rapprochements, CommeLeScanTopocentrique)
{
    for (const references::TRapprochementReference& r : references::Rapprochements) {
        const TObjet* a = Objet(r.a);
        const TObjet* b = Objet(r.b);
        const bool lune = a->Corps == TCorps::Lune;
        // One pass of the Moon; a planet's weeks.
        const double marge = lune ? 3 : 15;
        const TEvenements trouves =
            Rapprochements(essais::Catalogue(), r.jj - marge, r.jj + marge, Site(r.site), r.separation + 0.5);
        const auto e = std::find_if(trouves.begin(), trouves.end(), [&](const TEvenement& e) {
            return (e.Objets[0] == a && e.Objets[1] == b) || (e.Objets[0] == b && e.Objets[1] == a);
        });
        ASSERT_NE(e, trouves.end()) << r.a << " - " << r.b << ", " << r.site;
        EXPECT_EQ(e->Genre, TGenrePhenomene::Rapprochement);
        EXPECT_NEAR(e->JJUtc, r.jj, (lune ? 2 : 5) * Minute) << r.a << " - " << r.b << ", " << r.site;
        EXPECT_NEAR(e->Separation, r.separation, 0.01) << r.a << " - " << r.b << ", " << r.site;
        // The Moon first, the fixed object second, else the brighter planet.
        if (lune) {
            EXPECT_EQ(e->Objets[0], a);
        } else if (Fixe(a) || Fixe(b)) {
            EXPECT_TRUE(Fixe(e->Objets[1])) << r.a << " - " << r.b;
        } else {
            EXPECT_LE(PositionCorps(e->Objets[0]->Corps, e->JJUtc).Magnitude,
                      PositionCorps(e->Objets[1]->Corps, e->JJUtc).Magnitude)
                << r.a << " - " << r.b;
        }
    }
}

// A year from Paris: in time order, within the span and the limit, never
// two fixed objects nor the Sun, no pair twice at one minimum.
TEST(Rapprochements, UneAnneeBienFormee)
{
    const double debut = 2461041.5, fin = debut + 365;
    const TEvenements trouves = Rapprochements(essais::Catalogue(), debut, fin, Site("Paris"), 4);
    ASSERT_GT(trouves.size(), 50u);
    for (std::size_t i = 0; i < trouves.size(); ++i) {
        const TEvenement& e = trouves[i];
        EXPECT_GE(e.JJUtc, debut);
        EXPECT_LT(e.JJUtc, fin);
        EXPECT_LT(e.Separation, 4);
        EXPECT_FALSE(Fixe(e.Objets[0]) && Fixe(e.Objets[1])) << e.Objets[0]->Nom << " - " << e.Objets[1]->Nom;
        EXPECT_NE(e.Objets[0]->Corps, TCorps::Soleil);
        EXPECT_NE(e.Objets[1]->Corps, TCorps::Soleil);
        if (i > 0) {
            EXPECT_LE(trouves[i - 1].JJUtc, e.JJUtc);
            for (std::size_t j = 0; j < i; ++j) {
                if (trouves[j].Objets[0] == e.Objets[0] && trouves[j].Objets[1] == e.Objets[1]) {
                    EXPECT_GT(e.JJUtc - trouves[j].JJUtc, 0.5) << e.Objets[0]->Nom << " - " << e.Objets[1]->Nom;
                }
            }
        }
    }
}

// Two halves of a span give what the whole gives: nothing lost or doubled
// at the edges.
TEST(Rapprochements, DeuxMoitiesCommeLeTout)
{
    const double debut = 2461100.5, milieu = debut + 40, fin = debut + 80;
    const TObservateur paris = Site("Paris");
    const TEvenements tout = Rapprochements(essais::Catalogue(), debut, fin, paris, 5);
    TEvenements moities = Rapprochements(essais::Catalogue(), debut, milieu, paris, 5);
    const TEvenements fin2 = Rapprochements(essais::Catalogue(), milieu, fin, paris, 5);
    moities.insert(moities.end(), fin2.begin(), fin2.end());
    ASSERT_EQ(moities.size(), tout.size());
    for (std::size_t i = 0; i < tout.size(); ++i) {
        // The paths' nodes fall elsewhere: the same minimum within seconds.
        EXPECT_NEAR(moities[i].JJUtc, tout[i].JJUtc, Minute);
        EXPECT_EQ(moities[i].Objets[0], tout[i].Objets[0]);
        EXPECT_EQ(moities[i].Objets[1], tout[i].Objets[1]);
    }
}

// A single day's span (a calendar's day) finds the day's approach.
TEST(Rapprochements, UnJour)
{
    const auto& table = references::Rapprochements;
    const auto r = std::find_if(table.begin(), table.end(), [](const auto& r) {
        return std::string(r.site) == "Paris" && std::string(r.b) == "Saturne";
    });
    ASSERT_NE(r, table.end());
    const double debut = std::floor(r->jj - 0.5) + 0.5;
    const TEvenements trouves = Rapprochements(essais::Catalogue(), debut, debut + 1, Site("Paris"), 5);
    const auto e = std::find_if(trouves.begin(), trouves.end(),
                                [](const TEvenement& e) { return e.Objets[1] == Objet("Saturne"); });
    ASSERT_NE(e, trouves.end());
    EXPECT_NEAR(e->JJUtc, r->jj, 2 * Minute);
    EXPECT_NEAR(e->Separation, r->separation, 0.01);
}

TEST(Rapprochements, IntervalleVide)
{
    EXPECT_TRUE(Rapprochements(essais::Catalogue(), 2461100.5, 2461100.5, Site("Paris"), 5).empty());
    EXPECT_TRUE(Rapprochements(essais::Catalogue(), 2461101.5, 2461100.5, Site("Paris"), 5).empty());
    EXPECT_TRUE(Occultations(essais::Catalogue(), 2461101.5, 2461100.5, Site("Paris"), 4).empty());
}

TEST(Occultations, CommeLeScanDuLimbe)
{
    for (const references::TOccultationReference& r : references::Occultations) {
        const TObjet* corps = Objet(r.corps);
        std::vector<TEvenement> trouves;
        for (const TEvenement& e : Occultations(essais::Catalogue(), r.debut, r.fin, Site(r.site), 4.5))
            if (e.Objets[1] == corps)
                trouves.push_back(e);
        ASSERT_EQ(trouves.size(), r.contacts.size()) << r.corps << ", " << r.site;
        for (std::size_t i = 0; i < trouves.size(); ++i) {
            const TEvenement& e = trouves[i];
            const references::TContactReference& c = r.contacts[i];
            EXPECT_EQ(e.Objets[0]->Corps, TCorps::Lune);
            EXPECT_EQ(e.Genre, c.debut ? TGenrePhenomene::OccultationDebut : TGenrePhenomene::OccultationFin)
                << r.corps << " " << i << ", " << r.site;
            EXPECT_NEAR(e.JJUtc, c.jj, 30 * Seconde) << r.corps << " " << i << ", " << r.site;
            const double ecart = std::remainder(e.AngleDePosition - c.angle, 360.0);
            EXPECT_LT(std::abs(ecart), 1) << r.corps << " " << i << ", " << r.site;
        }
    }
}

// The famous cases are in the table, not lost from it.
TEST(Occultations, RegulusEtLesPleiadesDepuisParis)
{
    int regulus = 0, pleiades = 0;
    for (const references::TOccultationReference& r : references::Occultations) {
        if (std::string(r.site) != "Paris")
            continue;
        if (std::string(r.corps) == "Regulus")
            regulus += int(r.contacts.size());
        if (std::string(r.corps) == "Alcyone" || std::string(r.corps) == "Maïa")
            pleiades += int(r.contacts.size());
    }
    EXPECT_GE(regulus, 2);
    EXPECT_GE(pleiades, 2);
}

// A span that begins while the star is hidden, the least separation 45
// minutes before: the reappearance alone.
TEST(Occultations, UneFinSansSonDebut)
{
    const auto r = std::find_if(references::Occultations.begin(), references::Occultations.end(), [](const auto& r) {
        return std::string(r.site) == "Le Cap" && std::string(r.corps) == "Antarès";
    });
    ASSERT_NE(r, references::Occultations.end());
    ASSERT_EQ(r->contacts.size(), 6u);
    const references::TContactReference& fin = r->contacts[5];
    const TEvenements trouves =
        Occultations(essais::Catalogue(), fin.jj - Minute, fin.jj + 60 * Minute, Site("Le Cap"), 1.5);
    ASSERT_EQ(trouves.size(), 1u);
    EXPECT_EQ(trouves[0].Genre, TGenrePhenomene::OccultationFin);
    EXPECT_EQ(trouves[0].Objets[1], Objet("Antarès"));
    EXPECT_NEAR(trouves[0].JJUtc, fin.jj, 30 * Seconde);
}

// The magnitude limit holds for the stars; the planets are always looked
// for.
TEST(Occultations, LimiteDeMagnitude)
{
    const double debut = 2461041.5, fin = debut + 365;
    const TEvenements trouves = Occultations(essais::Catalogue(), debut, fin, Site("Paris"), 3);
    ASSERT_FALSE(trouves.empty());
    for (const TEvenement& e : trouves) {
        if (Fixe(e.Objets[1])) {
            EXPECT_LT(e.Objets[1]->Magnitude, 3) << e.Objets[1]->Nom;
        }
    }
    // No star at all: the planets' occultations of 2026 still.
    const TEvenements planetes = Occultations(essais::Catalogue(), debut, fin, Site("Paris"), -30);
    EXPECT_EQ(std::count_if(planetes.begin(), planetes.end(), [](const TEvenement& e) {
        return e.Objets[1] == Objet("Vénus");
    }), 2);
    for (const TEvenement& e : planetes)
        EXPECT_FALSE(Fixe(e.Objets[1])) << e.Objets[1]->Nom;
}

// The interpolated paths against ERFA's own topocentric places.
TEST(CielSite, CheminsCommePositionCorps)
{
    const TObservateur site = Site("Quito");
    const double debut = 2451545.0, fin = debut + 400;
    const TCielSite ciel(site, debut, fin);
    for (int k = int(TCorps::Lune); k <= int(TCorps::Neptune); ++k) {
        for (double t = debut + 0.37; t < fin; t += 7.3) {
            double v[3];
            ciel.Topocentrique(TCorps(k), t, v);
            const TPositionCorps p = PositionCorps(TCorps(k), t, &site);
            const double cd = std::cos(p.Declinaison);
            const double u[3] = {cd * std::cos(p.AscDroite), cd * std::sin(p.AscDroite), std::sin(p.Declinaison)};
            EXPECT_LT(Angle(u, v) / Degre * 3600, 1.0) << "corps " << k << ", " << t;
        }
    }
}

} // namespace

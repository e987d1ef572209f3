// Solar eclipses from sites and lunar eclipses against a scan of PyEphem's
// places (tools/ephemerides/references_eclipses.py), the kinds the public
// was told of, and the published points of greatest eclipse.
#include "astro/Eclipses.h"

#include "CatalogueCommis.h"
#include "ReferencesEclipses.h"

#include "astro/Catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

using astro::TGenrePhenomene;
using astro::TSorteEclipse;

constexpr double Seconde = 1.0 / 86400;
constexpr double Degre = std::numbers::pi / 180;

astro::TObservateur Observateur(const references::TReferenceSolaire& r)
{
    return {r.Latitude * Degre, -r.Longitude * Degre, r.Altitude};
}

std::string Cas(const references::TReferenceSolaire& r)
{
    return std::string(r.Site) + " JD " + std::to_string(r.Vers);
}

// The rows of one eclipse: the span of a day either side of the new Moon.
astro::TEvenements Solaire(const references::TReferenceSolaire& r)
{
    return astro::EclipsesSolaires(essais::Catalogue(), r.Vers - 1, r.Vers + 1, Observateur(r));
}

const references::TReferenceSolaire& Reference(const char* site, double vers)
{
    for (const auto& r : references::Solaires)
        if (std::strcmp(r.Site, site) == 0 && std::abs(r.Vers - vers) < 2)
            return r;
    throw std::logic_error(std::string("no reference for ") + site);
}

// Contacts within 30 s of the scan, the maximum too; the kind as the scan
// sees it; magnitude and obscuration within 0.005.
TEST(EclipsesSolaires, ContactsDuScanTopocentrique)
{
    for (const auto& r : references::Solaires) {
        SCOPED_TRACE(Cas(r));
        const astro::TEvenements e = Solaire(r);
        if (!r.Vue) {
            ASSERT_EQ(e.size(), 1u);
            EXPECT_EQ(e[0].Genre, TGenrePhenomene::EclipseSolaire);
            continue;
        }
        ASSERT_EQ(e.size(), 3u);
        const TGenrePhenomene genres[] = {TGenrePhenomene::EclipseSolaireDebut, TGenrePhenomene::EclipseSolaireMaximum,
                                          TGenrePhenomene::EclipseSolaireFin};
        const double instants[] = {r.Debut, r.Maximum, r.Fin};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e[i].Genre, genres[i]);
            EXPECT_NEAR(e[i].JJUtc, instants[i], 30 * Seconde) << "row " << i;
            EXPECT_EQ(e[i].Variante, int(r.Sorte));
            EXPECT_NEAR(e[i].Magnitude, r.Magnitude, 0.005);
            EXPECT_NEAR(e[i].Obscuration, r.Obscuration, 0.005);
            EXPECT_EQ(e[i].Objets[0], &essais::Catalogue().Objets()[int(astro::TCorps::Soleil)]);
            EXPECT_EQ(e[i].Objets[1], &essais::Catalogue().Objets()[int(astro::TCorps::Lune)]);
        }
    }
}

// What was announced: 12-08-2026 total in Burgos and León, partial in
// Paris; 02-08-2027 total at Tarifa and Luxor, partial in France.
TEST(EclipsesSolaires, CasCelebres)
{
    struct TCas {
        const char* Site;
        double Vers;
        TSorteEclipse Sorte;
    };
    const TCas cas[] = {
        {"Burgos", 2461265.3, TSorteEclipse::Totale},      {"Leon", 2461265.3, TSorteEclipse::Totale},
        {"Paris", 2461265.3, TSorteEclipse::Partielle},    {"Tarifa", 2461619.9, TSorteEclipse::Totale},
        {"Louxor", 2461619.9, TSorteEclipse::Totale},      {"Paris", 2461619.9, TSorteEclipse::Partielle},
        {"Marseille", 2461619.9, TSorteEclipse::Partielle},
    };
    for (const TCas& c : cas) {
        const auto& r = Reference(c.Site, c.Vers);
        SCOPED_TRACE(Cas(r));
        EXPECT_EQ(r.Sorte, c.Sorte);
        const astro::TEvenements e = Solaire(r);
        ASSERT_EQ(e.size(), 3u);
        EXPECT_EQ(e[1].Genre, TGenrePhenomene::EclipseSolaireMaximum);
        EXPECT_EQ(e[1].Variante, int(c.Sorte));
        if (c.Sorte == TSorteEclipse::Totale) {
            EXPECT_GT(e[1].Magnitude, 1);
            EXPECT_EQ(e[1].Obscuration, 1);
        } else {
            EXPECT_LT(e[1].Magnitude, 1);
        }
    }
}

// Outside the shadow (Santiago and Sydney, 12-08-2026): one row at the
// greatest eclipse, the eclipse's kind, the published point of greatest
// eclipse (65.2 N, 25.2 W) within a degree.
TEST(EclipsesSolaires, HorsDeLOmbreUneLigne)
{
    for (const char* site : {"Santiago", "Sydney"}) {
        const auto& r = Reference(site, 2461265.3);
        SCOPED_TRACE(Cas(r));
        ASSERT_FALSE(r.Vue);
        const astro::TEvenements e = Solaire(r);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].Genre, TGenrePhenomene::EclipseSolaire);
        EXPECT_EQ(e[0].Variante, int(TSorteEclipse::Totale));
        EXPECT_NEAR(e[0].Latitude, 65.2, 1);
        EXPECT_NEAR(e[0].Longitude, -25.2, 1);
        EXPECT_NEAR(e[0].JJUtc, 2461265.2410, 3.0 / 1440);
        EXPECT_TRUE(std::isnan(e[0].Magnitude));
    }
}

// Every solar eclipse of 2023 to 2027, then three of earlier years, with
// the published kind, instant of greatest eclipse (within 3 minutes) and
// point (within a degree; the partial eclipses' on the Earth's edge).
TEST(EclipsesSolaires, GrandesEclipsesPubliees)
{
    struct TPubliee {
        double JJ;
        TSorteEclipse Sorte;
        double Latitude, Longitude;
    };
    const TPubliee publiees[] = {
        {2460054.6783, TSorteEclipse::Hybride, -9.6, 125.8},    // 20-04-2023
        {2460232.2505, TSorteEclipse::Annulaire, 11.4, -83.1},  // 14-10-2023
        {2460409.2620, TSorteEclipse::Totale, 25.3, -104.1},    // 08-04-2024
        {2460586.2821, TSorteEclipse::Annulaire, -22.0, -114.5},// 02-10-2024
        {2460763.9504, TSorteEclipse::Partielle, 61.1, -77.1},  // 29-03-2025
        {2460940.3216, TSorteEclipse::Partielle, -60.9, 153.5}, // 21-09-2025
        {2461089.0091, TSorteEclipse::Annulaire, -64.7, 86.8},  // 17-02-2026
        {2461265.2410, TSorteEclipse::Totale, 65.2, -25.2},     // 12-08-2026
        {2461443.1672, TSorteEclipse::Annulaire, -31.3, -48.5}, // 06-02-2027
        {2461619.9221, TSorteEclipse::Totale, 25.5, 33.2},      // 02-08-2027
    };
    const auto generales = astro::EclipsesSolairesGenerales(2459945.5, 2461771.5);
    ASSERT_EQ(std::size(generales), std::size(publiees));
    for (std::size_t i = 0; i < std::size(publiees); ++i) {
        SCOPED_TRACE("JD " + std::to_string(publiees[i].JJ));
        EXPECT_NEAR(generales[i].JJUtc, publiees[i].JJ, 3.0 / 1440);
        EXPECT_EQ(generales[i].Sorte, publiees[i].Sorte);
        EXPECT_NEAR(generales[i].Latitude, publiees[i].Latitude, 1);
        EXPECT_NEAR(generales[i].Longitude, publiees[i].Longitude, 1);
    }
    const TPubliee anciennes[] = {
        {2451401.9605, TSorteEclipse::Totale, 45.1, 24.3},   // 11-08-1999
        {2456600.0331, TSorteEclipse::Hybride, 3.5, -11.7},  // 03-11-2013
        {2457987.2685, TSorteEclipse::Totale, 37.0, -87.7},  // 21-08-2017
    };
    for (const TPubliee& p : anciennes) {
        SCOPED_TRACE("JD " + std::to_string(p.JJ));
        const auto g = astro::EclipsesSolairesGenerales(p.JJ - 1, p.JJ + 1);
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].Sorte, p.Sorte);
        EXPECT_NEAR(g[0].Latitude, p.Latitude, 1);
        EXPECT_NEAR(g[0].Longitude, p.Longitude, 1);
    }
}

// The 21st century's solar eclipses by kind, as Espenak and Meeus count
// them (Five Millennium Canon of Solar Eclipses, NASA, 2006): none missed
// by the lunations' screen, none invented, the hybrids told apart.
TEST(EclipsesSolaires, LeSiecleParSorte)
{
    int sortes[5] = {};
    for (const auto& g : astro::EclipsesSolairesGenerales(2451910.5, 2488434.5))  // 2001-2100
        ++sortes[int(g.Sorte)];
    EXPECT_EQ(sortes[int(TSorteEclipse::Partielle)], 77);
    EXPECT_EQ(sortes[int(TSorteEclipse::Annulaire)], 72);
    EXPECT_EQ(sortes[int(TSorteEclipse::Totale)], 68);
    EXPECT_EQ(sortes[int(TSorteEclipse::Hybride)], 7);
}

// A span that begins between the first contact and the maximum keeps the
// rows inside it, in time order.
TEST(EclipsesSolaires, LesLignesDansLIntervalle)
{
    const auto& r = Reference("Burgos", 2461265.3);
    const double milieu = (r.Debut + r.Maximum) / 2;
    const astro::TEvenements e = astro::EclipsesSolaires(essais::Catalogue(), milieu, r.Vers + 1, Observateur(r));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Genre, TGenrePhenomene::EclipseSolaireMaximum);
    EXPECT_EQ(e[1].Genre, TGenrePhenomene::EclipseSolaireFin);
    const astro::TEvenements avant = astro::EclipsesSolaires(essais::Catalogue(), r.Vers - 1, milieu, Observateur(r));
    ASSERT_EQ(avant.size(), 1u);
    EXPECT_EQ(avant[0].Genre, TGenrePhenomene::EclipseSolaireDebut);
}

// The picture's discs at the scan's maximum: the Moon's centre at the
// distance the magnitude gives, and a total eclipse's Moon over the whole
// Sun.
TEST(EclipsesSolaires, DisquesAuMaximum)
{
    for (const char* site : {"Paris", "Burgos"}) {
        const auto& r = Reference(site, 2461265.3);
        SCOPED_TRACE(Cas(r));
        const astro::TDisquesSolaires d = astro::DisquesEclipseSolaire(r.Maximum, Observateur(r));
        const double ecart = std::hypot(d.Est, d.Nord);
        EXPECT_NEAR(astro::MagnitudeEclipseSolaire(ecart, d.RayonSoleil, d.RayonLune), r.Magnitude, 0.005);
        if (r.Sorte == TSorteEclipse::Totale) {
            EXPECT_LT(ecart, d.RayonLune - d.RayonSoleil);
        }
    }
}

// The magnitude and the obscuration meet at the contacts: 0 at the outer
// one, the annular phase's values at the inner one, from either side.
TEST(EclipsesSolaires, MagnitudeEtObscurationContinues)
{
    struct TDisques {
        double Soleil, Lune;
    };
    for (const TDisques d : {TDisques{960, 900}, TDisques{950, 1000}}) {
        const double exterieur = d.Soleil + d.Lune, interieur = std::abs(d.Soleil - d.Lune);
        const double epsilon = 1e-7;
        EXPECT_NEAR(astro::ObscurationEclipseSolaire(exterieur - epsilon, d.Soleil, d.Lune), 0, 1e-6);
        EXPECT_NEAR(astro::MagnitudeEclipseSolaire(exterieur - epsilon, d.Soleil, d.Lune), 0, 1e-6);
        const double dedans = astro::ObscurationEclipseSolaire(interieur - epsilon, d.Soleil, d.Lune);
        const double dehors = astro::ObscurationEclipseSolaire(interieur + epsilon, d.Soleil, d.Lune);
        EXPECT_NEAR(dedans, dehors, 1e-6);
        EXPECT_NEAR(dedans, std::min(1.0, d.Lune * d.Lune / (d.Soleil * d.Soleil)), 1e-6);
    }
    // Half the Sun's diameter covered by a Moon of its size: the lens of
    // two equal circles at a radius, 0.391 of the disc.
    EXPECT_NEAR(astro::MagnitudeEclipseSolaire(1000, 1000, 1000), 0.5, 1e-12);
    EXPECT_NEAR(astro::ObscurationEclipseSolaire(1000, 1000, 1000),
                (2 * std::numbers::pi / 3 - std::sqrt(3) / 2) / std::numbers::pi, 1e-12);
}

std::string CasLunaire(const references::TReferenceLunaire& r)
{
    return "JD " + std::to_string(r.Maximum);
}

double PremierJanvier(int annee)
{
    // The Julian Day of 1 January, 0 h UT (Meeus, ch. 7; Gregorian).
    const int y = annee - 1, a = y / 100;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * 14) + 1 + 2 - a + a / 4 - 1524.5;
}

// Every lunar eclipse of the years of the table and none other: the
// maximum and the umbral contacts within 2 minutes of the scan, the kind,
// both magnitudes within 0.005; a penumbral eclipse its maximum only.
TEST(EclipsesLunaires, ContactsDuScanGeocentrique)
{
    for (int annee : references::AnneesLunaires) {
        SCOPED_TRACE(annee);
        const astro::TEvenements e =
            astro::EclipsesLunaires(essais::Catalogue(), PremierJanvier(annee), PremierJanvier(annee + 1));
        std::size_t i = 0;
        for (const auto& r : references::Lunaires) {
            if (r.Annee != annee)
                continue;
            SCOPED_TRACE(CasLunaire(r));
            const bool ombre = r.Sorte != TSorteEclipse::Penombre;
            const double instants[] = {r.Debut, r.Maximum, r.Fin};
            const TGenrePhenomene genres[] = {TGenrePhenomene::EclipseLunaireDebut,
                                              TGenrePhenomene::EclipseLunaireMaximum,
                                              TGenrePhenomene::EclipseLunaireFin};
            for (int k = ombre ? 0 : 1; k < (ombre ? 3 : 2); ++k, ++i) {
                ASSERT_LT(i, e.size());
                EXPECT_EQ(e[i].Genre, genres[k]);
                EXPECT_NEAR(e[i].JJUtc, instants[k], 120 * Seconde);
                EXPECT_EQ(e[i].Variante, int(r.Sorte));
                EXPECT_NEAR(e[i].Magnitude, r.Magnitude, 0.005);
                EXPECT_NEAR(e[i].MagnitudePenombre, r.MagnitudePenombre, 0.005);
                EXPECT_EQ(e[i].Objets[0], &essais::Catalogue().Objets()[int(astro::TCorps::Lune)]);
            }
        }
        EXPECT_EQ(i, e.size());
    }
}

// The 21st century's lunar eclipses by kind, as Espenak and Meeus count
// them (Five Millennium Canon of Lunar Eclipses, NASA, 2009).
TEST(EclipsesLunaires, LeSiecleParSorte)
{
    int sortes[5] = {};
    for (const auto& e : astro::EclipsesLunaires(essais::Catalogue(), 2451910.5, 2488434.5))
        if (e.Genre == TGenrePhenomene::EclipseLunaireMaximum)
            ++sortes[e.Variante];
    EXPECT_EQ(sortes[int(TSorteEclipse::Penombre)], 86);
    EXPECT_EQ(sortes[int(TSorteEclipse::Partielle)], 57);
    EXPECT_EQ(sortes[int(TSorteEclipse::Totale)], 85);
}

// 28-08-2026: partial, nine tenths of the Moon's diameter in the umbra
// (published 0.930).
TEST(EclipsesLunaires, Partielle28Aout2026)
{
    const astro::TEvenements e = astro::EclipsesLunaires(essais::Catalogue(), 2461280.0, 2461281.5);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1].Genre, TGenrePhenomene::EclipseLunaireMaximum);
    EXPECT_EQ(e[1].Variante, int(TSorteEclipse::Partielle));
    EXPECT_NEAR(e[1].Magnitude, 0.930, 0.005);
}

// The picture's discs at the scan's maximum give the scan's magnitudes.
TEST(EclipsesLunaires, DisquesAuMaximum)
{
    for (const auto& r : references::Lunaires) {
        SCOPED_TRACE(CasLunaire(r));
        const astro::TDisquesLunaires d = astro::DisquesEclipseLunaire(r.Maximum);
        const double ecart = std::hypot(d.Est, d.Nord);
        EXPECT_NEAR((d.Ombre.Ombre + d.RayonLune - ecart) / (2 * d.RayonLune), r.Magnitude, 0.005);
        EXPECT_NEAR((d.Ombre.Penombre + d.RayonLune - ecart) / (2 * d.RayonLune), r.MagnitudePenombre, 0.005);
    }
}

} // namespace

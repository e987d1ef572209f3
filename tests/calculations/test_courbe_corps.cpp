// The night curve of a moving body, the Moon's curve and the local horizon,
// against PyEphem (ReferencesCourbe.h, written by references_courbe.py):
// the Sun's, the Moon's and planets' altitudes along the night with their
// rises, transits and sets, drawn as the curve's object or beside it; the
// Moon's altitude and illuminated fraction on every curve; the horizon's
// altitude at the object's azimuth and the part of its path it hides.
#include "calculations/Courbe.h"

#include "astro/Horizon.h"
#include "astro/Lieu.h"
#include "tests/calculations/ReferencesCourbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

namespace c = calculs::courbe;
namespace ref = references_courbe;

// The reference's samples are hourly from 12:20, the curve's every Pas
// from 12:00.
constexpr std::size_t ParHeure = 12;
constexpr std::size_t Decale = 4;
constexpr int Echantillons = 24;

std::size_t Point(int k)
{
    return ParHeure * std::size_t(k) + Decale;
}

// PyEphem's and our theories part by seconds of arc; the Moon's parallax
// and the typed star's mean place of date (no nutation, no aberration) by
// a little more.
constexpr double ToleranceHauteur = 0.02;
constexpr double ToleranceEtoile = 0.05;

astro::TCorps CorpsDe(const char* nom)
{
    const struct {
        const char* nom;
        astro::TCorps corps;
    } corps[] = {{"Soleil", astro::TCorps::Soleil}, {"Lune", astro::TCorps::Lune},     {"Mars", astro::TCorps::Mars},
                 {"Venus", astro::TCorps::Venus},   {"Jupiter", astro::TCorps::Jupiter}};
    for (const auto& k : corps)
        if (std::strcmp(k.nom, nom) == 0)
            return k.corps;
    return astro::TCorps::Aucun;
}

astro::TLieu Lieu(const ref::TCas& cas, const char* horizon = "")
{
    astro::TLieu lieu;
    EXPECT_EQ(astro::LireCoordLieu(cas.latitude, cas.longitude, true, lieu.Latitude, lieu.Longitude),
              astro::ChampLieu::Aucun);
    lieu.Zone = std::int16_t(cas.zone);
    const astro::TLectureHorizon lu = astro::LireCleHorizon(horizon);
    EXPECT_TRUE(lu.Lu()) << horizon;
    lieu.Horizon = lu.Horizon;
    return lieu;
}

calculs::TTextes Coordonnees(const ref::TCas& cas)
{
    return {cas.date, "00:00", cas.ad[0], cas.ad[1], cas.dec[0], cas.dec[1]};
}

// "HH:MM" in minutes of the day.
int Minutes(const std::string& texte)
{
    return std::stoi(texte.substr(0, 2)) * 60 + std::stoi(texte.substr(3, 2));
}

// The marks against the reference's events: the same in the same order,
// each time within a minute (both are rounded to it).
void VerifierMarques(const std::vector<c::TMarque>& marques, const ref::TCas& cas)
{
    std::size_t attendus = 0;
    while (attendus < std::size(cas.evenements) && cas.evenements[attendus].texte)
        ++attendus;
    ASSERT_EQ(marques.size(), attendus);
    for (std::size_t k = 0; k < attendus; ++k) {
        const ref::TEvenement& e = cas.evenements[k];
        const c::Evenement genre = e.genre == 'L' ? c::Evenement::Lever
                                   : e.genre == 'P' ? c::Evenement::Passage
                                                    : c::Evenement::Coucher;
        EXPECT_EQ(marques[k].evenement, genre) << k;
        const int ecart = std::abs(Minutes(marques[k].texte) - Minutes(e.texte));
        EXPECT_LE(std::min(ecart, 1440 - ecart), 1) << marques[k].texte << " " << e.texte;
    }
}

TEST(CourbeCorps, HauteursLeLongDeLaNuitContrePyEphem)
{
    for (const ref::TCas& cas : ref::Cas) {
        SCOPED_TRACE(cas.nom);
        const astro::TCorps corps = CorpsDe(cas.corps);
        calculs::TTextes entrees = Coordonnees(cas);
        entrees.push_back("30");
        const c::TResultatCourbe r = c::Calculer(entrees, Lieu(cas), cas.heureEte, corps);
        ASSERT_FALSE(r.refus);
        const c::TCourbe& courbe = r.courbe;
        ASSERT_EQ(courbe.points.size(), ParHeure * Echantillons + 1);
        ASSERT_EQ(courbe.lune.size(), courbe.points.size());
        EXPECT_TRUE(courbe.horizon.empty()) << "a site without a profile";
        const double tolerance = corps == astro::TCorps::Aucun ? ToleranceEtoile : ToleranceHauteur;
        for (int k = 0; k < Echantillons; ++k) {
            EXPECT_NEAR(courbe.points[Point(k)].astre, cas.hauteur[k], tolerance) << k;
            EXPECT_NEAR(courbe.lune[Point(k)], cas.lune[k], ToleranceHauteur) << k;
        }
        EXPECT_NEAR(courbe.fractionLune, cas.fractionLune, 0.002);
        if (corps == astro::TCorps::Aucun)
            continue;  // the typed star's marks are the window's (test_courbe.cpp)
        VerifierMarques(courbe.marques, cas);
        for (const c::TMarque& m : courbe.marques)
            if (m.evenement != c::Evenement::Passage) {
                // The upper limb at -0.57 degree: the Sun's centre and the
                // Moon's a quarter of a degree lower, the Moon's parallax
                // within a degree.
                EXPECT_NEAR(m.hauteur, -0.6, corps == astro::TCorps::Lune ? 1.0 : 0.35) << m.texte;
            }

        // The same object drawn beside another one.
        const std::optional<c::TSerie> serie = c::Serie(Coordonnees(cas), corps, Lieu(cas), cas.heureEte);
        ASSERT_TRUE(serie);
        ASSERT_EQ(serie->hauteurs.size(), courbe.points.size());
        for (int k = 0; k < Echantillons; ++k)
            EXPECT_NEAR(serie->hauteurs[Point(k)], cas.hauteur[k], ToleranceHauteur) << k;
        VerifierMarques(serie->marques, cas);
    }
}

// A refused object adds nothing to the curve.
TEST(CourbeCorps, UneSerieRefuseeNAjouteRien)
{
    const ref::TCas& cas = ref::Cas[0];
    calculs::TTextes entrees = Coordonnees(cas);
    entrees[0] = "31-02-2025";
    EXPECT_FALSE(c::Serie(entrees, astro::TCorps::Mars, Lieu(cas), 0));
}

// The profile of the settings key, behind each object: its altitude at the
// object's azimuth (the reference's, counted from the north), the path
// hidden where the object stands below it, and a mark of the object passing
// behind it or coming out between two samples that PyEphem places on
// either side.
TEST(CourbeCorps, HorizonLocalEtPartieCachee)
{
    const char* profil = "0:10 90:5 180:20 270:0";
    const astro::THorizon horizon = astro::LireCleHorizon(profil).Horizon;
    for (const ref::TCas& cas : ref::Cas) {
        SCOPED_TRACE(cas.nom);
        calculs::TTextes entrees = Coordonnees(cas);
        entrees.push_back("30");
        const c::TResultatCourbe r = c::Calculer(entrees, Lieu(cas, profil), cas.heureEte, CorpsDe(cas.corps));
        ASSERT_FALSE(r.refus);
        const c::TCourbe& courbe = r.courbe;
        ASSERT_EQ(courbe.horizon.size(), courbe.points.size());
        for (int k = 0; k < Echantillons; ++k) {
            const std::size_t i = Point(k);
            // Near the zenith the azimuth turns fast: left out.
            if (cas.hauteur[k] > 80)
                continue;
            const double attendu = horizon.Hauteur(cas.azimut[k]);
            EXPECT_NEAR(courbe.horizon[i], attendu, 0.05) << k << " azimuth " << cas.azimut[k];
            if (std::abs(cas.hauteur[k] - attendu) > 0.2) {
                EXPECT_EQ(courbe.points[i].astre < courbe.horizon[i], cas.hauteur[k] < attendu) << k;
            }
        }
        for (int k = 0; k + 1 < Echantillons; ++k) {
            const double avant = cas.hauteur[k] - horizon.Hauteur(cas.azimut[k]);
            const double apres = cas.hauteur[k + 1] - horizon.Hauteur(cas.azimut[k + 1]);
            if (cas.hauteur[k] > 80 || cas.hauteur[k + 1] > 80 || std::abs(avant) < 0.2 || std::abs(apres) < 0.2
                || (avant > 0) == (apres > 0))
                continue;
            int marques = 0;
            for (const c::TMarque& m : courbe.marquesHorizon)
                if (m.heure > courbe.points[Point(k)].heure && m.heure < courbe.points[Point(k + 1)].heure) {
                    ++marques;
                    EXPECT_EQ(m.evenement, apres > 0 ? c::Evenement::Lever : c::Evenement::Coucher) << k;
                    EXPECT_EQ(m.texte, c::TexteHeureCivile(courbe, m.heure));
                }
            EXPECT_EQ(marques, 1) << "between samples " << k << " and " << k + 1;
        }
        for (std::size_t m = 1; m < courbe.marquesHorizon.size(); ++m)
            EXPECT_NE(courbe.marquesHorizon[m].evenement, courbe.marquesHorizon[m - 1].evenement) << m;
    }
}

} // namespace

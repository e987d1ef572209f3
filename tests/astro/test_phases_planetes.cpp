// The calendar's Moon, seasons and planets against PyEphem from 1900 to
// 2100 (PyEphem's own phases and seasons, and scans of its places for the
// rest: tools/ephemerides/references_phenomenes.py), and the finders'
// spans: every event once, whatever the cut.
#include "astro/LongitudesDeDate.h"
#include "astro/PhasesSaisons.h"
#include "astro/PhenomenesPlanetes.h"

#include "CatalogueCommis.h"
#include "ReferencesPhenomenes.h"

#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using astro::TCorps;
using astro::TEvenement;
using astro::TEvenements;
using G = astro::TGenrePhenomene;

constexpr double Minute = 1.0 / 1440;

struct TTolerance {
    double Minutes;   // the instant
    double Valeur;    // the Moon's distance (km), the elongation (degrees)
};

TTolerance Tolerance(G Genre)
{
    switch (Genre) {
    case G::Perigee:
    case G::Apogee:
        // PyEphem's Moon and ours part by a few km, and PyEphem's extremes
        // come 5 to 14 minutes after ours, the same way at both: its
        // distance's series lags (at the apogee of Meeus's example, below,
        // PyEphem's is 9 minutes after the ELP-2000/82 series', ours 3).
        return {15, 10};
    case G::Opposition:
    case G::Conjonction:
        return {10, 0};
    case G::ElongationMax:
        return {60, 0.01};
    default:
        return {1, 0};
    }
}

bool DeLaLuneOuDuSoleil(G Genre)
{
    return Genre <= G::Solstice;
}

const astro::TObjet* Objet(TCorps Corps)
{
    return &essais::Catalogue().Objets()[int(Corps)];
}

double TT(double JJUtc)
{
    return JJUtc + astro::TTMoinsUTC(JJUtc) / ERFA_DAYSEC;
}

double TT(const references::TReferenceEvenement& r)
{
    return r.JJ + r.DeltaT / ERFA_DAYSEC;
}

TEvenements Trouves(bool LuneOuSoleil, double Debut, double Fin)
{
    return LuneOuSoleil ? astro::PhasesEtSaisons(essais::Catalogue(), Debut, Fin)
                        : astro::PhenomenesPlanetes(essais::Catalogue(), Debut, Fin);
}

// Our event of the row's kind and body nearest the row's instant, found
// over the six days about it; null when there is none.
const TEvenement* LePlusProche(const TEvenements& Evenements, const references::TReferenceEvenement& r)
{
    const TEvenement* proche = nullptr;
    for (const TEvenement& e : Evenements)
        if (e.Genre == r.Genre && e.Objets[0] == Objet(r.Corps)
            && (!proche || std::abs(TT(e.JJUtc) - TT(r)) < std::abs(TT(proche->JJUtc) - TT(r))))
            proche = &e;
    return proche;
}

std::string Ligne(const references::TReferenceEvenement& r)
{
    return "kind " + std::to_string(int(r.Genre)) + ", body " + std::to_string(int(r.Corps))
           + ", JD " + std::to_string(r.JJ);
}

TEST(PhasesEtPlanetes, CommePyEphemDe1900A2100)
{
    for (const auto& r : references::Evenements) {
        const TEvenements trouves = Trouves(DeLaLuneOuDuSoleil(r.Genre), r.JJ - 3, r.JJ + 3);
        const TEvenement* e = LePlusProche(trouves, r);
        ASSERT_NE(e, nullptr) << Ligne(r);
        const TTolerance t = Tolerance(r.Genre);
        EXPECT_NEAR((TT(e->JJUtc) - TT(r)) / Minute, 0, t.Minutes) << Ligne(r);
        EXPECT_EQ(e->Variante, r.Variante) << Ligne(r);
        if (t.Valeur > 0) {
            EXPECT_NEAR(e->Valeur, r.Valeur, t.Valeur) << Ligne(r);
        }
        if (r.Diametre > 0) {
            EXPECT_NEAR(e->Diametre / r.Diametre, 1, 0.01) << Ligne(r);
            // Mercury's and Venus's magnitudes at conjunction, the phase
            // angle near 0 or 180 degrees, depend most on the phase law:
            // PyEphem's is another.
            EXPECT_NEAR(e->Magnitude, r.Magnitude, r.Genre == G::Conjonction && r.Corps <= TCorps::Venus ? 1.5 : 0.3)
                << Ligne(r);
        }
    }
}

// The perigees and apogees at the extremes of ERFA's Moon (eraMoon98, the
// ephemeris' own series) scanned by the table's script: the finder's
// instants, its time scales and its narrowing, within 2 seconds.
TEST(PhasesEtPlanetes, PerigeesEtApogeesCommeUnBalayageDErfa)
{
    std::size_t k = 0;
    for (const auto& r : references::Evenements) {
        if (r.Genre != G::Perigee && r.Genre != G::Apogee)
            continue;
        ASSERT_LT(k, std::size(references::ExtremesErfa));
        const double attendu = references::ExtremesErfa[k++];
        const TEvenements trouves = Trouves(true, r.JJ - 3, r.JJ + 3);
        const TEvenement* e = LePlusProche(trouves, r);
        ASSERT_NE(e, nullptr) << Ligne(r);
        EXPECT_NEAR((TT(e->JJUtc) - attendu) * ERFA_DAYSEC, 0, 2) << Ligne(r);
    }
    EXPECT_EQ(k, std::size(references::ExtremesErfa));
}

// Every new moon of 2026 once and no other, as PyEphem counts them.
TEST(PhasesEtPlanetes, ChaqueNouvelleLuneDeLAnneeUneFois)
{
    const double debut = 2461041.5, fin = 2461406.5;  // 1 January 2026, 1 January 2027, 0 h UT
    TEvenements nouvelles;
    for (const TEvenement& e : astro::PhasesEtSaisons(essais::Catalogue(), debut, fin))
        if (e.Genre == G::NouvelleLune)
            nouvelles.push_back(e);
    ASSERT_EQ(nouvelles.size(), std::size(references::NouvellesLunes2026));
    for (std::size_t k = 0; k < nouvelles.size(); ++k) {
        const auto& r = references::NouvellesLunes2026[k];
        EXPECT_NEAR((TT(nouvelles[k].JJUtc) - (r.JJ + r.DeltaT / ERFA_DAYSEC)) / Minute, 0, 1) << k;
        if (k > 0) {
            EXPECT_EQ(nouvelles[k].Variante, nouvelles[k - 1].Variante + 1) << k;
        }
    }
}

// A span cut into pieces gives the events of the whole, each once: an
// event at a cut is in the piece it begins ([Debut, Fin) for each).
TEST(PhasesEtPlanetes, RienDePerduNiDoubleAuxCoupures)
{
    const double debut = 2461041.5, fin = debut + 800;
    for (bool luneOuSoleil : {true, false}) {
        const TEvenements entier = Trouves(luneOuSoleil, debut, fin);
        // Cuts every 29 days, and one on an event's own instant.
        std::vector<double> coupures;
        for (double t = debut; t < fin; t += 29)
            coupures.push_back(t);
        coupures.push_back(entier[entier.size() / 2].JJUtc);
        std::sort(coupures.begin(), coupures.end());
        coupures.push_back(fin);
        TEvenements morceaux;
        for (std::size_t k = 0; k + 1 < coupures.size(); ++k)
            for (const TEvenement& e : Trouves(luneOuSoleil, coupures[k], coupures[k + 1]))
                morceaux.push_back(e);
        ASSERT_EQ(morceaux.size(), entier.size()) << luneOuSoleil;
        for (std::size_t k = 0; k < entier.size(); ++k) {
            EXPECT_EQ(morceaux[k].Genre, entier[k].Genre) << k;
            EXPECT_EQ(morceaux[k].Objets[0], entier[k].Objets[0]) << k;
            EXPECT_NEAR(morceaux[k].JJUtc, entier[k].JJUtc, 1.0 / ERFA_DAYSEC) << k;
        }
    }
}

// Two years hold each kind as many times as the sky does, in time order:
// 24 or 25 of each phase, 26 to 28 perigees and apogees, two of each
// season; each outer planet one opposition and one or two conjunctions
// (Mars: at most one of each); Mercury six or seven of each greatest
// elongation, Venus one to three.
TEST(PhasesEtPlanetes, LesNombresDeDeuxAns)
{
    const double debut = 2461041.5, fin = debut + 730;
    const TEvenements lune = Trouves(true, debut, fin), planetes = Trouves(false, debut, fin);
    const auto nombre = [](const TEvenements& v, G genre, TCorps corps, int variante = -1) {
        return std::count_if(v.begin(), v.end(), [&](const TEvenement& e) {
            return e.Genre == genre && e.Objets[0] == Objet(corps) && (variante < 0 || e.Variante == variante);
        });
    };
    for (G phase : {G::NouvelleLune, G::PremierQuartier, G::PleineLune, G::DernierQuartier}) {
        EXPECT_GE(nombre(lune, phase, TCorps::Lune), 24);
        EXPECT_LE(nombre(lune, phase, TCorps::Lune), 25);
    }
    for (G extreme : {G::Perigee, G::Apogee}) {
        EXPECT_GE(nombre(lune, extreme, TCorps::Lune), 26);
        EXPECT_LE(nombre(lune, extreme, TCorps::Lune), 28);
    }
    for (int saison = 0; saison < 4; ++saison)
        EXPECT_EQ(nombre(lune, saison % 2 ? G::Solstice : G::Equinoxe, TCorps::Soleil, saison), 2);
    for (TCorps exterieure : {TCorps::Jupiter, TCorps::Saturne, TCorps::Uranus, TCorps::Neptune}) {
        EXPECT_EQ(nombre(planetes, G::Opposition, exterieure), 2) << int(exterieure);
        EXPECT_GE(nombre(planetes, G::Conjonction, exterieure), 1) << int(exterieure);
        EXPECT_LE(nombre(planetes, G::Conjonction, exterieure), 2) << int(exterieure);
    }
    EXPECT_LE(nombre(planetes, G::Opposition, TCorps::Mars), 1);
    for (int cote = 0; cote < 2; ++cote) {
        EXPECT_GE(nombre(planetes, G::ElongationMax, TCorps::Mercure, cote), 6);
        EXPECT_LE(nombre(planetes, G::ElongationMax, TCorps::Mercure, cote), 7);
        EXPECT_GE(nombre(planetes, G::ElongationMax, TCorps::Venus, cote), 1);
        EXPECT_LE(nombre(planetes, G::ElongationMax, TCorps::Venus, cote), 3);
    }
    for (const TEvenements* v : {&lune, &planetes})
        EXPECT_TRUE(std::is_sorted(v->begin(), v->end(),
                                   [](const TEvenement& a, const TEvenement& b) { return a.JJUtc < b.JJUtc; }));
}

// The apogee of Meeus's example (Astronomical Algorithms, 2nd ed., 50.a):
// 1988 October 7 at 20h30m TD (JDE 2447442.3543) by his series from
// ELP-2000/82, 20h29m by the complete theory; the parallax 3240.679", the
// distance 405 973 km (the Earth's radius 6378.14 km).
TEST(PhasesEtPlanetes, LApogeeDeMeeus)
{
    const TEvenements v = astro::PhasesEtSaisons(essais::Catalogue(), 2447441.5, 2447443.5);
    const auto apogee = std::find_if(v.begin(), v.end(), [](const TEvenement& e) { return e.Genre == G::Apogee; });
    ASSERT_NE(apogee, v.end());
    EXPECT_NEAR((TT(apogee->JJUtc) - 2447442.3543) / Minute, 0, 5);
    EXPECT_NEAR(apogee->Valeur, 6378.14 / std::sin(3240.679 / ERFA_DR2AS), 10);
}

// An empty span, a reversed one, or an end that is not a number: no events.
TEST(PhasesEtPlanetes, RienHorsDUnIntervalle)
{
    constexpr double jj = 2461041.5;
    const struct {
        double Debut, Fin;
    } cas[] = {{jj, jj}, {jj + 30, jj}, {NAN, jj}, {jj, NAN}};
    for (const auto& c : cas)
        for (bool luneOuSoleil : {true, false})
            EXPECT_TRUE(Trouves(luneOuSoleil, c.Debut, c.Fin).empty()) << c.Debut << " " << c.Fin;
}

// Brown's lunation 1 is the new moon of 17 January 1923.
TEST(PhasesEtPlanetes, LaLunaisonDeBrown)
{
    const double debut = 2423436.5;  // 17 January 1923, 0 h UT
    TEvenements nouvelles;
    for (const TEvenement& e : astro::PhasesEtSaisons(essais::Catalogue(), debut, debut + 1))
        if (e.Genre == G::NouvelleLune)
            nouvelles.push_back(e);
    ASSERT_EQ(nouvelles.size(), 1u);
    EXPECT_EQ(nouvelles[0].Variante, 1);
}

// The exact function's root, from an approximation off by a drifting
// amount (an offset of 20 arcsec drifting 1" a day, at the Sun's 1 degree
// a day), to the half second; none where the approximation keeps its sign.
TEST(RacineCorrigee, LaRacineDeLExacteParLApprochee)
{
    constexpr double racine = 2461000.3;
    const auto exacte = [](double t) { return t - racine; };
    const auto approchee = [](double t) { return t - racine + (20 + (t - racine)) / 3600; };
    int appels = 0;
    const double t = astro::RacineCorrigee(approchee, [&](double x) { ++appels; return exacte(x); },
                                           racine - 2, racine + 3, 0.1, 10 * Minute);
    EXPECT_NEAR((t - racine) * ERFA_DAYSEC, 0, 0.5);
    EXPECT_LE(appels, 2);
    EXPECT_TRUE(std::isnan(astro::RacineCorrigee(approchee, exacte, racine + 1, racine + 3, 0.1, 10 * Minute)));
}

// The correction is the straight line between its samples, and the
// first or last one's line beyond them.
TEST(RacineCorrigee, LaCorrectionEntreSesPoints)
{
    const auto zero = [](double) { return 0.0; };
    const auto droite = [](double t) { return 0.5 + 0.01 * (t - 100); };
    const astro::TCorrection correction(zero, droite, 100, 190, 30);
    for (double t : {100.0, 115.0, 160.0, 189.0, 95.0, 200.0})
        EXPECT_NEAR(correction(t), droite(t), 1e-12) << t;
    // A sample's difference brought into [-180, 180): 359 degrees is -1.
    const astro::TCorrection tour(zero, [](double) { return 359.0; }, 0, 10, 30);
    EXPECT_NEAR(tour(5), -1, 1e-12);
}

} // namespace

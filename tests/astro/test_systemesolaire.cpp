// The Sun, the Moon and the planets against PyEphem, from 1900 to 2100, and
// stars' places of date against astropy (tables made by the scripts of
// tools/ephemerides/).
#include "astro/SystemeSolaire.h"

#include "ReferencesEtoiles.h"
#include "ReferencesPyEphem.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using astro::TCorps;

const char* Nom(TCorps c)
{
    constexpr const char* noms[] = {"Soleil", "Lune", "Mercure", "Venus", "Mars",
                                    "Jupiter", "Saturne", "Uranus", "Neptune"};
    return noms[static_cast<int>(c)];
}

struct TTolerance {
    double Position;    // arcsec
    double DistanceKm;  // mostly the conventions': PyEphem's distance is the one at the
                        // instant, ours the light's path (the planet's motion over the light time)
    double Magnitude;
    double PhaseMax;    // degrees: the formulas part beyond this phase angle
};

// The planets from VSOP87 agree with PyEphem's to about 1", even at their
// closest approaches; 5" still catches a light time left out (18" to 40"
// for Mercury to Mars, 7" to 10" for Jupiter and Saturn) or a frame turned
// by a few arcsec.
TTolerance Tolerance(TCorps c)
{
    switch (c) {
    case TCorps::Soleil: return {5, 500, 0.15, 180};
    case TCorps::Lune: return {30, 100, 0.5, 20};
    case TCorps::Mercure: return {5, 40000, 0.3, 120};
    case TCorps::Venus: return {5, 25000, 0.3, 120};
    case TCorps::Mars: return {5, 20000, 0.1, 180};
    case TCorps::Jupiter: return {5, 12000, 0.2, 180};
    case TCorps::Saturne: return {5, 12000, 0.1, 180};
    case TCorps::Uranus: return {5, 10000, 0.05, 180};
    case TCorps::Neptune: return {5, 8000, 0.05, 180};
    case TCorps::Aucun: break;
    }
    return {};
}

// Allowed angle (arcsec) between our place and the row's.
double Permis(const references::TReference& r)
{
    return Tolerance(r.Corps).Position;
}

astro::TObservateur Observateur(const references::TSite& s)
{
    return {s.Latitude * ERFA_DD2R, -s.Longitude * ERFA_DD2R, s.Altitude};
}

double Ecart(double ad1, double dec1, double ad2, double dec2)
{
    return eraSeps(ad1, dec1, ad2, dec2) * ERFA_DR2AS;
}

// PyEphem at its own TT: the ephemerides compared at the same instant.
double TT(const references::TReference& r)
{
    return r.JJ + r.DeltaT / ERFA_DAYSEC;
}

std::string Ligne(const references::TReference& r)
{
    return std::string(Nom(r.Corps)) + " JD " + std::to_string(r.JJ);
}

TEST(PositionCorps, ApparenteDuCentreEtDuLieuCommePyEphem)
{
    for (const references::TReference& r : references::PyEphem) {
        const astro::TObservateur lieu = Observateur(r.Site);
        const astro::TPositionCorps topo = astro::PositionCorpsTT(r.Corps, TT(r), r.JJ, &lieu);
        const astro::TPositionCorps geo = astro::PositionCorpsTT(r.Corps, TT(r), r.JJ);
        EXPECT_LT(Ecart(topo.AscDroite, topo.Declinaison, r.AscDroite, r.Declinaison), Permis(r))
            << Ligne(r) << " topocentric";
        EXPECT_LT(Ecart(geo.AscDroite, geo.Declinaison, r.AscDroiteGeo, r.DeclinaisonGeo), Permis(r))
            << Ligne(r) << " geocentric";
        EXPECT_GE(topo.AscDroite, 0) << Ligne(r);
        EXPECT_LT(topo.AscDroite, 2 * ERFA_DPI) << Ligne(r);
    }
}

TEST(PositionCorps, DistanceDiametreMagnitudeEtPhaseCommePyEphem)
{
    constexpr double kmParUA = ERFA_DAU / 1000;
    for (const references::TReference& r : references::PyEphem) {
        const TTolerance t = Tolerance(r.Corps);
        const astro::TObservateur lieu = Observateur(r.Site);
        const astro::TPositionCorps topo = astro::PositionCorpsTT(r.Corps, TT(r), r.JJ, &lieu);
        const astro::TPositionCorps geo = astro::PositionCorpsTT(r.Corps, TT(r), r.JJ);
        const double distanceKm = r.Corps == TCorps::Lune ? topo.Distance : topo.Distance * kmParUA;
        EXPECT_NEAR(distanceKm, r.Distance * kmParUA, t.DistanceKm) << Ligne(r);
        EXPECT_NEAR(topo.Diametre / r.Diametre, 1, 0.01) << Ligne(r);
        // PyEphem's illuminated fraction is geocentric.
        EXPECT_NEAR(geo.FractionEclairee, r.Fraction, 0.005) << Ligne(r);
        const double phase = std::acos(2 * r.Fraction - 1) * ERFA_DR2D;
        if (phase < t.PhaseMax) {
            EXPECT_NEAR(topo.Magnitude, r.Magnitude, t.Magnitude) << Ligne(r) << ", phase " << phase;
        }
        if (r.Corps == TCorps::Lune) {
            EXPECT_EQ(topo.Croissante, r.Croissante) << Ligne(r);
        }
    }
}

// The site's height moves the Moon by its own parallax (a few arcsec at
// 9000 m): our shift against PyEphem's, component by component.
TEST(PositionCorps, LaHauteurDuLieuDeplaceLaLuneCommeDansPyEphem)
{
    for (const references::TReferenceHauteur& r : references::LuneEnHauteur) {
        astro::TObservateur lieu = Observateur(r.Site);
        const double tt = r.JJ + r.DeltaT / ERFA_DAYSEC;
        const astro::TPositionCorps haut = astro::PositionCorpsTT(TCorps::Lune, tt, r.JJ, &lieu);
        lieu.Altitude = 0;
        const astro::TPositionCorps bas = astro::PositionCorpsTT(TCorps::Lune, tt, r.JJ, &lieu);
        const double cosDec = std::cos(r.Declinaison0);
        const double ad = eraAnpm(haut.AscDroite - bas.AscDroite) * cosDec * ERFA_DR2AS;
        const double adRef = eraAnpm(r.AscDroite - r.AscDroite0) * cosDec * ERFA_DR2AS;
        const double dec = (haut.Declinaison - bas.Declinaison) * ERFA_DR2AS;
        const double decRef = (r.Declinaison - r.Declinaison0) * ERFA_DR2AS;
        EXPECT_NEAR(ad, adRef, 0.3) << "JD " << r.JJ;
        EXPECT_NEAR(dec, decRef, 0.3) << "JD " << r.JJ;
    }
}

// At a UTC instant, while PyEphem's Delta T follows the observed one: after
// 2021 it runs ahead of the Espenak-Meeus polynomials, by 29 s in 2100
// (15" of the Moon's motion).
TEST(PositionCorps, EnUTCCommePyEphemJusquA2020)
{
    const double fin2020 = 2459215.5;
    for (const references::TReference& r : references::PyEphem) {
        if (r.JJ >= fin2020)
            continue;
        const astro::TObservateur lieu = Observateur(r.Site);
        const astro::TPositionCorps p = astro::PositionCorps(r.Corps, r.JJ, &lieu);
        EXPECT_LT(Ecart(p.AscDroite, p.Declinaison, r.AscDroite, r.Declinaison), Permis(r)) << Ligne(r);
    }
}

TEST(PositionCorps, FiniLoinDesDeuxSiecles)
{
    const astro::TObservateur pole{ERFA_DPI / 2, 0, 0};
    const astro::TObservateur sommet{-0.4, 2.5, 8848};
    for (double jj : {1721423.5, 2086302.5, 2816787.5, 2451545.0}) {  // years 1, 1000, 3000, 2000
        for (int c = 0; c <= static_cast<int>(TCorps::Neptune); ++c) {
            for (const astro::TObservateur* lieu : {&pole, &sommet,
                                                    static_cast<const astro::TObservateur*>(nullptr)}) {
                const astro::TPositionCorps p = astro::PositionCorps(static_cast<TCorps>(c), jj, lieu);
                for (double v : {p.AscDroite, p.Declinaison, p.Distance, p.Diametre, p.Magnitude,
                                 p.FractionEclairee})
                    EXPECT_TRUE(std::isfinite(v)) << Nom(static_cast<TCorps>(c)) << " JD " << jj;
                EXPECT_LE(std::fabs(p.Declinaison), ERFA_DPI / 2);
                EXPECT_GE(p.FractionEclairee, 0);
                EXPECT_LE(p.FractionEclairee, 1);
            }
        }
    }
}

double JJ(int annee, int mois, int jour, double heures)
{
    double jj0, jj1;
    eraCal2jd(annee, mois, jour, &jj0, &jj1);
    return jj0 + jj1 + heures / 24;
}

// TAI - UTC as the IERS published it, plus 32.184 s.
TEST(TTMoinsUTC, LesSecondesIntercalairesPubliees)
{
    const struct {
        int annee, mois, jour;
        double heures, attendu;
    } cas[] = {
        {1972, 1, 1, 0.5, 42.184},      {1972, 6, 30, 23.99, 42.184}, {1972, 7, 1, 0.01, 43.184},
        {1999, 1, 1, 12, 64.184},       {2016, 12, 31, 23.9, 68.184}, {2017, 1, 1, 0.1, 69.184},
        {2024, 3, 1, 0, 69.184},
        // The drifting offset of 1962-1963: 1.8458580 s + (MJD - 37665) 0.0011232 s.
        {1962, 6, 1, 0, 32.184 + 1.845858 + (37816 - 37665) * 0.0011232},
    };
    for (const auto& c : cas)
        EXPECT_NEAR(astro::TTMoinsUTC(JJ(c.annee, c.mois, c.jour, c.heures)), c.attendu, 1e-6)
            << c.annee << "-" << c.mois << "-" << c.jour;
}

// PyEphem's Delta T is the observed one to 2020: the polynomials before
// 1960 fit it, and after 1972 UT1 - UTC stays under 0.9 s.
TEST(TTMoinsUTC, CommeLeDeltaTObserveDe1900A2020)
{
    for (const references::TReference& r : references::PyEphem) {
        if (r.Corps != TCorps::Soleil || r.JJ >= 2459215.5)
            continue;
        const double permis = r.JJ < JJ(1960, 1, 1, 0) ? 0.3 : 1.2;
        EXPECT_NEAR(astro::TTMoinsUTC(r.JJ), r.DeltaT, permis) << "JD " << r.JJ;
    }
}

// After the last leap second the model takes over without a step (the day's
// growth stays under 0.01 s), and reaches the polynomials' rise by 2100.
TEST(TTMoinsUTC, SansSautApresLaTable)
{
    double avant = astro::TTMoinsUTC(JJ(2017, 1, 2, 0));
    for (double jj = JJ(2017, 1, 3, 0); jj < JJ(2150, 1, 1, 0); jj += 1) {
        const double v = astro::TTMoinsUTC(jj);
        const double pas = v - avant;
        EXPECT_TRUE(std::fabs(pas) < 0.01 || std::fabs(pas - 1) < 1e-6) << "JD " << jj << ": " << pas;
        avant = v;
    }
    EXPECT_GT(astro::TTMoinsUTC(JJ(2100, 1, 1, 0)), 150);
    EXPECT_LT(astro::TTMoinsUTC(JJ(2100, 1, 1, 0)), 250);
}

TEST(TTMoinsUTC, FiniHorsDeToutModele)
{
    for (double jj : {-1e6, 0.0, 1e6, 1721423.5, 2305447.5, 3e6, 1e7})
        EXPECT_TRUE(std::isfinite(astro::TTMoinsUTC(jj))) << jj;
}

// astropy precesses with IAU 1976, we with IAU 2006: from 1900 to 2100
// they part by a few hundredths of an arcsec.
TEST(PositionEtoile, CommeAstropyDe1900A2100)
{
    for (const references::TReferenceEtoile& r : references::Astropy) {
        astro::TEtoile e;
        e.AscDroite = r.J2000.AscDroite * ERFA_DD2R;
        e.Declinaison = r.J2000.Declinaison * ERFA_DD2R;
        e.MouvementAD = r.J2000.MouvementAD;
        e.MouvementDec = r.J2000.MouvementDec;
        const astro::TCoordEquatoriales p = astro::PositionEtoile(e, r.JJ);
        EXPECT_LT(Ecart(p.AscDroite, p.Declinaison, r.AscDroite * ERFA_DD2R, r.Declinaison * ERFA_DD2R),
                  0.1)
            << r.Nom << " JD " << r.JJ;
        EXPECT_GE(p.AscDroite, 0);
        EXPECT_LT(p.AscDroite, 2 * ERFA_DPI);
    }
}

} // namespace

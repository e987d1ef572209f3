// The night's stretches against a site's local horizon: every start and end
// against a brute-force scan of the same model at 10-second steps (the
// object above the minimum and above the profile in its azimuth, in the
// dark), over a few profiles; a level horizon gives exactly the stretches
// of the same minimum altitude; the azimuth against ERFA's; the Moon seen
// from a mountain against ERFA's topocentric place.
#include "ReferencesNuit.h"
#include "ScanNuit.h"
#include "astro/Nuit.h"
#include "astro/SystemeSolaire.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace astro;

constexpr double Degre = std::numbers::pi / 180;
using scan::Minute;
using scan::Pas;

struct TPlace {
    const char* nom;
    double ad, dec;  // degrees; ad relative to local midnight's sidereal time
};

void Vecteur(double ad, double dec, double v[3])
{
    v[0] = std::cos(dec * Degre) * std::cos(ad * Degre);
    v[1] = std::cos(dec * Degre) * std::sin(ad * Degre);
    v[2] = std::sin(dec * Degre);
}

using scan::PlusLongueSuite;

struct TProfil {
    const char* nom;
    const char* cle;
    double minimum;
};

// A wall in the south (a house), narrow notches in a row of trees in the
// south and the north (a low object is seen only through them for a few
// minutes) and to the west, a hill in the north that hides the lower
// culmination of circumpolar stars, a slope that crosses the north, a pylon
// in the south that parts a stretch in two for a few minutes.
constexpr TProfil Profils[] = {
    {"mur au sud", "0:0 140:0 160:45 200:45 205:0", 5},
    {"encoche", "0:3 4:25 176:25 180:3 184:25 250:25 255:0 262:25 356:25", 5},
    {"colline au nord", "0:45 30:45 60:0 300:0 330:45", 10},
    {"pente", "350:30 10:0 180:12", 0},
    {"pylone au sud", "0:0 179:0 180:60 181:0", 5},
};

TEST(NuitHorizon, PassagesCommeUnBalayage)
{
    for (const std::size_t n : {0u, 5u, 8u}) {  // Paris and Tromso in winter, Sydney in summer
        const references::TNuitReference& r = references::Nuits[n];
        const double lat = r.latitude, signe = lat >= 0 ? 1 : -1;
        for (const TProfil& profil : Profils) {
            TSiteNuit site{lat * Degre, -r.longitude * Degre};
            site.Horizon = LireCleHorizon(profil.cle).Horizon;
            ASSERT_FALSE(site.Horizon.Vide()) << profil.nom;
            const TCielNuit ciel(site, DebutDeNuit(r.annee, r.mois, r.jour, THeureLegale{r.zone}));
            const auto vuA = [&](double h, double a) {
                return h >= profil.minimum && h >= site.Horizon.Hauteur(a);
            };
            const double minuit = ciel.TempsSideralLocal(ciel.Debut() + 0.5) / Degre;
            const TPlace places[] = {
                {"circumpolaire", 30, signe * (90 - std::abs(lat) + 25)},
                {"basse au sud", 0, lat - 60},
                {"equateur", 40, 0},
                {"par l'encoche", 0, lat - signe * 75},
                {"par l'encoche", 0, lat - signe * 74.2},
                {"par l'encoche", 0, lat - signe * 73.5},
                {"par l'encoche", 0, lat - signe * 72.9},
                {"haute", 20, lat},
                {"couchant", 70, lat * 0.4},
                {"dispersee", 137, -35},
                {"dispersee", 231, 41},
            };
            for (const TPlace& place : places) {
                double vers[3];
                Vecteur(minuit + place.ad, place.dec, vers);
                const TPassage p = PassageFixe(ciel, PlaceFixe(vers), profil.minimum, ciel.Obscurite);
                const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
                    double h, a;
                    ciel.HauteurAzimut(vers, t, h, a);
                    return ciel.HauteurSoleil(t) <= HauteurNuitAstronomique && vuA(h, a);
                });
                scan::Comparer(p, brut, std::string(r.nom) + ", " + profil.nom + ", " + place.nom);
            }
            for (const TCorps corps : {TCorps::Lune, TCorps::Jupiter, TCorps::Saturne}) {
                const TTrajectoire trajectoire =
                    corps == TCorps::Lune ? ciel.Lune() : TTrajectoire(corps, ciel.Debut(), ciel.Fin(), 3);
                const TPassage p = PassageMobile(ciel, trajectoire, profil.minimum, ciel.Obscurite);
                const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
                    double vers[3], h, a;
                    ciel.Topocentrique(trajectoire, t, vers);
                    ciel.HauteurAzimut(vers, t, h, a);
                    return ciel.HauteurSoleil(t) <= HauteurNuitAstronomique && vuA(h, a);
                });
                scan::Comparer(p, brut, std::string(r.nom) + ", " + profil.nom + ", corps " + std::to_string(int(corps)));
            }
        }
    }
}

// Where an object's stretch is settled without a scan (above the profile's
// highest point in the azimuths it sweeps, or below its lowest there), at
// the edges: a culmination 0.05° above or below a flat stretch of the
// profile on the equator's side, a lower culmination as near a flat one on
// the pole's side (the azimuth swinging about the meridian), from both
// hemispheres (the azimuth turning either way), against the 10-second scan.
TEST(NuitHorizon, BornesDuProfilAuxBords)
{
    const char* const cle = "0:30 60:30 80:8 280:8 300:30";
    constexpr double Minimum = 5;
    for (const std::size_t n : {0u, 8u}) {  // Paris in winter, Sydney in summer
        const references::TNuitReference& r = references::Nuits[n];
        const double lat = r.latitude, s = lat >= 0 ? 1 : -1;
        TSiteNuit site{lat * Degre, -r.longitude * Degre};
        site.Horizon = LireCleHorizon(cle).Horizon;
        const TCielNuit ciel(site, DebutDeNuit(r.annee, r.mois, r.jour, THeureLegale{r.zone}));
        const double minuit = ciel.TempsSideralLocal(ciel.Debut() + 0.5) / Degre;
        // The flat parts: 8° in the south, 30° in the north.
        const double equateur = s > 0 ? 8 : 30, pole = s > 0 ? 30 : 8;
        for (const double e : {0.05, -0.05}) {
            const TPlace places[] = {
                {"culmination du cote de l'equateur", 0, lat - s * (90 - equateur - e)},
                {"culmination basse du cote du pole", 180, s * (90 + pole + e) - lat},
            };
            for (const TPlace& place : places) {
                double vers[3];
                Vecteur(minuit + place.ad, place.dec, vers);
                const TPassage p = PassageFixe(ciel, PlaceFixe(vers), Minimum, ciel.Obscurite);
                const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
                    double h, a;
                    ciel.HauteurAzimut(vers, t, h, a);
                    return ciel.HauteurSoleil(t) <= HauteurNuitAstronomique && h >= Minimum
                           && h >= site.Horizon.Hauteur(a);
                });
                scan::Comparer(p, brut, std::string(r.nom) + ", " + place.nom + ", " + std::to_string(e));
                // Just above the flat part, a stretch around the culmination.
                if (e > 0 && place.ad == 0) {
                    EXPECT_FALSE(std::isnan(p.Debut)) << r.nom;
                }
            }
        }
    }
}

// Profiles of many points, as measured ones come: trees and a house
// sampled at 360, 1 000 and 3 600 azimuths, and jagged at 360 and 1 000
// (each point moved by up to ±3°, so that an object low in the trees passes
// in and out of them), from Paris and Sydney, against the 10-second scan: the
// envelope that settles runs of vertices must not pass over a notch or a
// tooth.
TEST(NuitHorizon, ProfilsDeNombreuxPointsCommeUnBalayage)
{
    const THorizon arbres = LireCleHorizon("0:20 60:35 100:10 150:15 160:45 200:45 210:15 270:32 320:20").Horizon;
    struct TEchantillon {
        int points;
        bool dentele;
    };
    // Jagged at 3 600 points, a tooth is passed in seconds: grazes shorter
    // than the scan's nodes, which it may miss (see DessusDuProfil).
    constexpr TEchantillon Echantillons[] = {{360, false}, {1000, false}, {3600, false}, {360, true}, {1000, true}};
    for (const std::size_t n : {0u, 8u}) {
        const references::TNuitReference& r = references::Nuits[n];
        const double lat = r.latitude, signe = lat >= 0 ? 1 : -1;
        for (const TEchantillon& e : Echantillons) {
            TSiteNuit site{lat * Degre, -r.longitude * Degre};
            for (int i = 0; i < e.points; ++i) {
                const double azimut = i * 360.0 / e.points;
                const double dent = e.dentele ? ((7919 * i) % 13 - 6) * 0.5 : 0;
                site.Horizon.Points.push_back({azimut, arbres.Hauteur(azimut) + dent});
            }
            const TCielNuit ciel(site, DebutDeNuit(r.annee, r.mois, r.jour, THeureLegale{r.zone}));
            const double minuit = ciel.TempsSideralLocal(ciel.Debut() + 0.5) / Degre;
            const std::string quoi = std::string(r.nom) + ", " + std::to_string(e.points) + (e.dentele ? " points dentelés" : " points");
            const TPlace places[] = {
                {"circumpolaire", 30, signe * (90 - std::abs(lat) + 25)},
                {"dans les arbres", 0, lat - signe * 62},
                {"au ras des arbres", 0, lat - signe * 54},
                {"derriere la maison", 0, lat - signe * 47},
                {"equateur", 40, 0},
                {"haute", 20, lat},
                {"couchant", 70, lat * 0.4},
                {"dispersee", 137, -35},
                {"dispersee", 231, 41},
            };
            for (const double minimum : {10.0, 30.0}) {
                const auto vuA = [&](double h, double a) { return h >= minimum && h >= site.Horizon.Hauteur(a); };
                for (const TPlace& place : places) {
                    double vers[3];
                    Vecteur(minuit + place.ad, place.dec, vers);
                    const TPassage p = PassageFixe(ciel, PlaceFixe(vers), minimum, ciel.Obscurite);
                    const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
                        double h, a;
                        ciel.HauteurAzimut(vers, t, h, a);
                        return ciel.HauteurSoleil(t) <= HauteurNuitAstronomique && vuA(h, a);
                    });
                    scan::Comparer(p, brut, quoi + ", " + place.nom + ", " + std::to_string(minimum));
                }
                const TPassage p = PassageMobile(ciel, ciel.Lune(), minimum, ciel.Obscurite);
                const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
                    double vers[3], h, a;
                    ciel.Topocentrique(ciel.Lune(), t, vers);
                    ciel.HauteurAzimut(vers, t, h, a);
                    return ciel.HauteurSoleil(t) <= HauteurNuitAstronomique && vuA(h, a);
                });
                scan::Comparer(p, brut, quoi + ", Lune, " + std::to_string(minimum));
            }
        }
    }
}

// A low object seen for a few minutes past the house's western side at
// Paris, 30° minimum: its stretch opens where it comes out from behind the
// profile and closes where it sinks to the minimum, both between the same
// two vertices, where the margin bends as the profile crosses the
// minimum; a scan that trusts the margin smooth between vertices lost it.
TEST(NuitHorizon, PassageEntreLeProfilEtLeMinimum)
{
    TSiteNuit site{(48 + 50.0 / 60) * Degre, -(2 + 20.0 / 60) * Degre};
    site.Horizon = LireCleHorizon("0:20 60:35 100:10 150:15 160:45 200:45 210:15 270:32 320:20").Horizon;
    THeureLegale heure;
    heure.DecalageHeures = 1;
    const TCielNuit ciel(site, DebutDeNuit(2026, 12, 25, heure));
    for (const double ad : {195.3, 195.5, 195.7, 195.9}) {
        double vers[3];
        Vecteur(ad, -7.6, vers);
        const TPassage p = PassageFixe(ciel, PlaceFixe(vers), 30, ciel.Obscurite);
        const scan::TSuite brut = PlusLongueSuite(ciel, [&](double t) {
            double h, a;
            ciel.HauteurAzimut(vers, t, h, a);
            return ciel.HauteurSoleil(t) <= HauteurNuitAstronomique && h >= 30 && h >= site.Horizon.Hauteur(a);
        });
        ASSERT_FALSE(std::isnan(brut.debut)) << ad;
        EXPECT_GT(brut.fin - brut.debut, 5 * Minute) << ad;
        scan::Comparer(p, brut, "ad " + std::to_string(ad));
    }
}

// A level horizon is a minimum altitude: the same stretches to the bit,
// whether the profile is one point or several, and whatever the Moon.
TEST(NuitHorizon, HorizonDeNiveauCommeUneHauteurMinimale)
{
    const references::TNuitReference& r = references::Nuits[0];
    const TSiteNuit sans{r.latitude * Degre, -r.longitude * Degre};
    const double debut = DebutDeNuit(r.annee, r.mois, r.jour, THeureLegale{r.zone});
    const TCielNuit cielSans(sans, debut);
    for (const char* cle : {"0:10", "0:10 120:10 240:10", "0:10 90:4 180:-5"}) {
        TSiteNuit site = sans;
        site.Horizon = LireCleHorizon(cle).Horizon;
        const TCielNuit ciel(site, debut);
        for (int k = 0; k < 12; ++k) {
            double vers[3];
            Vecteur(17 + 31.0 * k, -40 + 11.0 * k, vers);
            for (const bool sansLune : {false, true}) {
                const TPassage a = PassageFixe(cielSans, PlaceFixe(vers), 10,
                                               sansLune ? cielSans.ObscuriteSansLune : cielSans.Obscurite);
                const TPassage b =
                    PassageFixe(ciel, PlaceFixe(vers), 10, sansLune ? ciel.ObscuriteSansLune : ciel.Obscurite);
                EXPECT_TRUE((std::isnan(a.Debut) && std::isnan(b.Debut)) || (a.Debut == b.Debut && a.Fin == b.Fin))
                    << cle << ", " << k;
            }
        }
        const TPassage a = PassageMobile(cielSans, cielSans.Lune(), 10, cielSans.Obscurite);
        const TPassage b = PassageMobile(ciel, ciel.Lune(), 10, ciel.Obscurite);
        EXPECT_TRUE(a.Debut == b.Debut && a.Fin == b.Fin) << cle;
    }
}

// The azimuth and altitude of a direction against ERFA's hour angle to
// azimuth (eraHd2ae), the hour angle from our sidereal time.
TEST(NuitHorizon, AzimutCommeErfa)
{
    for (const double lat : {48.83, -33.87, 0.0, 78.2}) {
        const TCielNuit ciel({lat * Degre, 0.3}, 2461399.958333);
        for (int k = 0; k < 20; ++k) {
            const double ad = 13 + 37.0 * k, dec = -80 + 8.3 * k, t = ciel.Debut() + 0.05 * k;
            double vers[3], h, a, az, el;
            Vecteur(ad, dec, vers);
            ciel.HauteurAzimut(vers, t, h, a);
            eraHd2ae(ciel.TempsSideralLocal(t) - ad * Degre, dec * Degre, lat * Degre, &az, &el);
            EXPECT_NEAR(h, el / Degre, 1e-9) << lat << " " << k;
            EXPECT_NEAR(std::remainder(a - az / Degre, 360), 0, 1e-7) << lat << " " << k;
        }
    }
}

// The site's elevation moves the Moon by up to 0.6": its place from 3 000 m
// against ERFA's for an observer there, closer than the same place at sea
// level.
TEST(NuitHorizon, LuneDepuisLAltitude)
{
    const TSiteNuit site(45.83 * Degre, -6.86 * Degre, 3000);
    const TSiteNuit mer(site.Latitude, site.Longitude);
    const double debut = 2461399.958333;
    const TCielNuit ciel(site, debut), cielMer(mer, debut);
    const TObservateur observateur{site.Latitude, site.Longitude, site.Altitude};
    for (double t = debut + 0.0371; t < debut + 1; t += 0.1917) {
        const TPositionCorps p = PositionCorps(TCorps::Lune, t, &observateur);
        double attendu[3], vers[3], versMer[3];
        Vecteur(p.AscDroite / Degre, p.Declinaison / Degre, attendu);
        ciel.Topocentrique(ciel.Lune(), t, vers);
        cielMer.Topocentrique(cielMer.Lune(), t, versMer);
        const auto ecart = [&](const double v[3]) {
            return std::acos(std::min(1.0, attendu[0] * v[0] + attendu[1] * v[1] + attendu[2] * v[2])) / Degre * 3600;
        };
        EXPECT_LT(ecart(vers), 1.0) << t;
        EXPECT_LT(ecart(vers), ecart(versMer)) << t;
    }
}

} // namespace

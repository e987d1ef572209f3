// The season of a catalogue: each object's months as the year window
// computes them, and its year's hours against a minute-by-minute scan
// written here on its own (the Sun from ERFA's Earth ephemeris and
// precession, ERFA's mean sidereal time, the object's J2000 place precessed
// by ERFA, the horizon profile interpolated here), at a site in the north,
// one beyond the polar circle and one in the south, with and without
// profiles; with the Moon down, against ERFA's Moon.
#include "calculations/Saison.h"

#include "calculations/Nuit.h"
#include "tests/calculations/ObjetsCommis.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using namespace calculs;

constexpr double Degre = std::numbers::pi / 180;
constexpr int Annee = 2026;
constexpr double TT = 69.2 / 86400;  // TT - UTC, days

using essais::Catalogue;
using essais::Objet;

// A profile's altitude at an azimuth (degrees): linear between the points
// around it, the last joined to the first across the north.
double Profil(const std::vector<std::pair<double, double>>& points, double azimut)
{
    azimut = std::fmod(std::fmod(azimut, 360) + 360, 360);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [a0, h0] = points[i];
        const auto [a1, h1] = points[(i + 1) % points.size()];
        const double largeur = std::fmod(a1 - a0 + 360, 360), x = std::fmod(azimut - a0 + 360, 360);
        if (x <= largeur && largeur > 0)
            return h0 + (h1 - h0) * x / largeur;
    }
    return points.empty() ? -90 : points[0].second;
}

std::vector<std::pair<double, double>> Points(const char* cle)
{
    std::vector<std::pair<double, double>> points;
    for (const astro::TPointHorizon& p : astro::LireCleHorizon(cle).Horizon.Points)
        points.emplace_back(p.Azimut, p.Hauteur);
    return points;
}

// A unit vector from a position.
void Unitaire(double v[3])
{
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int c = 0; c < 3; ++c)
        v[c] /= n;
}

struct TLieu {
    const char* nom;
    double latitude, longitude, decalage;  // degrees north, east; hours east
};

// The minutes of the year, from 12:00 civil time on 1 January, each at its
// middle: the mean sidereal time at Greenwich, and the Sun's and the
// Moon's geocentric places on the mean equator of date (ERFA every hour,
// interpolated), in Earth radii for the Moon.
struct TAnneeErfa {
    std::vector<double> gmst;
    std::vector<std::array<double, 3>> soleil, lune;
};

const TAnneeErfa& AnneeErfa(double decalage)
{
    static std::vector<std::pair<double, TAnneeErfa>> faites;
    for (const auto& [d, a] : faites)
        if (d == decalage)
            return a;
    double mjd0, mjd;
    eraCal2jd(Annee, 1, 1, &mjd0, &mjd);
    const double debut = mjd0 + mjd + 0.5 - decalage / 24;
    const int heures = 366 * 24 + 1;
    std::vector<std::array<double, 3>> soleilH(heures), luneH(heures);
    for (int h = 0; h < heures; ++h) {
        const double jj = debut + h / 24.0;
        double pvh[2][3], pvb[2][3], pvl[2][3], rp[3][3];
        eraEpv00(jj + TT, 0, pvh, pvb);
        eraMoon98(jj + TT, 0, pvl);
        eraPmat06(jj + TT, 0, rp);
        double soleil[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
        eraRxp(rp, soleil, soleilH[std::size_t(h)].data());
        eraRxp(rp, pvl[0], luneH[std::size_t(h)].data());
        for (double& x : luneH[std::size_t(h)])
            x *= ERFA_DAU / 6378137.0;
    }
    TAnneeErfa a;
    const int minutes = 366 * 1440;
    a.gmst.resize(minutes);
    a.soleil.resize(minutes);
    a.lune.resize(minutes);
    for (int i = 0; i < minutes; ++i) {
        const double jj = debut + (i + 0.5) / 1440;
        a.gmst[std::size_t(i)] = eraGmst06(jj, 0, jj + TT, 0);
        const int h = i / 60;
        const double x = (i + 0.5) / 60 - h;
        for (int c = 0; c < 3; ++c) {
            a.soleil[std::size_t(i)][std::size_t(c)] =
                soleilH[std::size_t(h)][std::size_t(c)] * (1 - x) + soleilH[std::size_t(h) + 1][std::size_t(c)] * x;
            a.lune[std::size_t(i)][std::size_t(c)] =
                luneH[std::size_t(h)][std::size_t(c)] * (1 - x) + luneH[std::size_t(h) + 1][std::size_t(c)] * x;
        }
    }
    return faites.emplace_back(decalage, std::move(a)).second;
}

// Each night's minutes in darkness (the Sun 18° down) with the object above
// the minimum and the profile, and, sansLune, the Moon's upper limb below
// the horizon (34' of refraction).
std::vector<double> Balayage(const TLieu& lieu, const char* profil, const astro::TObjet& objet, double minimum,
                             bool sansLune)
{
    const TAnneeErfa& erfa = AnneeErfa(lieu.decalage);
    const std::vector<std::pair<double, double>> points = Points(profil);
    double mjd0, mjd, rp[3][3];
    eraCal2jd(Annee, 7, 2, &mjd0, &mjd);
    eraPmat06(mjd0 + mjd + TT, 0, rp);
    double j2000[3], place[3];
    eraS2c(objet.AscDroite * Degre, objet.Declinaison * Degre, j2000);
    eraRxp(rp, j2000, place);
    const double phi = lieu.latitude * Degre, sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const int nuits = (Annee % 4 == 0) ? 366 : 365;
    std::vector<double> minutes(std::size_t(nuits), 0.0);
    for (int i = 0; i < nuits * 1440; ++i) {
        const double theta = erfa.gmst[std::size_t(i)] + lieu.longitude * Degre;
        const double ct = std::cos(theta), st = std::sin(theta);
        // Altitude and azimuth of a vector on the mean equator of date.
        const auto hauteur = [&](const double* v, double* azimut) {
            const double x = ct * v[0] + st * v[1], est = -st * v[0] + ct * v[1];
            const double z = cosPhi * x + sinPhi * v[2], nord = -sinPhi * x + cosPhi * v[2];
            if (azimut)
                *azimut = std::atan2(est, nord) / Degre;
            return std::atan2(z, std::hypot(est, nord)) / Degre;
        };
        double soleil[3] = {erfa.soleil[std::size_t(i)][0], erfa.soleil[std::size_t(i)][1],
                            erfa.soleil[std::size_t(i)][2]};
        Unitaire(soleil);
        if (hauteur(soleil, nullptr) > -18)
            continue;
        double azimut;
        const double h = hauteur(place, &azimut);
        if (h < minimum || (!points.empty() && h < Profil(points, azimut)))
            continue;
        if (sansLune) {
            // Topocentric: less the site's geocentric place.
            const double lune[3] = {erfa.lune[std::size_t(i)][0] - cosPhi * ct, erfa.lune[std::size_t(i)][1] - cosPhi * st,
                                    erfa.lune[std::size_t(i)][2] - sinPhi};
            const double distance = std::sqrt(lune[0] * lune[0] + lune[1] * lune[1] + lune[2] * lune[2]);
            const double rayon = std::asin(1737.4 / 6378.137 / distance) / Degre;
            if (hauteur(lune, nullptr) > -(34.0 / 60 + rayon))
                continue;
        }
        minutes[std::size_t(i / 1440)] += 1;
    }
    return minutes;
}

constexpr TLieu Lieux[] = {{"Paris", 48.8333, 2.3333, 1}, {"Tromso", 69.65, 18.96, 1}, {"Santiago", -33.45, -70.67, -4}};
// Level; a hill in the south with a notch; a ridge in the north and trees.
constexpr const char* Profils[] = {"", "100:0 150:40 175:40 180:5 185:40 210:40 260:0", "0:30 60:12 200:8 300:25"};
constexpr const char* Objets[] = {"Polaris", "M 42", "M 31", "M 13", "Canopus", "NGC 5139"};
constexpr double Minimum = 20;

astro::TSiteNuit Site(const TLieu& lieu, const char* profil)
{
    return {lieu.latitude * Degre, -lieu.longitude * Degre, 0, astro::LireCleHorizon(profil).Horizon};
}

saison::TCriteres CriteresDesObjets(double duree)
{
    saison::TCriteres c;
    c.hauteurMinimale = Minimum;
    c.dureeMinimale = duree;
    c.seulementListe = true;
    for (const char* nom : Objets)
        c.liste.push_back(&Objet(nom));
    return c;
}

const saison::TLigne* LigneDe(const std::vector<saison::TLigne>& lignes, const astro::TObjet& objet)
{
    const auto l = std::ranges::find(lignes, &objet, &saison::TLigne::objet);
    return l == lignes.end() ? nullptr : &*l;
}

TEST(Saison, MoisCommeLaFenetreAnneeCommeLeBalayage)
{
    for (const TLieu& lieu : Lieux)
        for (const char* profil : Profils) {
            const astro::TSiteNuit site = Site(lieu, profil);
            const annee::TAnneeDuSite anneeDuSite(site, {lieu.decalage}, Annee);
            const std::vector<saison::TLigne> lignes = saison::Tableau(Catalogue(), anneeDuSite, CriteresDesObjets(60));
            for (const char* nom : Objets) {
                SCOPED_TRACE(std::string(lieu.nom) + ", " + nom + ", profil «" + profil + "»");
                const astro::TObjet& objet = Objet(nom);
                const annee::TAnnee fenetre = annee::Calculer(objet, site, {lieu.decalage}, Annee, Minimum).annee;
                const std::vector<double> balayage = Balayage(lieu, profil, objet, Minimum, false);
                double attendu = 0;
                int utiles = 0;
                for (const double m : balayage) {
                    attendu += m;
                    utiles += m >= 60;
                }
                const saison::TLigne* ligne = LigneDe(lignes, objet);
                if (!ligne) {
                    // No night of an hour: none in the scan either.
                    EXPECT_LE(utiles, 1);
                    continue;
                }
                const std::vector<std::string> textes = saison::Textes(*ligne, '.');
                for (int m = 0; m < 12; ++m)
                    EXPECT_EQ(textes[7 + std::size_t(m)], calculs::nuit::Decimal(fenetre.totaux[std::size_t(m)] / 60, 1, '.'))
                        << annee::NomDuMois(m + 1);
                EXPECT_EQ(textes[19], annee::MoisDesMeilleurs(fenetre.meilleurs));
                EXPECT_NEAR(ligne->minutesAnnee, attendu, 0.01 * attendu);
                EXPECT_NEAR(ligne->nuitsUtiles, utiles, 3);
                // The best night: the scan's longest, to a minute or two.
                EXPECT_NEAR(balayage[std::size_t(ligne->meilleureNuit)],
                            *std::max_element(balayage.begin(), balayage.end()), 2);
            }
        }
}

// With the Moon down only: the year's hours against the scan with ERFA's
// Moon, each night never more than in the whole darkness (M 42 never
// climbs to the minimum at Tromsø: none either way).
TEST(Saison, SansLuneCommeLeBalayage)
{
    for (const TLieu& lieu : Lieux) {
        const astro::TSiteNuit site = Site(lieu, "");
        const annee::TAnneeDuSite sansLune(site, {lieu.decalage}, Annee, true);
        const annee::TAnneeDuSite noir(site, {lieu.decalage}, Annee);
        for (const char* nom : {"M 42", "M 13"}) {
            SCOPED_TRACE(std::string(lieu.nom) + ", " + nom);
            const astro::TObjet& objet = Objet(nom);
            const annee::TAnnee a = annee::Calculer(objet, sansLune, Minimum).annee;
            const annee::TAnnee tout = annee::Calculer(objet, noir, Minimum).annee;
            const std::vector<double> balayage = Balayage(lieu, "", objet, Minimum, true);
            double heures = 0, attendu = 0;
            for (std::size_t k = 0; k < a.minutes.size(); ++k) {
                heures += a.minutes[k];
                attendu += balayage[k];
                EXPECT_LE(a.minutes[k], tout.minutes[k] + 1e-9) << k;
            }
            EXPECT_NEAR(heures, attendu, 0.01 * attendu);
            // The Moon is up for about half of the darkness.
            const double noirTotal = std::accumulate(tout.minutes.begin(), tout.minutes.end(), 0.0);
            EXPECT_TRUE(noirTotal == 0 || heures < 0.8 * noirTotal) << heures << " of " << noirTotal;
        }
    }
}

// The best months of the whole catalogue, as Ce soir's column and filter
// take them: each object's those of the year window, from each site and
// profile; none for a body; the months' texts from the mask are the
// window's.
TEST(Saison, MeilleursMoisDuCatalogueCommeLaFenetreAnnee)
{
    const std::span<const astro::TObjet> objets = Catalogue().Objets();
    for (const TLieu& lieu : Lieux)
        for (const char* profil : {Profils[0], Profils[1]}) {
            SCOPED_TRACE(std::string(lieu.nom) + ", profil «" + profil + "»");
            const astro::TSiteNuit site = Site(lieu, profil);
            const annee::TAnneeDuSite anneeDuSite(site, {lieu.decalage}, Annee);
            const std::vector<saison::TMoisDuMasque> mois = saison::MeilleursMois(Catalogue(), anneeDuSite, Minimum);
            ASSERT_EQ(mois.size(), objets.size());
            std::vector<const astro::TObjet*> cas;
            for (const char* nom : Objets)
                cas.push_back(&Objet(nom));
            for (const char* nom : {"Lune", "Jupiter"})
                cas.push_back(&Objet(nom));
            // And every 97th object, whatever it is.
            for (std::size_t i = 0; i < objets.size(); i += 97)
                cas.push_back(&objets[i]);
            for (const astro::TObjet* objet : cas) {
                const std::size_t i = std::size_t(objet - objets.data());
                const annee::TResultatAnnee fenetre = annee::Calculer(*objet, site, {lieu.decalage}, Annee, Minimum);
                const std::string attendu = fenetre.refus.empty() ? annee::MoisDesMeilleurs(fenetre.annee.meilleurs) : "";
                EXPECT_EQ(saison::TexteDesMois(mois[i]), attendu) << objet->Nom;
                for (int m = 1; m <= 12; ++m)
                    EXPECT_EQ(saison::Contient(mois[i], m), fenetre.refus.empty() && fenetre.annee.meilleurs[std::size_t(m - 1)])
                        << objet->Nom << " " << m;
            }
        }
}

TEST(Saison, MeilleursMoisArretesNeDonnentRien)
{
    const annee::TAnneeDuSite anneeDuSite(Site(Lieux[0], ""), {Lieux[0].decalage}, Annee);
    std::stop_source arret;
    arret.request_stop();
    const std::vector<saison::TMoisDuMasque> mois =
        saison::MeilleursMois(Catalogue(), anneeDuSite, Minimum, arret.get_token());
    EXPECT_EQ(mois.size(), Catalogue().Objets().size());
    EXPECT_EQ(std::ranges::count(mois, 0), std::ptrdiff_t(mois.size()));
}

// "Au mieux ce mois-ci": exactly the rows of the same table whose best
// months hold the night's month, in the table's order, in months of both
// ends of the year and in summer; without the months, the filter waits and leaves
// nothing out.
TEST(Saison, AuMieuxCeMoisGardeLesObjetsDontLeMoisEstParmiLesMeilleurs)
{
    const TLieu& lieu = Lieux[0];
    for (const int mois : {1, 8, 12}) {
        SCOPED_TRACE(mois);
        nuit::TDemande d;
        d.annee = Annee;
        d.mois = mois;
        d.jour = 15;
        d.site = Site(lieu, Profils[1]);
        d.heure = {lieu.decalage};
        const nuit::TNuit laNuit(Catalogue(), d);
        nuit::TCriteres c;
        c.hauteurMinimale = Minimum;
        const std::vector<nuit::TLigne> tout = laNuit.Tableau(c);
        const annee::TAnneeDuSite anneeDuSite(d.site, d.heure, Annee);
        const auto masques = std::make_shared<const std::vector<std::uint16_t>>(
            saison::MeilleursMois(Catalogue(), anneeDuSite, Minimum));
        c.auMieuxCeMois = true;
        EXPECT_EQ(laNuit.Tableau(c).size(), tout.size()) << "the filter waits for the months";
        c.meilleursMois = masques;
        std::vector<const astro::TObjet*> attendus;
        for (const nuit::TLigne& l : tout)
            if (saison::Contient((*masques)[std::size_t(l.objet - Catalogue().Objets().data())], mois))
                attendus.push_back(l.objet);
        std::vector<const astro::TObjet*> gardes;
        for (const nuit::TLigne& l : laNuit.Tableau(c))
            gardes.push_back(l.objet);
        EXPECT_EQ(gardes, attendus);
        EXPECT_FALSE(attendus.empty());
        EXPECT_LT(attendus.size(), tout.size());
        EXPECT_TRUE(std::ranges::none_of(gardes, [](const astro::TObjet* o) { return o->Corps != astro::TCorps::Aucun; }));
    }
}

} // namespace

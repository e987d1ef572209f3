// The sky charts against astropy and ERFA (ReferencesCarte.h): each drawn
// position is the stated projection of the object's apparent place of date
// within 0.01 degree, and what lies beyond the horizon or the field is not
// drawn; the star index against a plain search; the CSV rows' texts.
#include "astro/SystemeSolaire.h"
#include "calculations/Carte.h"
#include "calculations/Ciel.h"
#include "ReferencesCarte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using namespace calculs::carte;

constexpr double Degre = std::numbers::pi / 180;
constexpr double Tolerance = 0.01;  // degrees
// Objects this close to the horizon or the field's edge may fall either side.
constexpr double Marge = 0.02;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

void FichiersDuDepot()
{
    DefinirFichiersDuCiel([](const std::string& nom) { return std::string(ORVALIS_CIEL) + "/" + nom; });
}

// The data read as the windows' program reads them, in a decimal-comma
// locale (each test runs in a process of its own, so each reads them).
class Carte : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr);
        FichiersDuDepot();
        }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

double JourJulienUT(const references::TInstantCarte& i)
{
    // Gregorian calendar (Fliegel and Van Flandern), the instants being after 1582.
    const int a = (14 - i.mois) / 12, y = i.annee + 4800 - a, m = i.mois + 12 * a - 3;
    const long jdn = i.jour + (153 * m + 2) / 5 + 365L * y + y / 4 - y / 100 + y / 400 - 32045;
    return double(jdn) - 0.5 + (i.heure * 60 + i.minute) / 1440.0;
}

astro::TLieu Lieu(double latitude, double longitudeEst, double altitude)
{
    astro::TLieu lieu;
    lieu.Nom = "Référence";
    lieu.Latitude = latitude * Degre;
    lieu.Longitude = -longitudeEst * Degre;
    lieu.Altitude = altitude;
    return lieu;
}

double Separation(double a1, double b1, double a2, double b2)
{
    const double c = std::sin(b1 * Degre) * std::sin(b2 * Degre)
                     + std::cos(b1 * Degre) * std::cos(b2 * Degre) * std::cos((a1 - a2) * Degre);
    const double s = std::hypot(std::cos(b2 * Degre) * std::sin((a1 - a2) * Degre),
                                std::cos(b1 * Degre) * std::sin(b2 * Degre)
                                    - std::sin(b1 * Degre) * std::cos(b2 * Degre) * std::cos((a1 - a2) * Degre));
    return std::atan2(s, c) / Degre;
}

const TObjetDessine* Dessine(const TCarte& carte, int hip, const std::string& corps)
{
    for (const TObjetDessine& d : carte.objets) {
        if (hip != 0 && d.sorte == TSorte::Etoile
            && ((d.objet && d.objet->Hip == hip) || d.designation == "HIP " + std::to_string(hip)))
            return &d;
        if (hip == 0 && d.sorte != TSorte::Etoile && d.sorte != TSorte::CielProfond && d.nom == corps)
            return &d;
    }
    return nullptr;
}

std::string Nom(int hip, const char* corps)
{
    return hip ? "HIP " + std::to_string(hip) : std::string(corps);
}

TEST_F(Carte, ToutLeCielCommeAstropy)
{
    std::map<std::tuple<double, double, double>, TCarte> cartes;
    for (const references::TReferenceCiel& r : references::ReferencesCiel) {
        const double jj = JourJulienUT(r.instant);
        auto [c, nouvelle] = cartes.try_emplace({jj, r.latitude, r.longitude});
        if (nouvelle) {
            TDemandeCiel demande;
            demande.lieu = Lieu(r.latitude, r.longitude, r.altitude);
            demande.jjUtc = jj;
            c->second = CarteDuCiel(demande, Catalogue());
        }
        const TObjetDessine* d = Dessine(c->second, r.hip, r.corps);
        const std::string cas = Nom(r.hip, r.corps) + " " + std::to_string(r.instant.annee) + " " + r.site;
        if (r.hauteur < -Marge) {
            EXPECT_EQ(d, nullptr) << cas << " below the horizon";
            continue;
        }
        if (r.hauteur < Marge)
            continue;
        ASSERT_NE(d, nullptr) << cas;
        EXPECT_LT(Separation(d->a, d->b, r.azimut, r.hauteur), Tolerance) << cas;
        // The plane's point read back as a direction.
        const double hauteur = 90 - 2 * std::atan(std::hypot(d->x, d->y)) / Degre;
        const double azimut = std::atan2(-d->x, d->y) / Degre;
        EXPECT_LT(Separation(azimut, hauteur, r.azimut, r.hauteur), Tolerance)
            << cas << ": x " << d->x << " y " << d->y << ", expected " << r.x << " " << r.y;
    }
}

const astro::TObjet* Centre(int hip, const char* corps)
{
    if (hip == 0)
        return Catalogue().Trouver(corps);
    for (const astro::TObjet& o : Catalogue().Objets())
        if (o.Hip == hip)
            return &o;
    return nullptr;
}

TEST_F(Carte, CartesDeRechercheCommeAstropy)
{
    std::map<std::tuple<double, int, std::string, double>, TCarte> cartes;
    for (const references::TReferenceRecherche& r : references::ReferencesRecherche) {
        const double jj = JourJulienUT(r.instant);
        auto [c, nouvelle] = cartes.try_emplace({jj, r.hipCentre, r.corpsCentre, r.champ});
        if (nouvelle) {
            TDemandeRecherche demande;
            demande.centre = Centre(r.hipCentre, r.corpsCentre);
            ASSERT_NE(demande.centre, nullptr) << Nom(r.hipCentre, r.corpsCentre);
            demande.champ = r.champ;
            demande.lieu = Lieu(r.latitude, r.longitude, r.altitude);
            demande.jjUtc = jj;
            demande.magnitudeMaximale = 6.5;
            c->second = CarteDeRecherche(demande, Catalogue());
        }
        const TObjetDessine* d = Dessine(c->second, r.hip, r.corps);
        const std::string cas = Nom(r.hip, r.corps) + " about " + Nom(r.hipCentre, r.corpsCentre) + " "
                                + std::to_string(r.instant.annee);
        const double bord = std::max(std::abs(r.xi), std::abs(r.eta));
        if (bord > r.champ / 2 + Marge) {
            EXPECT_EQ(d, nullptr) << cas << " outside the field";
            continue;
        }
        if (bord > r.champ / 2 - Marge)
            continue;
        ASSERT_NE(d, nullptr) << cas;
        EXPECT_NEAR(d->x, r.xi, Tolerance) << cas;
        EXPECT_NEAR(d->y, r.eta, Tolerance) << cas;
        EXPECT_LT(Separation(d->a, d->b, r.ad, r.dec), Tolerance) << cas;
    }
}

// The zones' search finds every star a plain walk finds within the radius,
// about the poles, across 0h and at the equator.
TEST_F(Carte, IndexDesEtoiles)
{
    const TBandeEtoiles& bande = BandeEtoiles(0);
    ASSERT_GT(bande.Etoiles().size(), 8000u);
    const struct {
        double ad, dec, rayon;  // degrees
    } cas[] = {{0.5, 10, 5}, {359.5, -20, 8}, {120, 89, 3}, {300, -87.5, 4}, {45, 0, 30}, {200, 60, 42.5}};
    for (const auto& c : cas) {
        const double ad = c.ad * Degre, dec = c.dec * Degre, rayon = c.rayon * Degre;
        std::set<const TEtoileCiel*> trouvees;
        bande.Cone(ad, dec, rayon, [&](const TEtoileCiel& e) { EXPECT_TRUE(trouvees.insert(&e).second); });
        std::size_t dedans = 0;
        for (const TEtoileCiel& e : bande.Etoiles())
            if (Separation(e.etoile.AscDroite / Degre, e.etoile.Declinaison / Degre, c.ad, c.dec) <= c.rayon) {
                ++dedans;
                EXPECT_TRUE(trouvees.count(&e)) << c.ad << " " << c.dec << ": missed a star at "
                                                << e.etoile.AscDroite / Degre << " " << e.etoile.Declinaison / Degre;
            }
        EXPECT_GT(dedans, 0u);
    }
}

TEST_F(Carte, LignesDansLeCercleEtDansLeChamp)
{
    TDemandeCiel ciel;
    ciel.lieu = Lieu(45.75, 4.85, 170);
    ciel.jjUtc = 2461410.375;  // 2027-01-04 21:00 UT
    ciel.magnitudeMaximale = 9;  // every star a line joins
    const TCarte tout = CarteDuCiel(ciel, Catalogue());
    ASSERT_GT(tout.lignes.size(), 100u);
    // Each end inside the circle is a drawn star; the others were cut on
    // the horizon.
    const auto uneEtoile = [&](double x, double y) {
        return std::any_of(tout.objets.begin(), tout.objets.end(), [&](const TObjetDessine& d) {
            return d.sorte == TSorte::Etoile && std::hypot(d.x - x, d.y - y) < 1e-6;
        });
    };
    for (const TSegment& s : tout.lignes)
        for (const auto& [x, y] : {std::pair(s.x1, s.y1), std::pair(s.x2, s.y2)}) {
            EXPECT_LE(std::hypot(x, y), 1 + 1e-9);
            if (std::hypot(x, y) < 1 - 1e-9) {
                EXPECT_TRUE(uneEtoile(x, y)) << "a line's end at " << x << " " << y << " is no star";
            }
        }
    EXPECT_GT(tout.constellations.size(), 20u);
    ASSERT_EQ(tout.cardinaux.size(), 4u);
    EXPECT_EQ(tout.cardinaux[1].texte, "E");
    EXPECT_DOUBLE_EQ(tout.cardinaux[1].x, -1);
    for (std::size_t i = 1; i < tout.objets.size(); ++i)
        EXPECT_LE(tout.objets[i - 1].magnitude, tout.objets[i].magnitude) << i;

    TDemandeRecherche recherche;
    recherche.centre = Catalogue().Trouver("M 42");
    ASSERT_NE(recherche.centre, nullptr);
    recherche.champ = 20;
    recherche.jjUtc = ciel.jjUtc;
    const TCarte champ = CarteDeRecherche(recherche, Catalogue());
    ASSERT_GT(champ.lignes.size(), 3u);
    for (const TSegment& s : champ.lignes)
        for (double v : {s.x1, s.y1, s.x2, s.y2})
            EXPECT_LE(std::abs(v), 10 + 1e-9);
    EXPECT_EQ(champ.objets.front().designation, "β Ori");  // Rigel, the field's brightest
    // A galaxy drawn with its axes and OpenNGC's position angle.
    recherche.centre = Catalogue().Trouver("NGC 891");
    ASSERT_NE(recherche.centre, nullptr);
    recherche.champ = 1;
    const TCarte galaxie = CarteDeRecherche(recherche, Catalogue());
    const auto ngc891 = std::find_if(galaxie.objets.begin(), galaxie.objets.end(),
                                     [](const TObjetDessine& d) { return d.designation == "NGC 891"; });
    ASSERT_NE(ngc891, galaxie.objets.end());
    EXPECT_DOUBLE_EQ(ngc891->angleDePosition, 22);
    EXPECT_NEAR(ngc891->grandAxe, 13.03, 0.01);
}

// The Moon's lit limb faces the Sun: on the whole sky, two and a half days
// after the new Moon, towards the Sun's drawn point (25 degrees away, where
// the plane's straight line and the great circle nearly agree); on a
// finder chart about the Moon, along the position angle of the Sun from
// the Moon (spherical trigonometry on their topocentric places).
TEST_F(Carte, LeLimbeEclaireDeLaLuneVersLeSoleil)
{
    const double jj = 2461121.2083333;  // 2026-03-21 17:00 UT, the Sun and the Moon up in Paris
    TDemandeCiel ciel;
    ciel.lieu = Lieu(48.85, 2.35, 35);
    ciel.jjUtc = jj;
    const TCarte tout = CarteDuCiel(ciel, Catalogue());
    const auto corps = [](const TCarte& carte, TSorte sorte) {
        return std::find_if(carte.objets.begin(), carte.objets.end(), [&](const TObjetDessine& d) { return d.sorte == sorte; });
    };
    const auto lune = corps(tout, TSorte::Lune), soleil = corps(tout, TSorte::Soleil);
    ASSERT_NE(lune, tout.objets.end());
    ASSERT_NE(soleil, tout.objets.end());
    const auto ecart = [](double a, double b) { return std::abs(std::remainder(a - b, 2 * std::numbers::pi)) / Degre; };
    EXPECT_LT(ecart(lune->limbeEclaire, std::atan2(soleil->y - lune->y, soleil->x - lune->x)), 5);

    TDemandeRecherche recherche;
    recherche.centre = &Catalogue().Objets()[std::size_t(astro::TCorps::Lune)];
    recherche.champ = 5;
    recherche.lieu = ciel.lieu;
    recherche.jjUtc = jj;
    const TCarte champ = CarteDeRecherche(recherche, Catalogue());
    const auto luneChamp = corps(champ, TSorte::Lune);
    ASSERT_NE(luneChamp, champ.objets.end());
    const astro::TObservateur site = astro::ObservateurDuLieu(ciel.lieu);
    const astro::TPositionCorps m = astro::PositionCorps(astro::TCorps::Lune, jj, &site);
    const astro::TPositionCorps s = astro::PositionCorps(astro::TCorps::Soleil, jj, &site);
    const double da = s.AscDroite - m.AscDroite;
    const double angle = std::atan2(std::sin(da) * std::cos(s.Declinaison),
                                    std::cos(m.Declinaison) * std::sin(s.Declinaison)
                                        - std::sin(m.Declinaison) * std::cos(s.Declinaison) * std::cos(da));
    // xi (east) = sin(angle), eta (north) = cos(angle).
    EXPECT_LT(ecart(luneChamp->limbeEclaire, std::atan2(std::cos(angle), std::sin(angle))), 1);
}

TEST_F(Carte, TextesDesLignes)
{
    EXPECT_EQ(Colonnes(TProjection::Stereographique),
              (std::vector<std::string>{"objet", "designation", "type", "magnitude", "x", "y", "azimut", "hauteur"}));
    EXPECT_EQ(Colonnes(TProjection::Gnomonique),
              (std::vector<std::string>{"objet", "designation", "type", "magnitude", "x", "y", "ad", "dec"}));
    TObjetDessine d;
    d.nom = "Véga";
    d.designation = "α Lyr";
    d.type = "Étoile";
    d.magnitude = 0.03;
    d.x = -0.0000001;
    d.y = 0.1234567;
    d.a = 359.999996;
    d.b = -0.000004;
    EXPECT_EQ(Textes(TCarte{}, d), (std::vector<std::string>{"Véga", "α Lyr", "Étoile", "0.03000", "0.000000",
                                                             "0.123457", "360.00000", "0.00000"}));
    d.magnitude = NAN;
    EXPECT_EQ(Textes(TCarte{}, d)[3], "");
}

} // namespace

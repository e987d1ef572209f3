// The field and sampling calculation against the closed forms, computed
// apart in Python (math module, double precision):
//   G = F/f; champ = a/G; pupille = D/G; 2*degrees(atan(w/(2F)));
//   648000/pi/1000*p/F; (35*F/D + 30*p)/(F*cos(radians(dec))); 2.44*0.55*(F/D)**2
// and the texts the window and orvalis-calcul write: empty where an input
// is missing, a refusal on the faulty field.
#include "astro/Optique.h"
#include "calculations/ChampInstrument.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace ch = calculs::champ;

struct Cas {
    double F, D, f, champApparent, capteur, pixel, declinaison;
    double G, champReel, pupille, champCapteur, echantillonnage, npf, zone;
};

// A Newtonian with an APS-C camera, a long-focus refractor with a small
// pixel at 30°, a 135 mm lens south of the equator, a big Cassegrain near
// the pole.
constexpr Cas Table[] = {
    {1000, 200, 25, 52, 23.5, 3.76, 0, 40, 1.3, 5, 1.3463888589, 0.775555671489, 0.2878, 33.55},
    {2000, 100, 6, 82, 36, 2.4, 30, 333.333333333, 0.246, 0.3, 1.03129618684, 0.247517767497, 0.445714407814, 536.8},
    {135, 50, 14, 100, 17.3, 5.9, -45, 9.64285714286, 10.3703703704, 5.18518518519, 7.33232474864, 9.01453597672,
     2.84414060877, 9.78318},
    {4000, 350, 40, 68, 8.8, 9, 75, 100, 0.68, 3.5, 0.126050664088, 0.464095814056, 0.647170303614, 175.281632653},
};

// Relative: the references carry 12 significant digits.
void Proche(double valeur, double reference, const char* quoi)
{
    EXPECT_NEAR(valeur, reference, 1e-9 * std::abs(reference)) << quoi;
}

TEST(Optique, FormulasMatchTheirClosedForms)
{
    for (const Cas& c : Table) {
        SCOPED_TRACE(c.F);
        const double G = astro::Grossissement(c.F, c.f);
        Proche(G, c.G, "grossissement");
        Proche(astro::ChampReel(c.champApparent, G), c.champReel, "champ réel");
        Proche(astro::Pupille(c.D, G), c.pupille, "pupille");
        Proche(astro::ChampCapteur(c.capteur, c.F), c.champCapteur, "champ du capteur");
        Proche(astro::Echantillonnage(c.pixel, c.F), c.echantillonnage, "échantillonnage");
        Proche(astro::PoseMaxNpf(c.F / c.D, c.pixel, c.F, c.declinaison), c.npf, "NPF");
        Proche(astro::ZoneMiseAuPoint(c.F / c.D), c.zone, "zone de mise au point");
    }
}

// The exact angle, not the small-angle d/F: a full-frame sensor behind a
// 20 mm lens covers 84°, not 103°.
TEST(Optique, WideSensorFieldIsTheExactAngle)
{
    EXPECT_NEAR(astro::ChampCapteur(36, 20), 83.97442499, 1e-6);
}

calculs::TTextes Entrees(std::initializer_list<std::pair<ch::Entree, const char*>> donnees)
{
    calculs::TTextes textes(ch::NombreEntrees);
    for (const auto& [entree, texte] : donnees) textes[entree] = texte;
    return textes;
}

TEST(ChampInstrument, EachResultNeedsItsInputsOnly)
{
    using enum ch::Entree;
    struct Ligne {
        calculs::TTextes entrees;
        std::vector<std::string> attendus;
    };
    const Ligne lignes[] = {
        {Entrees({{Focale, "1000"}, {Diametre, "200"}, {OculaireFocale, "25"}, {OculaireChamp, "52"},
                  {CapteurLargeur, "23.5"}, {CapteurHauteur, "15.6"}, {Pixel, "3.76"}, {Seeing, "2"}}),
         {"40.0", "1.300", "5.00", "1.346", "0.894", "0.78", "2.58", "0.29", "33.6"}},
        // A Barlow doubles the focal length; no aperture, no eyepiece field.
        {Entrees({{Focale, "1000"}, {Facteur, "2"}, {OculaireFocale, "10"}}), {"200.0", "", "", "", "", "", "", "", ""}},
        // A 0.8 reducer at 60°: the NPF time doubles.
        {Entrees({{Focale, "500"}, {Diametre, "80"}, {Facteur, "0.8"}, {Pixel, "4.3"}, {Seeing, "3"},
                  {Declinaison, "60"}}),
         {"", "", "", "", "", "2.22", "1.35", "1.52", "33.6"}},
        {Entrees({{Focale, "135"}}), {"", "", "", "", "", "", "", "", ""}},
    };
    for (const Ligne& ligne : lignes) {
        const calculs::TResultat r = ch::Calculer(ligne.entrees, '.');
        ASSERT_FALSE(r.refus);
        for (int s = 0; s < ch::NombreSorties; ++s) EXPECT_EQ(r.Texte(s), ligne.attendus[s]) << ligne.entrees[0] << " " << s;
    }
}

TEST(ChampInstrument, RegionalSeparatorIsReadAndWritten)
{
    const calculs::TResultat r = ch::Calculer(Entrees({{ch::Focale, "1000"}, {ch::OculaireFocale, "12,5"}}), ',');
    ASSERT_FALSE(r.refus);
    EXPECT_EQ(r.Texte(ch::Grossissement), "80,0");
}

TEST(ChampInstrument, BadInputsAreRefusedOnTheirField)
{
    using enum ch::Entree;
    const std::pair<calculs::TTextes, ch::Entree> cas[] = {
        {Entrees({}), Focale},
        {Entrees({{Focale, "abc"}}), Focale},
        {Entrees({{Focale, "0"}}), Focale},
        {Entrees({{Focale, "1000"}, {Diametre, "-5"}}), Diametre},
        {Entrees({{Focale, "1000"}, {Pixel, "inf"}}), Pixel},
        {Entrees({{Focale, "1000"}, {Declinaison, "90"}}), Declinaison},
        {Entrees({{Focale, "1000"}, {Declinaison, "-90"}}), Declinaison},
        {Entrees({{Focale, "1000"}, {OculaireChamp, "180"}}), OculaireChamp},
        // Too small to mean anything: the results would reach infinity.
        {Entrees({{Focale, "1000"}, {Facteur, "1.783e-2833"}}), Facteur},
        {Entrees({{Focale, "1000"}, {OculaireFocale, "2.9e-39"}}), OculaireFocale},
    };
    for (const auto& [entrees, champ] : cas) {
        const calculs::TResultat r = ch::Calculer(entrees, '.');
        ASSERT_TRUE(r.refus) << entrees[champ];
        EXPECT_EQ(r.refus->champ, champ);
        EXPECT_TRUE(r.ecrits.empty());
        EXPECT_TRUE(platform::AnsiEnUtf8(r.refus->message).starts_with(champ == Focale && entrees[0].empty()
                                                                           ? "Il manque la focale"
                                                                           : "Donnée refusée : "));
    }
}

} // namespace

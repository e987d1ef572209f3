// The fields a chart draws for the user's instruments: the eyepiece's true
// field (apparent / magnification) and the sensor's sides (2 atan(d / 2F)),
// against their values worked by hand; the telescope the file's first one
// when none is named, a Barlow's factor applied; every unknown name, and
// an eyepiece with no telescope, refused; the finder chart's field chosen
// and kept within its range.
#include "state/ChampCarte.h"

#include <gtest/gtest.h>

namespace {

TInstruments Exemple()
{
    TInstruments i;
    i.telescopes = {{"Newton 200/1000", 1000, 200}, {"Lunette 80/600", 600, 80}};
    i.oculaires = {{"Plössl 25", 25, 52}};
    i.cameras = {{"APS-C", 23.5, 15.6, 3.76, 6248, 4176}};
    i.multiplicateurs = {{"Barlow ×2", 2}};
    return i;
}

struct TCas {
    TChoixInstruments choix;
    double oculaire, largeur, hauteur;  // degrees
};

TEST(ChampCarte, FieldsOfTheChosenInstruments)
{
    const TCas cas[] = {
        {{"", "", "", ""}, 0, 0, 0},
        {{"", "Plössl 25", "", ""}, 1.3, 0, 0},  // G = 40
        {{"Lunette 80/600", "Plössl 25", "", ""}, 52.0 / 24, 0, 0},
        {{"", "Plössl 25", "", "Barlow ×2"}, 0.65, 0, 0},  // G = 80
        {{"", "", "APS-C", ""}, 0, 1.3463888589, 0.8937960345},
        {{"", "", "APS-C", "Barlow ×2"}, 0, 0.6732176638, 0.4469048144},
        {{"Lunette 80/600", "Plössl 25", "APS-C", ""}, 52.0 / 24, 2.2437978896, 1.4896063566},
    };
    for (const TCas& c : cas) {
        TChampInstruments champ;
        ASSERT_EQ(ChampDesInstruments(Exemple(), c.choix, champ), "") << c.choix.oculaire << c.choix.camera;
        EXPECT_NEAR(champ.oculaire, c.oculaire, 1e-9) << c.choix.oculaire << c.choix.barlow;
        EXPECT_NEAR(champ.cameraLargeur, c.largeur, 1e-9) << c.choix.camera << c.choix.barlow;
        EXPECT_NEAR(champ.cameraHauteur, c.hauteur, 1e-9) << c.choix.camera << c.choix.barlow;
    }
}

TEST(ChampCarte, UnknownNamesAndAMissingTelescopeAreRefused)
{
    const std::pair<TChoixInstruments, std::string> cas[] = {
        {{"", "Nagler 7", "", ""}, "oculaire inconnu d'instruments.ini : Nagler 7"},
        {{"", "", "Plein format", ""}, "caméra inconnue d'instruments.ini : Plein format"},
        {{"Dobson", "", "", ""}, "télescope inconnu d'instruments.ini : Dobson"},
        {{"", "Plössl 25", "", "Barlow ×3"}, "Barlow ou réducteur inconnu d'instruments.ini : Barlow ×3"},
    };
    for (const auto& [choix, message] : cas) {
        TChampInstruments champ{1, 1, 1};
        EXPECT_EQ(ChampDesInstruments(Exemple(), choix, champ), message);
        EXPECT_EQ(champ.oculaire + champ.cameraLargeur + champ.cameraHauteur, 0);
    }
    TInstruments sansTelescope = Exemple();
    sansTelescope.telescopes.clear();
    TChampInstruments champ;
    EXPECT_NE(ChampDesInstruments(sansTelescope, {"", "Plössl 25", "", ""}, champ).find("aucun télescope"),
              std::string::npos);
    EXPECT_EQ(ChampDesInstruments(sansTelescope, {}, champ), "");
}

TEST(ChampCarte, TheFinderChartTakesTheCameraElseTheEyepiece)
{
    EXPECT_DOUBLE_EQ(ChampDeLaCarte({1.3, 1.5, 1.0}, 5), 1.5);
    EXPECT_DOUBLE_EQ(ChampDeLaCarte({1.3, 1.0, 2.5}, 5), 2.5);
    EXPECT_DOUBLE_EQ(ChampDeLaCarte({1.3, 0, 0}, 5), 1.3);
    EXPECT_DOUBLE_EQ(ChampDeLaCarte({}, 5), 5);
    EXPECT_DOUBLE_EQ(ChampDeLaCarte({0.1, 0, 0}, 5), 0.5);
    EXPECT_DOUBLE_EQ(ChampDeLaCarte({}, 90), 60);
}

} // namespace

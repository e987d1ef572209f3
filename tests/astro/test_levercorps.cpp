// The rises, transits and sets of moving bodies against PyEphem's
// (tools/ephemerides/references_levers.py), and the events' text lines.
#include "astro/LeverCorps.h"
#include "ReferencesLevers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace astro;

constexpr double Degre = std::numbers::pi / 180;
constexpr double DeuxMinutes = 2.0 / 1440;  // days

const char* Genre(TGenreEvenement g)
{
    return g == TGenreEvenement::Passage ? "passage" : g == TGenreEvenement::Lever ? "lever" : "coucher";
}

// Every event PyEphem finds in the day, and no other, each within two
// minutes of its time (the Sun, the Moon and Jupiter, at mid and high
// latitudes, north and south, on days with and without a rise or a set).
TEST(EvenementsCorps, CommePyEphemADeuxMinutesPres)
{
    double pire = 0;
    for (const references::TJourReference& jour : references::Levers) {
        const TObservateur lieu{jour.Latitude * Degre, -jour.Longitude * Degre, 0};
        const std::vector<TEvenementCorps> trouves = EvenementsCorps(jour.Corps, jour.JJ0, lieu);
        SCOPED_TRACE(std::string(jour.Site) + ", corps " + std::to_string(int(jour.Corps)) + ", JJ "
                     + std::to_string(jour.JJ0));
        ASSERT_EQ(trouves.size(), jour.Evenements.size());
        for (std::size_t k = 0; k < trouves.size(); ++k) {
            EXPECT_EQ(Genre(trouves[k].Genre), std::string(Genre(jour.Evenements[k].Genre))) << k;
            EXPECT_NEAR(trouves[k].JJ, jour.Evenements[k].JJ, DeuxMinutes) << Genre(trouves[k].Genre);
            pire = std::max(pire, std::fabs(trouves[k].JJ - jour.Evenements[k].JJ));
        }
    }
    RecordProperty("pire_secondes", std::to_string(pire * 86400));
}

// The text lines take the events as LeverPassageCoucher writes a star's:
// sorted, each label above its time, the empty slots at the end.
TEST(TexteEvenements, CommeLaLigneDUneEtoile)
{
    const double h = 2 * std::numbers::pi / 24;
    const TEvenementJour jour[] = {{Reel(19.25 * h), TGenreEvenement::Coucher},
                                   {Reel(4.5 * h), TGenreEvenement::Lever},
                                   {Reel(11.99 * h), TGenreEvenement::Passage}};
    const TLeverPassageCoucher t = TexteEvenements(jour);
    EXPECT_EQ(t.TexteLibelles, "Lever M\xE9r.  Cou.                   ");
    EXPECT_EQ(t.TexteHeures, "04:30_11:59_19:15_*****_*****_*****");
    const TLeverPassageCoucher vide = TexteEvenements({});
    EXPECT_EQ(vide.TexteHeures, "*****_*****_*****_*****_*****_*****");
}

} // namespace

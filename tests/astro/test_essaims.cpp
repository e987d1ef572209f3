// Meteor showers' peaks against astropy's Sun turned to the J2000 ecliptic,
// and the radiant's height in the dark hours against a PyEphem scan.
#include "astro/Catalogue.h"
#include "astro/Essaims.h"
#include "ReferencesEssaims.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace astro;

// Converts degrees to radians: site coordinates below are written in degrees and multiplied by
// this.
constexpr double Degre = M_PI / 180;

const TEssaim& EssaimDeCode(const std::string& code)
{
    const auto table = TableDesEssaims();
    // The projection makes each entry's code a std::string, so the match is on the text.
    const auto trouve = std::ranges::find(table, code, [](const TEssaim& e) { return std::string(e.Code); });
    EXPECT_NE(trouve, table.end()) << code;
    return *trouve;
}

const TCatalogue& Catalogue()
{
    // Built on the first call and then shared by the tests, which only read it.
    static const TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

// The peak of one shower found in a span of 40 days around the reference.
const TEvenement* Pic(const TEvenements& evenements, const TEssaim& essaim)
{
    // Matches by name and takes the first hit. The pointer returned points into the caller's list
    // and lasts no longer than that list.
    const auto trouve = std::ranges::find(evenements, std::string(essaim.Nom), &TEvenement::Nom);
    return trouve == evenements.end() ? nullptr : &*trouve;
}

TEST(Essaims, PeaksAreTheTablesSolarLongitudeTurnedIntoATime)
{
    // Longitudes count positive to the west, so Paris, 2.3522° east, is entered with a minus sign.
    const TObservateur paris{48.8566 * Degre, -2.3522 * Degre, 35};
    for (const references::TPicEssaim& ref : references::PicsEssaims) {
        SCOPED_TRACE(std::string(ref.Code) + " " + std::to_string(ref.Annee));
        const TEssaim& essaim = EssaimDeCode(ref.Code);
        // A table changed since the references were made must make them again.
        ASSERT_EQ(essaim.LongitudeSolaire, ref.LongitudeSolaire);
        const TEvenements pics = Essaims(Catalogue(), ref.JJTT - 20, ref.JJTT + 20, paris);
        const TEvenement* pic = Pic(pics, essaim);
        ASSERT_NE(pic, nullptr);
        // The reference is in TT and the event in UTC, so the offset in seconds is added as days
        // before comparing.
        const double tt = pic->JJUtc + TTMoinsUTC(pic->JJUtc) / 86400;
        EXPECT_NEAR(tt, ref.JJTT, 10.0 / 1440);
        // Checks the peak against its own definition, more tightly than the clock time above: the
        // Sun moves about 1° a day, so 1e-5° is roughly one second. The remainder folds the
        // difference into ±180°, so 359.999999 against 0.000001 counts as -0.000002.
        EXPECT_NEAR(std::remainder(LongitudeSolaireJ2000(pic->JJUtc) - ref.LongitudeSolaire, 360.0), 0, 1e-5);
        EXPECT_EQ(pic->Genre, TGenrePhenomene::Essaim);
        EXPECT_EQ(pic->Valeur, essaim.Zhr);
        EXPECT_EQ(pic->AscDroite, essaim.AscDroite);
        EXPECT_EQ(pic->Declinaison, essaim.Declinaison);
        EXPECT_GE(pic->FractionLune, 0);
        EXPECT_LE(pic->FractionLune, 1);
    }
}

TEST(Essaims, OnePeakOfEachShowerAYearInTimeOrderWithinTheSpan)
{
    const TObservateur paris{48.8566 * Degre, -2.3522 * Degre, 35};
    // 1 January 2026 to 1 January 2028, UTC.
    const double debut = 2461041.5, fin = 2461771.5;
    const TEvenements pics = Essaims(Catalogue(), debut, fin, paris);
    // The 730 days fall about half a day short of two solar turns, so a shower peaking in the last
    // half day of the first year would count once; mind this when moving the dates.
    EXPECT_EQ(pics.size(), 2 * TableDesEssaims().size());
    EXPECT_TRUE(std::ranges::is_sorted(pics, {}, &TEvenement::JJUtc));
    for (const TEvenement& pic : pics) {
        EXPECT_GE(pic.JJUtc, debut);
        EXPECT_LT(pic.JJUtc, fin);
    }
    // The total alone could hide one shower found three times and another once.
    for (const TEssaim& essaim : TableDesEssaims())
        EXPECT_EQ(std::ranges::count(pics, std::string(essaim.Nom), &TEvenement::Nom), 2) << essaim.Code;
    // A span ending just before a peak leaves it out; one starting there keeps it.
    const TEvenement perseides = *Pic(pics, EssaimDeCode("PER"));
    // Both bounds reuse the exact time found above, so the search must give the same peak time
    // whatever the span.
    EXPECT_EQ(Pic(Essaims(Catalogue(), perseides.JJUtc - 1, perseides.JJUtc, paris), EssaimDeCode("PER")), nullptr);
    EXPECT_NE(Pic(Essaims(Catalogue(), perseides.JJUtc, perseides.JJUtc + 1e-4, paris), EssaimDeCode("PER")),
              nullptr);
    EXPECT_TRUE(Essaims(Catalogue(), fin, debut, paris).empty());
}

TEST(Essaims, RadiantsHighestAltitudeInTheDarkHoursOfThePeaksNight)
{
    for (const references::THauteurRadiant& ref : references::HauteursRadiant) {
        SCOPED_TRACE(std::string(ref.Code) + " " + std::to_string(ref.Annee) + " " + ref.Site);
        const TObservateur site{ref.Latitude * Degre, -ref.Longitude * Degre, 0};
        // Each height row borrows its peak time from the row of the same code and year in the
        // peaks table.
        const auto pics = std::ranges::find_if(references::PicsEssaims, [&](const references::TPicEssaim& p) {
            return std::string(p.Code) == ref.Code && p.Annee == ref.Annee;
        });
        ASSERT_NE(pics, std::end(references::PicsEssaims));
        const TEvenements evenements = Essaims(Catalogue(), pics->JJTT - 2, pics->JJTT + 2, site);
        const TEvenement* pic = Pic(evenements, EssaimDeCode(ref.Code));
        ASSERT_NE(pic, nullptr);
        // NaN equals nothing, itself included, so a reference without a height needs its own
        // check.
        if (std::isnan(ref.Hauteur))
            EXPECT_TRUE(std::isnan(pic->HauteurRadiant)) << pic->HauteurRadiant;
        else
            EXPECT_NEAR(pic->HauteurRadiant, ref.Hauteur, 0.1);
    }
}

} // namespace

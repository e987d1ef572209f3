// Sites' civil time from their zone's rules, against Python's zoneinfo
// (Debian's /usr/bin/python3 over the same tzdata): each change of offset
// of 2025 at Paris, Sydney, Santiago and New York a second before and at
// the change, zones without summer time, half- and quarter-hour offsets.
#include "astro/HeureLegale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

struct Moment {
    int annee, mois, jour, heure, minute, seconde;
};

// The UT Julian Day of a UT moment (timegm counts the proleptic calendar's
// seconds from 1970).
double JourJulienTU(const Moment& m)
{
    std::tm t{};
    t.tm_year = m.annee - 1900;
    t.tm_mon = m.mois - 1;
    t.tm_mday = m.jour;
    t.tm_hour = m.heure;
    t.tm_min = m.minute;
    t.tm_sec = m.seconde;
    return 2440587.5 + double(timegm(&t)) / 86400;
}

astro::TLieu Lieu(const char* fuseau, std::int16_t zone = 0)
{
    astro::TLieu lieu;
    lieu.Fuseau = fuseau;
    lieu.Zone = zone;
    return lieu;
}

struct CasCivil {
    const char* fuseau;
    Moment tu;
    Moment civil;
    int decalage;  // minutes
};

// /usr/bin/python3: datetime(..., tzinfo=timezone.utc).astimezone(ZoneInfo(fuseau)).
constexpr CasCivil Cas[] = {
    {"Europe/Paris", {2025, 3, 30, 0, 59, 59}, {2025, 3, 30, 1, 59, 59}, 60},
    {"Europe/Paris", {2025, 3, 30, 1, 0, 0}, {2025, 3, 30, 3, 0, 0}, 120},
    {"Europe/Paris", {2025, 10, 26, 0, 59, 59}, {2025, 10, 26, 2, 59, 59}, 120},
    {"Europe/Paris", {2025, 10, 26, 1, 0, 0}, {2025, 10, 26, 2, 0, 0}, 60},
    {"Europe/Paris", {2025, 1, 15, 11, 0, 0}, {2025, 1, 15, 12, 0, 0}, 60},
    {"Europe/Paris", {1990, 7, 1, 12, 0, 0}, {1990, 7, 1, 14, 0, 0}, 120},
    {"Australia/Sydney", {2025, 4, 5, 15, 59, 59}, {2025, 4, 6, 2, 59, 59}, 660},
    {"Australia/Sydney", {2025, 4, 5, 16, 0, 0}, {2025, 4, 6, 2, 0, 0}, 600},
    {"Australia/Sydney", {2025, 10, 4, 15, 59, 59}, {2025, 10, 5, 1, 59, 59}, 600},
    {"Australia/Sydney", {2025, 10, 4, 16, 0, 0}, {2025, 10, 5, 3, 0, 0}, 660},
    {"America/Santiago", {2025, 4, 6, 2, 59, 59}, {2025, 4, 5, 23, 59, 59}, -180},
    {"America/Santiago", {2025, 4, 6, 3, 0, 0}, {2025, 4, 5, 23, 0, 0}, -240},
    {"America/Santiago", {2025, 9, 7, 3, 59, 59}, {2025, 9, 6, 23, 59, 59}, -240},
    {"America/Santiago", {2025, 9, 7, 4, 0, 0}, {2025, 9, 7, 1, 0, 0}, -180},
    {"Asia/Tokyo", {2025, 7, 1, 18, 30, 0}, {2025, 7, 2, 3, 30, 0}, 540},
    {"Asia/Kolkata", {2025, 3, 30, 20, 0, 0}, {2025, 3, 31, 1, 30, 0}, 330},
    {"Asia/Kathmandu", {2024, 12, 31, 18, 15, 0}, {2025, 1, 1, 0, 0, 0}, 345},
    {"UTC", {2025, 6, 21, 12, 0, 0}, {2025, 6, 21, 12, 0, 0}, 0},
    {"America/New_York", {2025, 3, 9, 6, 59, 59}, {2025, 3, 9, 1, 59, 59}, -300},
    {"America/New_York", {2025, 3, 9, 7, 0, 0}, {2025, 3, 9, 3, 0, 0}, -240},
};

TEST(HeureLegale, FollowsTheZoneRulesOnBothSidesOfEachChange)
{
    for (const CasCivil& c : Cas) {
        const double JJ = JourJulienTU(c.tu);
        // The fixed zone and the summer hour play no part once a zone is named.
        const astro::TTempsCivil t = astro::TempsCivil(Lieu(c.fuseau, 5), 1, JJ);
        SCOPED_TRACE(std::string(c.fuseau) + " " + std::to_string(c.tu.jour) + "/" + std::to_string(c.tu.mois) + " "
                     + std::to_string(c.tu.heure) + ":" + std::to_string(c.tu.minute));
        EXPECT_EQ(t.annee, c.civil.annee);
        EXPECT_EQ(t.mois, c.civil.mois);
        EXPECT_EQ(t.jour, c.civil.jour);
        EXPECT_EQ(t.heure, c.civil.heure);
        EXPECT_EQ(t.minute, c.civil.minute);
        EXPECT_EQ(t.seconde, c.civil.seconde);
        EXPECT_EQ(t.decalage, c.decalage);
        EXPECT_NEAR(t.JJ, JJ + c.decalage / 1440.0, 1e-9);
    }
}

// The instant of the next change is the one the table's pairs straddle.
TEST(HeureLegale, GivesTheNextChange)
{
    const struct {
        const char* fuseau;
        Moment avant, changement;
    } changements[] = {
        {"Europe/Paris", {2025, 3, 29, 11, 0, 0}, {2025, 3, 30, 1, 0, 0}},
        {"Europe/Paris", {2025, 10, 25, 10, 0, 0}, {2025, 10, 26, 1, 0, 0}},
        {"Australia/Sydney", {2025, 4, 5, 1, 0, 0}, {2025, 4, 5, 16, 0, 0}},
        {"America/Santiago", {2025, 9, 6, 16, 0, 0}, {2025, 9, 7, 4, 0, 0}},
    };
    for (const auto& c : changements) {
        const astro::TTempsCivil t = astro::TempsCivil(Lieu(c.fuseau), 0, JourJulienTU(c.avant));
        EXPECT_NEAR(t.changement, JourJulienTU(c.changement), 1e-9) << c.fuseau;
    }
    // Tokyo has kept one offset since 1951.
    EXPECT_TRUE(std::isinf(astro::TempsCivil(Lieu("Asia/Tokyo"), 0, JourJulienTU({2025, 7, 1, 0, 0, 0})).changement));
}

// Without a zone name (or with one the database lacks) civil time is UT
// plus the fixed zone and the summer hour, and never changes.
TEST(HeureLegale, WithoutAZoneNameKeepsTheFixedZoneAndSummerHour)
{
    const double JJ = JourJulienTU({2025, 10, 26, 23, 30, 0});
    for (const char* fuseau : {"", "Europe/Nulle_Part", "europe/paris"}) {
        const astro::TTempsCivil t = astro::TempsCivil(Lieu(fuseau, 1), 1, JJ);
        EXPECT_EQ(t.decalage, 120) << fuseau;
        EXPECT_EQ(t.jour, 27);
        EXPECT_EQ(t.heure, 1);
        EXPECT_EQ(t.minute, 30);
        EXPECT_TRUE(std::isinf(t.changement));
    }
    const astro::TTempsCivil ouest = astro::TempsCivil(Lieu("", -5), 0, JJ);
    EXPECT_EQ(ouest.decalage, -300);
    EXPECT_EQ(ouest.jour, 26);
    EXPECT_EQ(ouest.heure, 18);
}

TEST(HeureLegale, KnowsTheDatabaseNames)
{
    for (const char* nom : {"Europe/Paris", "UTC", "America/Santiago", "Australia/Sydney", "US/Eastern"})
        EXPECT_TRUE(astro::FuseauConnu(nom)) << nom;
    for (const char* nom : {"", "Europe/Nulle_Part", "Paris", "europe/paris", "+01:00"})
        EXPECT_FALSE(astro::FuseauConnu(nom)) << nom;
}

TEST(HeureLegale, WritesOffsetsAndComputerZones)
{
    EXPECT_EQ(astro::TexteDecalage(0), "TU");
    EXPECT_EQ(astro::TexteDecalage(120), "TU+2");
    EXPECT_EQ(astro::TexteDecalage(-240), "TU-4");
    EXPECT_EQ(astro::TexteDecalage(330), "TU+5:30");
    EXPECT_EQ(astro::TexteDecalage(345), "TU+5:45");
    EXPECT_EQ(astro::TexteDecalage(-570), "TU-9:30");
    EXPECT_EQ(astro::ZoneOrdinateur(Lieu("", 1), 1), "<+02>-2");
    EXPECT_EQ(astro::ZoneOrdinateur(Lieu("", -5), 0), "<-05>+5");
    EXPECT_EQ(astro::ZoneOrdinateur(Lieu("", 0), 0), "<+00>+0");
    EXPECT_EQ(astro::ZoneOrdinateur(Lieu("America/Santiago", -4), 1), "America/Santiago");
}

} // namespace

/*
 * Checks the readers of whole input fields: dates, times, right ascensions, declinations and free
 * quantities. The date, time and coordinate readers take their parts from fixed character
 * positions and return the first part refused, or Aucun, with the values in an output structure.
 * The tables therefore fix three things: which characters count, which bounds apply and in which
 * order the parts are tested. That order differs between readers, so a text with several faults
 * shows which part comes first. LireQuantite instead returns whether the whole text is a number.
 */
#include "astro/LectureChamps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace astro;

namespace {

// One table type serves both date readers, whose structures and refusal codes are the same. For a
// refused date attendue stays empty and is not looked at.
struct CasDate {
    std::string texte;
    ChampDate refus;
    DateSaisie attendue; // year, month, day; compared when read
};

void ComparerDate(const CasDate& c, ChampDate refus, const DateSaisie& d)
{
    EXPECT_EQ(refus, c.refus) << '"' << c.texte << '"';
    // The values are compared only when the date was both expected to be read and read; otherwise
    // the check above has already reported the mismatch.
    if (c.refus == ChampDate::Aucun && refus == ChampDate::Aucun) {
        EXPECT_EQ(d.annee, c.attendue.annee) << c.texte;
        EXPECT_EQ(d.mois, c.attendue.mois) << c.texte;
        EXPECT_EQ(d.jour, c.attendue.jour) << c.texte;
    }
}

// The day is read from characters 1-2, the month from 4-5 and the year from 7-10, and they are
// tested in that order. A "<" in position 11 makes the year negative. With bounds checked, only
// the upper limits 31 and 12 apply, so day 0, day -5 and 31 February pass.
const CasDate TableCalendaire[] = {
    {"19-10-1996", ChampDate::Aucun, {1996, 10, 19}},
    {"19-10-1996<", ChampDate::Aucun, {-1996, 10, 19}},
    {"01-01-4713<", ChampDate::Aucun, {-4713, 1, 1}},
    {"19-10-1996x", ChampDate::Aucun, {1996, 10, 19}},  // other 11th characters are not read here
    {"19/10/1996", ChampDate::Aucun, {1996, 10, 19}},   // separators are not checked
    {"00-00-2000", ChampDate::Aucun, {2000, 0, 0}},     // no lower bound
    {"-5-10-1996", ChampDate::Aucun, {1996, 10, -5}},
    {"31-02-1996", ChampDate::Aucun, {1996, 2, 31}},    // not checked against the month
    {" 9-10-  96", ChampDate::Aucun, {96, 10, 9}},
    {"31-12-9999", ChampDate::Aucun, {9999, 12, 31}},
    {"32-10-1996", ChampDate::Jour, {}},
    {"9 -10-1996", ChampDate::Jour, {}},                // a blank behind the digits
    {"", ChampDate::Jour, {}},
    {"xx-13-1996", ChampDate::Jour, {}},                // the day is refused first
    {"19-13-1996", ChampDate::Mois, {}},
    {"19-1x-1996", ChampDate::Mois, {}},
    {"19-10", ChampDate::Annee, {}},
    {"19-10-19 6", ChampDate::Annee, {}},
    {"19-10-199", ChampDate::Aucun, {199, 10, 19}},     // a short year
};

TEST(LectureChamps, DateCalendaireBornesVerifiees)
{
    for (const auto& c : TableCalendaire) {
        // A new structure for each row keeps the values of one case from satisfying the next.
        DateSaisie d;
        ComparerDate(c, LireDateCalendaire(c.texte, Bornes::Verifiees, d), d);
    }
}

// Ignoring the bounds lifts only the limits: each part must still be an integer, and the day is
// still refused before the month.
const CasDate TableCalendaireSansBornes[] = {
    {"45-77-1996", ChampDate::Aucun, {1996, 77, 45}},
    {"99-99-9999<", ChampDate::Aucun, {-9999, 99, 99}},
    {"xx-77-1996", ChampDate::Jour, {}},
    {"45-7x-1996", ChampDate::Mois, {}},
    {"-1-01-1996", ChampDate::Aucun, {1996, 1, -1}},
    {"45-77-", ChampDate::Annee, {}},
};

TEST(LectureChamps, DateCalendaireBornesIgnorees)
{
    for (const auto& c : TableCalendaireSansBornes) {
        DateSaisie d;
        ComparerDate(c, LireDateCalendaire(c.texte, Bornes::Ignorees, d), d);
    }
}

TEST(LectureChamps, SuiteAnnee)
{
    // Only the eleventh character decides. Nothing or a blank gives Rien and "<" gives AvantJC
    // whatever comes after it. In "01-01-10000" it is the fifth digit of the year, hence Autre.
    const std::pair<std::string, SuiteAnnee> table[] = {
        {"19-10-1996", SuiteAnnee::Rien},     {"19-10-1996 ", SuiteAnnee::Rien},
        {"19-10-1996<", SuiteAnnee::AvantJC}, {"19-10-1996<x", SuiteAnnee::AvantJC},
        {"01-01-10000", SuiteAnnee::Autre},   {"19-10-1996>", SuiteAnnee::Autre},
        {"", SuiteAnnee::Rien},
    };
    for (const auto& [texte, suite] : table)
        EXPECT_EQ(LireSuiteAnnee(texte), suite) << '"' << texte << '"';
}

// The parts are tested as year, month, day, the reverse of LireDateCalendaire, because the length
// of the month depends on the other two. Negative years are shifted by one for the leap rule: -5
// stands for astronomical year -4, a leap year, and -2 for -1, which is not. Day 0 is accepted but
// -1 is refused.
const CasDate TableExistante[] = {
    {"29-02-1996", ChampDate::Aucun, {1996, 2, 29}},
    {"29-02-1900", ChampDate::Jour, {}},                // Gregorian: not leap
    {"29-02-1500", ChampDate::Aucun, {1500, 2, 29}},    // Julian: leap
    {"29-02-2000", ChampDate::Aucun, {2000, 2, 29}},
    {"29-02-1582", ChampDate::Jour, {}},
    {"29-02-  -1", ChampDate::Aucun, {-1, 2, 29}},      // 1 BC, year 0 of the astronomers: leap
    {"29-02-   0", ChampDate::Aucun, {0, 2, 29}},
    {"29-02-  -2", ChampDate::Jour, {}},
    {"29-02-  -5", ChampDate::Aucun, {-5, 2, 29}},
    {"00-03-2001", ChampDate::Aucun, {2001, 3, 0}},     // the last day of February
    {"-1-03-2001", ChampDate::Jour, {}},
    {"31-04-2001", ChampDate::Jour, {}},
    {"31-12-2001<", ChampDate::Aucun, {2001, 12, 31}},  // characters past 10 are not read
    {"01-00-2001", ChampDate::Mois, {}},
    {"01-13-2001", ChampDate::Mois, {}},
    {"xx-13-2001", ChampDate::Mois, {}},                // the month is refused before the day
    {"xx-13-20x1", ChampDate::Annee, {}},               // and the year before both
    {"", ChampDate::Annee, {}},
};

TEST(LectureChamps, DateExistante)
{
    for (const auto& c : TableExistante) {
        DateSaisie d;
        ComparerDate(c, LireDateExistante(c.texte, d), d);
    }
}

struct CasHeure {
    std::string texte;
    // Ignorees accepts any integers, Verifiees sets only the upper limits 23 and 59, and Plages
    // refuses negative values as well.
    Bornes bornes;
    ChampHeure refus;
    std::int16_t heures;
    std::int16_t minutes;
};

// The hours come from characters 1-2 and the minutes from 4-5; the character between them is not
// checked, so " 9h 5" reads as 9:05. The hours are tested first, which is why "-1:99" is refused
// for its hours under Plages.
const CasHeure TableHeures[] = {
    {"09:17", Bornes::Verifiees, ChampHeure::Aucun, 9, 17},
    {"23:59", Bornes::Verifiees, ChampHeure::Aucun, 23, 59},
    {"-1:-5", Bornes::Verifiees, ChampHeure::Aucun, -1, -5},  // no lower bound
    {" 9h 5", Bornes::Verifiees, ChampHeure::Aucun, 9, 5},
    {"09:17:30", Bornes::Verifiees, ChampHeure::Aucun, 9, 17},
    {"24:00", Bornes::Verifiees, ChampHeure::Heures, 0, 0},
    {"24:00", Bornes::Ignorees, ChampHeure::Aucun, 24, 0},
    {"00:00", Bornes::Plages, ChampHeure::Aucun, 0, 0},
    {"23:59", Bornes::Plages, ChampHeure::Aucun, 23, 59},
    {"-1:99", Bornes::Plages, ChampHeure::Heures, 0, 0},   // the hours are refused first
    {"24:00", Bornes::Plages, ChampHeure::Heures, 0, 0},
    {"12:-1", Bornes::Plages, ChampHeure::Minutes, 0, 0},
    {"12:60", Bornes::Plages, ChampHeure::Minutes, 0, 0},
    {"99:99", Bornes::Ignorees, ChampHeure::Aucun, 99, 99},
    {"9 :00", Bornes::Ignorees, ChampHeure::Heures, 0, 0},
    {"xx:60", Bornes::Verifiees, ChampHeure::Heures, 0, 0},
    {"12:60", Bornes::Verifiees, ChampHeure::Minutes, 0, 0},
    {"12:", Bornes::Ignorees, ChampHeure::Minutes, 0, 0},
    {"", Bornes::Verifiees, ChampHeure::Heures, 0, 0},
};

TEST(LectureChamps, HeureMinute)
{
    for (const auto& c : TableHeures) {
        HeureSaisie h;
        const ChampHeure refus = LireHeureMinute(c.texte, c.bornes, h);
        EXPECT_EQ(refus, c.refus) << '"' << c.texte << '"';
        // The values mean something only after a successful reading; the zeros in refused rows are
        // fillers.
        if (refus == ChampHeure::Aucun) {
            EXPECT_EQ(h.heures, c.heures) << c.texte;
            EXPECT_EQ(h.minutes, c.minutes) << c.texte;
        }
    }
}

struct CasAD {
    std::string texte;
    ChampAscensionDroite refus;
    AscensionDroiteSaisie attendue;
};

// The hours and minutes are integers, but the seconds, characters 7 to 10, are a real: "3e1" gives
// 30. The cut comes before the bound check, so "59.91" becomes 59.9 and is accepted, while "60.0"
// is refused.
const CasAD TableAD[] = {
    {"07:34:32.2", ChampAscensionDroite::Aucun, {7, 34, 32.2L}},
    {"23:59:59.9", ChampAscensionDroite::Aucun, {23, 59, 59.9L}},
    {"07:34:32", ChampAscensionDroite::Aucun, {7, 34, 32}},
    {"07:34:3e1", ChampAscensionDroite::Aucun, {7, 34, 30}},
    {"-1:-5:-3.5", ChampAscensionDroite::Aucun, {-1, -5, -3.5L}},  // no lower bound
    {"07:34:32.25", ChampAscensionDroite::Aucun, {7, 34, 32.2L}},  // characters past 10 are not read
    {"24:00:00.0", ChampAscensionDroite::Heures, {}},
    {"7 :00:00.0", ChampAscensionDroite::Heures, {}},
    {"07:60:00.0", ChampAscensionDroite::Minutes, {}},
    {"07:xx:99.9", ChampAscensionDroite::Minutes, {}},
    {"07:34:59.91", ChampAscensionDroite::Aucun, {7, 34, 59.9L}},
    {"07:34:60.0", ChampAscensionDroite::Secondes, {}},
    {"07:34:", ChampAscensionDroite::Secondes, {}},
    {"07:34:5,5", ChampAscensionDroite::Secondes, {}},
};

TEST(LectureChamps, AscensionDroite)
{
    for (const auto& c : TableAD) {
        AscensionDroiteSaisie ad;
        const ChampAscensionDroite refus = LireAscensionDroite(c.texte, ad);
        EXPECT_EQ(refus, c.refus) << '"' << c.texte << '"';
        if (refus == ChampAscensionDroite::Aucun && c.refus == refus) {
            EXPECT_EQ(ad.heures, c.attendue.heures) << c.texte;
            EXPECT_EQ(ad.minutes, c.attendue.minutes) << c.texte;
            // The expected seconds were stored in the same field type as the result, so both carry
            // the same rounding and can be compared exactly.
            EXPECT_EQ(ad.secondes, c.attendue.secondes) << c.texte;
        }
    }
}

struct CasDE {
    std::string texte;
    ChampDeclinaison refus;
    // The sign is kept apart from the magnitudes, as "-05:00:01" shows with -1, 5, 0, 1. An
    // integer degree of zero could not carry a minus sign by itself.
    DeclinaisonSaisie attendue;
};

// The first character must be the sign, so even a leading blank is refused. At 90 degrees the
// minutes and seconds must be exactly zero, negative values included; "-0" passes because it reads
// as 0. Below the pole only the upper limits apply, hence the accepted "+-5:-1:-1".
const CasDE TableDE[] = {
    {"+31:53:27", ChampDeclinaison::Aucun, {1, 31, 53, 27}},
    {"-05:00:01", ChampDeclinaison::Aucun, {-1, 5, 0, 1}},
    {"+90:00:00", ChampDeclinaison::Aucun, {1, 90, 0, 0}},
    {"-90:-0:00", ChampDeclinaison::Aucun, {-1, 90, 0, 0}},
    {"+-5:-1:-1", ChampDeclinaison::Aucun, {1, -5, -1, -1}},  // no lower bound below the pole
    {"+ 5: 1: 1", ChampDeclinaison::Aucun, {1, 5, 1, 1}},
    {"31:53:27", ChampDeclinaison::Signe, {}},
    {" +31:53:27", ChampDeclinaison::Signe, {}},
    {"", ChampDeclinaison::Signe, {}},
    {"+91:00:00", ChampDeclinaison::Degres, {}},
    {"+3 :00:00", ChampDeclinaison::Degres, {}},
    {"+31:60:00", ChampDeclinaison::Minutes, {}},
    {"+90:01:00", ChampDeclinaison::Minutes, {}},
    {"+90:-1:00", ChampDeclinaison::Minutes, {}},             // at the pole exactly zero
    {"+31:53", ChampDeclinaison::Secondes, {}},
    {"+31:53:60", ChampDeclinaison::Secondes, {}},
    {"+90:00:01", ChampDeclinaison::Secondes, {}},
    {"+90:00:-1", ChampDeclinaison::Secondes, {}},
};

TEST(LectureChamps, Declinaison)
{
    for (const auto& c : TableDE) {
        DeclinaisonSaisie de;
        const ChampDeclinaison refus = LireDeclinaison(c.texte, de);
        EXPECT_EQ(refus, c.refus) << '"' << c.texte << '"';
        if (refus == ChampDeclinaison::Aucun && c.refus == refus) {
            EXPECT_EQ(de.signe, c.attendue.signe) << c.texte;
            EXPECT_EQ(de.degres, c.attendue.degres) << c.texte;
            EXPECT_EQ(de.minutes, c.attendue.minutes) << c.texte;
            EXPECT_EQ(de.secondes, c.attendue.secondes) << c.texte;
        }
    }
}

struct CasDateAstro {
    std::string texte;
    ChampDate refus;
    // The year is expected even in rows refused for the month or day, because the reader sets it
    // before testing those parts.
    std::int16_t annee; // compared unless the year is refused
    std::int16_t mois;
    std::int16_t jour;
    Etendu fraction;
};

// Once the sign is taken off, the year is characters 1-4, the month 6-7 and the day with its
// fraction 9-15. A leading minus turns astronomical year -n into -(n + 1), since there is no year
// 0 before Christ: -4712 gives -4713 and -0000 gives -1. In "+-1996-10-19.0" only the plus is
// removed, so the fields are cut as "-199", "-1" and "-19.0".
const CasDateAstro TableDateAstro[] = {
    {"+1996-10-19.3868", ChampDate::Aucun, 1996, 10, 19, 0.3868L},
    {" 1996-10-19.5", ChampDate::Aucun, 1996, 10, 19, 0.5L},
    {"1996-10-19", ChampDate::Aucun, 1996, 10, 19, 0},
    {"-4712-01-01.5000", ChampDate::Aucun, -4713, 1, 1, 0.5L},
    {"-0000-01-01.0000", ChampDate::Aucun, -1, 1, 1, 0},       // 1 BC
    {"+0000-01-01.0000", ChampDate::Aucun, 0, 1, 1, 0},
    {"-0043-03-15.0", ChampDate::Aucun, -44, 3, 15, 0},
    {"-+0043-03-15.0", ChampDate::Aucun, -44, 3, 15, 0},       // "-" then "+"
    {"- 0043-03-15.0", ChampDate::Aucun, -44, 3, 15, 0},
    {"+1996-00-00.25", ChampDate::Aucun, 1996, 0, 0, 0.25L},   // no lower bound
    {"+1996-10--1.25", ChampDate::Aucun, 1996, 10, -1, -0.25L}, // truncated toward zero
    {"+9999-12-31.9993", ChampDate::Aucun, 9999, 12, 31, 0.9993L},
    {"+1996-10-31.99999", ChampDate::Aucun, 1996, 10, 31, 0.9999L}, // characters past 15 are not read
    {"+-1996-10-19.0", ChampDate::Aucun, -199, -1, -19, 0},     // "+" then "-": the fields slide
    {"\xB1" "1996-10-19.0", ChampDate::Annee, 0, 0, 0, 0},     // the initial plus-minus sign
    {"+1996-13-19.0", ChampDate::Mois, 1996, 0, 0, 0},
    {"-9999-xx-19.0", ChampDate::Mois, -10000, 0, 0, 0},        // the year is set for its range check
    {"+1996-10-32.0", ChampDate::Jour, 1996, 0, 0, 0},
    {"+1996-10-", ChampDate::Jour, 1996, 0, 0, 0},
    {"+1996-10-1e9999", ChampDate::Jour, 1996, 0, 0, 0},       // beyond the range of reals
    {"+1996-10--4e4", ChampDate::Jour, 1996, 0, 0, 0},         // no 16-bit day
    {"+1996-10--32768", ChampDate::Aucun, 1996, 10, -32768, 0},
};

TEST(LectureChamps, DateAstro)
{
    for (const auto& c : TableDateAstro) {
        DateAstroSaisie d;
        const ChampDate refus = LireDateAstro(c.texte, d);
        EXPECT_EQ(refus, c.refus) << '"' << c.texte << '"';
        if (refus != ChampDate::Annee) {
            EXPECT_EQ(d.annee, c.annee) << c.texte;
        }
        if (refus == ChampDate::Aucun) {
            EXPECT_EQ(d.mois, c.mois) << c.texte;
            EXPECT_EQ(d.jour, c.jour) << c.texte;
            // The fraction is what remains after the whole day is taken from a rounded real, so it
            // differs slightly from the decimal in the table and needs a tolerance.
            EXPECT_NEAR(d.fraction, c.fraction, 1e-11L) << c.texte;
        }
    }
}

TEST(LectureChamps, DateAstroFractionStoreeCommeReel)
{
    DateAstroSaisie d;
    ASSERT_EQ(LireDateAstro("+1996-10-19.3868", d), ChampDate::Aucun);
    // The expected value repeats both roundings: 19.3868 is first stored as a Reel, then 19 is
    // subtracted and the rest stored again. Rounding 0.3868 directly could give other last bits,
    // because the whole part uses up some of the significand.
    Reel jour;
    jour = 19.3868L;
    Reel fraction;
    fraction = Etendu(jour) - 19;
    EXPECT_EQ(Etendu(d.fraction), Etendu(fraction));
}

TEST(LectureChamps, Quantite)
{
    // Spaces are dropped wherever they stand before the number is read, so "- 5" and "1 e 3" are
    // accepted here although LireReel refuses a blank after the sign or inside the exponent. A
    // text of spaces alone becomes empty and is refused.
    const std::pair<std::string, std::optional<Etendu>> table[] = {
        {"1 000.5", 1000.5L},
        {"  -99 999 999.9999", -99999999.9999L},
        {"1 e 3", 1000},
        {"- 5", -5},
        {"+ 5 .", 5},
        {"12", 12},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,5", std::nullopt},
        {"1\t000", std::nullopt},  // only the space is a blank
        {"1e99999", std::nullopt},
    };
    for (const auto& [texte, attendu] : table) {
        // The starting value of 1 shows that a refusal sets the output to 0.
        Etendu x = 1;
        EXPECT_EQ(LireQuantite(texte, x), attendu.has_value()) << '"' << texte << '"';
        EXPECT_EQ(x, attendu.value_or(0)) << '"' << texte << '"';
    }
}

} // namespace

// Each calculator's calculation on the window's inputs: the texts it writes
// (last text of each result) and its refusal, against the results the
// windows show in the scenario files. Texts are Windows-1252.
#include "astro/Lieu.h"
#include "calculations/Calendrier.h"
#include "calculations/CalculIntervalle.h"
#include "calculations/Coordonnees.h"
#include "calculations/Diametre.h"
#include "calculations/Distances.h"
#include "calculations/Magnitude.h"
#include "calculations/Poses.h"
#include "calculations/Precession.h"
#include "calculations/Separation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using calculs::Marque;
using calculs::TRefus;
using calculs::TResultat;
using calculs::TTextes;

using Ecrits = std::vector<std::pair<int, std::string>>;

// One table row. The calculation is kept as a callable and runs inside Verifier, so a failure
// there is reported under the row's name. An empty refus is itself an expectation: the calculation
// must then accept its inputs.
struct Cas {
    const char* nom;
    std::function<TResultat()> calcul;
    // Results left out of this list are not compared, so a row with {} tests the refusal alone. An
    // expected "" checks that the result was emptied.
    Ecrits attendus;                // last text of each listed result
    std::optional<TRefus> refus;    // message compared too
};

// Works on its own copy, so the calculator's Modele stays intact for the next row. The indexes
// must be positions the texts already have, since a change replaces a text and does not append
// one.
TTextes Avec(TTextes textes, std::initializer_list<std::pair<int, std::string>> changes)
{
    for (const auto& [champ, texte] : changes)
        textes[champ] = texte;
    return textes;
}

// Runs the rows in order. A wrong text or refusal detail lets the checks go on, but a refusal that
// is missing or unexpected ends the whole table, because the ASSERT returns from this function.
void Verifier(const std::vector<Cas>& table)
{
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        const TResultat r = c.calcul();
        // Texts are compared before the refusal is looked at, and for refused rows too: a
        // calculation may have written some results before it reached the bad input, and those
        // must stay as listed.
        for (const auto& [sortie, texte] : c.attendus)
            EXPECT_EQ(r.Texte(sortie), texte) << "result " << sortie;
        // Must come before the comparisons below, which dereference both refusals. It fails in
        // both directions: refused where a result was expected, and accepted where a refusal was.
        ASSERT_EQ(r.refus.has_value(), c.refus.has_value());
        if (!c.refus)
            continue;
        // One comparison per member, so that a failure shows which part differs: the field, the
        // kind of mark, the marked characters or the message.
        EXPECT_EQ(r.refus->champ, c.refus->champ);
        EXPECT_EQ(r.refus->marque, c.refus->marque);
        EXPECT_EQ(r.refus->debut, c.refus->debut);
        EXPECT_EQ(r.refus->longueur, c.refus->longueur);
        EXPECT_EQ(r.refus->message, c.refus->message);
    }
}

// The literal is cut after \xE9 because a hexadecimal escape takes in all the hex digits that
// follow it. Joined up, the "e" of "es" would become part of the escape. The two pieces are
// concatenated by the compiler.
const std::string Incorrectes = "Donn\xE9" "es incorrectes";
const std::string NonValables = "Donn\xE9" "es non valables";
// Here the cut is needed before "e ext" but not inside "ext\xE9rieure", as r is no hex digit. The
// line break is \n\r, in that order, and must match the calculator's message byte for byte.
const std::string HorsIntervalle = "Ann\xE9" "e ext\xE9rieure \xE0 l'intervalle\n\r-4713-01-01 / 12:00 .. 9999";

// Covers the Julian Day, the sidereal time, the star's position and its events. The refusals give
// the first character and the length of the part to mark.
TEST(Calculs, Coordonnees)
{
    namespace c = calculs::coordonnees;
    astro::TLieu paris;
    // Every row below uses this place, so the test stops here if the coordinates are not read.
    ASSERT_EQ(astro::LireCoordLieu("+48:50", "-002:20", true, paris.Latitude, paris.Longitude), astro::ChampLieu::Aucun);
    // Calling calcul only builds the row's callable. Place and texts are captured by value, so the
    // callable does not depend on the temporaries it was made from.
    const auto calcul = [paris](TTextes e) { return [paris, e] { return c::Calculer(e, paris); }; };
    // Day 00 is accepted as the day before the 1st: 00-01-1998 gives 2450813.5, one less than the
    // first row, while month 13 is refused. In Libelles and Heures the events stand in cells of
    // five characters, one apart, with asterisks for the unused times. A marked length need not be
    // that of the text: "16" is marked over 3 characters, "59.91" over 4, and "12:305" over 2 from
    // position 3. The five-digit year is marked whole, 5 characters from position 6.
    Verifier({
        {"Sirius from Paris, 1 January 1998 at 0 h", calcul(c::Modele),
         {{c::JourJulien, "2450814.5000"}, {c::TempsSideral, "06:51"}, {c::Azimut, "  2 \xB0"},
          {c::Hauteur, " 24 \xB0"}, {c::Libelles, "Cou.  Lever M\xE9r.                   "},
          {c::Heures, "04:37_19:07_23:50_*****_*****_*****"}},
         std::nullopt},
        {"a refused star keeps the Julian Day and sidereal time",
         calcul(Avec(c::Modele, {{c::Date, "00-01-1998"}, {c::AdH, "24"}})),
         {{c::JourJulien, "2450813.5000"}, {c::TempsSideral, "06:47"}, {c::Azimut, ""}},
         TRefus{c::AdH, Marque::Partie, 0, 2, Incorrectes}},
        {"month 13", calcul(Avec(c::Modele, {{c::Date, "01-13-1998"}})), {{c::JourJulien, ""}},
         TRefus{c::Date, Marque::Partie, 3, 2, Incorrectes}},
        {"minutes 60", calcul(Avec(c::Modele, {{c::Heure, "12:60"}})), {},
         TRefus{c::Heure, Marque::Partie, 3, 2, Incorrectes}},
        {"a five-digit year is not year 1000", calcul(Avec(c::Modele, {{c::Date, "01-01-10000"}})),
         {{c::JourJulien, ""}}, TRefus{c::Date, Marque::Partie, 6, 5, Incorrectes}},
        {"three digits of minutes are not two", calcul(Avec(c::Modele, {{c::Heure, "12:305"}})), {},
         TRefus{c::Heure, Marque::Partie, 3, 2, Incorrectes}},
        {"blanks behind the date and time are no digits",
         calcul(Avec(c::Modele, {{c::Date, "01-01-1998 "}, {c::Heure, "00:00  "}})),
         {{c::JourJulien, "2450814.5000"}}, std::nullopt},
        {"minutes 59.91", calcul(Avec(c::Modele, {{c::AdM, "59.91"}})), {},
         TRefus{c::AdM, Marque::Partie, 0, 4, Incorrectes}},
        {"unsigned declination", calcul(Avec(c::Modele, {{c::DecD, "16"}})), {},
         TRefus{c::DecD, Marque::Partie, 0, 3, Incorrectes}},
        {"declination minutes 60", calcul(Avec(c::Modele, {{c::DecM, "60"}})), {},
         TRefus{c::DecM, Marque::Partie, 0, 2, Incorrectes}},
    });
}

// Checks one angle written in four forms, and the limits of the coordinates.
TEST(Calculs, Separation)
{
    namespace c = calculs::separation;
    // The separator changes the decimals of the results: the first row passes a comma and gets
    // 4,50577. The other rows use the default point.
    const auto calcul = [](TTextes e, char sep = '.') { return [e, sep] { return c::Calculer(e, sep); }; };
    // The second row is 2.5 s of right ascension on the equator: 2.5 x 15 = 37.5", which is 0.625'
    // or 0.01042 degree. The sexagesimal form drops the fraction and shows 37". A number too wide
    // for its field becomes >>>>>, as with the 10800' of opposite points. The limits are tested
    // from both sides: +90:00:00 and 23:59:59.0 are accepted, +90:00:01 and 24:00:00.0 refused.
    Verifier({
        {"the design stars, decimal comma", calcul(c::Modele, ','),
         {{c::Sep, "  4\xB0 30' 20\""}, {c::Deg, "4,50577"}, {c::Min, "270,34600"}, {c::Sec, ">>>>>"}},
         std::nullopt},
        {"on both sides of 0 h",
         calcul({"23:59:59.0", "+00:00:00", "00:00:01.5", "+00:00:00"}),
         {{c::Sep, "  0\xB0 00' 37\""}, {c::Deg, "0.01042"}, {c::Min, "0.62500"}, {c::Sec, "37.50000"}},
         std::nullopt},
        {"opposite points", calcul({"00:00:00.0", "+90:00:00", "12:00:00.0", "-90:00:00"}),
         {{c::Sep, "180\xB0 00' 00\""}, {c::Deg, "180.00000"}, {c::Min, ">>>>>"}}, std::nullopt},
        {"first declination beyond +90", calcul(Avec(c::Modele, {{c::DE1, "+90:00:01"}})), {{c::Sep, ""}},
         TRefus{c::DE1, Marque::Focus, 0, 0, Incorrectes}},
        {"second right ascension 24 h", calcul(Avec(c::Modele, {{c::AD2, "24:00:00.0"}})), {},
         TRefus{c::AD2, Marque::Focus, 0, 0, Incorrectes}},
    });
}

// Besides the new position, this fixes the order of the checks, since a row with two faults must
// report the expected one.
TEST(Calculs, Precession)
{
    namespace c = calculs::precession;
    const auto calcul = [](TTextes e) { return [e] { return c::Calculer(e); }; };
    // The equinox is checked in two stages. "x" fails as a real number. "2000.5" passes that stage
    // and fails as an integer, but after the date has been checked, so a bad month is reported
    // first. Both messages quote the text typed. 1e4000 is well formed but lies beyond the range
    // of a double, about 1.8e308. For a bad year the mark runs to the end of the text, blank
    // included: "1000< " is 6 characters from position 6.
    Verifier({
        {"the Pole Star to 13 November 2028", calcul(c::Modele), {{c::Ad, "03:10:26.8"}, {c::Dec, "+89:22:57"}},
         std::nullopt},
        {"from 1950 to 2000 with proper motion",
         calcul({"1950", "6", "42", "57.0", "-16", "38", "46", "-0.0379", "-1.21", "01-01-2000"}),
         {{c::Ad, "06:45:09.2"}, {c::Dec, "-16:42:58"}}, std::nullopt},
        {"an equinox that is not a number", calcul(Avec(c::Modele, {{c::Equinoxe, "x"}})), {},
         TRefus{c::Equinoxe, Marque::Rien, 0, 0, "'x' n'est pas une valeur flottante correcte"}},
        {"a bad date comes before a fractional equinox",
         calcul(Avec(c::Modele, {{c::Equinoxe, "2000.5"}, {c::Date, "13-13-2028"}})), {},
         TRefus{c::Date, Marque::Partie, 3, 2, NonValables}},
        {"a fractional equinox", calcul(Avec(c::Modele, {{c::Equinoxe, "2000.5"}})), {},
         TRefus{c::Equinoxe, Marque::Rien, 0, 0, "'2000.5' n'est pas une valeur enti\xE8re correcte"}},
        {"declination 90", calcul(Avec(c::Modele, {{c::DecD, "90"}})), {{c::Ad, ""}},
         TRefus{c::DecD, Marque::Focus, 0, 0, NonValables}},
        {"proper motion beyond the range of reals", calcul(Avec(c::Modele, {{c::MuDec, "1e4000"}})), {},
         TRefus{c::MuDec, Marque::Focus, 0, 0, NonValables}},
        {"a five-digit year is not year 2028", calcul(Avec(c::Modele, {{c::Date, "13-11-20280"}})), {{c::Ad, ""}},
         TRefus{c::Date, Marque::Partie, 6, 5, NonValables}},
        {"a year before Christ is not read as one after", calcul(Avec(c::Modele, {{c::Date, "13-11-1000< "}})), {},
         TRefus{c::Date, Marque::Partie, 6, 6, NonValables}},
        {"blanks behind the date are no digits", calcul(Avec(c::Modele, {{c::Date, "13-11-2028  "}})),
         {{c::Ad, "03:10:26.8"}, {c::Dec, "+89:22:57"}}, std::nullopt},
    });
}

// The same moment is entered in its different forms, and the others must follow from it.
TEST(Calculs, Calendrier)
{
    namespace c = calculs::calendrier;
    using S = c::Source;
    // The source tells which form is the input, so a row can leave the other texts empty.
    const auto calcul = [](S s, TTextes e) { return [s, e] { return c::Calculer(s, e); }; };
    // The order of the texts is date, time, astronomical date, Julian Day. The rows that start
    // from the last two rely on these positions.
    const TTextes jour = {"19-10-1996", "09:17", "", ""};
    // 09:17 is 557 minutes, and 557 / 1440 = 0.3868 of a day. Julian Days begin at noon, so 0 h
    // ends in .5 and the result ends in .8868. The way back needs rounding: 0.3868 x 1440 =
    // 556.99, which cut off would show 09:16. The limit .9993 in the message is 23:59, or 1439 /
    // 1440. A fifth digit of the year gets the message about the range, while an extra digit
    // elsewhere gets the general one.
    Verifier({
        {"calendar date and time", calcul(S::Date, jour),
         {{c::DateAstro, "+1996-10-19.3868"}, {c::JourJulien, "2450375.8868"}}, std::nullopt},
        {"back from the Julian Day", calcul(S::JourJulien, {"", "", "", "2450375.8868"}),
         {{c::Date, "19-10-1996"}, {c::Heure, "09:17"}, {c::DateAstro, "+1996-10-19.3868"}}, std::nullopt},
        {"negative Julian Day", calcul(S::JourJulien, {"", "", "", "-1"}), {{c::Date, ""}},
         TRefus{c::JourJulien, Marque::Focus, 0, 0, "Le module ne traite pas\n\rles dates juliennes n\xE9gatives"}},
        {"bad time", calcul(S::Date, Avec(jour, {{c::Heure, "25:00"}})), {},
         TRefus{c::Heure, Marque::Focus, 0, 0, Incorrectes}},
        {"astronomical date beyond 9999", calcul(S::DateAstro, {"", "", "+9999-12-31.9999", ""}), {},
         TRefus{c::DateAstro, Marque::Focus, 0, 0, "Pour l'ann\xE9" "e +9999, la date ne doit\n\rpas \xEAtre >12-31.9993"}},
        // A digit behind a field would be computed as another value than the
        // one shown; other characters there are not read.
        {"a five-digit year is after 9999", calcul(S::Date, Avec(jour, {{c::Date, "19-10-19960"}})),
         {{c::JourJulien, ""}}, TRefus{c::Date, Marque::Focus, 0, 0, HorsIntervalle}},
        {"three digits of minutes are not two", calcul(S::Date, Avec(jour, {{c::Heure, "09:175"}})),
         {{c::JourJulien, ""}}, TRefus{c::Heure, Marque::Focus, 0, 0, Incorrectes}},
        {"minus one minute is not minute 0", calcul(S::Date, Avec(jour, {{c::Heure, "09:-01"}})), {},
         TRefus{c::Heure, Marque::Focus, 0, 0, Incorrectes}},
        {"a fifth decimal of the astronomical day",
         calcul(S::DateAstro, {"", "", "+1996-10-19.38681", ""}), {{c::JourJulien, ""}},
         TRefus{c::DateAstro, Marque::Focus, 0, 0, Incorrectes}},
        {"the same behind an astronomical year before Christ",
         calcul(S::DateAstro, {"", "", "-0043-03-15.50001", ""}), {},
         TRefus{c::DateAstro, Marque::Focus, 0, 0, Incorrectes}},
        {"letters and blanks behind the fields are not read",
         calcul(S::Date, Avec(jour, {{c::Date, "19-10-1996 x"}, {c::Heure, "09:17x"}})),
         {{c::JourJulien, "2450375.8868"}}, std::nullopt},
        {"nor behind the astronomical date", calcul(S::DateAstro, {"", "", "+1996-10-19.3868 x", ""}),
         {{c::JourJulien, "2450375.8868"}}, std::nullopt},
    });
}

// Converts one distance into the other units, whose widths and number formats differ.
TEST(Calculs, Distances)
{
    namespace c = calculs::distances;
    // The unit names the field that is read. It is also the index of that field's text and of its
    // result, so the position of the filled text in a row must agree with the unit passed.
    const auto calcul = [](c::Unite u, TTextes e) { return [u, e] { return c::Calculer(u, e); }; };
    // One light-year is 365.25 light-days, and 365.25 x 24 = 8766 light-hours. Values too large
    // for a field show as >, those too small as <: one light-second is about 0.0000116 light-day.
    // The field read may be left unwritten, as for the light-year, or rewritten in its format, as
    // for the light-second. Blanks inside the number are accepted for millions of km but not for
    // light-days.
    Verifier({
        {"one light-year", calcul(astro::AL, c::Modele),
         {{astro::JL, " 365.250"}, {astro::HL, " 8766.00"}, {astro::ML, ">>>>>>>>"}, {astro::UA, "63 241"},
          {astro::Mkm, "9 460 730"}, {astro::AL, ""}},
         std::nullopt},
        {"one light-second rewrites its field", calcul(astro::SL, {"", "", "", "", "1", "", ""}),
         {{astro::SL, "    1.00"}, {astro::AL, "   0.0000000317"}, {astro::JL, "<<<<<<<<"},
          {astro::UA, " 0.00200398889649"}},
         std::nullopt},
        {"grouped millions of km", calcul(astro::Mkm, {"", "", "", "", "", "", "149 .6"}),
         {{astro::UA, "           1.0000"}}, std::nullopt},
        {"grouped light-days are refused", calcul(astro::JL, {"", "365 .25", "", "", "", "", ""}), {},
         TRefus{astro::JL, Marque::Focus, 0, 0, Incorrectes}},
    });
}

// Tests both directions: the interval between two dates, and the second date from the first and a
// count.
TEST(Calculs, Intervalle)
{
    namespace c = calculs::intervalle;
    // The mode decides what is input. Date1, Date2 and Heure2 compare the two moments. Jour1 and
    // He3 take Date 1 with that count and work out Date 2.
    const auto calcul = [](c::Mode m, TTextes e) { return [m, e] { return c::Calculer(m, e); }; };
    // 1166.5 days x 1440 = 1 679 760 minutes, grouped by blanks and padded on the left. Feeding
    // 1166.5 back as a day count must return 01-01-2000 at 00:00. A count beyond the limit empties
    // Date 2 and its time, so no old date stays beside the refused value. In the last row the
    // count is 0, so Date 2 repeats what was read from Date 1: the first ten characters of
    // 01-01-10000 are 01-01-1000.
    Verifier({
        {"between two moments", calcul(c::Date1, c::Modele),
         {{c::Jour1, "      1 166.5000"}, {c::An2, "3"}, {c::Mois2, "2"}, {c::Jour2, "9"}, {c::He2, "12"},
          {c::Mi2, "00"}, {c::An3, "     3.1938"}, {c::Jour3, "     1 166.5000"}, {c::Mi3, "     1 679 760"}},
         std::nullopt},
        {"Date 2 from Date 1 and a day count", calcul(c::Jour1, Avec(c::Modele, {{c::Jour1, "1166.5"}})),
         {{c::Date2, "01-01-2000"}, {c::Heure2, "00:00"}, {c::An2, "3"}}, std::nullopt},
        {"too many hours empty Date 2", calcul(c::He3, Avec(c::Modele, {{c::He3, "1e9"}})),
         {{c::Date2, ""}, {c::Heure2, ""}},
         TRefus{c::He3, Marque::Focus, 0, 0,
                "Cette valeur doit\n\r\xEAtre inf\xE9rieure\n\ren valeur absolue\n\r100 000 000 !!"}},
        {"a bad second date", calcul(c::Date1, Avec(c::Modele, {{c::Date2, "01-13-2000"}})), {},
         TRefus{c::Date2, Marque::Focus, 0, 0, Incorrectes}},
        // With two dates nothing but blanks may follow the texts' forms:
        // the rest would go uncomputed.
        {"more behind a year before Christ", calcul(c::Date1, Avec(c::Modele, {{c::Date1, "01-01-4000<0"}})), {},
         TRefus{c::Date1, Marque::Focus, 0, 0, Incorrectes}},
        {"more behind a blank", calcul(c::Heure2, Avec(c::Modele, {{c::Date2, "01-01-2000 5"}})), {},
         TRefus{c::Date2, Marque::Focus, 0, 0, Incorrectes}},
        {"three digits of minutes", calcul(c::Date2, Avec(c::Modele, {{c::Heure1, "12:005"}})), {},
         TRefus{c::Heure1, Marque::Focus, 0, 0, Incorrectes}},
        {"minus one minute of Date 2 is not minute 0", calcul(c::Date1, Avec(c::Modele, {{c::Heure2, "00:-01"}})), {},
         TRefus{c::Heure2, Marque::Focus, 0, 0, Incorrectes}},
        {"blanks behind both", calcul(c::Date1, Avec(c::Modele, {{c::Date1, "21-10-1996  "}, {c::Heure2, "00:00 "}})),
         {{c::Jour1, "      1 166.5000"}}, std::nullopt},
        // From a day count Date 1 is read with reduced checks, its 11th
        // character and the rest ignored.
        {"a day count from a five-digit year",
         calcul(c::Jour1, Avec(c::Modele, {{c::Date1, "01-01-10000"}, {c::Heure1, "00:00"}, {c::Jour1, "0"}})),
         {{c::Date2, "01-01-1000"}}, std::nullopt},
    });
}

// Tests both directions of the calculation and the verdict on doing without an equatorial drive.
TEST(Calculs, Magnitude)
{
    namespace c = calculs::magnitude;
    // With pose true the exposure is worked out from the magnitude; with false the magnitude comes
    // from the exposure.
    const auto calcul = [](bool pose, TTextes e) { return [pose, e] { return c::Calculer(pose, e); }; };
    // The blanks at both ends belong to the text and are compared too.
    const std::string possible = "  Possible sans suivi \xE9quatorial  ";
    // 0.0161 minute is 0.97 second: too short for the whole seconds, which show <<<<, so it
    // appears as the fraction 1/1. For magnitude 10 it is the reverse: 97 seconds, or 1.6 minutes,
    // and the fraction shows >>>>. The diameter does not depend on the film speed and survives its
    // refusal. In the last row the minutes hold a mark instead of a number. The refusal of "x" in
    // Sec1 shows that the seconds were read in their place.
    Verifier({
        {"magnitude from one second", calcul(false, c::Modele),
         {{c::Diam, "44"}, {c::Mag, "6.0"}, {c::Verdict, possible}}, std::nullopt},
        {"exposure for magnitude 6", calcul(true, Avec(c::Modele, {{c::Mag, "6.0"}})),
         {{c::Min, "0.0161"}, {c::Sec1, "<<<<"}, {c::Sec2, "1/   1"}, {c::Verdict, possible}}, std::nullopt},
        {"exposure for magnitude 10", calcul(true, Avec(c::Modele, {{c::Mag, "10"}})),
         {{c::Min, "1.6"}, {c::Sec1, "97"}, {c::Sec2, ">>>>"},
          {c::Verdict, "  Impossible sans suivi \xE9quatorial  "}},
         std::nullopt},
        {"a refused film speed keeps the diameter", calcul(false, Avec(c::Modele, {{c::Asa, "0"}})),
         {{c::Diam, "44"}, {c::Mag, ""}}, TRefus{c::Asa, Marque::Rien, 0, 0, Incorrectes}},
        {"minutes marked, seconds read", calcul(false, Avec(c::Modele, {{c::Min, "<<<<"}, {c::Sec1, "x"}})), {},
         TRefus{c::Sec1, Marque::Rien, 0, 0, Incorrectes}},
    });
}

// Checks the resulting focal length, the exposure and the unit it is given in, at the prime focus
// and in projection.
TEST(Calculs, Poses)
{
    namespace c = calculs::poses;
    const auto calcul = [](bool foyer, TTextes e) { return [foyer, e] { return c::Calculer(foyer, e); }; };
    // The unit changes with the length of the exposure, so Pose and Unite must be read together.
    // The "Mars" row lists no result: it is enough that the name is found without its trailing
    // blank. The resulting focal length is computed before the object is looked up, so it remains
    // for an unknown object, whereas a bad projection distance leaves it empty.
    Verifier({
        {"full Moon at the prime focus", calcul(true, c::Modele),
         {{c::FRes, "1600"}, {c::Pose, " 1/313"}, {c::Unite, "seconde(s)"}}, std::nullopt},
        {"earthshine in minutes", calcul(true, Avec(c::Modele, {{c::Objet, "Lumi\xE8re Cendr\xE9" "e"}})),
         {{c::Pose, "1.07"}, {c::Unite, "minute(s)"}}, std::nullopt},
        {"a name with its trailing blank dropped", calcul(true, Avec(c::Modele, {{c::Objet, "Mars"}})), {},
         std::nullopt},
        {"projection needs the film beyond the eyepiece", calcul(false, Avec(c::Modele, {{c::Dis, "18"}})),
         {{c::FRes, ""}, {c::Unite, "seconde(s)"}}, TRefus{c::Dis, Marque::Focus, 0, 0, Incorrectes}},
        {"an unknown object", calcul(true, Avec(c::Modele, {{c::Objet, "Pluton"}})), {{c::FRes, "1600"}},
         TRefus{c::Objet, Marque::Rien, 0, 0, Incorrectes}},
    });
}

// The size of an image on film, from the focal length and the apparent diameter.
TEST(Calculs, Diametre)
{
    namespace c = calculs::diametre;
    const auto calcul = [](TTextes e, char sep) { return [e, sep] { return c::Calculer(e, sep); }; };
    // The first row fits a diameter of 1800", half a degree: 1600 mm x tan 0.5 = 13.96 mm. The two
    // inputs are treated differently when they are not numbers: the diameter counts as 0 and gives
    // a size of 0.00 mm, but the focal length is refused.
    Verifier({
        {"the full Moon at 1600 mm", calcul(c::Modele, '.'), {{c::Film, "  13.96 mm"}, {c::Tirage, "  58.2 mm"}},
         std::nullopt},
        {"decimal comma", calcul(c::Modele, ','), {{c::Film, "  13,96 mm"}}, std::nullopt},
        {"a diameter that is not a number counts as 0", calcul({"1600", "x"}, '.'), {{c::Film, "  0.00 mm"}},
         std::nullopt},
        {"a focal length that is not a number", calcul({"x", "1800"}, '.'), {{c::Film, ""}},
         TRefus{c::Focale, Marque::Focus, 0, 0, Incorrectes}},
    });
}

} // namespace

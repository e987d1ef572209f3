// Readers of the fixed-position texts that the calculator windows take:
// dates, times, right ascensions, declinations, astronomical dates and
// interval amounts.
//
// Every field is cut out at fixed character positions (1 = first, one byte
// per character) and read with the field syntax of Lecture.h; a field past
// the end of a short text is empty, so not a number. Separators are never
// checked. A reader gives the first field it refuses, in the order it reads
// them, so that a window can select that field; the fields read before it
// are set, the others are left unspecified.
#pragma once

#include "astro/Reel.h"

#include <cstdint>
#include <string>

namespace astro {

// A date as its three fields give it; the year is historical (negative
// before Christ) when the text says so.
struct DateSaisie {
    std::int16_t annee = 0;
    std::int16_t mois = 0;
    std::int16_t jour = 0;
};
enum class ChampDate { Aucun, Annee, Mois, Jour };

// What a reader checks of its fields beyond their being integers.
enum class Bornes {
    Verifiees, // upper bounds only: a negative field passes
    Plages,    // from 0 to the upper bound
    Ignorees,  // none (the interval window's totals keep moments out of range)
};

// What stands behind the year of a "JJ-MM-AAAA" text, at character 11:
// nothing or a blank, the "<" of a year before Christ, or anything else (a
// fifth digit, say).
enum class SuiteAnnee { Rien, AvantJC, Autre };

// LireSuiteAnnee(texte): character 11 of texte, classified.
SuiteAnnee LireSuiteAnnee(const std::string& texte);

// PlusLongQue(texte, longueur): whether texte holds more than blanks past
// its first longueur characters. The readers stop at their form's last
// character: a fifth digit of a year or a third of the minutes would be
// computed as another value than the one shown, so the calculations that
// take a date or a time as typed refuse such a text.
bool PlusLongQue(const std::string& texte, std::size_t longueur);

// ChiffreApres(texte, longueur): whether character longueur + 1 of texte is
// a digit, one more of the form's last field, where other characters behind
// the form are let be.
bool ChiffreApres(const std::string& texte, std::size_t longueur);

// LireDateCalendaire(texte, bornes, date): "JJ-MM-AAAA", a "<" behind a year
// before Christ.
//   reads   day 1-2, month 4-5, year 7-10, all integers; character 11
//   checks  day <= 31 and month <= 12 as bornes says (a day or month of 0
//           passes, for JourJulien to take)
//   gives   the year negated when character 11 is "<"; any other 11th
//           character is ignored here (see LireSuiteAnnee)
//   refuses Jour, then Mois, then Annee; Aucun when read
ChampDate LireDateCalendaire(const std::string& texte, Bornes bornes, DateSaisie& date);

// LireDateExistante(texte, date): "JJ-MM-AAAA", a day of the calendar.
//   reads   year 7-10, month 4-5, day 1-2, all integers; characters past
//           10 are not read
//   checks  any year; month 1 to 12; day 0 (the last day of the month
//           before) to the month's length: Julian calendar up to 1582, every
//           fourth year leap; Gregorian after; years 0 and -1 are both 1 BC
//   refuses Annee, then Mois, then Jour; Aucun when read
ChampDate LireDateExistante(const std::string& texte, DateSaisie& date);

// "HH:MM" as its two fields give it.
struct HeureSaisie {
    std::int16_t heures = 0;
    std::int16_t minutes = 0;
};
enum class ChampHeure { Aucun, Heures, Minutes };

// LireHeureMinute(texte, bornes, heure): "HH:MM".
//   reads   hours 1-2, minutes 4-5, integers
//   checks  hours <= 23 and minutes <= 59 as bornes says
//   refuses Heures, then Minutes; Aucun when read
ChampHeure LireHeureMinute(const std::string& texte, Bornes bornes, HeureSaisie& heure);

// A right ascension "HH:MM:SS.S" as its fields give it.
struct AscensionDroiteSaisie {
    std::int16_t heures = 0;
    std::int16_t minutes = 0;
    Etendu secondes = 0;
};
enum class ChampAscensionDroite { Aucun, Heures, Minutes, Secondes };

// LireAscensionDroite(texte, ad): "HH:MM:SS.S".
//   reads   hours 1-2 and minutes 4-5, integers; seconds 7-10, a real
//           (extended, as read)
//   checks  hours <= 23, minutes <= 59, seconds <= 59.9; no lower bound
//   refuses Heures, then Minutes, then Secondes; Aucun when read
ChampAscensionDroite LireAscensionDroite(const std::string& texte, AscensionDroiteSaisie& ad);

// A declination "+DD:MM:SS" as its fields give it; signe is +1 or -1.
struct DeclinaisonSaisie {
    int signe = 1;
    std::int16_t degres = 0;
    std::int16_t minutes = 0;
    std::int16_t secondes = 0;
};
enum class ChampDeclinaison { Aucun, Signe, Degres, Minutes, Secondes };

// LireDeclinaison(texte, de): "+DD:MM:SS" or "-DD:MM:SS".
//   reads   the sign at 1, "+" or "-" and nothing else; degrees 2-3,
//           minutes 5-6, seconds 8-9, integers
//   checks  degrees <= 90, minutes <= 59, seconds <= 59, and at 90 degrees
//           minutes and seconds 0; no lower bound
//   refuses Signe, then Degres, then Minutes, then Secondes; Aucun when read
ChampDeclinaison LireDeclinaison(const std::string& texte, DeclinaisonSaisie& de);

// An astronomical date "+AAAA-MM-JJ.JJJJ": historical year, month, day and
// fraction of day.
struct DateAstroSaisie {
    std::int16_t annee = 0;
    std::int16_t mois = 0;
    std::int16_t jour = 0;
    Reel fraction;
};

// LireDateAstro(texte, date): "+AAAA-MM-JJ.JJJJ", "-AAAA-..." or
// " AAAA-...", the year astronomical.
//   reads   a leading "-" (negative year), then one leading "+" or blank,
//           both dropped; in what is left, year 1-4 and month 6-7,
//           integers; day with its fraction 9-15, a real stored as a real
//   checks  month <= 12; day < 32, its integer part a 16-bit integer; no
//           lower bound; the year is not bounded here
//   gives   the historical year: -(year + 1) behind a "-" (-0043 is 44 BC,
//           -0000 is 1 BC), else the year (0 stays 0); the day truncated
//           and the rest as the fraction
//   refuses Annee, then Mois, then Jour; Aucun when read. The year is set
//           whenever Annee is not refused, so that a window can check its
//           range before the other fields.
ChampDate LireDateAstro(const std::string& texte, DateAstroSaisie& date);

// LireQuantite(texte, x): an amount of the interval window, a real that
// may be grouped by blanks anywhere ("1 000.5"), as its totals write it.
//   reads   texte without its blanks, in the real syntax of LireReel
//   gives   x, the extended value; 0 when refused
//   refuses false when what is left is not a number
bool LireQuantite(const std::string& texte, Etendu& x);

} // namespace astro

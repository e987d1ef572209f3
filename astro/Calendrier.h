// Calendar dates and Julian Days: the Julian calendar before 15 October 1582,
// the Gregorian calendar from that day on. Years are numbered historically at
// the interface (-1 is 1 BC, no year 0). Nothing is checked: callers validate
// their fields first.
#pragma once

#include "astro/Reel.h"

#include <cstdint>
#include <string>

namespace astro {

// Julian Day JJ (a real) of the date Annee-Mois-Jour plus FractionJour days
// since 0 h, and T (a double), the Julian centuries since J2000.0, from the
// stored JJ. Out-of-range fields follow the formula: month 0 is December of
// the year before, day 0 the last day of the month before, a day past the
// month's end runs on. Year 0 is taken as 1 BC. The skipped days 5 to 14
// October 1582 are taken as Julian dates.
void JourJulien(std::int16_t Annee, std::int16_t Mois, std::int16_t Jour, Reel FractionJour,
                Reel& JJ, double& T);

// A calendar date and a time rounded to the minute, with their texts.
struct TDateCalendaire {
    std::int16_t Jour = 0;
    std::int16_t Mois = 0;
    std::int16_t Annee = 0;   // historical numbering
    std::int16_t Heure = 0;
    std::int16_t Minute = 0;
    std::string TexteDate;    // "JJ-MM-AAAA", "<" behind a year BC: 15-03-0044<
    std::string TexteHeure;   // "HH:MM"
};

// Calendar date of the Julian Day JJ >= 0. The time is rounded to the
// nearest minute, half a minute up, and a rounding that reaches midnight
// carries into the next day, month and year (1 BC is followed by 1 AD).
TDateCalendaire DateCalendaire(Reel JJ);

} // namespace astro

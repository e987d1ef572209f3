// The Julian Day window's calculation: one moment converted between a
// calendar date with a UT time, an astronomical date and a Julian Day, from
// 1 January 4713 BC at 12:00 (Julian Day 0) to the end of the year 9999.
// The results are written into the other fields, which are inputs too.
#pragma once

#include "calculations/Resultat.h"

namespace calculs::calendrier {

// Inputs and results alike.
enum Champ { Date, Heure, DateAstro, JourJulien };

// The field the conversion starts from; Date reads the time too.
enum class Source { Date, DateAstro, JourJulien };

// The window's design texts.
inline const TTextes Modele = {"19-10-1996<", "09:17", "\xB1####-##-##.####", "#######.####"};

// A refused field takes the focus. `secondes`: the seconds past the time's
// minute, which the window's "HH:MM" has not (the command line reads
// "HH:MM:SS"), counted from Date.
TResultat Calculer(Source source, const TTextes& champs, int secondes = 0);

} // namespace calculs::calendrier

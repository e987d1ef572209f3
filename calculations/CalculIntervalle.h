// The interval window's calculation: the time between two moments (date and
// time), or the moment reached from Date 1 plus an interval typed in days,
// hours, minutes or seconds, with the interval decomposed on a mean year and
// month and its totals in every unit.
#pragma once

#include "calculations/Resultat.h"

namespace calculs::intervalle {

// The window's fields: the eight inputs first, in the order of the modes,
// then the results that are never read. Jour1, He3, Mi3, Sec3, Date2 and
// Heure2 are inputs in some modes and results in others.
enum Champ { Date1, Heure1, Date2, Heure2, Jour1, He3, Mi3, Sec3, An2, Mois2, Jour2, He2, Mi2, An3, Mois3, Jour3 };

// The input of the calculation, as the window's eight selectors give it:
// Date1 to Heure2 the interval between the two moments, Jour1 to Sec3 the
// moment Date 2 from Date 1 and the interval typed in that field.
using Mode = Champ;

// The window's design texts of the eight inputs.
inline const TTextes Modele = {"21-10-1996", "12:00", "01-01-2000", "00:00", "", "999 999999.9999",
                               "9 999 999999.9999", "999 999 999 999.9999"};

// A refused field takes the focus; an interval or a Date 2 out of range
// empties Date 2 before its refusal. `secondes1`, `secondes2`: the seconds
// past the minute of Heure1 and Heure2, which the window's "HH:MM" has not
// (the command line reads "HH:MM:SS"); Date 2 reached from an interval is
// written, as in the window, to the nearest minute.
TResultat Calculer(Mode mode, const TTextes& champs, int secondes1 = 0, int secondes2 = 0);

} // namespace calculs::intervalle

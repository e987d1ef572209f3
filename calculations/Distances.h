// The distance window's calculation: one distance in one of seven units,
// written in the six others (and, from light-hours down, in its own field
// again, as the window reformats it).
#pragma once

#include "astro/Distances.h"
#include "calculations/Resultat.h"

namespace calculs::distances {

// Inputs and results alike, numbered like astro::UniteDistance.
using Unite = astro::UniteDistance;

// The window's design texts: one light-year, the other fields empty.
inline const TTextes Modele = {"1", "", "", "", "", "", ""};

// Only the field of `source` is read: blanks are taken out first, except
// in light-days, where a grouped text is refused. A refused field takes the
// focus.
TResultat Calculer(Unite source, const TTextes& champs);

// The widest text the distance fields AL, UA and Mkm can receive.
std::string TexteLePlusLarge(Unite champ);

} // namespace calculs::distances

// The apparent diameter dialog's calculation: the size of an object's image
// on a 24x36 negative and on a 10x15 cm print, for a focal length.
#pragma once

#include "astro/Reel.h"
#include "calculations/Resultat.h"

#include <string>

namespace calculs::diametre {

enum Entree { Focale, Diametre };
enum Sortie { Film, Tirage };

// The dialog's design diameter and the exposure window's first focal
// length (800 mm x 2).
inline const TTextes Modele = {"1600", "1800"};

// The dialog's rule: the diameter (arc-seconds) is read into `lu`, a text
// that is not a number or beyond the range of reals counting as 0; nothing
// is refused. Sizes use separateur.
TResultat Calculer(astro::Reel focale, const std::string& diametre, char separateur, astro::Reel& lu);

// The same from two texts: a focal length that is not a number is refused.
TResultat Calculer(const TTextes& entrees, char separateur);

// The widest size text, with 2 decimals (the film) or 1 (the print).
std::string TailleLaPlusLarge(int decimales, char separateur);

} // namespace calculs::diametre

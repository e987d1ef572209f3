// The precession window's calculation: a star's catalogue position for the
// mean equinox of a reference year, moved by its proper motion and brought
// to the mean equinox of a date at 0 h UT.
#pragma once

#include "calculations/Resultat.h"

namespace calculs::precession {

enum Entree { Equinoxe, AdH, AdM, AdS, DecD, DecM, DecS, MuAd, MuDec, Date };
enum Sortie { Ad, Dec };

// The window's design texts; the window puts today's date in the last.
inline const TTextes Modele = {"2000", "2", "31", "50.4", "89", "15", "51", "0.232", "-0.01", "13-11-2028"};

// An equinox that is not a number is refused with the platform's conversion
// message, the focus left where it was; the other fields take the focus.
TResultat Calculer(const TTextes& entrees);

} // namespace calculs::precession

// The separation window's calculation: two right ascensions "HH:MM:SS.S"
// and declinations "+DD:MM:SS" give the separation as degrees, minutes and
// seconds, and as decimal degrees, minutes and seconds of arc.
#pragma once

#include "astro/Reel.h"
#include "calculations/Resultat.h"

namespace calculs::separation {

enum Entree { AD1, DE1, AD2, DE2 };
enum Sortie { Sep, Deg, Min, Sec };

// The window's design texts.
inline const TTextes Modele = {"07:34:32.2", "+31:53:27", "07:45:15.3", "+28:01:43"};

// A refused field takes the focus, unselected; decimals use separateur.
TResultat Calculer(const TTextes& entrees, char separateur);

// The separation d (radians, >= 0) as " DD° MM' SS\"", the seconds
// truncated.
std::string SepEnDMS(astro::Reel d);

} // namespace calculs::separation

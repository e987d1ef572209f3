// The local coordinates window's calculation: for a star seen from a site
// at a UT date and time, the Julian Day and local sidereal time, then the
// azimuth and altitude and the two lines of the day's rise, transit and set.
#pragma once

#include "astro/LectureChamps.h"
#include "astro/Lieu.h"
#include "astro/Reel.h"
#include "calculations/Resultat.h"

#include <cstdint>
#include <optional>

namespace calculs::coordonnees {

enum Entree { Date, Heure, AdH, AdM, DecD, DecM };
enum Sortie { JourJulien, TempsSideral, Azimut, Hauteur, Libelles, Heures };

// The window's design texts.
inline const TTextes Modele = {"01-01-1998", "00:00", "06", "45.0", "-16", "43"};

// The fraction of the day at a UT hour, minute and second.
astro::Reel FractionDuJour(std::int16_t heures, std::int16_t minutes, int secondes = 0);

struct Etoile {
    astro::Reel AscDroite, Declinaison;  // radians
};

// The star's right ascension and declination as the calculation reads them
// from its inputs; the declination needs its sign, and its value must lie
// within +-90 degrees. The refused part of the field is selected.
std::optional<TRefus> LireEtoile(const TTextes& entrees, Etoile& etoile);

// The date and the UT time as the calculation reads them from its inputs;
// the refused part of the field is selected.
std::optional<TRefus> LireDateHeure(const TTextes& entrees, astro::DateSaisie& date, astro::HeureSaisie& heure);

// Only the site's latitude and longitude are used. A refused star keeps the
// Julian Day and sidereal time already written. The refused part of the
// field is selected. `secondes`: the seconds past the time's minute, which
// the window's "HH:MM" has not (the command line reads "HH:MM:SS").
TResultat Calculer(const TTextes& entrees, const astro::TLieu& lieu, int secondes = 0);

} // namespace calculs::coordonnees

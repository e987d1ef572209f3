// orvalis-calcul saison: the year of every fixed object of the catalogue
// from one site, each month's dark hours above a minimum altitude and the
// site's horizon, as a CSV table.
#pragma once

#include "calculations/Saison.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct TOptionsSaison {
    bool aide = false;
    std::optional<std::string> lieu;
    bool heureEte = false;
    std::optional<int> annee;  // none: this year
    bool sansLune = false;     // --lune: only the time with the Moon down
    std::string liste;         // empty: none
    std::string sortie;        // empty: standard output
    bool tableur = false;
    calculs::saison::TCriteres criteres;
};

struct TLectureSaison {
    TOptionsSaison options;
    std::string erreur;  // the French message of a usage error
};

// The arguments after "saison". Refused here: an unknown option, a number
// that does not read or is out of range (the night planner's ranges), a
// year that is not of four digits from 1000 to 3000, an unknown type.
TLectureSaison LireOptionsSaison(const std::vector<std::string>& arguments);

std::string AideSaison();

// The whole command, as CommandeNuit: the exit status (0, 1 when the list
// holds names the catalogue does not know, 2 for a usage error or a
// refused write, with no output file written).
int CommandeSaison(const std::vector<std::string>& arguments, const std::string& dossier, char separateur);

} // namespace cli

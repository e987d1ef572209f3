// The command line's arguments and the site they choose.
#pragma once

#include "calculations/Calculateurs.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct TOptions {
    bool aide = false;
    const calculs::TCalculateur* calcul = nullptr;
    std::string fichier;          // empty: standard input
    std::string sortie;           // empty: standard output
    std::optional<std::string> lieu;
    bool heureEte = false;
};

// The options, or the French message of a usage error.
struct TLecture {
    TOptions options;
    std::string erreur;
};
TLecture LireOptions(const std::vector<std::string>& arguments);

// The site of --lieu: a site of the settings file by name, or
// "latitude/longitude/zone" in the settings file's text forms; without
// --lieu the default site, already current. Empty, or the French message
// of a usage error.
std::string ChoisirLieu(const std::optional<std::string>& lieu, astro::TLieu& choisi);

// The usage text, in French.
std::string Aide();

} // namespace cli

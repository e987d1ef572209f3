// The command line's arguments and the site they choose.
#pragma once

#include "astro/Localites.h"
#include "calculations/Calculateurs.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct TOptions {
    bool aide = false;
    bool version = false;
    const calculs::TCalculateur* calcul = nullptr;
    std::string fichier;          // empty: standard input
    std::string sortie;           // empty: standard output
    std::optional<std::string> lieu;
    bool heureEte = false;
    bool tableur = false;         // the results as a spreadsheet reads them
};

// The options, or the French message of a usage error.
struct TLecture {
    TOptions options;
    std::string erreur;
};
TLecture LireOptions(const std::vector<std::string>& arguments);

// The site of --lieu: a site of the settings file by name, else the place
// of the list of places whose whole name it is (alone, or followed by its
// region or country), the most populous first, which standard error names
// with the list's refused lines; or "latitude/longitude/zone" in the
// settings file's text forms; without --lieu the default site, already
// current. Empty, or the French message of a usage error.
std::string ChoisirLieu(const std::optional<std::string>& lieu, const astro::TLocalites& localites,
                        astro::TLieu& choisi);

// "Lyon (Auvergne-Rhône-Alpes, France)": a place's name, then its region
// and country where known.
std::string NomComplet(const astro::TLocalite& localite);

// The usage text, in French.
std::string Aide();

} // namespace cli

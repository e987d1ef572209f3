// orvalis-calcul carte: the site's whole sky at an instant, or a finder
// chart around an object, as the rows of what is drawn (--format csv) or
// its drawing (-o F.svg, F.png or F.pdf, through the chart module).
#pragma once

#include "state/ChampCarte.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct TOptionsCarte {
    bool aide = false;
    bool csv = false;  // --format csv
    std::optional<std::string> lieu;
    std::optional<std::string> date;   // "JJ-MM-AAAA", UT
    std::optional<std::string> heure;  // "HH:MM", UT
    std::optional<double> magnitude;
    std::optional<std::string> objet;  // a finder chart's centre
    std::optional<double> champ;       // degrees
    TChoixInstruments instruments;     // instruments.ini's names
    std::string sortie;                // empty: standard output
};

struct TLectureCarte {
    TOptionsCarte options;
    std::string erreur;  // the French message of a usage error
};

// The arguments after "carte". Refused here: an unknown option, a date or
// an hour that does not read, a magnitude outside -2 to 9, a field outside
// 0.5 to 60 degrees, --champ without --objet and the reverse, an
// instrument without --objet, --format csv with a drawing's file (.svg,
// .png, .pdf), or neither.
TLectureCarte LireOptionsCarte(const std::vector<std::string>& arguments);

std::string AideCarte();

// The whole command: 0, or 2 for a usage error (an unknown object
// included), a sky data file that does not read or a refused write, with
// no output file written.
int CommandeCarte(const std::vector<std::string>& arguments, const std::string& dossier);

} // namespace cli

// orvalis-calcul phenomenes: the calendar of the sky's events for a site
// and a span of dates, as a CSV table or an iCalendar file.
#pragma once

#include "calculations/Phenomenes.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct TOptionsPhenomenes {
    bool aide = false;
    std::optional<std::string> lieu;
    bool heureEte = false;
    std::optional<std::string> de, a;  // "JJ-MM-AAAA", legal dates, both days included
    std::vector<astro::TGenrePhenomene> types;  // empty: every kind
    double separation = 5;             // degrees
    double magnitude = 4;
    bool visibles = false;
    bool ics = false;                  // --format ics
    std::string sortie;                // empty: standard output
};

struct TLecturePhenomenes {
    TOptionsPhenomenes options;
    std::string erreur;  // the French message of a usage error
};

// The arguments after "phenomenes". Refused here: an unknown option or
// kind, a date that does not read (JJ-MM-AAAA, years 1000 to 3000), --a
// before --de, a span of more than 200 years, a separation outside ]0, 20]
// degrees, a magnitude outside [-2, 8], a format other than csv or ics.
TLecturePhenomenes LireOptionsPhenomenes(const std::vector<std::string>& arguments);

std::string AidePhenomenes();

// The whole command: the exit status (0, or 2 for a usage error or a
// refused write, with no output file written).
int CommandePhenomenes(const std::vector<std::string>& arguments, const std::string& dossier);

} // namespace cli

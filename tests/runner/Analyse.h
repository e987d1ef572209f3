// Reading a scenario file: every line is parsed and checked before anything
// runs, so that a malformed file is reported at once with its line.
#pragma once

#include "tests/runner/Scenario.h"

#include <string>
#include <vector>

struct Analyse {
    std::vector<Scenario> scenarios;
    std::string erreur; // "FILE:LINE: why", empty when the file is good
};

Analyse AnalyserFichier(const std::string& chemin);

// The process of one scenario: a fresh Qt application on the offscreen
// platform, the program's services pointed at the scenario's folder, clock
// and message recorder, then the commands.
#pragma once

#include "tests/runner/Scenario.h"

#include <string>

[[noreturn]] void ExecuterScenario(const Scenario& scenario, int descripteur, const std::string& dossier,
                                   bool verbeux);

// System services: the regional decimal separator and the program file.
#pragma once

#include <string>

namespace platform {

// The decimal separator of the system's regional settings (',' under French
// settings). The scenario runner may impose one.
char SeparateurDecimal();
void DefinirSeparateurDecimal(char separateur);

// Full path of the program file. The scenario runner may impose one.
std::string CheminProgramme();
void DefinirCheminProgramme(const std::string& chemin);

// The settings file this program uses (see platform/Reglages.h); beside an
// imposed program file, whatever its folder's permissions.
std::string FichierReglagesDuProgramme();

} // namespace platform

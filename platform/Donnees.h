// Where the program's data files lie. No Qt: the command line follows the
// same rule.
#pragma once

#include <string>

namespace platform {

// The data file `nom` of a program file: beside the program when it is
// there (a build folder, an unpacked copy); else, for a program installed
// in bin/ or lib/orvalis/ of a prefix ("/usr/bin/orvalis-calcul",
// "/usr/lib/orvalis/orvalis"), share/orvalis/ of that prefix
// ("/usr/share/orvalis/nom"), whether it exists or not; else beside the
// program. A missing file's path thus names where it was expected.
std::string FichierDonnees(const std::string& cheminProgramme, const std::string& nom);

} // namespace platform

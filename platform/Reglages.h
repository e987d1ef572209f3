// Where the program keeps its settings file. No Qt: the command line
// follows the same rule.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The settings file of a program file: same folder, same base name,
// extension "ini" ("/opt/orvalis/orvalis" gives "/opt/orvalis/orvalis.ini").
std::string FichierIniDe(const std::string& cheminProgramme);

// The file, beside an installed program, that says it was installed; a
// build folder or an unpacked copy has none (or is elsewhere).
inline constexpr const char* MarqueInstallation = "installation";

// The prefixes an installed program lives under: the system's (/usr, which
// holds /usr/local, and /opt) and the one the build was configured with.
std::vector<std::string> PrefixesSysteme();

// Whether the program file is an installed one: its real folder holds the
// marker and lies under one of the prefixes.
bool EstInstalle(const std::string& cheminProgramme, const std::vector<std::string>& prefixes);

// The settings file the program uses, ready for use. An installed program
// (see EstInstalle), or one run from a folder it may not write in, uses
// ${XDG_CONFIG_HOME:-~/.config}/orvalis/, made when missing, whoever runs
// it, root included: the package's own file is replaced at each upgrade.
// That folder then receives, once, the settings file that the former
// launcher kept in ${XDG_DATA_HOME:-~/.local/share}/orvalis/ (moved, and the
// copy of the program left there removed), or else a copy of the default
// settings file beside the program. Any other program (the build, an
// unpacked copy) keeps its file beside itself, as FichierIniDe says; so does
// one without a home folder, or whose folder cannot be made.
std::string FichierReglages(const std::string& cheminProgramme,
                            const std::vector<std::string>& prefixes = PrefixesSysteme());

} // namespace platform

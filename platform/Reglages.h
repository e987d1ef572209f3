// Where the program keeps its settings file. No Qt: the command line
// follows the same rule.
#pragma once

#include <string>

namespace platform {

// The settings file of a program file: same folder, same base name,
// extension "ini" ("/opt/orvalis/orvalis" gives "/opt/orvalis/orvalis.ini").
std::string FichierIniDe(const std::string& cheminProgramme);

// The settings file the program uses, ready for use. A program run from a
// folder it may write in (the build, an unpacked copy) keeps it beside
// itself, as FichierIniDe says. An installed program, whose folder it may
// not write in, uses ${XDG_CONFIG_HOME:-~/.config}/orvalis/ instead, made
// when missing. That folder then receives, once, the settings file that the
// former launcher kept in ${XDG_DATA_HOME:-~/.local/share}/orvalis/ (moved,
// and the copy of the program left there removed), or else a copy of the
// default settings file beside the program. Without a home folder, or when
// the folder cannot be made, the file beside the program.
std::string FichierReglages(const std::string& cheminProgramme);

} // namespace platform

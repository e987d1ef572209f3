// Start-up of the program-wide state, shared by the windowed program and the
// command line: the settings file in use, the default and current site and
// the summer-time hour, and the window table.
#pragma once

#include <string>

// Reads the settings file FichierIni into the program state: the current site
// becomes the default site, its zone and angles read from its texts (angles
// only checked for sign and range), every window closed.
void DemarrerEtat(const std::string& FichierIni);

// The settings file the command line reads, for a command in the folder
// `dossier`: the one of the windowed program beside it when there is one
// (a build folder), else the user's own copy that the launcher of the
// installed program keeps (XDG_DATA_HOME, by default ~/.local/share,
// then orvalis/orvalis.ini), else the installed default beside the
// installed program (../lib/orvalis/orvalis.ini).
std::string FichierParametresCommande(const std::string& dossier);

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
// `dossier`: the one the windowed program uses, that program being beside
// the command (a build folder) or installed in ../lib/orvalis/ (see
// platform/Reglages.h: the user's configuration folder).
std::string FichierParametresCommande(const std::string& dossier);

// The catalogue of objects and the list of places of the run, shared by the
// windows, the site dialogs and the command line: each made once, at its
// first use, and kept to the end of the run; its file read at its own first
// use (never at start-up). The files lie beside the program
// (platform/Donnees.h) unless a test imposes others. No Qt.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Localites.h"

#include <functional>
#include <string>

// The program file the data files are looked for beside, asked at the first
// use of each: the windowed program gives its own (which the scenario
// runner may impose), the command line its own. Until one is given, the
// file /proc/self/exe names.
void DefinirProgrammeDesDonnees(std::function<std::string()> cheminProgramme);

const astro::TCatalogue& CatalogueDesObjets();
const astro::TLocalites& ListeDesLocalites();

// The files to read instead, for the test programs and the tools that run
// the program from elsewhere; before the first use.
void ImposerFichierCatalogue(std::string chemin);
void ImposerFichierLocalites(std::string chemin);

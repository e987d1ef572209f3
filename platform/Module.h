// Code loaded when first needed rather than at start-up: a module of the
// program (a shared object in the folder "modules" beside the program
// file) and one of its entry points.
#pragma once

#include <string>

namespace platform {

// The address of symbole in the module fichier ("orvalis-courbe.so") of the
// modules folder; null when the file or the symbol is missing. The module
// stays loaded until the program ends.
void* SymboleDuModule(const char* fichier, const char* symbole);

// The modules folder: "modules" beside the program's real file (for the
// installed command line, ../lib/orvalis/modules), unless the
// test programs and tools, which run from elsewhere in the build folder,
// impose the build's own.
void DefinirDossierModules(const std::string& dossier);

} // namespace platform

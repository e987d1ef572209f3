// Code loaded when first needed rather than at start-up: a module of the
// program (a shared object installed in the folder "modules" beside the
// program file) and one of its entry points.
#pragma once

namespace platform {

// The address of symbole in the module fichier ("orvalis-courbe.so"),
// looked for in the folder "modules" beside the program's real file, then
// on the program's own library path (the build folder while it is built);
// null when neither holds it. The module stays loaded until the program
// ends.
void* SymboleDuModule(const char* fichier, const char* symbole);

} // namespace platform

// Adds telescopes to the instruments beside the settings file given as
// first argument, named <prefix>-1 ... <prefix>-<count>, one change each,
// and writes each name on its standard output once its change has
// returned. It waits for a byte on its standard input first, so that two
// of them start together.
#include "state/Instruments.h"
#include "state/Parametres.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    NomFichierIni = argv[1];
    const long nombre = std::atol(argv[3]);
    char depart;
    if (read(STDIN_FILENO, &depart, 1) != 1) return 1;
    for (long i = 1; i <= nombre; ++i) {
        const std::string nom = std::string(argv[2]) + "-" + std::to_string(i);
        const std::string refus = ModifierInstruments([&](TInstruments& instruments) {
            instruments.telescopes.push_back({nom, 1000 + double(i), 200});
        });
        if (!refus.empty()) {
            std::fprintf(stderr, "%s\n", refus.c_str());
            return 1;
        }
        const std::string ligne = nom + "\n";
        if (write(STDOUT_FILENO, ligne.data(), ligne.size()) != static_cast<ssize_t>(ligne.size())) return 1;
    }
}

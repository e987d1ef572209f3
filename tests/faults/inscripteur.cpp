// Registers sites without end into the settings file given as first argument,
// named <prefix>-1, <prefix>-2, ..., and writes each name on its standard
// output, one line, once its registration has returned. The fault test kills
// it at random moments.
#include "state/Parametres.h"

#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    NomFichierIni = argv[1];
    for (long i = 1;; ++i) {
        const std::string nom = std::string(argv[2]) + "-" + std::to_string(i);
        if (!InscrireLieu(nom, "+48:50", "-002:20", "+1")) return 1;
        const std::string ligne = nom + "\n"; // one write: whole on the pipe or not at all
        if (write(STDOUT_FILENO, ligne.data(), ligne.size()) != static_cast<ssize_t>(ligne.size())) return 1;
    }
}

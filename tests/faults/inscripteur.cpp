// Registers sites into the settings file given as first argument, named
// <prefix>-1, <prefix>-2, ..., and writes each name on its standard output,
// one line, once its registration has returned. Without a count it goes on
// without end (the fault test kills it at random moments); with one it
// waits for a byte on its standard input, so that two of them start
// together, registers that many and ends.
#include "state/Parametres.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) return 2;
    NomFichierIni = argv[1];
    const long nombre = argc == 4 ? std::atol(argv[3]) : -1;
    char depart;
    if (nombre >= 0 && read(STDIN_FILENO, &depart, 1) != 1) return 1;
    for (long i = 1; nombre < 0 || i <= nombre; ++i) {
        const std::string nom = std::string(argv[2]) + "-" + std::to_string(i);
        if (!InscrireLieu(nom, "+48:50", "-002:20", "+1")) return 1;
        const std::string ligne = nom + "\n"; // one write: whole on the pipe or not at all
        if (write(STDOUT_FILENO, ligne.data(), ligne.size()) != static_cast<ssize_t>(ligne.size())) return 1;
    }
}

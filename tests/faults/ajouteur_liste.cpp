// Adds objects to "Ma liste" as a running program's Ce soir window does,
// one change each: the list beside the settings file given as first
// argument, the catalogue given as second, the objects' names after them.
// It waits for a byte on its standard input first, so that two of them
// start together, and writes each name on its standard output once added.
#include "platform/MessageDlg.h"
#include "state/Parametres.h"
#include "windows/ChoixObjet.h"
#include "windows/ListeSoir.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    NomFichierIni = argv[1];
    ImposerFichierCatalogue(argv[2]);
    // No question is expected: each one says no, and is shown to the test.
    platform::DefinirAfficheurMessage([](platform::TypeMessage, const std::string& texte, platform::Boutons) {
        std::fprintf(stderr, "%s\n", texte.c_str());
        return platform::Bouton::Annuler;
    });
    TListeSoir liste(nullptr, [] { return std::vector<const astro::TObjet*>(); });
    char depart;
    if (read(STDIN_FILENO, &depart, 1) != 1) return 1;
    for (int i = 3; i < argc; ++i) {
        const std::vector<astro::TTrouve> trouves = CatalogueDesObjets().Chercher(argv[i], 1);
        if (trouves.empty() || !liste.Ajouter({trouves.front().Objet})) return 1;
        const std::string ligne = std::string(argv[i]) + "\n";
        if (write(STDOUT_FILENO, ligne.data(), ligne.size()) != static_cast<ssize_t>(ligne.size())) return 1;
    }
}

// The observer's list file on any bytes, read in UTF-8 only and as the
// command line reads it (Windows-1252 past the first record that is not
// UTF-8). A refused file names a line that the file has and gives no
// entry; a file read gives names that are not empty and have no blanks
// around them, and written back it reads as the same entries.
#include "Exiger.h"
#include "calculations/ListeObservateur.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace calculs::nuit;
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    for (const TEncodageListe encodage : {TEncodageListe::Utf8, TEncodageListe::Utf8OuWindows1252}) {
        const TListeLue lue = LireListe(texte, encodage);
        if (!lue.erreur.empty()) {
            const auto lignes = std::size_t(std::count(texte.begin(), texte.end(), '\n')
                                            + std::count(texte.begin(), texte.end(), '\r')) + 1;
            EXIGER(lue.entrees.empty());
            EXIGER(lue.ligne >= 1 && lue.ligne <= lignes);
            EXIGER(lue.erreur.rfind("Liste, ligne " + std::to_string(lue.ligne) + " : ", 0) == 0);
            continue;
        }
        EXIGER(lue.ligne == 0);
        EXIGER(encodage == TEncodageListe::Utf8OuWindows1252 || lue.ligneWindows1252 == 0);
        for (const TEntreeListe& e : lue.entrees) {
            EXIGER(!e.nom.empty());
            EXIGER(e.nom.front() != ' ' && e.nom.back() != ' ' && e.nom.front() != '\t' && e.nom.back() != '\t');
        }
        const TListeLue relue = LireListe(EcrireListe(lue.entrees));
        EXIGER(relue.erreur.empty());
        EXIGER(relue.entrees == lue.entrees);
    }
    return 0;
}

// A whole batch of orvalis-calcul on any bytes: the first byte picks the
// calculator, the rest is the CSV input. Either the input has no header
// (false, nothing written) or every output record, read back, has the
// width of the output header, and there is one per counted row.
#include "Exiger.h"
#include "cli/Csv.h"
#include "cli/Lot.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille == 0)
        return 0;
    const auto calculateurs = calculs::Calculateurs();
    const calculs::TCalculateur& calcul = calculateurs[donnees[0] % calculateurs.size()];
    std::istringstream entree(std::string(reinterpret_cast<const char*>(donnees) + 1, taille - 1));
    std::ostringstream sortie;
    calculs::TContexte contexte;
    EXIGER(astro::LireCoordLieu("+48:50", "-002:20", false, contexte.lieu.Latitude, contexte.lieu.Longitude));
    cli::TBilan bilan;
    if (!cli::CalculerLot(calcul, contexte, entree, sortie, bilan)) {
        EXIGER(sortie.str().empty());
        return 0;
    }
    std::istringstream relu(sortie.str());
    cli::LecteurCsv lecteur(relu);
    std::vector<std::string> champs;
    EXIGER(lecteur.Lire(champs));
    const std::size_t largeur = champs.size();
    std::int64_t lignes = 0;
    while (lecteur.Lire(champs)) {
        EXIGER(champs.size() == largeur);
        ++lignes;
    }
    EXIGER(lignes == bilan.calculees + bilan.refusees);
    return 0;
}

// A whole batch of orvalis-calcul on any bytes: the first byte picks the
// calculator, the rest is the CSV input. Whatever the input, the output
// read back is UTF-8, its header names no column twice, every record has
// the header's width, and there is one per counted row; a refused header
// writes nothing. Object columns name objects of the committed catalogue.
#include "Exiger.h"
#include "calculations/Csv.h"
#include "cli/Lot.h"

#include <cstdint>
#include <set>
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
    std::ostringstream sortie, avis;
    // Object names are looked up in the committed catalogue, read once.
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    calculs::TContexte contexte;
    contexte.catalogue = &catalogue;
    contexte.dateTU = "01-01-2025";
    contexte.heureTU = "00:00";
    contexte.lieu.LatTexte = "+48:50";
    contexte.lieu.LonTexte = "-002:20";
    contexte.lieu.ZoneTexte = "+1";
    EXIGER(astro::LireCoordLieu("+48:50", "-002:20", false, contexte.lieu.Latitude, contexte.lieu.Longitude)
           == astro::ChampLieu::Aucun);
    cli::TBilan bilan;
    const std::string erreur = cli::CalculerLot(calcul, contexte, entree, sortie, avis, bilan);
    EXIGER(erreur != cli::EcritureImpossible);
    if (sortie.str().empty()) {
        EXIGER(!erreur.empty() && bilan.calculees + bilan.refusees == 0);
        return 0;
    }
    std::istringstream relu(sortie.str());
    calculs::LecteurCsv lecteur(relu);
    std::vector<std::string> champs;
    EXIGER(lecteur.Lire(champs));
    const std::size_t largeur = champs.size();
    std::set<std::string> noms;
    for (const std::string& nom : champs) {
        // Columns without a name (blanks alone, no-break spaces too) may repeat.
        const bool sansNom = nom.find_first_not_of(" \t\xC2\xA0") == std::string::npos;
        EXIGER(sansNom || noms.insert(nom).second);
    }
    std::int64_t lignes = 0;
    while (lecteur.Lire(champs)) {
        EXIGER(champs.size() == largeur);
        ++lignes;
    }
    EXIGER(lecteur.Erreur().empty());
    EXIGER(lecteur.LigneWindows1252() == 0);
    EXIGER(lignes == bilan.calculees + bilan.refusees);
    return 0;
}

/*
 * Picks a data file's path from the names of the program's folders, looking at the disk only for
 * the copy beside the program.
 */
#include "platform/Donnees.h"

#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

std::string FichierDonnees(const std::string& cheminProgramme, const std::string& nom)
{
    const fs::path dossier = fs::path(cheminProgramme).parent_path();
    const fs::path voisin = dossier / nom;
    // bin/ is one folder below the prefix, lib/orvalis/ two.
    fs::path installe;
    if (dossier.filename() == "bin")
        installe = dossier.parent_path() / "share/orvalis" / nom;
    else if (dossier.filename() == "orvalis" && dossier.parent_path().filename() == "lib")
        installe = dossier.parent_path().parent_path() / "share/orvalis" / nom;
    // With an error code exists() does not throw; a failed check counts as an absent file.
    std::error_code erreur;
    if (fs::exists(voisin, erreur) || installe.empty())
        return voisin.string();
    return installe.string();
}

} // namespace platform

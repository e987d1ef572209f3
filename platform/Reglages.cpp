#include "platform/Reglages.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace platform {

std::string FichierIniDe(const std::string& cheminProgramme)
{
    const auto barre = cheminProgramme.rfind('/');
    const auto point = cheminProgramme.rfind('.');
    const bool aExtension = point != std::string::npos && (barre == std::string::npos || point > barre + 1);
    return (aExtension ? cheminProgramme.substr(0, point) : cheminProgramme) + ".ini";
}

namespace {

namespace fs = std::filesystem;

// $VARIABLE, else HOME/defaut; empty without either.
fs::path DossierXdg(const char* variable, const char* defaut)
{
    if (const char* valeur = std::getenv(variable); valeur && *valeur == '/')
        return valeur;
    const char* maison = std::getenv("HOME");
    return maison && *maison ? fs::path(maison) / defaut : fs::path();
}

// The former launcher's copy: its settings file moves to `fichier`, and the
// program copies it left behind go, with their folder once empty.
void ReprendreAncienneCopie(const fs::path& fichier)
{
    const fs::path ancien = DossierXdg("XDG_DATA_HOME", ".local/share") / "orvalis";
    std::error_code erreur;
    if (ancien.empty() || !fs::is_regular_file(ancien / fichier.filename(), erreur))
        return;
    if (!fs::copy_file(ancien / fichier.filename(), fichier, erreur))
        return;
    fs::remove(ancien / fichier.filename(), erreur);
    fs::remove(ancien / "orvalis", erreur);
    fs::remove(ancien / "orvalis.new", erreur);
    fs::remove(ancien, erreur);
}

} // namespace

std::string FichierReglages(const std::string& cheminProgramme)
{
    const std::string voisin = FichierIniDe(cheminProgramme);
    const fs::path dossierProgramme = fs::path(cheminProgramme).parent_path();
    if (access(dossierProgramme.empty() ? "." : dossierProgramme.c_str(), W_OK) == 0)
        return voisin;
    const fs::path configuration = DossierXdg("XDG_CONFIG_HOME", ".config");
    std::error_code erreur;
    if (configuration.empty())
        return voisin;
    const fs::path dossier = configuration / "orvalis";
    fs::create_directories(dossier, erreur);
    if (!fs::is_directory(dossier, erreur))
        return voisin;
    const fs::path fichier = dossier / fs::path(voisin).filename();
    if (!fs::exists(fichier, erreur))
        ReprendreAncienneCopie(fichier);
    if (!fs::exists(fichier, erreur))
        fs::copy_file(voisin, fichier, erreur);
    return fichier.string();
}

} // namespace platform

/*
 * Chooses the settings file for a program path. A copy that is not installed and sits in a
 * writable folder keeps its file beside it; otherwise the file goes to the user's configuration
 * folder, filled on first use from an older copy or from the neighbouring file. When no such
 * folder can be had, the neighbouring path is the fallback.
 */
#include "platform/Reglages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace platform {

std::string FichierIniDe(const std::string& cheminProgramme)
{
    const auto barre = cheminProgramme.rfind('/');
    const auto point = cheminProgramme.rfind('.');
    // The dot must come after the last slash and not start the name: "/opt/v1.2/orvalis" and
    // "/opt/.orvalis" have no extension and simply gain ".ini".
    const bool aExtension = point != std::string::npos && (barre == std::string::npos || point > barre + 1);
    return (aExtension ? cheminProgramme.substr(0, point) : cheminProgramme) + ".ini";
}

namespace {

namespace fs = std::filesystem;

// $VARIABLE, else HOME/defaut; empty without either.
fs::path DossierXdg(const char* variable, const char* defaut)
{
    // A relative value is ignored, as if the variable were unset.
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
    // The old file is removed only after a successful copy, so a failure here loses no settings.
    if (!fs::copy_file(ancien / fichier.filename(), fichier, erreur))
        return;
    fs::remove(ancien / fichier.filename(), erreur);
    fs::remove(ancien / "orvalis", erreur);
    fs::remove(ancien / "orvalis.new", erreur);
    // Removing a folder that still holds something fails, which leaves other files in place.
    fs::remove(ancien, erreur);
}

// Whether chemin, made absolute and free of links, lies below prefixe.
bool Sous(const fs::path& chemin, const fs::path& prefixe)
{
    std::error_code erreur;
    const fs::path reel = fs::weakly_canonical(prefixe, erreur);
    if (erreur || reel.empty()) return false;
    // Compares whole path components: "/usr" contains "/usr/bin" but neither "/usrlocal" nor
    // itself.
    const auto [fin, reste] = std::mismatch(reel.begin(), reel.end(), chemin.begin(), chemin.end());
    return fin == reel.end() && reste != chemin.end();
}

} // namespace

std::vector<std::string> PrefixesSysteme()
{
    return {"/usr", "/opt", ORVALIS_PREFIXE_INSTALLATION};
}

bool EstInstalle(const std::string& cheminProgramme, const std::vector<std::string>& prefixes)
{
    std::error_code erreur;
    const fs::path dossier = fs::weakly_canonical(fs::absolute(cheminProgramme, erreur), erreur).parent_path();
    // Both the marker file beside the program and a known prefix are required.
    if (erreur || !fs::is_regular_file(dossier / MarqueInstallation, erreur))
        return false;
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& prefixe) { return !prefixe.empty() && Sous(dossier, prefixe); });
}

std::string FichierReglages(const std::string& cheminProgramme, const std::vector<std::string>& prefixes)
{
    const std::string voisin = FichierIniDe(cheminProgramme);
    const fs::path dossierProgramme = fs::path(cheminProgramme).parent_path();
    if (!EstInstalle(cheminProgramme, prefixes)
        && access(dossierProgramme.empty() ? "." : dossierProgramme.c_str(), W_OK) == 0)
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
    // The older copy takes precedence; the second test copies the neighbouring file only if
    // nothing was taken over. Errors are ignored, so the returned file may not exist yet.
    if (!fs::exists(fichier, erreur))
        ReprendreAncienneCopie(fichier);
    if (!fs::exists(fichier, erreur))
        fs::copy_file(voisin, fichier, erreur);
    return fichier.string();
}

} // namespace platform

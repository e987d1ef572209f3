/*
 * Holds the run's two shared data sets and decides which file each is made from. Paths and the
 * program's name sit in function-local statics, and the data sets read them once, when first asked
 * for. Whatever sets a path must therefore run before that first request.
 */
#include "state/Catalogues.h"

#include "calculations/Ciel.h"
#include "platform/Donnees.h"

#include <filesystem>

namespace {

std::function<std::string()>& Programme()
{
    static std::function<std::string()> programme = [] {
        std::error_code erreur;
        // The error code form does not throw: where the link can't be read, the program's path is
        // simply empty.
        const std::filesystem::path chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
        return erreur ? std::string() : chemin.string();
    };
    return programme;
}

std::string& CatalogueImpose()
{
    static std::string chemin;
    return chemin;
}

std::string& LocalitesImpose()
{
    static std::string chemin;
    return chemin;
}

// The imposed file, else the data file `nom` beside the program.
std::string Fichier(const std::string& impose, const char* nom)
{
    return impose.empty() ? platform::FichierDonnees(Programme()(), nom) : impose;
}

} // namespace

void DefinirProgrammeDesDonnees(std::function<std::string()> cheminProgramme)
{
    Programme() = std::move(cheminProgramme);
    // The sky charts' files, in ciel/ beside the same program.
    calculs::carte::DefinirFichiersDuCiel([](const std::string& nom) { return Fichier({}, ("ciel/" + nom).c_str()); });
}

const astro::TCatalogue& CatalogueDesObjets()
{
    // Fichier is evaluated only on the first call; a path imposed later changes nothing here.
    static const astro::TCatalogue catalogue(Fichier(CatalogueImpose(), "catalogue.tsv"));
    return catalogue;
}

const astro::TLocalites& ListeDesLocalites()
{
    static const astro::TLocalites localites(Fichier(LocalitesImpose(), "lieux.tsv"));
    return localites;
}

void ImposerFichierCatalogue(std::string chemin)
{
    CatalogueImpose() = std::move(chemin);
}

void ImposerFichierLocalites(std::string chemin)
{
    LocalitesImpose() = std::move(chemin);
}

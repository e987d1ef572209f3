#include "platform/Module.h"

#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {

namespace {

std::optional<std::string>& DossierImpose()
{
    static std::optional<std::string> dossier;
    return dossier;
}

// Without Qt, so that the command line loads modules too: the program's
// real file's folder.
std::filesystem::path DossierDuProgramme()
{
    std::error_code erreur;
    return std::filesystem::read_symlink("/proc/self/exe", erreur).parent_path();
}

} // namespace

void* SymboleDuModule(const char* fichier, const char* symbole)
{
    std::vector<std::filesystem::path> dossiers;
    if (DossierImpose())
        dossiers.push_back(*DossierImpose());
    else {
        const std::filesystem::path programme = DossierDuProgramme();
        // The program's own folder, then the installed command line's
        // (bin/ beside lib/orvalis/).
        dossiers = {programme / "modules", programme.parent_path() / "lib/orvalis/modules"};
    }
    for (const std::filesystem::path& dossier : dossiers)
        if (void* module = dlopen((dossier / fichier).c_str(), RTLD_NOW | RTLD_LOCAL))
            return dlsym(module, symbole);
    return nullptr;
}

void DefinirDossierModules(const std::string& dossier)
{
    DossierImpose() = dossier;
}

} // namespace platform

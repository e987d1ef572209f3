/*
 * Finds a symbol in a shared object opened on demand, from the imposed folder if one was set, else
 * from "modules" beside the executable.
 */
#include "platform/Module.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <optional>

namespace platform {

namespace {

std::optional<std::string>& DossierImpose()
{
    static std::optional<std::string> dossier;
    return dossier;
}

} // namespace

void* SymboleDuModule(const char* fichier, const char* symbole)
{
    const std::string dossier =
        DossierImpose() ? *DossierImpose()
                        : (QCoreApplication::applicationDirPath() + QStringLiteral("/modules")).toStdString();
    // RTLD_NOW makes an unresolved function fail here, as null, not at a later call.
    void* module = dlopen((dossier + '/' + fichier).c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? dlsym(module, symbole) : nullptr;
}

void DefinirDossierModules(const std::string& dossier)
{
    DossierImpose() = dossier;
}

} // namespace platform

#include "platform/Module.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace platform {

void* SymboleDuModule(const char* fichier, const char* symbole)
{
    const QByteArray voisin =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/modules/")).toLocal8Bit() + fichier;
    void* module = dlopen(voisin.constData(), RTLD_NOW | RTLD_LOCAL);
    // Called from the program itself, a bare name searches its run path.
    if (!module)
        module = dlopen(fichier, RTLD_NOW | RTLD_LOCAL);
    return module ? dlsym(module, symbole) : nullptr;
}

} // namespace platform

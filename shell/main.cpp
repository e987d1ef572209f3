#include "platform/MessageQt.h"
#include "platform/Polices.h"
#include "platform/Traductions.h"
#include "platform/Version.h"
#include "shell/Programme.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <string_view>

namespace {

constexpr const char* Aide =
    "Utilisation : orvalis [--version] [--aide]\n"
    "\n"
    "Ouvre la fenêtre principale d'Orvalis, dont les menus donnent les calculateurs, « Ce soir »\n"
    "et les lieux d'observation. Les calculs en série sur des fichiers CSV : orvalis-calcul --aide.\n"
    "\n"
    "  --version           affiche la version\n"
    "  --aide, -h, --help  affiche ce texte\n";

// What --version or --aide asks, written without opening any window (no
// display needed); false when the program is to start.
bool Repondre(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--version") {
            std::printf("orvalis %s\n", platform::Version);
            return true;
        }
        if (a == "--aide" || a == "-h" || a == "--help") {
            std::fputs(Aide, stdout);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (Repondre(argc, argv))
        return 0;
    platform::ChargementPolices polices;
    QApplication app(argc, argv);
    polices.Attendre();
    // Qt adopts the user's locale; number texts always use '.' internally.
    std::setlocale(LC_NUMERIC, "C");
    platform::ChargerTraductionsQt();
    platform::InstallerMessagesQt();
    Demarrer();
    const int code = app.exec();
    Terminer();
    return code;
}

// The runner with three more commands, `crash`, `hang` and `noise`, and a
// short time limit, to test that a scenario's crash or hang fails that
// scenario only and that the runner's standard output stays its report.
#include "tests/runner/Grammaire.h"
#include "tests/runner/Lanceur.h"

#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

void Planter(const Appel&)
{
    std::raise(SIGSEGV);
}

void Bloquer(const Appel&)
{
    while (true)
        pause();
}

// Writes to standard output and warns as the offscreen platform does, then
// as a real problem would.
void Bruiter(const Appel&)
{
    std::puts("noise on standard output");
    std::fflush(stdout);
    qWarning("This plugin does not support propagateSizeHints()");
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("a real warning");
}

} // namespace

int main(int argc, char* argv[])
{
    AjouterFormes({
        {"crash", "", "crash", Planter},
        {"hang", "", "hang", Bloquer},
        {"noise", "", "noise", Bruiter},
    });
    Options options;
    options.delai = std::chrono::seconds(2);
    return Lancer(argc, argv, options);
}

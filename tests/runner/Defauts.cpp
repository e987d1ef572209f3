// The runner with four more commands, `crash`, `hang`, `noise` and `nudge`,
// and a short time limit, to test that a scenario's crash or hang fails that
// scenario only, that the runner's standard output stays its report, and
// that a control out of its place is found.
#include "tests/runner/Appel.h"
#include "tests/runner/Cibles.h"
#include "tests/runner/Grammaire.h"
#include "tests/runner/Lanceur.h"

#include <QWidget>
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

// Moves a control one pixel to the right, as a faulty layout would.
void Pousser(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    controle->move(controle->pos() + QPoint(1, 0));
}

} // namespace

int main(int argc, char* argv[])
{
    AjouterFormes({
        {"crash", "", "crash", Planter},
        {"hang", "", "hang", Bloquer},
        {"noise", "", "noise", Bruiter},
        {"nudge", "w", "nudge CONTROL", Pousser},
    });
    Options options;
    options.delai = std::chrono::seconds(2);
    return Lancer(argc, argv, options);
}

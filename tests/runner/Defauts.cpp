// The runner with two more commands, `crash` and `hang`, and a short time
// limit, to test that a scenario's crash or hang fails that scenario only.
#include "tests/runner/Grammaire.h"
#include "tests/runner/Lanceur.h"

#include <csignal>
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

} // namespace

int main(int argc, char* argv[])
{
    AjouterFormes({
        {"crash", "", "crash", Planter},
        {"hang", "", "hang", Bloquer},
    });
    Options options;
    options.delai = std::chrono::seconds(2);
    return Lancer(argc, argv, options);
}

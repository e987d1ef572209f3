// Ten years of close approaches and occultations seen from Paris, as the
// calendar asks for them: the approaches, then the occultations, which
// reuse the sky the first call made. Each round starts a day later, so
// that it builds its own sky (the paths of the Moon and the planets).
#include "CatalogueDeBanc.h"
#include "astro/Rapprochements.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

void BM_RapprochementsEtOccultationsDixAns(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    const double degre = std::numbers::pi / 180;
    const astro::TObservateur paris{48.8333 * degre, -2.3333 * degre, 35};
    double debut = 2461041.5;  // 01-01-2026
    std::size_t evenements = 0;
    for (auto _ : state) {
        const double fin = debut + 3652.5;
        evenements = astro::Rapprochements(catalogue, debut, fin, paris, 5).size()
                     + astro::Occultations(catalogue, debut, fin, paris, 4).size();
        debut += 1;
    }
    state.counters["evenements"] = double(evenements);
}
BENCHMARK(BM_RapprochementsEtOccultationsDixAns)->Unit(benchmark::kMillisecond);

} // namespace

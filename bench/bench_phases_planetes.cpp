// Timings of ten years of the calendar's Moon and seasons (phases,
// perigees, apogees, equinoxes, solstices) and of its planets
// (oppositions, conjunctions, greatest elongations), 2026-2035.
#include "CatalogueDeBanc.h"

#include "astro/PhasesSaisons.h"
#include "astro/PhenomenesPlanetes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double Debut = 2461041.5;  // 1 January 2026, 0 h UT
constexpr double Fin = Debut + 3652;

void DixAnsDePhasesEtSaisons(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    for (auto _ : state) {
        astro::TEvenements v = astro::PhasesEtSaisons(catalogue, Debut, Fin);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(DixAnsDePhasesEtSaisons)->Unit(benchmark::kMillisecond);

void DixAnsDePhenomenesPlanetes(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    for (auto _ : state) {
        astro::TEvenements v = astro::PhenomenesPlanetes(catalogue, Debut, Fin);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(DixAnsDePhenomenesPlanetes)->Unit(benchmark::kMillisecond);

} // namespace

// Ten years of eclipses for the calendar of one site (Paris, 2026-2035):
// the solar eclipses seen from it, or their points of greatest eclipse, and
// the lunar eclipses; each apart, then both as the calendar asks for them.
#include "CatalogueDeBanc.h"
#include "astro/Eclipses.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double Debut = 2461041.5;  // 01-01-2026
constexpr double Fin = Debut + 3652;
const astro::TObservateur Paris{0.8527, -0.0411, 35};

void BM_EclipsesSolairesDixAns(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::EclipsesSolaires(catalogue, Debut, Fin, Paris));
}
BENCHMARK(BM_EclipsesSolairesDixAns)->Unit(benchmark::kMillisecond);

void BM_EclipsesLunairesDixAns(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::EclipsesLunaires(catalogue, Debut, Fin));
}
BENCHMARK(BM_EclipsesLunairesDixAns)->Unit(benchmark::kMillisecond);

void BM_EclipsesDixAns(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::EclipsesSolaires(catalogue, Debut, Fin, Paris));
        benchmark::DoNotOptimize(astro::EclipsesLunaires(catalogue, Debut, Fin));
    }
}
BENCHMARK(BM_EclipsesDixAns)->Unit(benchmark::kMillisecond);

} // namespace

// Timings of the two calculations a window runs on each "Calcul": a
// calendar round trip, and one local coordinates computation.
#include "Travaux.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AllerRetourCalendrier(benchmark::State& state)
{
    std::int16_t jour = 1;
    for (auto _ : state) {
        astro::TDateCalendaire d = travaux::AllerRetourCalendrier(jour);
        benchmark::DoNotOptimize(d);
        jour = travaux::JourSuivant(jour);
    }
}
BENCHMARK(BM_AllerRetourCalendrier);

void BM_CoordonneesLocales(benchmark::State& state)
{
    const travaux::TSite site;
    std::int16_t jour = 1;
    for (auto _ : state) {
        travaux::TCoordonneesLocales c = travaux::CoordonneesLocales(site, jour);
        benchmark::DoNotOptimize(c);
        jour = travaux::JourSuivant(jour);
    }
}
BENCHMARK(BM_CoordonneesLocales);

} // namespace

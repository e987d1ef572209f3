// The list of places' cost: reading the whole data file with its search
// keys (time, and the heap it keeps), and one search over every place.
#include "astro/Localites.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

void BM_LectureLocalites(benchmark::State& state)
{
    double octets = 0;
    for (auto _ : state) {
        const std::size_t avant = mallinfo2().uordblks;
        astro::TLocalites lieux(ORVALIS_LIEUX);
        benchmark::DoNotOptimize(lieux.Localites().data());
        octets = static_cast<double>(mallinfo2().uordblks - avant);
    }
    state.counters["MiB"] = octets / (1024 * 1024);
}
BENCHMARK(BM_LectureLocalites)->Unit(benchmark::kMillisecond);

// Queries of every kind: a whole name, a name and its country, the
// beginning of many names ("s", "saint"), a word inside names, accents,
// and no match at all.
const char* const Requetes[] = {"paris", "lyon france", "s", "saint", "etienne", "São Paulo", "new york", "zzz"};

void BM_RechercheLocalites(benchmark::State& state)
{
    static const astro::TLocalites lieux(ORVALIS_LIEUX);
    lieux.Localites();
    const char* requete = Requetes[state.range(0)];
    for (auto _ : state) {
        auto trouves = lieux.Chercher(requete, 20);
        benchmark::DoNotOptimize(trouves.data());
    }
    state.SetLabel(requete);
}
BENCHMARK(BM_RechercheLocalites)->DenseRange(0, std::size(Requetes) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

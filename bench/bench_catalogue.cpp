// The catalogue's cost: reading the whole data file with its search index
// (time, and the heap it keeps), and one search over every name.
#include "astro/Catalogue.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// Argument 0: the file and the whole names' hash, what a batch naming
// whole names reads; 1: the ranked search's sorted index too, what the
// object box's first key adds.
void BM_LectureCatalogue(benchmark::State& state)
{
    const bool classe = state.range(0) == 1;
    double octets = 0;
    for (auto _ : state) {
        const std::size_t avant = mallinfo2().uordblks;
        astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
        benchmark::DoNotOptimize(catalogue.Objets().data());
        if (classe)
            benchmark::DoNotOptimize(&catalogue.Noms());
        octets = static_cast<double>(mallinfo2().uordblks - avant);
    }
    state.counters["MiB"] = octets / (1024 * 1024);
    state.SetLabel(classe ? "with the sorted index" : "whole names' hash");
}
BENCHMARK(BM_LectureCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Queries of every kind: whole names, the beginning of many names, a word
// inside names, designations, Greek spellings, and no match at all.
const char* const Requetes[] = {"vega", "Galaxie d'Andromède", "a", "m", "ngc", "nebuleuse", "andromede",
                                "alf lyr", "ngc224", "e", "zzz", "lune", "HIP 32349", "du"};

void BM_RechercheCatalogue(benchmark::State& state)
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    catalogue.Objets();
    const char* requete = Requetes[state.range(0)];
    for (auto _ : state) {
        auto trouves = catalogue.Chercher(requete, 20);
        benchmark::DoNotOptimize(trouves.data());
    }
    state.SetLabel(requete);
}
BENCHMARK(BM_RechercheCatalogue)->DenseRange(0, std::size(Requetes) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

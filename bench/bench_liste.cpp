// The observer's list at sizes no one types by hand: a name of 1.28 million
// quotes read (the reader once copied the name so far at each quote: 22.7 s),
// and 100,000 names resolved against the catalogue, each distinct name
// looked up once (each entry searched: 14 s), 2,000 or 100,000 of them
// distinct.
#include "CatalogueDeBanc.h"
#include "calculations/ListeObservateur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace calculs::nuit;

void BM_ListeMillionDeGuillemets(benchmark::State& state)
{
    const std::string texte = "objet\nM 31" + std::string(1280000, '"') + "\nM 42\n";
    std::size_t entrees = 0;
    for (auto _ : state) {
        entrees = LireListe(texte).entrees.size();
        benchmark::DoNotOptimize(entrees);
    }
    state.counters["entrees"] = double(entrees);
    state.SetBytesProcessed(std::int64_t(state.iterations() * texte.size()));
}
BENCHMARK(BM_ListeMillionDeGuillemets)->Unit(benchmark::kMillisecond);

// 100,000 names without designations, as a hand-made list gives them: the
// names of 2,000 objects of the catalogue, each fifty times.
void BM_ListeCentMilleNoms(benchmark::State& state)
{
    const auto objets = CatalogueDeBanc().Objets();
    std::vector<TEntreeListe> entrees;
    for (std::size_t i = 0; entrees.size() < 100000; ++i)
        entrees.push_back({std::string(objets[i % 2000].Nom), ""});
    std::size_t trouves = 0;
    for (auto _ : state) {
        trouves = Resoudre(CatalogueDeBanc(), entrees).objets.size();
        benchmark::DoNotOptimize(trouves);
    }
    state.counters["trouves"] = double(trouves);
}
BENCHMARK(BM_ListeCentMilleNoms)->Unit(benchmark::kMillisecond);

// 100,000 distinct names: every name, designation and other name of the
// catalogue, then the same followed by a letter (most of them unknown),
// each looked up once through the index of whole names.
void BM_ListeCentMilleNomsDistincts(benchmark::State& state)
{
    std::vector<TEntreeListe> entrees;
    for (const char* suite : {"", " b", " c"})
        for (const astro::TObjet& o : CatalogueDeBanc().Objets())
            for (std::string_view noms : {o.Nom, o.Designations, o.AutresNoms})
                while (!noms.empty() && entrees.size() < 100000) {
                    entrees.push_back({std::string(noms.substr(0, noms.find('|'))) + suite, ""});
                    noms.remove_prefix(std::min(noms.size(), noms.substr(0, noms.find('|')).size() + 1));
                }
    std::size_t trouves = 0;
    for (auto _ : state) {
        trouves = Resoudre(CatalogueDeBanc(), entrees).objets.size();
        benchmark::DoNotOptimize(trouves);
    }
    state.counters["entrees"] = double(entrees.size());
    state.counters["trouves"] = double(trouves);
}
BENCHMARK(BM_ListeCentMilleNomsDistincts)->Unit(benchmark::kMillisecond);

} // namespace

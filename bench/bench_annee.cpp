// The year of one catalogue object, as the "Visibilité dans l'année" window
// computes it: each night's darkness and the object above the minimum, the
// months and their sentence. At Paris, and at Tromsø, whose summer nights
// have no darkness and whose winter ones are long.
#include "calculations/Annee.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

constexpr double Degre = std::numbers::pi / 180;

const astro::TObjet& Objet(const char* nom)
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return *catalogue.Chercher(nom, 1).front().Objet;
}

void BM_AnneeDUnObjet(benchmark::State& state)
{
    const astro::TObjet& m42 = Objet("M 42");
    const astro::TSiteNuit site = state.range(0) == 0 ? astro::TSiteNuit{48.8333 * Degre, -2.3333 * Degre}
                                                      : astro::TSiteNuit{69.65 * Degre, -18.96 * Degre};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculs::annee::Calculer(m42, site, {1}, 2026, 30).annee.phrase.data());
}
BENCHMARK(BM_AnneeDUnObjet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

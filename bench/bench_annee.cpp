// The year of one catalogue object, as the "Visibilité dans l'année" window
// computes it: each night's darkness and the object above the minimum, the
// months and their sentence. At Paris, and at Tromsø, whose summer nights
// have no darkness and whose winter ones are long; then at Paris behind a
// horizon profile that rises above the minimum, scanned against on the
// nights when the object passes behind it, and the Pole Star behind a hill
// in the north, the worst case: every minute of darkness scanned.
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
    const astro::TObjet& objet = Objet(state.range(0) == 3 ? "Polaris" : "M 42");
    astro::TSiteNuit site = state.range(0) == 1 ? astro::TSiteNuit{69.65 * Degre, -18.96 * Degre}
                                                : astro::TSiteNuit{48.8333 * Degre, -2.3333 * Degre};
    if (state.range(0) == 2)
        site.Horizon = astro::LireCleHorizon("0:10 90:5 150:30 180:40 210:30 270:0").Horizon;
    if (state.range(0) == 3)
        site.Horizon = astro::LireCleHorizon("0:55 90:0 270:0").Horizon;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculs::annee::Calculer(objet, site, {1}, 2026, 30).annee.phrase.data());
}
BENCHMARK(BM_AnneeDUnObjet)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

// The calendar of phenomena from Paris over ten years, every kind, as the
// window's list and orvalis-calcul phenomenes compute it: every finder,
// the visibility of each event and its texts, then the iCalendar file.
// The calendar should take no more than a second.
#include "CatalogueDeBanc.h"
#include "calculations/Phenomenes.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

calculs::phenomenes::TDemande DixAnsDeParis()
{
    calculs::phenomenes::TDemande d;
    d.lieu.Nom = "Paris";
    d.lieu.Latitude = 48.8566 * std::numbers::pi / 180;
    d.lieu.Longitude = -2.3522 * std::numbers::pi / 180;
    d.lieu.Altitude = 35;
    d.lieu.Zone = 1;
    d.lieu.Fuseau = "Europe/Paris";
    d.debut = 2461041.5 - 1.0 / 24;  // 1 January 2026, 00:00 in Paris
    d.fin = d.debut + 3652;
    return d;
}

void BM_PhenomenesDixAns(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    const calculs::phenomenes::TDemande demande = DixAnsDeParis();
    std::size_t nombre = 0;
    for (auto _ : state) {
        const auto phenomenes = calculs::phenomenes::Phenomenes(demande, catalogue);
        for (const auto& p : phenomenes)
            benchmark::DoNotOptimize(calculs::phenomenes::Textes(p).data());
        nombre = phenomenes.size();
    }
    state.counters["evenements"] = double(nombre);
}
BENCHMARK(BM_PhenomenesDixAns)->Unit(benchmark::kMillisecond);

void BM_PhenomenesICalendar(benchmark::State& state)
{
    const calculs::phenomenes::TDemande demande = DixAnsDeParis();
    const auto phenomenes = calculs::phenomenes::Phenomenes(demande, CatalogueDeBanc());
    for (auto _ : state)
        benchmark::DoNotOptimize(calculs::phenomenes::EnICalendar(phenomenes, demande.lieu).data());
    state.counters["evenements"] = double(phenomenes.size());
}
BENCHMARK(BM_PhenomenesICalendar)->Unit(benchmark::kMillisecond);

} // namespace

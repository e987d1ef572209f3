// The night planner over the whole catalogue: the night computed once (the
// Sun, the Moon, darkness, every object's place of date), then a table for
// a set of criteria, which a change of filter redoes without the night and,
// for the same minimum altitude, without the stretches.
#include "CatalogueDeBanc.h"
#include "astro/Annee.h"
#include "calculations/Nuit.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using namespace calculs::nuit;

// Paris, the night of 25-12-2026.
TDemande Paris()
{
    TDemande d;
    d.annee = 2026;
    d.mois = 12;
    d.jour = 25;
    d.site = {(48 + 50.0 / 60) * std::numbers::pi / 180, (2 + 20.0 / 60) * std::numbers::pi / 180 * -1};
    d.heure.DecalageHeures = 1;
    return d;
}

// Trees at 20° to 35°, a house to 45° in the south.
astro::THorizon HorizonDuBanc()
{
    return astro::LireCleHorizon("0:20 60:35 100:10 150:15 160:45 200:45 210:15 270:32 320:20").Horizon;
}

void BM_NuitCatalogueEntier(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    std::size_t lignes = 0;
    for (auto _ : state) {
        const TNuit nuit(catalogue, Paris());
        lignes = nuit.Tableau({}).size();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["objets"] = double(catalogue.Objets().size());
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_NuitCatalogueEntier)->Unit(benchmark::kMillisecond);

// The same night from a site with the local horizon above; each object's closed-form stretch then
// scanned against the profile. At 30° the profile passes the minimum in
// places; at 10° nearly everywhere.
void BM_NuitCatalogueEntierAvecHorizon(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    TDemande paris = Paris();
    paris.site.Horizon = HorizonDuBanc();
    TCriteres criteres;
    criteres.hauteurMinimale = double(state.range(0));
    std::size_t lignes = 0;
    for (auto _ : state) {
        const TNuit nuit(catalogue, paris);
        lignes = nuit.Tableau(criteres).size();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_NuitCatalogueEntierAvecHorizon)->Arg(30)->Arg(10)->Unit(benchmark::kMillisecond);

// The profile above sampled at N evenly spaced azimuths (i * 360 / N), and
// jagged as a horizon measured point by point: each point then moved by a
// step of half a degree from -3° to +3° ((7919 i mod 13 - 6) / 2). The side
// by side with numpy (scripts/compare-horizon.py) builds the same profiles.
astro::THorizon HorizonDePoints(int n, bool dentele)
{
    const astro::THorizon base = HorizonDuBanc();
    astro::THorizon horizon;
    for (int i = 0; i < n; ++i) {
        const double azimut = i * 360.0 / n;
        const double dent = dentele ? ((7919 * i) % 13 - 6) * 0.5 : 0;
        horizon.Points.push_back({azimut, base.Hauteur(azimut) + dent});
    }
    return horizon;
}

// The whole catalogue behind a profile of N points, smooth (0) or jagged
// (1), minimum 10°.
void BM_NuitCatalogueEntierAvecHorizonDePoints(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    TDemande paris = Paris();
    paris.site.Horizon = HorizonDePoints(int(state.range(0)), state.range(1) != 0);
    TCriteres criteres;
    criteres.hauteurMinimale = 10;
    std::size_t lignes = 0;
    for (auto _ : state) {
        const TNuit nuit(catalogue, paris);
        lignes = nuit.Tableau(criteres).size();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_NuitCatalogueEntierAvecHorizonDePoints)
    ->ArgsProduct({{10, 100, 1000, 3600}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The same minimum without a horizon: the time the profile's is held to.
void BM_NuitCatalogueEntierSansHorizon(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    TCriteres criteres;
    criteres.hauteurMinimale = 10;
    std::size_t lignes = 0;
    for (auto _ : state) {
        const TNuit nuit(catalogue, Paris());
        lignes = nuit.Tableau(criteres).size();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_NuitCatalogueEntierSansHorizon)->Unit(benchmark::kMillisecond);

void BM_NuitSeule(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    for (auto _ : state) {
        const TNuit nuit(catalogue, Paris());
        benchmark::DoNotOptimize(&nuit);
    }
}
BENCHMARK(BM_NuitSeule)->Unit(benchmark::kMillisecond);

// A change of filter: the table again from the night already computed,
// its stretches kept from the first table of the same minimum altitude
// (made before the timing), from Paris (0) or with the horizon above (1);
// the magnitude limit alternates between none and the one given, as a
// filter field being typed in.
void BM_NuitChangementDeFiltre(benchmark::State& state)
{
    TDemande demande = Paris();
    if (state.range(2))
        demande.site.Horizon = HorizonDuBanc();
    const TNuit nuit(CatalogueDeBanc(), demande);
    TCriteres criteres;
    criteres.hauteurMinimale = double(state.range(0));
    benchmark::DoNotOptimize(nuit.Tableau(criteres).size());
    const double limite = state.range(1) ? double(state.range(1)) : NAN;
    bool avecLimite = false;
    for (auto _ : state) {
        avecLimite = !avecLimite;
        criteres.magnitudeMaximale = avecLimite ? limite : NAN;
        benchmark::DoNotOptimize(nuit.Tableau(criteres).size());
    }
}
BENCHMARK(BM_NuitChangementDeFiltre)
    ->Args({30, 0, 0})
    ->Args({20, 0, 0})
    ->Args({30, 10, 0})
    ->Args({30, 0, 1})
    ->Args({30, 10, 1})
    ->Args({10, 10, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The year's picture of one object: each night's dark time above 30°.
void BM_NuitVisibiliteDansLAnnee(benchmark::State& state)
{
    const double vers[3] = {0.08, 0.99, -0.09};
    const astro::TPlaceFixe place = astro::PlaceFixe(vers);
    const TDemande paris = Paris();
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::VisibiliteDansLAnnee(paris.site, paris.heure, 2026, place, 30).data());
}
BENCHMARK(BM_NuitVisibiliteDansLAnnee)->Unit(benchmark::kMillisecond);

} // namespace

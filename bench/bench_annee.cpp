// The year of catalogue objects, as the "Visibilité dans l'année" window
// computes it: each night's darkness and the object above the minimum, the
// months and their sentence. One object at Paris, and at Tromsø, whose
// summer nights have no darkness and whose winter ones are long; then at
// Paris behind a horizon profile that rises above the minimum, scanned
// against on the nights when the object passes behind it, and the Pole
// Star behind a hill in the north, the worst case: every minute of
// darkness scanned. Then a hundred objects from one site, the site's year
// computed once for them, as the window does for one object after another;
// and the season of the whole catalogue, as orvalis-calcul saison computes
// and writes it (run it beside BM_NuitCatalogueEntier, one night of the
// planner, in the same process).
#include "CatalogueDeBanc.h"
#include "calculations/Annee.h"
#include "calculations/Saison.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

constexpr double Degre = std::numbers::pi / 180;

const astro::TObjet& Objet(const char* nom)
{
    return *CatalogueDeBanc().Chercher(nom, 1).front().Objet;
}

astro::TSiteNuit Site(int cas)
{
    astro::TSiteNuit site = cas == 1 ? astro::TSiteNuit{69.65 * Degre, -18.96 * Degre}
                                     : astro::TSiteNuit{48.8333 * Degre, -2.3333 * Degre};
    if (cas == 2)
        site.Horizon = astro::LireCleHorizon("0:10 90:5 150:30 180:40 210:30 270:0").Horizon;
    if (cas == 3)
        site.Horizon = astro::LireCleHorizon("0:55 90:0 270:0").Horizon;
    // The night planner's benchmark horizon: trees at 20° to 35°, a house
    // to 45° in the south.
    if (cas == 4)
        site.Horizon = astro::LireCleHorizon("0:20 60:35 100:10 150:15 160:45 200:45 210:15 270:32 320:20").Horizon;
    return site;
}

void BM_AnneeDUnObjet(benchmark::State& state)
{
    const astro::TObjet& objet = Objet(state.range(0) == 3 ? "Polaris" : "M 42");
    const astro::TSiteNuit site = Site(int(state.range(0)));
    for (auto _ : state) {
        const calculs::annee::TAnneeDuSite annee(site, {1}, 2026);
        benchmark::DoNotOptimize(calculs::annee::Calculer(objet, annee, 30).annee.phrase.data());
    }
}
BENCHMARK(BM_AnneeDUnObjet)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// A hundred stars and deep-sky objects spread over the catalogue.
std::vector<const astro::TObjet*> CentObjets()
{
    std::vector<const astro::TObjet*> fixes;
    for (const astro::TObjet& o : CatalogueDeBanc().Objets())
        if (o.Corps == astro::TCorps::Aucun)
            fixes.push_back(&o);
    std::vector<const astro::TObjet*> cent;
    for (std::size_t i = 0; i < 100; ++i)
        cent.push_back(fixes[i * fixes.size() / 100]);
    return cent;
}

// The year's picture of 100 objects from Paris (0), from Paris behind the
// hill in the south (2): the site's year and every object's.
void BM_AnneeCentObjets(benchmark::State& state)
{
    const std::vector<const astro::TObjet*> objets = CentObjets();
    const astro::TSiteNuit site = Site(int(state.range(0)));
    for (auto _ : state) {
        const calculs::annee::TAnneeDuSite annee(site, {1}, 2026);
        for (const astro::TObjet* o : objets)
            benchmark::DoNotOptimize(calculs::annee::Calculer(*o, annee, 30).annee.phrase.data());
    }
}
BENCHMARK(BM_AnneeCentObjets)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole catalogue's season from Paris, 2026, at 30°, its rows' texts
// made: the darkness (0), the darkness without the Moon (1), behind the
// trees and the house (4).
void BM_SaisonCatalogue(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = CatalogueDeBanc();
    const astro::TSiteNuit site = Site(int(state.range(0)));
    std::size_t lignes = 0;
    for (auto _ : state) {
        const calculs::annee::TAnneeDuSite annee(site, {1}, 2026, state.range(0) == 1);
        const std::vector<calculs::saison::TLigne> tableau = calculs::saison::Tableau(catalogue, annee, {});
        for (const calculs::saison::TLigne& ligne : tableau)
            benchmark::DoNotOptimize(calculs::saison::Textes(ligne, '.').data());
        lignes = tableau.size();
    }
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_SaisonCatalogue)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

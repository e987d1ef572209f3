// The sky charts' computation, once their data files are read: the whole
// sky to V 6.5 from Lyon (every star of the first band placed and turned to
// the horizon, the deep-sky objects, the bodies, the constellation lines),
// and finder charts to the faintest band, a wide field and a narrow one, a
// field about the pole (where the zones' search takes every right
// ascension). The windows draw in the same budget: aim at 10 ms for the
// whole sky, 20 ms for a finder chart.
#include "CatalogueDeBanc.h"
#include "calculations/Carte.h"
#include "calculations/Ciel.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using namespace calculs::carte;

constexpr double Degre = std::numbers::pi / 180;
constexpr double Instant = 2461410.375;  // 2027-01-04 21:00 UT

astro::TLieu Lyon()
{
    astro::TLieu lieu;
    lieu.Nom = "Lyon";
    lieu.Latitude = 45.75 * Degre;
    lieu.Longitude = -4.85 * Degre;
    lieu.Altitude = 170;
    return lieu;
}

// The data read before the timing, as a second chart finds them.
void Preparer()
{
    DefinirFichiersDuCiel([](const std::string& nom) { return std::string(ORVALIS_CIEL) + "/" + nom; });
    for (std::size_t k = 0; k < LimitesDesBandes.size(); ++k)
        BandeEtoiles(k);
    LignesDesConstellations();
    NomsDesConstellations();
}

void BM_ToutLeCiel(benchmark::State& state)
{
    Preparer();
    TDemandeCiel demande;
    demande.lieu = Lyon();
    demande.jjUtc = Instant;
    demande.magnitudeMaximale = 6.5;
    std::size_t objets = 0;
    for (auto _ : state) {
        const TCarte carte = CarteDuCiel(demande, CatalogueDeBanc());
        objets = carte.objets.size();
        benchmark::DoNotOptimize(objets);
    }
    state.counters["objets"] = double(objets);
}
BENCHMARK(BM_ToutLeCiel)->Unit(benchmark::kMillisecond);

// A finder chart of field state.range(0) degrees about the object named.
void Recherche(benchmark::State& state, const char* centre)
{
    Preparer();
    TDemandeRecherche demande;
    demande.centre = CatalogueDeBanc().Trouver(centre);
    demande.champ = double(state.range(0));
    demande.lieu = Lyon();
    demande.jjUtc = Instant;
    demande.magnitudeMaximale = 10.5;
    std::size_t objets = 0;
    for (auto _ : state) {
        const TCarte carte = CarteDeRecherche(demande, CatalogueDeBanc());
        objets = carte.objets.size();
        benchmark::DoNotOptimize(objets);
    }
    state.counters["objets"] = double(objets);
}

void BM_RechercheM31(benchmark::State& state) { Recherche(state, "M 31"); }
BENCHMARK(BM_RechercheM31)->Arg(5)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_RecherchePolaire(benchmark::State& state) { Recherche(state, "Étoile Polaire"); }
BENCHMARK(BM_RecherchePolaire)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

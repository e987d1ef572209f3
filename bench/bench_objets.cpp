// The object by name, at the speed of a batch and of typing: a row of
// `orvalis-calcul objet` through the calculator the command runs, over a
// mix of the names rows give, and the object box's search at each key of
// the beginnings people type, through the index and, beside it, reading
// every name as the search did before the index.
#include "astro/Catalogue.h"
#include "calculations/Calculateurs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    catalogue.Objets();
    return catalogue;
}

// ASCII letters in lower case, as a name is often typed.
std::string Minuscules(std::string_view texte)
{
    std::string s(texte);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The rows' names: the catalogue's objects in turn by their name, main
// designation, another name or their name in lower case, and one row in
// twenty only the name's beginning, which the ranked search settles.
std::vector<std::string> NomsDesLignes()
{
    const auto objets = Catalogue().Objets();
    std::vector<std::string> noms;
    for (std::size_t i = 9; i < objets.size(); i += 7) {  // past the Solar System
        const astro::TObjet& o = objets[i];
        const std::string_view designation = astro::DesignationPrincipale(o);
        const std::string_view autre = o.AutresNoms.substr(0, o.AutresNoms.find('|'));
        switch (i % 4) {
        case 0: noms.emplace_back(o.Nom); break;
        case 1: noms.emplace_back(designation.empty() ? o.Nom : designation); break;
        case 2: noms.emplace_back(autre.empty() ? o.Nom : autre); break;
        default: noms.push_back(Minuscules(o.Nom)); break;
        }
        if (noms.size() % 20 == 0)
            noms.back() = noms.back().substr(0, noms.back().size() - 1);
    }
    return noms;
}

// Argument 0: each row at its own instant; 1: every row at one instant, as
// a list of objects for one night is.
void BM_LotObjetParLigne(benchmark::State& state)
{
    const bool unInstant = state.range(0) == 1;
    const calculs::TCalculateur& objet = *calculs::CalculateurNomme("objet");
    calculs::TContexte contexte;
    contexte.catalogue = &Catalogue();
    std::vector<calculs::TEntrees> lignes;
    for (const std::string& nom : NomsDesLignes()) {
        const std::size_t i = unInstant ? 0 : lignes.size();
        char date[16], heure[8];
        std::snprintf(date, sizeof date, "%02zu-%02zu-%zu", i % 28 + 1, i % 12 + 1, 1990 + i % 40);
        std::snprintf(heure, sizeof heure, "%02zu:%02zu", i % 24, i % 60);
        lignes.push_back({{nom, date, heure}, {true, true, true}, {}, {}});
    }
    std::size_t n = 0, refusees = 0;
    for (auto _ : state) {
        const calculs::TResultat r = objet.calculer(lignes[n], contexte);
        refusees += r.refus.has_value();
        benchmark::DoNotOptimize(r.ecrits.data());
        n = (n + 1) % lignes.size();
    }
    state.counters["lignes"] = double(lignes.size());
    state.counters["refusees"] = double(refusees);
    state.SetLabel(unInstant ? "one instant" : "an instant a row");
}
BENCHMARK(BM_LotObjetParLigne)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Names typed one key after another: accents, a Greek letter spelt,
// designations, a word inside names.
const char* const Frappes[] = {
    "b", "bé", "bét", "béte", "bétel", "bételg", "a", "al", "alp", "alph", "alpha", "alpha ",
    "alpha c", "M", "M ", "M 3", "N", "NG", "NGC", "NGC ", "NGC 7", "NGC 70", "v", "ve", "veg", "vega",
    "n", "né", "néb", "nébu", "nébul", "nébule", "and", "andr", "andro", "androm", "α", "α L", "h", "hi",
    "hip", "hip 3", "o", "or", "ori", "orio", "orion", "c", "cy", "cyg", "s", "sa", "sat"};

// Argument 0 through the index (what the box runs), 1 reading every name.
void BM_FrappeObjet(benchmark::State& state)
{
    const astro::TCatalogue& catalogue = Catalogue();
    const bool index = state.range(0) == 0;
    constexpr std::size_t Propositions = 12;  // the box's
    for (auto _ : state)
        for (const char* f : Frappes) {
            if (index) {
                auto trouves = catalogue.Chercher(f, Propositions);
                benchmark::DoNotOptimize(trouves.data());
            } else {
                const astro::TRequete requete(astro::CleDeRecherche(f), astro::CleDeRecherche(f, nullptr, false));
                auto trouvees = catalogue.Noms().Parcourir(requete, Propositions);
                benchmark::DoNotOptimize(trouvees.data());
            }
        }
    state.SetItemsProcessed(std::int64_t(state.iterations() * std::size(Frappes)));
    // Seconds a key: "1.2u" is 1.2 µs.
    state.counters["par_frappe"] = benchmark::Counter(double(state.iterations() * std::size(Frappes)),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(index ? "index" : "every name read");
}
BENCHMARK(BM_FrappeObjet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Each key alone, through the index.
void BM_FrappeObjetSeule(benchmark::State& state)
{
    const char* frappe = Frappes[state.range(0)];
    for (auto _ : state) {
        auto trouves = Catalogue().Chercher(frappe, 12);
        benchmark::DoNotOptimize(trouves.data());
    }
    state.SetLabel(frappe);
}
BENCHMARK(BM_FrappeObjetSeule)->DenseRange(0, std::size(Frappes) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

// The ranked search over names that the catalogue and the list of places
// share, on a small list of its own: how a query matches (whole name, a
// name's beginning, a word's beginning, a name followed by a suite), how
// equals are ordered, and that scoring entries one by one and ranking them
// (what an index in front of the scan will do) gives what the scan gives.
#include "astro/RechercheNoms.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using astro::TAccord;

struct TEntreeListe {
    std::vector<const char*> Noms;  // the first is the one the test shows
    const char* Region;
    const char* Pays;
    double Rang;
};

const TEntreeListe Liste[] = {
    {{"Véga", "α Lyr", "HIP 91262"}, "", "", 0.03},
    {{"Végaline"}, "", "", 5},
    {{"Las Vegas"}, "Nevada", "États-Unis", -640000},
    {{"Vega Baja"}, "Porto Rico", "", -50000},
    {{"Alpha Centauri", "α1 Cen", "α Cen"}, "", "", -0.1},
    {{"Delphinus", "Del"}, "", "", 4},
    {{"Deneb", "α Cyg"}, "", "", 1.25},
    {{"Sadr", "γ Cyg"}, "", "", 2.2},
    {{"δ Cyg"}, "", "", 2.9},
    {{"Lyon"}, "Auvergne-Rhône-Alpes", "France", -520000},
    {{"Lyons"}, "Colorado", "États-Unis", -2000},
    {{"Saint-Étienne"}, "Auvergne-Rhône-Alpes", "France", -170000},
    {{"Khiva"}, "Khorezm", "Ouzbékistan", -90000},
    {{"Mars"}, "", "", -2},
    {{"Mars"}, "Loire", "France", -2},
    {{"' -"}, "Nulle part", "", 0},  // a name of signs alone: no key
};

// The list, its regions and countries as suites or left out.
astro::TRechercheNoms Construire(bool suites = true)
{
    astro::TRechercheNoms recherche;
    for (const TEntreeListe& e : Liste) {
        recherche.AjouterEntree(e.Rang);
        for (const char* nom : e.Noms) {
            std::vector<std::uint16_t> mots;
            const std::string cle = astro::CleDeRecherche(nom, &mots);
            recherche.AjouterNom(cle, mots, suites ? astro::CleDeRecherche(e.Region) : "",
                                 suites ? astro::CleDeRecherche(e.Pays) : "");
        }
    }
    return recherche;
}

const astro::TRechercheNoms& Recherche()
{
    static const astro::TRechercheNoms recherche = Construire();
    return recherche;
}

astro::TRequete Requete(const char* texte)
{
    return {astro::CleDeRecherche(texte), astro::CleDeRecherche(texte, nullptr, false)};
}

// The entry Entier gives, as a list of none or one.
std::vector<astro::TEntreeTrouvee> Entier(const astro::TRechercheNoms& recherche, const astro::TRequete& requete)
{
    const std::optional<astro::TEntreeTrouvee> trouvee = recherche.Entier(requete);
    return trouvee ? std::vector{*trouvee} : std::vector<astro::TEntreeTrouvee>{};
}

using TAttendus = std::vector<std::pair<std::string, TAccord>>;

TAttendus Lus(const std::vector<astro::TEntreeTrouvee>& trouvees)
{
    TAttendus lus;
    for (const astro::TEntreeTrouvee& t : trouvees)
        lus.emplace_back(Liste[t.Entree].Noms.front(), t.Accord);
    return lus;
}

constexpr TAccord N = TAccord::NomEntier, D = TAccord::DebutDuNom, M = TAccord::DebutDUnMot;

struct TCas {
    const char* Requete;
    bool NomEntier;
    std::size_t Maximum;
    TAttendus Attendus;
};

void PrintTo(const TCas& c, std::ostream* os)
{
    *os << '"' << c.Requete << '"' << (c.NomEntier ? " (nom entier)" : "") << " max " << c.Maximum;
}

const TCas Cas[] = {
    // The whole name, then beginnings of names, then of words; among
    // equals the lower rank first.
    {"vega", false, 10, {{"Véga", N}, {"Vega Baja", D}, {"Végaline", D}, {"Las Vegas", M}}},
    {"VÉGA", false, 10, {{"Véga", N}, {"Vega Baja", D}, {"Végaline", D}, {"Las Vegas", M}}},
    // The maximum keeps the best.
    {"vega", false, 2, {{"Véga", N}, {"Vega Baja", D}}},
    {"vega", false, 0, {}},
    // An entry's best name counts, once.
    {"alf lyr", false, 10, {{"Véga", N}}},
    {"HIP 91262", false, 10, {{"Véga", N}}},
    {"centauri", false, 10, {{"Alpha Centauri", M}}},
    {"alpha cen", false, 10, {{"Alpha Centauri", N}}},
    // A last word being typed stands as typed too: "del" begins Delphinus
    // and is its abbreviation as well as delta, the beginning of δ Cyg.
    {"del", false, 10, {{"Delphinus", N}, {"δ Cyg", D}}},
    {"alp", false, 10, {{"Alpha Centauri", D}, {"Véga", D}, {"Deneb", D}}},
    {"khi", false, 10, {{"Khiva", D}}},
    {"cyg", false, 10, {{"Deneb", M}, {"Sadr", M}, {"δ Cyg", M}}},
    // A name followed by its region or country, whole or begun.
    {"lyon", false, 10, {{"Lyon", N}, {"Lyons", D}}},
    {"lyon france", false, 10, {{"Lyon", N}}},
    {"lyon auvergne", false, 10, {{"Lyon", D}}},
    {"lyons colorado", false, 10, {{"Lyons", N}}},
    {"etienne france", false, 10, {{"Saint-Étienne", M}}},
    {"vegas nev", false, 10, {{"Las Vegas", M}}},
    // Whole names only, a suite included.
    {"lyon", true, 10, {{"Lyon", N}}},
    {"lyon france", true, 10, {{"Lyon", N}}},
    {"lyon fr", true, 10, {}},
    {"vega", true, 10, {{"Véga", N}}},
    // Equal match and rank: the first added first.
    {"mars", false, 10, {{"Mars", N}, {"Mars", N}}},
    {"mars loire", false, 10, {{"Mars", N}}},
    // Nothing: no match, an empty key, a suite without its name.
    {"zzz", false, 10, {}},
    {" -' ", false, 10, {}},
    {"nulle part", false, 10, {}},
    {"france", false, 10, {}},
};

class RechercheClassee : public testing::TestWithParam<TCas> {};

TEST_P(RechercheClassee, GivesTheBestFirst)
{
    const TCas& c = GetParam();
    EXPECT_EQ(Lus(Recherche().Chercher(Requete(c.Requete), c.Maximum, c.NomEntier)), c.Attendus);
}

// What an index in front of the scan does: score the entries it gives one
// by one, then rank them.
TEST_P(RechercheClassee, ScoringEachEntryAndRankingGivesTheSame)
{
    const TCas& c = GetParam();
    const astro::TRequete requete = Requete(c.Requete);
    std::vector<astro::TEntreeTrouvee> trouvees;
    for (std::uint32_t e = 0; e < Recherche().Entrees(); ++e)
        if (const std::optional<astro::TEntreeTrouvee> t = Recherche().Accord(e, requete, c.NomEntier))
            trouvees.push_back(*t);
    Recherche().Classer(trouvees, c.Maximum);
    EXPECT_EQ(Lus(trouvees), c.Attendus);
}

// The index, on the list without its suites (with them it is not built),
// gives what reading every name gives, for every maximum.
TEST_P(RechercheClassee, TheIndexGivesWhatReadingEveryNameGives)
{
    const TCas& c = GetParam();
    for (const bool suites : {false, true}) {
        astro::TRechercheNoms recherche = Construire(suites);
        recherche.Indexer();
        const astro::TRequete requete = Requete(c.Requete);
        for (std::size_t maximum = 0; maximum <= c.Maximum; ++maximum)
            EXPECT_EQ(Lus(recherche.Chercher(requete, maximum, c.NomEntier)),
                      Lus(recherche.Parcourir(requete, maximum, c.NomEntier)))
                << (suites ? "with suites, " : "") << "max " << maximum;
        EXPECT_EQ(Lus(Entier(recherche, requete)), Lus(recherche.Parcourir(requete, 1, true)))
            << (suites ? "with suites" : "");
    }
    // The hash alone, as the catalogue has it until its first ranked search.
    astro::TRechercheNoms entiers = Construire(false);
    entiers.IndexerEntiers();
    const astro::TRequete requete = Requete(c.Requete);
    EXPECT_EQ(Lus(Entier(entiers, requete)), Lus(entiers.Parcourir(requete, 1, true)));
    EXPECT_EQ(Lus(entiers.Chercher(requete, c.Maximum, c.NomEntier)),
              Lus(entiers.Parcourir(requete, c.Maximum, c.NomEntier)));
}

INSTANTIATE_TEST_SUITE_P(RechercheNoms, RechercheClassee, testing::ValuesIn(Cas));

// A name added after the index was built is found: the index is dropped.
TEST(RechercheNoms, ANameAddedAfterTheIndexIsFound)
{
    astro::TRechercheNoms recherche = Construire(false);
    recherche.Indexer();
    recherche.AjouterEntree(9);
    recherche.AjouterNom("vegas", {});
    EXPECT_EQ(recherche.Chercher(Requete("vegas"), 1).at(0).Entree, std::size(Liste));
    EXPECT_EQ(recherche.Entier(Requete("vegas")).value().Entree, std::size(Liste));
    recherche.Indexer();
    EXPECT_EQ(recherche.Chercher(Requete("vegas"), 1).at(0).Entree, std::size(Liste));
    EXPECT_EQ(recherche.Entier(Requete("vegas")).value().Entree, std::size(Liste));
}

// A name too long for the index is cut, not left out: still found by its
// beginning.
TEST(RechercheNoms, AKeyBeyondTheLimitIsCut)
{
    astro::TRechercheNoms recherche;
    recherche.AjouterEntree(0);
    recherche.AjouterNom(std::string(70000, 'a'), {});
    EXPECT_EQ(recherche.Chercher(Requete("aaa"), 5).size(), 1u);
    recherche.Indexer();
    EXPECT_EQ(recherche.Chercher(Requete("aaa"), 5).size(), 1u);
    EXPECT_EQ(recherche.Chercher(Requete(std::string(65535, 'a').c_str()), 5, true).size(), 1u);
    EXPECT_TRUE(recherche.Entier(Requete(std::string(65535, 'a').c_str())));
    EXPECT_FALSE(recherche.Entier(Requete(std::string(70000, 'a').c_str())));
}


// A whole name is ranked by what it is to its entry before the rank: its
// own name, then a designation, then another name; a beginning by the rank
// alone. The scan, the entries scored one by one and the index agree.
TEST(RechercheNoms, AWholeNameRanksOwnNamesThenDesignationsThenOthers)
{
    using astro::TSorteDeNom;
    constexpr TSorteDeNom P = TSorteDeNom::Propre, Ds = TSorteDeNom::Designation, A = TSorteDeNom::Autre;
    struct TNomDe {
        const char* Nom;
        TSorteDeNom Sorte;
    };
    const std::vector<std::vector<TNomDe>> entrees = {
        {{"Mizar", P}, {"ζ UMa", Ds}, {"Alcor", A}, {"Ngc 9", A}},  // the brightest
        {{"Alcor", P}, {"80 UMa", Ds}},
        {{"Ngc 9", Ds}, {"Ngc 9", P}},  // the better sort of a key given twice
        {{"Ngc 8", Ds}, {"Alcorix", A}},
    };
    astro::TRechercheNoms recherche;
    for (std::size_t e = 0; e < entrees.size(); ++e) {
        recherche.AjouterEntree(static_cast<double>(e));
        for (const TNomDe& n : entrees[e]) {
            std::vector<std::uint16_t> mots;
            const std::string cle = astro::CleDeRecherche(n.Nom, &mots);
            recherche.AjouterNom(cle, mots, {}, {}, n.Sorte);
        }
    }
    using TLues = std::vector<std::tuple<std::uint32_t, TAccord, TSorteDeNom>>;
    const auto lues = [](const std::vector<astro::TEntreeTrouvee>& trouvees) {
        TLues l;
        for (const astro::TEntreeTrouvee& t : trouvees)
            l.emplace_back(t.Entree, t.Accord, t.Sorte);
        return l;
    };
    const std::pair<const char*, TLues> cas[] = {
        {"alcor", {{1, N, P}, {0, N, A}, {3, D, P}}},
        {"alc", {{0, D, P}, {1, D, P}, {3, D, P}}},
        {"ngc 9", {{2, N, P}, {0, N, A}}},
        {"80 uma", {{1, N, Ds}}},
        {"uma", {{0, M, P}, {1, M, P}}},
    };
    for (const auto& [texte, attendues] : cas) {
        const astro::TRequete requete = Requete(texte);
        EXPECT_EQ(lues(recherche.Parcourir(requete, 10)), attendues) << texte;
        std::vector<astro::TEntreeTrouvee> une;
        for (std::uint32_t e = 0; e < recherche.Entrees(); ++e)
            if (const auto t = recherche.Accord(e, requete, false))
                une.push_back(*t);
        recherche.Classer(une, 10);
        EXPECT_EQ(lues(une), attendues) << texte;
    }
    recherche.Indexer();
    for (const auto& [texte, attendues] : cas)
        for (std::size_t maximum = 0; maximum <= attendues.size(); ++maximum) {
            EXPECT_EQ(lues(recherche.Chercher(Requete(texte), maximum)),
                      TLues(attendues.begin(), attendues.begin() + static_cast<std::ptrdiff_t>(maximum)))
                << texte << " max " << maximum;
            EXPECT_EQ(lues(recherche.Chercher(Requete(texte), maximum, true)),
                      lues(recherche.Parcourir(Requete(texte), maximum, true)))
                << texte << " max " << maximum;
        }
    // The hash of whole keys keeps, of the names that are one key, the
    // better sort first, then the rank: "Alcor" is entry 1's own name.
    for (const auto& [texte, attendues] : cas)
        EXPECT_EQ(lues(Entier(recherche, Requete(texte))), lues(recherche.Parcourir(Requete(texte), 1, true)))
            << texte;
    EXPECT_EQ(recherche.Entier(Requete("alcor")).value().Entree, 1u);
    EXPECT_EQ(recherche.Entier(Requete("ngc 9")).value().Sorte, TSorteDeNom::Propre);
}

} // namespace

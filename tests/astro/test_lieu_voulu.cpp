// The place a name typed alone stands for in the committed list: the user's
// country's, then a capital, then the most populous; French names of
// foreign places; the observing sites, as their committed table gives them.
#include "astro/Localites.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using astro::TLocalite;
using astro::TLocalites;

// The list as a French desktop (fr_FR), a Canadian one (fr_CA) and a C
// locale rank it.
const TLocalites& Lieux(const std::string& territoire)
{
    // Each territory's list is built once and kept for the run, so the many cases below don't read
    // the file again. A std::map never moves its elements, so references already handed out stay
    // good when another territory is added.
    static std::map<std::string, TLocalites> listes;
    // try_emplace builds the list in place, and does so only if the territory is new. A second
    // call with "FR" finds the first list.
    return listes.try_emplace(territoire, ORVALIS_LIEUX, territoire).first->second;
}

// One query under one territory and the place expected first. Nom is the list's spelling, which
// may differ from the query: "Londres" expects "London".
struct TCasNom {
    const char* Territoire;
    const char* Requete;
    const char* Nom;   // the place found first
    const char* Pays;
};

// The cases run as suite "Localites/LieuVoulu", so the plain TESTs named LieuVoulu further down
// don't mix with this fixture.
class LieuVoulu : public testing::TestWithParam<TCasNom> {};

TEST_P(LieuVoulu, TheWholeNameGivesThePlaceMeant)
{
    const TCasNom& c = GetParam();
    // Both searches must put the same place first: the one limited to whole names, and the general
    // one, which has other matches to rank as well.
    for (const bool entier : {true, false}) {
        const TLocalites& lieux = Lieux(c.Territoire);
        const auto trouves = entier ? lieux.ChercherNomEntier(c.Requete, 5) : lieux.Chercher(c.Requete, 5);
        // Stops the case here when nothing is found, since the next line reads trouves[0].
        ASSERT_FALSE(trouves.empty()) << c.Requete;
        // Name and country are compared as one text, because the name alone can't tell "Brest /
        // France" from "Brest / Biélorussie".
        EXPECT_EQ(trouves[0]->Nom + " / " + trouves[0]->Pays, std::string(c.Nom) + " / " + c.Pays)
            << "\"" << c.Requete << "\" in territory \"" << c.Territoire << "\"" << (entier ? ", whole name" : "");
    }
}

// The same query under two territories shows the rule at work: "Brest" is in France under "FR" and
// in Belarus under "", while "Santiago" is Chile's capital under both. A country typed after the
// name outweighs the territory: "vienne autriche" gives Vienna even under "FR".
INSTANTIATE_TEST_SUITE_P(
    Localites, LieuVoulu,
    testing::Values(
        // The user's country first.
        TCasNom{"FR", "Brest", "Brest", "France"}, TCasNom{"", "Brest", "Brest", "Biélorussie"},
        TCasNom{"FR", "Vienne", "Vienne", "France"}, TCasNom{"", "Vienne", "Vienna", "Autriche"},
        TCasNom{"FR", "vienne autriche", "Vienna", "Autriche"}, TCasNom{"CA", "London", "London", "Canada"},
        TCasNom{"", "London", "London", "Royaume-Uni"},
        // Then a capital, then the most populous.
        TCasNom{"", "Santiago", "Santiago", "Chili"}, TCasNom{"FR", "Santiago", "Santiago", "Chili"},
        TCasNom{"", "La Paz", "La Paz", "Bolivie"}, TCasNom{"FR", "La Paz", "La Paz", "Bolivie"},
        TCasNom{"", "Washington", "Washington", "États-Unis"},
        // French names of foreign places.
        TCasNom{"FR", "Londres", "London", "Royaume-Uni"}, TCasNom{"", "Londres", "London", "Royaume-Uni"},
        TCasNom{"FR", "Genève", "Geneve", "Suisse"}, TCasNom{"FR", "Bruxelles", "Brussels", "Belgique"},
        TCasNom{"FR", "Munich", "Munich", "Allemagne"}, TCasNom{"FR", "Varsovie", "Warsaw", "Pologne"},
        TCasNom{"FR", "Moscou", "Moscow", "Russie"}, TCasNom{"FR", "Pékin", "Beijing", "Chine"},
        TCasNom{"FR", "Le Caire", "Cairo", "Égypte"}, TCasNom{"FR", "Lisbonne", "Lisbon", "Portugal"},
        TCasNom{"FR", "Édimbourg", "Edinburgh", "Royaume-Uni"}, TCasNom{"FR", "Cologne", "Koeln", "Allemagne"},
        TCasNom{"FR", "Aix-la-Chapelle", "Aachen", "Allemagne"}, TCasNom{"FR", "Bâle", "Basel", "Suisse"},
        TCasNom{"FR", "Anvers", "Antwerpen", "Belgique"}, TCasNom{"FR", "la haye", "The Hague", "Pays-Bas"},
        // Observing sites and their towns.
        TCasNom{"FR", "st veran", "Saint-Véran", "France"}, TCasNom{"", "saint-véran", "Saint-Véran", "France"},
        TCasNom{"FR", "Pic du Midi", "Observatoire du Pic du Midi", "France"},
        TCasNom{"FR", "Nançay", "Station de radioastronomie de Nançay", "France"},
        TCasNom{"FR", "Calern", "Observatoire de Calern", "France"},
        TCasNom{"FR", "Caussols", "Observatoire de Calern", "France"},
        TCasNom{"FR", "Observatoire de Haute Provence", "Observatoire de Haute-Provence", "France"},
        TCasNom{"FR", "Haute-Provence Observatory", "Observatoire de Haute-Provence", "France"},
        TCasNom{"FR", "Saint-Michel-l'Observatoire", "Saint-Michel-l'Observatoire", "France"},
        TCasNom{"FR", "Forcalquier", "Forcalquier", "France"}, TCasNom{"FR", "Chamonix", "Chamonix-Mont-Blanc", "France"},
        TCasNom{"FR", "Briançon", "Briançon", "France"}, TCasNom{"FR", "Font-Romeu", "Font-Romeu-Odeillo-Via", "France"},
        TCasNom{"FR", "Mont-Saint-Michel", "Le Mont-Saint-Michel", "France"}));

// A committed table of tools/lieux: its rows by its header, "#" lines left out.
std::vector<std::map<std::string, std::string>> Table(const std::string& nom)
{
    // A file that can't be opened gives no lines, which the check on lignes at the end reports.
    std::ifstream flux(std::string(ORVALIS_TABLES_LIEUX) + "/" + nom);
    std::vector<std::string> colonnes;
    std::vector<std::map<std::string, std::string>> lignes;
    for (std::string ligne; std::getline(flux, ligne);) {
        // Skipped before the header is looked for too, so a table may begin with "#" lines.
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::vector<std::string> champs;
        std::istringstream cellules(ligne);
        for (std::string champ; std::getline(cellules, champ, '\t');)
            champs.push_back(champ);
        // std::getline gives no cell after a final tab: "a\tb\t" yields two cells, and the empty
        // third is added here. Without it a row whose last column is empty would fail the count
        // below.
        if (ligne.back() == '\t')
            champs.emplace_back();
        // The first line kept is the header; its cells become the keys of each later row.
        if (colonnes.empty()) {
            colonnes = champs;
            continue;
        }
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function
        // returning a table can't do.
        EXPECT_EQ(champs.size(), colonnes.size()) << nom << " : " << ligne;
        std::map<std::string, std::string> valeurs;
        // Bounded by both sizes, so a short row is not read past its end. Its missing columns are
        // absent from the map, and at() throws on them.
        for (std::size_t i = 0; i < colonnes.size() && i < champs.size(); ++i)
            valeurs[colonnes[i]] = champs[i];
        lignes.push_back(valeurs);
    }
    // Without this, an empty table would let the tests that loop over it pass with nothing
    // checked.
    EXPECT_FALSE(lignes.empty()) << nom;
    return lignes;
}

// The one place of the list of that name in that country.
const TLocalite* SeulLieu(const std::string& nom, const std::string& code)
{
    // Stays null when no place matches, so callers test it before use. Otherwise it points into
    // the list kept by Lieux, which lasts for the whole run.
    const TLocalite* trouve = nullptr;
    for (const TLocalite& l : Lieux("").Localites()) {
        // The name must match exactly, accents included; the country code sets namesakes apart.
        if (l.Nom != nom || l.CodePays != code)
            continue;
        // A second match is reported but does not stop the search; the later one is then returned.
        EXPECT_EQ(trouve, nullptr) << nom << " is in the list twice";
        trouve = &l;
    }
    return trouve;
}

TEST(LieuVoulu, TheSitesAndCorrectedPlacesAreAsTheirTablesGiveThem)
{
    for (const char* table : {"sites_observation.tsv", "lieux_corriges.tsv"}) {
        for (const auto& r : Table(table)) {
            // The rows' keys are the tables' column names; at() throws if a table lacks one.
            const TLocalite* l = SeulLieu(r.at("nom"), r.at("pays"));
            ASSERT_NE(l, nullptr) << r.at("nom");
            // Checked before the coordinates, so that a row without them still has its name,
            // country and zone verified.
            EXPECT_EQ(l->Fuseau, r.at("fuseau")) << r.at("nom");
            // An empty latitude skips longitude and altitude as well; std::stod would throw on the
            // empty text.
            if (r.at("latitude").empty())
                continue;  // a source's row renamed
            // Half a unit of the fourth decimal, about 5.5 m in latitude, which leaves room for
            // rounding to four decimals.
            EXPECT_NEAR(l->Latitude, std::stod(r.at("latitude")), 5e-5) << r.at("nom");
            EXPECT_NEAR(l->Longitude, std::stod(r.at("longitude")), 5e-5) << r.at("nom");
            EXPECT_EQ(l->Altitude, std::stod(r.at("altitude"))) << r.at("nom");
        }
    }
}

// Published values, as the tables' sources give them.
TEST(LieuVoulu, TheObservatoriesAndLaPazHaveTheirPublishedPlaces)
{
    const struct {
        const char* Nom;
        const char* Code;
        double Latitude, Longitude, Altitude;
    } cas[] = {
        {"Observatoire du Pic du Midi", "FR", 42.9364, 0.1425, 2877},
        {"Observatoire de Saint-Véran", "FR", 44.6967, 6.9067, 2936},
        {"Station de radioastronomie de Nançay", "FR", 47.38, 2.19, 150},
        {"Observatoire de Calern", "FR", 43.75, 6.92, 1270},
        {"Observatoire de Haute-Provence", "FR", 43.9317, 5.7128, 650},
        {"La Paz", "BO", -16.4958, -68.1333, 3640},
        {"El Alto", "BO", -16.50, -68.1667, 4150},
    };
    for (const auto& c : cas) {
        const TLocalite* l = SeulLieu(c.Nom, c.Code);
        ASSERT_NE(l, nullptr) << c.Nom;
        // A hundredth of a degree, about 1.1 km in latitude. It still tells La Paz from El Alto,
        // whose longitudes differ by 0.0334.
        EXPECT_NEAR(l->Latitude, c.Latitude, 0.01) << c.Nom;
        EXPECT_NEAR(l->Longitude, c.Longitude, 0.01) << c.Nom;
        EXPECT_NEAR(l->Altitude, c.Altitude, 10) << c.Nom;
    }
    // The pointer is used unchecked because La Paz is among the cases above, where a null would
    // already have ended the test.
    EXPECT_GT(SeulLieu("La Paz", "BO")->Population, 0);
}

// One row for the Observatoire de Haute-Provence, whichever of its names is
// typed: the sources' two (one at elevation 0) are gone.
TEST(LieuVoulu, HauteProvenceIsOneRow)
{
    for (const char* requete : {"haute provence", "observatoire de haute provence", "haute-provence observatory", "ohp"}) {
        int lignes = 0;
        // The maximum of 50 leaves room for a duplicate ranked well below the first result.
        for (const TLocalite* l : Lieux("FR").Chercher(requete, 50)) {
            // Rows are picked by position, in a box of 0.2 degree a side around the observatory,
            // so a duplicate under another name is counted too.
            if (l->Latitude > 43.8 && l->Latitude < 44 && l->Longitude > 5.6 && l->Longitude < 5.8) {
                ++lignes;
                EXPECT_EQ(l->Nom, "Observatoire de Haute-Provence") << requete;
                EXPECT_EQ(l->Altitude, 650) << requete;
            }
        }
        // Zero would mean the query misses the observatory, two that a duplicate is back.
        EXPECT_EQ(lignes, 1) << requete;
    }
}

} // namespace

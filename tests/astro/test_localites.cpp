// The list of places: the committed file against known coordinates and the
// prefectures, the searches people type, the site record a place gives,
// and the data file's bad lines.
#include "astro/Localites.h"

#include "astro/HeureLegale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using astro::TLocalite;
using astro::TLocalites;

// The list is read at the first call and shared by the tests on the committed file. The empty
// territory favours no country, so the expected order doesn't depend on the machine's locale.
const TLocalites& Lieux()
{
    static const TLocalites lieux(ORVALIS_LIEUX, "");
    return lieux;
}

// What names a place in the expectations: "Nom (Région, Pays)".
std::string Qui(const TLocalite& l)
{
    // The region and country set namesakes apart: "Paris (Île-de-France, France)" and "Paris
    // (Texas, États-Unis)".
    return l.Nom + " (" + l.Region + ", " + l.Pays + ")";
}

TEST(Localites, TheCommittedFileReadsWhole)
{
    // Erreur speaks for the file as a whole and Refus for single lines, so both must be empty for
    // the file to have been read whole.
    EXPECT_EQ(Lieux().Erreur(), "");
    // One failure per refused line, so a single run shows them all with their line numbers.
    for (const auto& refus : Lieux().Refus())
        ADD_FAILURE() << Lieux().TexteRefus(refus);
    for (const TLocalite& l : Lieux().Localites()) {
        // A place may have no zone, but a zone that is given must be one the program knows.
        if (!l.Fuseau.empty()) {
            EXPECT_TRUE(astro::FuseauConnu(l.Fuseau)) << Qui(l) << " : " << l.Fuseau;
        }
    }
}

// Every prefecture the sources hold, spelt as the prefecture is, in France
// (Privas, Foix and Mende are in neither source).
TEST(Localites, HoldsEveryPrefecture)
{
    const char* const prefectures[] = {
        "Bourg-en-Bresse", "Laon", "Moulins", "Digne-les-Bains", "Gap", "Nice", "Charleville-Mézières", "Troyes",
        "Carcassonne", "Rodez", "Marseille", "Caen", "Aurillac", "Angoulême", "La Rochelle", "Bourges", "Tulle",
        "Ajaccio", "Bastia", "Dijon", "Saint-Brieuc", "Guéret", "Périgueux", "Besançon", "Valence", "Évreux",
        "Chartres", "Quimper", "Nîmes", "Toulouse", "Auch", "Bordeaux", "Montpellier", "Rennes", "Châteauroux",
        "Tours", "Grenoble", "Lons-le-Saunier", "Mont-de-Marsan", "Blois", "Saint-Étienne", "Le Puy-en-Velay",
        "Nantes", "Orléans", "Cahors", "Agen", "Angers", "Saint-Lô", "Châlons-en-Champagne", "Chaumont", "Laval",
        "Nancy", "Bar-le-Duc", "Vannes", "Metz", "Nevers", "Lille", "Beauvais", "Alençon", "Arras",
        "Clermont-Ferrand", "Pau", "Tarbes", "Perpignan", "Strasbourg", "Colmar", "Lyon", "Vesoul", "Mâcon",
        "Le Mans", "Chambéry", "Annecy", "Paris", "Rouen", "Melun", "Versailles", "Niort", "Amiens", "Albi",
        "Montauban", "Toulon", "Avignon", "La Roche-sur-Yon", "Poitiers", "Limoges", "Épinal", "Auxerre",
        "Belfort", "Évry", "Nanterre", "Bobigny", "Créteil", "Cergy", "Basse-Terre", "Fort-de-France", "Cayenne",
        "Saint-Denis", "Mamoudzou"};
    // The country typed after the name keeps namesakes abroad from taking the single result asked
    // for.
    for (const char* prefecture : prefectures) {
        const auto trouves = Lieux().ChercherNomEntier(std::string(prefecture) + " France", 1);
        // With a maximum of 1 this can fail only when nothing is found, and it protects trouves[0]
        // below.
        ASSERT_EQ(trouves.size(), 1u) << prefecture;
        // An exact comparison, although the search itself overlooks accents: a row spelt "Evry"
        // would be found for "Évry" and fail here.
        EXPECT_EQ(trouves[0]->Nom, prefecture);
    }
}

// Each query, the place it must find first, and that place's published
// coordinates (degrees, east positive) and zone.
struct TCasRecherche {
    const char* Requete;
    // Written as Qui writes it, so that the region and country are checked along with the name.
    const char* Premier;
    double Latitude, Longitude;
    const char* Fuseau;
};

class RechercheDeLieux : public testing::TestWithParam<TCasRecherche> {};

TEST_P(RechercheDeLieux, FindsWhatItNamesFirst)
{
    const TCasRecherche& c = GetParam();
    const auto trouves = Lieux().Chercher(c.Requete, 10);
    ASSERT_FALSE(trouves.empty()) << c.Requete;
    EXPECT_EQ(Qui(*trouves[0]), c.Premier) << c.Requete;
    // 0.05 degree is about 5.5 km in latitude: wide enough for sources that put a town's centre at
    // different points, and narrow enough to refuse a namesake elsewhere.
    EXPECT_NEAR(trouves[0]->Latitude, c.Latitude, 0.05) << c.Requete;
    EXPECT_NEAR(trouves[0]->Longitude, c.Longitude, 0.05) << c.Requete;
    EXPECT_EQ(trouves[0]->Fuseau, c.Fuseau) << c.Requete;
}

// The cases vary how a name is typed: capitals and a trailing space ("PARIS "), no accents or
// hyphens ("saint etienne"), an unfinished last word ("saint-etien"), a word from inside the name
// ("etienne"), and a region or country added ("paris texas", "los angeles chili"). "new york"
// finds the row of exactly that name, while one more letter, "new york c", leads to "New York
// City".
INSTANTIATE_TEST_SUITE_P(
    Localites, RechercheDeLieux,
    testing::Values(
        TCasRecherche{"paris", "Paris (Île-de-France, France)", 48.8566, 2.3522, "Europe/Paris"},
        TCasRecherche{"PARIS ", "Paris (Île-de-France, France)", 48.8566, 2.3522, "Europe/Paris"},
        TCasRecherche{"paris texas", "Paris (Texas, États-Unis)", 33.6609, -95.5555, "America/Chicago"},
        TCasRecherche{"lyon", "Lyon (Auvergne-Rhône-Alpes, France)", 45.7640, 4.8357, "Europe/Paris"},
        TCasRecherche{"saint etienne", "Saint-Étienne (Auvergne-Rhône-Alpes, France)", 45.4397, 4.3872,
                      "Europe/Paris"},
        TCasRecherche{"saint-etien", "Saint-Étienne (Auvergne-Rhône-Alpes, France)", 45.4397, 4.3872,
                      "Europe/Paris"},
        TCasRecherche{"etienne", "Saint-Étienne (Auvergne-Rhône-Alpes, France)", 45.4397, 4.3872, "Europe/Paris"},
        TCasRecherche{"sao paulo", "Sao Paulo (Sao Paulo, Brésil)", -23.5505, -46.6333, "America/Sao_Paulo"},
        TCasRecherche{"São Paulo", "Sao Paulo (Sao Paulo, Brésil)", -23.5505, -46.6333, "America/Sao_Paulo"},
        TCasRecherche{"zurich", "Zurich (Zurich, Suisse)", 47.3769, 8.5417, "Europe/Zurich"},
        TCasRecherche{"Zürich", "Zurich (Zurich, Suisse)", 47.3769, 8.5417, "Europe/Zurich"},
        TCasRecherche{"new york", "New York (New York, États-Unis)", 40.7128, -74.0060, "America/New_York"},
        TCasRecherche{"new york c", "New York City (New York, États-Unis)", 40.7128, -74.0060, "America/New_York"},
        TCasRecherche{"los angeles", "Los Angeles (California, États-Unis)", 34.0522, -118.2437,
                      "America/Los_Angeles"},
        TCasRecherche{"los angeles chili", "Los Angeles (Biobio, Chili)", -37.4697, -72.3537, "America/Santiago"},
        TCasRecherche{"delh", "Delhi (Delhi, Inde)", 28.6139, 77.2090, "Asia/Kolkata"},
        TCasRecherche{"sydney", "Sydney (New South Wales, Australie)", -33.8688, 151.2093, "Australia/Sydney"},
        TCasRecherche{"brest france", "Brest (Bretagne, France)", 48.3904, -4.4861, "Europe/Paris"},
        TCasRecherche{"fort de france", "Fort-de-France (Martinique, France)", 14.6161, -61.0588,
                      "America/Martinique"},
        TCasRecherche{"saint denis la reunion", "Saint-Denis (La Réunion, France)", -20.8821, 55.4507,
                      "Indian/Reunion"},
        // "St" and "Ste" for "Saint" and "Sainte", whichever form the list holds.
        TCasRecherche{"st etienne", "Saint-Étienne (Auvergne-Rhône-Alpes, France)", 45.4397, 4.3872,
                      "Europe/Paris"},
        TCasRecherche{"St-Étienne", "Saint-Étienne (Auvergne-Rhône-Alpes, France)", 45.4397, 4.3872,
                      "Europe/Paris"},
        TCasRecherche{"ste genevieve des bois", "Sainte-Genevieve-des-Bois (Île-de-France, France)", 48.6468,
                      2.3196, "Europe/Paris"},
        TCasRecherche{"saint albans england", "St Albans (England, Royaume-Uni)", 51.75, -0.3333, "Europe/London"},
        TCasRecherche{"saint john's canada", "St. John's (Newfoundland and Labrador, Canada)", 47.5649, -52.7093,
                      "America/St_Johns"},
        TCasRecherche{"stockh", "Stockholm (Stockholm, Suède)", 59.3293, 18.0686, "Europe/Stockholm"}));

TEST(Localites, TheLastWordAlsoStandsAsTyped)
{
    // "del" is delta spelt out (Delta, British Columbia) and the beginning
    // of Delhi.
    const auto trouves = Lieux().Chercher("del", 10);
    // The results are pointers to places, so Delhi is looked for by its full label. It must be
    // among the first ten but need not lead.
    const auto delhi = std::find_if(trouves.begin(), trouves.end(),
                                    [](const TLocalite* l) { return Qui(*l) == "Delhi (Delhi, Inde)"; });
    EXPECT_NE(delhi, trouves.end());
    ASSERT_FALSE(trouves.empty());
    // Delta comes first because the spelt-out word is its whole name, whereas "del" is only the
    // beginning of Delhi.
    EXPECT_EQ(trouves[0]->Nom, "Delta");
}

TEST(Localites, NoMatchGivesNothing)
{
    // The empty query and the one made of separators hold no word to look for, and must give
    // nothing rather than the whole list. "parisx" shows that a typed word longer than the name's
    // does not match it.
    for (const char* requete : {"zzqxw", "", "  -' ", "parisx"})
        EXPECT_TRUE(Lieux().Chercher(requete, 10).empty()) << requete;
    // A maximum of zero gives an empty result even for a query that has matches.
    EXPECT_TRUE(Lieux().Chercher("paris", 0).empty());
}

TEST(Localites, OrdersWholeNamesThenBeginningsThenWordsAndKeepsTheMaximum)
{
    // A maximum meant to be beyond the number of matches, to learn how many there are. Asking
    // again for one fewer makes the limit cut the list.
    const auto tous = Lieux().Chercher("york", 100000);
    // Makes sure there are enough matches for the order checked below to mean something.
    ASSERT_GT(tous.size(), 3u);
    const auto trouves = Lieux().Chercher("york", tous.size() - 1);
    ASSERT_EQ(trouves.size(), tous.size() - 1);
    // Ranks a place by its search key, as the search is expected to: the key "york" gives 0,
    // "yorkton" gives 1 and "new york" gives 2.
    const auto accord = [](const TLocalite& l) {
        const std::string nom = astro::CleDeRecherche(l.Nom);
        return nom == "york" ? 0 : nom.starts_with("york") ? 1 : 2;
    };
    // Comparing neighbours is enough: if no pair is out of order, the whole list is in order.
    for (std::size_t i = 1; i < trouves.size(); ++i) {
        const int a = accord(*trouves[i - 1]), b = accord(*trouves[i]);
        EXPECT_LE(a, b) << Qui(*trouves[i]);
        // Population decides only between places of the same rank. A small town named York still
        // comes before a large city that merely has the word in its name.
        if (a == b) {
            EXPECT_GE(trouves[i - 1]->Population, trouves[i]->Population) << Qui(*trouves[i]);
        }
    }
    // The full list must begin with a whole name and end with a word inside a name; if all the
    // matches had one rank, the loop above would prove nothing about ranks.
    EXPECT_EQ(accord(*tous.front()), 0);
    EXPECT_EQ(accord(*tous.back()), 2);
}

// A small data file written for one test.
class Fichier {
public:
    // The process id in the name keeps test programs running side by side from sharing a file.
    // Within one process the path is the same each time, so no two Fichier objects may be alive
    // together.
    explicit Fichier(const std::string& contenu)
        : chemin_(std::filesystem::temp_directory_path() / ("orvalis-lieux-" + std::to_string(getpid()) + ".tsv"))
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // list reads it. Binary mode writes line ends as given, which matters for the row that
        // ends in "\r\n".
        std::ofstream(chemin_, std::ios::binary) << contenu;
    }
    // Removes the file even when a failing ASSERT leaves the test early, since the destructor runs
    // on return.
    ~Fichier() { std::filesystem::remove(chemin_); }
    std::string Chemin() const { return chemin_.string(); }

private:
    std::filesystem::path chemin_;
};

// Eleven columns in this order, so a row needs exactly ten tabs, empty cells included. Another
// header makes the list refuse the whole file, as a test below shows.
const std::string EnTete = "nom\tregion\tpays\tlatitude\tlongitude\taltitude\tfuseau\tpopulation\tcode_pays\tcapitale\t"
                           "autres_noms\n";

// A place's site record: the texts as a site's, the reading of those texts.
struct TCasLieu {
    double Latitude, Longitude;  // degrees, east positive
    const char* Fuseau;
    const char* LatTexte;
    const char* LonTexte;        // west positive
    // Whole hours with their sign, positive to the east, unlike the longitude text.
    const char* ZoneTexte;
    // The zone name the record keeps: empty when the place has none or names one that is unknown.
    const char* FuseauGarde;
};

class SiteDUnLieu : public testing::TestWithParam<TCasLieu> {};

TEST_P(SiteDUnLieu, WritesTheSiteTexts)
{
    const TCasLieu& c = GetParam();
    // The place is filled in by hand, so these cases depend on no data file, only on the
    // conversion.
    TLocalite l;
    l.Nom = "Saint-Étienne";
    l.Latitude = c.Latitude;
    l.Longitude = c.Longitude;
    l.Altitude = 516;
    l.Fuseau = c.Fuseau;
    const astro::TLieu lieu = astro::LieuDeLocalite(l);
    // One byte stands for É here, where the UTF-8 name above has two. The escape ends at the "t"
    // because that is not a hexadecimal digit; a letter from a to f would be taken into it.
    EXPECT_EQ(lieu.Nom, "Saint-\xC9tienne");  // the program's code page
    EXPECT_EQ(lieu.LatTexte, c.LatTexte);
    EXPECT_EQ(lieu.LonTexte, c.LonTexte);
    EXPECT_EQ(lieu.ZoneTexte, c.ZoneTexte);
    // std::stoi accepts the leading sign, so "+1" reads as 1 and the number is checked against its
    // own text.
    EXPECT_EQ(lieu.Zone, std::stoi(c.ZoneTexte));
    EXPECT_EQ(lieu.Fuseau, c.FuseauGarde);
    EXPECT_EQ(lieu.Altitude, 516);
    // The radians are those of the texts, not of the unrounded degrees.
    const auto radians = [](const char* texte, int largeur) {
        // Skips the sign, reads largeur digits of degrees, then the minutes after the colon.
        // "-004:50" with a width of 3 gives 4 + 50 / 60 = 4.8333.
        const double degres = std::stoi(std::string(texte + 1, largeur)) + std::stoi(texte + largeur + 2) / 60.0;
        // The sign comes from the first character and applies to degrees and minutes together.
        // Taken from the number it would be lost whenever the degrees are zero.
        return (texte[0] == '-' ? -degres : degres) * M_PI / 180;
    };
    // Tight enough to tell the text from the original degrees: Lyon's longitude of 4.8320 is
    // written 4:50, or 4.8333, which is 2.3e-5 radian away.
    EXPECT_NEAR(static_cast<double>(lieu.Latitude), radians(c.LatTexte, 2), 1e-9);
    EXPECT_NEAR(static_cast<double>(lieu.Longitude), radians(c.LonTexte, 3), 1e-9);
}

// Minutes are rounded to the nearest: Buenos Aires at 58.3816 west is 58 degrees and 22.9 minutes,
// written "+058:23". Half hours go away from zero, so 5:30 east becomes "+6" and 3:30 west becomes
// "-4". Kiritimati's fourteen hours are held to "+12". Without a usable zone the longitude is
// divided by 15: -74.01 gives -4.93, hence "-5". A value that rounds to zero is written with a
// plus sign, even from -0.004.
INSTANTIATE_TEST_SUITE_P(
    Localites, SiteDUnLieu,
    testing::Values(
        // Lyon: north and east, so a negative longitude text.
        TCasLieu{45.7578, 4.8320, "Europe/Paris", "+45:45", "-004:50", "+1", "Europe/Paris"},
        // Buenos Aires: south and west.
        TCasLieu{-34.6037, -58.3816, "America/Argentina/Buenos_Aires", "-34:36", "+058:23", "-3",
                 "America/Argentina/Buenos_Aires"},
        // 59.6 minutes carry into the next degree, both ways.
        TCasLieu{12 + 59.6 / 60, -(71 + 59.6 / 60), "America/New_York", "+13:00", "+072:00", "-5",
                 "America/New_York"},
        TCasLieu{-(7 + 59.6 / 60), 179 + 59.6 / 60, "Pacific/Fiji", "-08:00", "-180:00", "+12", "Pacific/Fiji"},
        // Less than half a minute from the equator and the meridian.
        TCasLieu{-0.004, 0.004, "", "+00:00", "+000:00", "+0", ""},
        // Half-hour zones, to the nearest hour; the southern summer is not
        // the standard offset.
        TCasLieu{22.5726, 88.3639, "Asia/Kolkata", "+22:34", "-088:22", "+6", "Asia/Kolkata"},
        TCasLieu{47.5615, -52.7126, "America/St_Johns", "+47:34", "+052:43", "-4", "America/St_Johns"},
        TCasLieu{-33.8688, 151.2093, "Australia/Sydney", "-33:52", "-151:13", "+10", "Australia/Sydney"},
        // Beyond twelve hours, the nearest a site can hold.
        TCasLieu{1.87, -157.43, "Pacific/Kiritimati", "+01:52", "+157:26", "+12", "Pacific/Kiritimati"},
        // No zone, or one the tz database lacks: the longitude's hour.
        TCasLieu{48.85, 2.35, "", "+48:51", "-002:21", "+0", ""},
        TCasLieu{40.71, -74.01, "Nulle/Part", "+40:43", "+074:01", "-5", ""}));

// The nearest place that names a zone, by great-circle distance on the
// sphere of 6371 km (distances worked out apart with the haversine): a
// nearer place without a zone is passed over, the antimeridian is no wall.
TEST(Localites, TheNearestPlaceWithAZone)
{
    // Four places: one with a zone, a nearer one without, and two on either side of the 180th
    // meridian.
    const Fichier fichier(EnTete
                          + "Londres\t\tRoyaume-Uni\t51.5074\t-0.1278\t\tEurope/London\t1\t\t\t\n"
                            "Sans zone\t\tFrance\t50\t1\t\t\t1\t\t\t\n"
                            "Est\t\tKiribati\t0\t179.9\t\tPacific/Tarawa\t1\t\t\t\n"
                            "Ouest\t\tSamoa\t0\t-170\t\tPacific/Pago_Pago\t1\t\t\t\n");
    const TLocalites lieux(fichier.Chemin());
    // Each case is a point, the place expected and its distance in kilometres. The first point is
    // the place itself, where the distance must come out as 0. From -179.9 to 179.9 along the
    // equator is 0.2 degree, not 359.8: 0.2 × 111.195 km = 22.239 km.
    const struct {
        double latitude, longitude;
        const char* nom;
        double km;
    } cas[] = {
        {51.5074, -0.1278, "Londres", 0},
        {48.8566, 2.3522, "Londres", 343.556},  // "Sans zone" is 160 km away
        {0, -179.9, "Est", 22.239},
        {-10, -171, "Ouest", 1117.439},
    };
    for (const auto& c : cas) {
        const astro::TPlusProche proche = astro::LocaliteLaPlusProche(lieux, c.latitude, c.longitude);
        // The function gives a null place when none will do, so this must hold before the name is
        // read.
        ASSERT_NE(proche.Localite, nullptr) << c.nom;
        EXPECT_EQ(proche.Localite->Nom, c.nom);
        // Within 10 metres, so a sphere of a slightly different radius would show on the longer
        // distances.
        EXPECT_NEAR(proche.DistanceKm, c.km, 0.01) << c.nom;
    }
}

TEST(Localites, NoNearestPlaceWhenNoneNamesAZone)
{
    // The point asked for below is this place's own, so even a distance of zero does not make up
    // for the missing zone.
    const Fichier sansZone(EnTete + "Sans zone\t\tFrance\t50\t1\t\t\t1\t\t\t\n");
    // The list is a temporary that goes at the end of the statement; the result is only compared
    // with null and not kept.
    EXPECT_EQ(astro::LocaliteLaPlusProche(TLocalites(sansZone.Chemin()), 50, 1).Localite, nullptr);
}

TEST(LocalitesAbimees, AMalformedLineIsRefusedWithItsNumberAndTheOthersStay)
{
    const std::string contenu = EnTete
                                + "Bonne\tRégion\tPays\t45.5\t-3.25\t120\tEurope/Paris\t1000\tFR\t1\tLa Bonne||Bona\n"  // 2
                                  "Courte\tRégion\tPays\t45.5\t3.25\t\tEurope/Paris\t1\tFR\t\n"        // 3
                                  "Longue\tRégion\tPays\t45.5\t3.25\t\tEurope/Paris\t1\tFR\t\t\tx\n"  // 4
                                  "\tRégion\tPays\t45.5\t3.25\t\tEurope/Paris\t1\tFR\t\t\n"           // 5
                                  "Nord\tRégion\tPays\t90.5\t3.25\t\tEurope/Paris\t1\tFR\t\t\n"       // 6
                                  "Est\tRégion\tPays\t45.5\t3,25\t\tEurope/Paris\t1\tFR\t\t\n"        // 7
                                  "Haute\tRégion\tPays\t45.5\t3.25\thaut\tEurope/Paris\t1\tFR\t\t\n"  // 8
                                  "Sous\tRégion\tPays\t45.5\t3.25\t-500\tEurope/Paris\t1\tFR\t\t\n"   // 9
                                  "Zonée\tRégion\tPays\t45.5\t3.25\t\tEurope Paris\t1\tFR\t\t\n"      // 10
                                  "Peuplée\tRégion\tPays\t45.5\t3.25\t\tEurope/Paris\t-4\tFR\t\t\n"   // 11
                                  "Codée\tRégion\tPays\t45.5\t3.25\t\tEurope/Paris\t1\tfr\t\t\n"      // 12
                                  "Capitale\tRégion\tPays\t45.5\t3.25\t\tEurope/Paris\t1\tFR\toui\t\n" // 13
                                  "Dernière\t\t\t-33.9\t151.2\t\t\t\t\t\t\r\n";                          // 14
    const Fichier fichier(contenu);
    const TLocalites lieux(fichier.Chemin());
    // Refused rows are not an error of the file: Erreur stays empty and the good rows are kept.
    EXPECT_EQ(lieux.Erreur(), "");
    std::vector<std::string> refuses;
    for (const auto& r : lieux.Refus())
        refuses.push_back(lieux.TexteRefus(r));
    // In file order. The column at fault is named in brackets, except when the number of cells is
    // wrong, since no single column is then to blame.
    const std::vector<std::string> attendus = {
        "Liste des lieux, ligne 3 : colonne manquante",
        "Liste des lieux, ligne 4 : colonne en trop",
        "Liste des lieux, ligne 5 : texte manquant (nom)",
        "Liste des lieux, ligne 6 : nombre incorrect (latitude)",
        "Liste des lieux, ligne 7 : nombre incorrect (longitude)",
        "Liste des lieux, ligne 8 : nombre incorrect (altitude)",
        "Liste des lieux, ligne 9 : nombre incorrect (altitude)",
        "Liste des lieux, ligne 10 : texte incorrect (fuseau)",
        "Liste des lieux, ligne 11 : nombre incorrect (population)",
        "Liste des lieux, ligne 12 : texte incorrect (code_pays)",
        "Liste des lieux, ligne 13 : texte incorrect (capitale)",
    };
    // Comparing the whole vectors also catches a refusal too many, one missing or one out of
    // order.
    EXPECT_EQ(refuses, attendus);

    const auto& tous = lieux.Localites();
    // Thirteen rows less eleven refused leave the first and the last.
    ASSERT_EQ(tous.size(), 2u);
    // The row with every column filled: each value must land in its own field, with the signs
    // kept.
    const TLocalite& bonne = tous[0];
    EXPECT_EQ(bonne.Nom, "Bonne");
    EXPECT_EQ(bonne.Region, "Région");
    EXPECT_EQ(bonne.Pays, "Pays");
    EXPECT_EQ(bonne.Latitude, 45.5);
    EXPECT_EQ(bonne.Longitude, -3.25);
    EXPECT_EQ(bonne.Altitude, 120);
    EXPECT_EQ(bonne.Fuseau, "Europe/Paris");
    EXPECT_EQ(bonne.Population, 1000);
    EXPECT_EQ(bonne.CodePays, "FR");
    EXPECT_TRUE(bonne.Capitale);
    // "La Bonne||Bona" has an empty name between the bars, which is dropped instead of being kept
    // as a blank name.
    EXPECT_EQ(bonne.AutresNoms, (std::vector<std::string>{"La Bonne", "Bona"}));
    // Empty cells read as an empty text, zero or false. The carriage return at the end of this row
    // must not turn up as another name, hence the check that AutresNoms is empty.
    const TLocalite& derniere = tous[1];
    EXPECT_EQ(derniere.Nom, "Dernière");
    EXPECT_EQ(derniere.Region, "");
    EXPECT_EQ(derniere.Altitude, 0);
    EXPECT_EQ(derniere.Fuseau, "");
    EXPECT_EQ(derniere.Population, 0);
    EXPECT_EQ(derniere.CodePays, "");
    EXPECT_FALSE(derniere.Capitale);
    EXPECT_TRUE(derniere.AutresNoms.empty());
    // What was left out is not found; what stayed is.
    EXPECT_TRUE(lieux.Chercher("nord", 5).empty());
    // Typed without its accent and in small letters, the name is still found.
    ASSERT_EQ(lieux.Chercher("derniere", 5).size(), 1u);
    // The addresses are compared: the search returns pointers into the list's own places and not
    // copies, so a result is usable only while the list lives.
    EXPECT_EQ(lieux.Chercher("derniere", 5)[0], &derniere);
    // Other names find their place, once however many of them match.
    for (const char* requete : {"bona", "la bonne", "bon"}) {
        // "bon" begins "Bonne", "Bona" and a word of "La Bonne", three names of one place, yet the
        // place must come back once.
        ASSERT_EQ(lieux.Chercher(requete, 5).size(), 1u) << requete;
        EXPECT_EQ(lieux.Chercher(requete, 5)[0], &bonne) << requete;
    }
}

TEST(LocalitesAbimees, AnUnexpectedHeaderLeavesTheWholeFileOut)
{
    // The Lyon row suits this shorter header, so the header alone is what causes the refusal.
    const Fichier fichier("nom\tlatitude\tlongitude\nLyon\t45.76\t4.83\n");
    const TLocalites lieux(fichier.Chemin());
    ASSERT_EQ(lieux.Refus().size(), 1u);
    EXPECT_EQ(lieux.TexteRefus(lieux.Refus()[0]), "Liste des lieux, ligne 1 : en-tête inattendu");
    EXPECT_TRUE(lieux.Localites().empty());
    EXPECT_TRUE(lieux.Chercher("lyon", 5).empty());
}

TEST(LocalitesAbimees, AMissingOrUnreadableFileIsSaid)
{
    // A folder stands for an unreadable file: reading it fails even as root.
    const std::string dossier = std::filesystem::temp_directory_path().string();
    // The two paths can fail at different moments: the missing file when it is opened, the folder
    // perhaps not before the first read. Both must end in the same message.
    for (const std::string& chemin : {std::string("/nonexistent/orvalis/lieux.tsv"), dossier}) {
        const TLocalites lieux(chemin);
        EXPECT_EQ(lieux.Erreur(), "Liste des lieux introuvable : " + chemin);
        // A file that can't be read is told through Erreur alone, with no refused line.
        EXPECT_TRUE(lieux.Refus().empty());
        // Searching a list that failed to load is allowed and finds nothing.
        EXPECT_TRUE(lieux.Chercher("paris", 5).empty());
    }
}

} // namespace

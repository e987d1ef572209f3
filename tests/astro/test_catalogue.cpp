// The catalogue of named objects: the searches people type, the positions
// against published J2000 values, and the data file's bad lines.
#include "astro/Catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using astro::TAccord;
using astro::TCatalogue;
using astro::TCorps;
using astro::TObjet;

// Loaded from the build's ORVALIS_CATALOGUE path on the first call, then shared by the tests.
// Being static, it outlives them all, so the Objet pointers its searches give stay usable.
const TCatalogue& Catalogue()
{
    static const TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

// What names an object in the expectations: its main designation, or a
// body's name.
std::string Qui(const TObjet& o)
{
    // Corps is Aucun for an object that is not a Solar System body; the bodies are told apart by
    // Nom, as "Jupiter" is.
    return std::string(o.Corps == TCorps::Aucun ? astro::DesignationPrincipale(o) : o.Nom);
}

// Two checks, because a refused line does not set Erreur: that text speaks for the file as a
// whole. Each refusal becomes its own failure, so one run shows every bad line.
TEST(Catalogue, TheCommittedFileReadsWhole)
{
    EXPECT_EQ(Catalogue().Erreur(), "");
    for (const auto& refus : Catalogue().Refus())
        ADD_FAILURE() << Catalogue().TexteRefus(refus);
}

// Each query and the object it must find first.
struct TCas {
    const char* Requete;
    const char* Premier;
};

// One test per query, so a query that fails does not hide the result of the next.
class Recherche : public testing::TestWithParam<TCas> {};

TEST_P(Recherche, FindsWhatItNamesFirst)
{
    const auto trouves = Catalogue().Chercher(GetParam().Requete, 10);
    // Must stop the test here: the next line reads trouves[0].
    ASSERT_FALSE(trouves.empty()) << GetParam().Requete;
    EXPECT_EQ(Qui(*trouves[0].Objet), GetParam().Premier) << GetParam().Requete << " gave " << trouves[0].Objet->Nom;
}

// The queries vary case, accents, spaces, apostrophes and hyphens, and write Greek letters as
// signs, names or abbreviations. Others go through a second designation (NGC 224 for M 31) or a
// French or English name. "M 3" also guards the order, since M 31 begins the same way.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Recherche,
    testing::Values(TCas{"vega", "α Lyr"}, TCas{"Véga", "α Lyr"}, TCas{"α Lyr", "α Lyr"}, TCas{"alf Lyr", "α Lyr"},
                    TCas{"alpha lyr", "α Lyr"}, TCas{"VEGA ", "α Lyr"}, TCas{"M31", "M 31"}, TCas{"m 31", "M 31"},
                    TCas{"NGC 224", "M 31"}, TCas{"ngc224", "M 31"}, TCas{"andromede", "M 31"},
                    TCas{"galaxie d'andromede", "M 31"}, TCas{"Galaxie d’Andromède", "M 31"},
                    TCas{"galaxie-d-andromede", "M 31"}, TCas{"pleiades", "M 45"},
                    TCas{"Étoile polaire", "α UMi"}, TCas{"polaris", "α UMi"}, TCas{"andromeda galaxy", "M 31"}, TCas{"etoilepolaire", "α UMi"}, TCas{"jupiter", "Jupiter"},
                    TCas{"lune", "Lune"}, TCas{"soleil", "Soleil"}, TCas{"venus", "Vénus"},
                    TCas{"saturne", "Saturne"}, TCas{"M 3", "M 3"}, TCas{"M 102", "M 102"},
                    TCas{"NGC 5866", "M 102"}, TCas{"C 41", "C 41"}, TCas{"hyades", "C 41"},
                    TCas{"nebuleuse du sac a charbon", "C 99"}, TCas{"HIP 32349", "α CMa"}, TCas{"sirius", "α CMa"},
                    TCas{"betelgeuse", "α Ori"}, TCas{"Bételgeuse", "α Ori"}, TCas{"alpha cen", "α1 Cen"},
                    TCas{"alf2 cen", "α2 Cen"}, TCas{"θ¹ Ori", "θ1 Ori"}, TCas{"the1 Ori", "θ1 Ori"},
                    TCas{"del cep", "δ Cep"}, TCas{"27 cep", "δ Cep"}, TCas{"nebuleuse d'orion", "M 42"},
                    TCas{"nebuleuse du crabe", "M 1"}, TCas{"sept soeurs", "M 45"}, TCas{"double amas", "NGC 869"}));

TEST(Catalogue, BestMatchFirstThenBrighter)
{
    // "Orion": no name is "orion" whole; names beginning with it come
    // before names with a word beginning with it.
    const auto orion = Catalogue().Chercher("orion", 200);
    // Guards the loop and the front and back reads below; with fewer than two results the loop
    // would compare nothing and pass.
    ASSERT_GT(orion.size(), 2u);
    for (std::size_t i = 1; i < orion.size(); ++i) {
        const auto& a = orion[i - 1];
        const auto& b = orion[i];
        // Compares neighbours, which is enough to prove the order of the whole list. It relies on
        // TAccord's values running from the best match to the weakest.
        ASSERT_LE(a.Accord, b.Accord) << a.Objet->Nom << " before " << b.Objet->Nom;
        // Inside one rank the smaller magnitude, the brighter object, comes first. A pair whose
        // second magnitude is NaN is skipped, but a NaN followed by a number fails, as NaN <= 4.0
        // is false: objects without a magnitude must close their rank.
        if (a.Accord == b.Accord && !std::isnan(b.Objet->Magnitude)) {
            EXPECT_LE(a.Objet->Magnitude, b.Objet->Magnitude) << a.Objet->Nom << " before " << b.Objet->Nom;
        }
    }
    // The first and last ranks show that no whole name matched and that both weaker ranks are
    // present. The limit of 200 has to leave room for the second of them.
    EXPECT_EQ(orion.front().Accord, TAccord::DebutDuNom);
    EXPECT_EQ(orion.back().Accord, TAccord::DebutDUnMot);
    // A word's beginning is not any inside of a name: "romede" is no word.
    EXPECT_TRUE(Catalogue().Chercher("romede", 10).empty());
    // A whole name before a longer one: M 3 before M 30 to M 39.
    const auto m3 = Catalogue().Chercher("m3", 20);
    ASSERT_GT(m3.size(), 5u);
    // Exactly one whole name is expected: the second result is already a mere beginning, such as M
    // 31 for "m3".
    EXPECT_EQ(m3[0].Accord, TAccord::NomEntier);
    EXPECT_EQ(m3[1].Accord, TAccord::DebutDuNom);
    EXPECT_EQ(Catalogue().Chercher("m3", 3).size(), 3u);
    // Only separators, so nothing is left to search for. It must find nothing, although an empty
    // text begins every name.
    EXPECT_TRUE(Catalogue().Chercher(" -' ", 10).empty());
    EXPECT_TRUE(Catalogue().Chercher("vega", 0).empty());
}

TEST(Catalogue, AQueryBeingTypedStillFindsWhatItBegins)
{
    // "alp" may be alpha, or the beginning of Alpheratz.
    bool alpha = false, alpheratz = false;
    // The limit is large so that neither reading of "alp" is cut off by the results of the other.
    for (const auto& t : Catalogue().Chercher("alp", 5000)) {
        // rfind from position 0 is a "starts with" test; it compares the UTF-8 bytes of α.
        alpha |= Qui(*t.Objet).rfind("α", 0) == 0;
        alpheratz |= t.Objet->Nom == "Alpheratz";
    }
    EXPECT_TRUE(alpha);
    EXPECT_TRUE(alpheratz);
    // Once followed by more, it is alpha.
    EXPECT_EQ(Qui(*Catalogue().Chercher("alp and", 1).at(0).Objet), "α And");
}

TEST(Catalogue, EverySolarSystemBodyIsFound)
{
    const std::pair<const char*, TCorps> corps[] = {
        {"Soleil", TCorps::Soleil}, {"Lune", TCorps::Lune}, {"Mercure", TCorps::Mercure},
        {"Vénus", TCorps::Venus}, {"Mars", TCorps::Mars}, {"Jupiter", TCorps::Jupiter},
        {"Saturne", TCorps::Saturne}, {"Uranus", TCorps::Uranus}, {"Neptune", TCorps::Neptune}};
    for (const auto& [nom, c] : corps) {
        const auto t = Catalogue().Chercher(nom, 1);
        ASSERT_EQ(t.size(), 1u) << nom;
        EXPECT_EQ(t[0].Objet->Corps, c) << nom;
        EXPECT_EQ(t[0].Objet->Genre, "Système solaire");
        // A body has no fixed place, so its right ascension is NaN: code that uses the coordinates
        // has to look at Corps first.
        EXPECT_TRUE(std::isnan(t[0].Objet->AscDroite));
    }
}

// Published J2000 (ICRS) places: SIMBAD's for the stars (Hipparcos), the
// usual catalogue values for the clusters and galaxies.
struct TPosition {
    const char* Designation;
    double AdHeures, AdMinutes, AdSecondes;
    double DecDegres, DecMinutes, DecSecondes;  // the sign on the degrees applies to all
    // 1 for the stars, whose places are points; 60 for the extended objects.
    double ToleranceSecondesArc;
    const char* Constellation;
};

TEST(Catalogue, PositionsAgreeWithPublishedValues)
{
    const TPosition positions[] = {
        {"α Lyr", 18, 36, 56.336, 38, 47, 1.28, 1, "Lyr"},     {"α CMa", 6, 45, 8.917, -16, 42, 58.02, 1, "CMa"},
        {"α UMi", 2, 31, 49.09, 89, 15, 50.8, 1, "UMi"},      {"α Ori", 5, 55, 10.305, 7, 24, 25.43, 1, "Ori"},
        {"α Boo", 14, 15, 39.672, 19, 10, 56.67, 1, "Boo"},    {"α1 Cen", 14, 39, 36.494, -60, 50, 2.37, 1, "Cen"},
        {"M 31", 0, 42, 44.3, 41, 16, 9, 60, "And"},           {"M 42", 5, 35, 17.3, -5, 23, 28, 60, "Ori"},
        {"M 13", 16, 41, 41.24, 36, 27, 35.5, 60, "Her"},      {"M 57", 18, 53, 35.08, 33, 1, 45.0, 60, "Lyr"},
        {"M 1", 5, 34, 31.94, 22, 0, 52.2, 60, "Tau"},          {"M 51", 13, 29, 52.7, 47, 11, 43, 60, "CVn"}};
    for (const auto& p : positions) {
        const auto t = Catalogue().Chercher(p.Designation, 1);
        ASSERT_EQ(t.size(), 1u) << p.Designation;
        const TObjet& o = *t[0].Objet;
        // Stops if the search gave another object, whose differences would say nothing about this
        // one.
        ASSERT_EQ(Qui(o), p.Designation);
        // An hour of right ascension is 15 degrees: 18 h 36 min 56.336 s is 18.615649 h, or
        // 279.23473 degrees.
        const double ad = (p.AdHeures + p.AdMinutes / 60 + p.AdSecondes / 3600) * 15;
        // The sign is set aside so that minutes and seconds add to the size of the angle. For -16
        // 42 58.02 this gives -16.71612; adding them to -16 directly would give about -15.28.
        const double signe = p.DecDegres < 0 ? -1 : 1;
        const double dec = signe * (std::abs(p.DecDegres) + p.DecMinutes / 60 + p.DecSecondes / 3600);
        // Degrees times 3600 are seconds of arc, and the cosine turns a difference in right
        // ascension into a distance on the sky. At α UMi, near the pole, it is about 0.0128, so 78
        // seconds of right ascension count as only 1.
        EXPECT_NEAR((o.AscDroite - ad) * 3600 * std::cos(dec * M_PI / 180), 0, p.ToleranceSecondesArc) << p.Designation;
        EXPECT_NEAR((o.Declinaison - dec) * 3600, 0, p.ToleranceSecondesArc) << p.Designation;
        EXPECT_EQ(o.Constellation, p.Constellation) << p.Designation;
    }
}

TEST(Catalogue, StarsCarryHipparcosMotionsMagnitudesAndNumbers)
{
    // The Hipparcos catalogue (1997): mas/yr, the right ascension's term
    // with cos(declination); V magnitudes.
    struct {
        const char* Designation;
        double MuAd, MuDec, Magnitude;
        int Hip;
    } const etoiles[] = {{"α Lyr", 201.02, 287.46, 0.03, 91262},
                         {"α CMa", -546.01, -1223.08, -1.44, 32349},
                         {"α Boo", -1093.45, -1999.40, -0.05, 69673},
                         {"α CMi", -716.57, -1034.58, 0.40, 37279}};
    for (const auto& e : etoiles) {
        const auto t = Catalogue().Chercher(e.Designation, 1);
        ASSERT_EQ(t.size(), 1u) << e.Designation;
        const TObjet& o = *t[0].Objet;
        // The tolerance is tight enough to notice a missing cosine: for α Boo, at declination
        // 19.18, the motion would then be about -1158 instead of -1093.45.
        EXPECT_NEAR(o.MuAscDroite, e.MuAd, 0.1) << e.Designation;
        EXPECT_NEAR(o.MuDeclinaison, e.MuDec, 0.1) << e.Designation;
        EXPECT_NEAR(o.Magnitude, e.Magnitude, 0.02) << e.Designation;
        EXPECT_EQ(o.Hip, e.Hip) << e.Designation;
        EXPECT_EQ(o.Genre, "Étoile");
    }
}

TEST(Catalogue, EveryMessierAndCaldwellObjectIsThere)
{
    for (const auto& [catalogue, nombre] : {std::pair{"M", 110}, std::pair{"C", 109}})
        for (int n = 1; n <= nombre; ++n) {
            const std::string designation = std::string(catalogue) + " " + std::to_string(n);
            const auto t = Catalogue().Chercher(designation, 3);
            bool trouve = false;
            // A non-empty result would prove little, since "M 1" also begins M 10. One of the
            // three must match as a whole name.
            for (const auto& r : t)
                trouve |= r.Accord == TAccord::NomEntier;
            EXPECT_TRUE(trouve) << designation;
        }
}

TEST(CleDeRecherche, FoldsTheWaysNamesAreTyped)
{
    const std::pair<const char*, const char*> cas[] = {
        {"Véga", "vega"},           {"α Lyr", "alphalyr"},       {"ALF lyr", "alphalyr"},
        {"alp1 Cen", "alpha1cen"},  {"Ω Cen", "omegacen"},        {"Galaxie d’Andromède", "galaxiedandromede"},
        {"Cœur", "coeur"},          {"NGC 224", "ngc224"},        {"θ¹ Ori", "theta1ori"},
        {"Ksi Pup", "xipup"},       {"Ärger-Straße", "argerstrasse"}, {"  ", ""},
        {"Lamda Vel", "lambdavel"}, {"ALPHA-2 Lib", "alpha2lib"},  {"Sig² Ori", "sigma2ori"}};
    for (const auto& [texte, cle] : cas)
        EXPECT_EQ(astro::CleDeRecherche(texte), cle) << texte;
    std::vector<std::uint16_t> mots;
    EXPECT_EQ(astro::CleDeRecherche("Galaxie d'Andromède", &mots), "galaxiedandromede");
    EXPECT_EQ(mots, (std::vector<std::uint16_t>{7, 8}));
    // A text that is not UTF-8 keeps its bytes and ends without reading past them.
    EXPECT_EQ(astro::CleDeRecherche(std::string_view("A\xC3", 2)), "a\xC3");
    EXPECT_EQ(astro::CleDeRecherche(std::string_view("\xE9t\xE9", 3)), "\xE9t\xE9");
}

// A query's two keys from one folding: the last word spelt and as typed,
// the second empty when they are the same (a text ending in a blank, or a
// last word no spelling names).
TEST(CleDeRecherche, AQuerysKeysAreTheTwoFoldings)
{
    const char* const textes[] = {"del", "Del ", "alf", "α Lyr del", "lamda", "alpha", "Sadr", "NGC 224", "δ",
                                  "eps2", "ome-", "M 31", "", " ", "θ¹ Ori", "A\xC3", "del\xE9", "Cœur ksi"};
    for (const char* texte : textes) {
        const astro::TRequete requete = astro::RequeteDe(texte);
        const std::string tapee = astro::CleDeRecherche(texte, nullptr, false);
        EXPECT_EQ(requete.Cle, astro::CleDeRecherche(texte)) << texte;
        EXPECT_EQ(requete.Tapee, tapee == requete.Cle ? "" : tapee) << texte;
    }
    EXPECT_EQ(astro::RequeteDe("α Lyr del").Cle, "alphalyrdelta");
    EXPECT_EQ(astro::RequeteDe("α Lyr del").Tapee, "alphalyrdel");
    EXPECT_EQ(astro::RequeteDe("Del ").Tapee, "");
}

// A small data file written for one test.
class Fichier {
public:
    // The process number keeps test programs running side by side off each other's file. Within
    // one process the path is the same each time, so only one Fichier may exist at once.
    explicit Fichier(const std::string& contenu)
        : chemin_(std::filesystem::temp_directory_path() / ("orvalis-catalogue-" + std::to_string(getpid()) + ".tsv"))
    {
        // Binary mode keeps the line ends exactly as the test wrote them. The unnamed stream
        // closes at the end of this statement, so the contents are written out before a catalogue
        // opens the file.
        std::ofstream(chemin_, std::ios::binary) << contenu;
    }
    // Runs even when an ASSERT leaves the test early.
    ~Fichier() { std::filesystem::remove(chemin_); }
    std::string Chemin() const { return chemin_.string(); }

private:
    std::filesystem::path chemin_;
};

const std::string EnTete =
    "genre\tnom\tdesignations\tautres_noms\tad\tdec\tmu_ad\tmu_dec\tmagnitude\tgrand_axe\tpetit_axe\tconstellation\thip\n";

TEST(CatalogueAbime, AMalformedLineIsRefusedWithItsNumberAndTheOthersStay)
{
    // Each line with the refusal it must get, or nullptr if it must be kept. A refused line has a
    // single defect, so its reason is not in doubt. The limits are tried from both sides: 360 is
    // refused and 359.5 kept, 90.5 refused and 89 kept. "inf" and "nan" are refused although
    // number parsers commonly accept them.
    const std::pair<const char*, const char*> lignes[] = {
        {"Étoile\tBonne\tα Tst|HIP 1\t\t10.5\t-20.25\t1.5\t-2\t3.1\t\t\tOri\t1", nullptr},
        {"Étoile\tAd en lettres\tβ Tst\t\tdix\t0\t\t\t\t\t\tOri\t", "nombre incorrect (ad)"},
        {"Étoile\tDec vide\tγ Tst\t\t10\t\t\t\t\t\t\tOri\t", "nombre incorrect (dec)"},
        {"Étoile\tDec au-delà du pôle\tδ Tst\t\t10\t90.5\t\t\t\t\t\tOri\t", "nombre incorrect (dec)"},
        {"Étoile\tAd de 360\tε Tst\t\t360\t0\t\t\t\t\t\tOri\t", "nombre incorrect (ad)"},
        {"Étoile\tMagnitude avec reste\tζ Tst\t\t10\t0\t\t\t3.1x\t\t\tOri\t", "nombre incorrect (magnitude)"},
        {"Étoile\tMouvement infini\tη Tst\t\t10\t0\tinf\t\t\t\t\tOri\t", "nombre incorrect (mu_ad)"},
        {"Galaxie\tAxe négatif\tNGC 1\t\t10\t0\t\t\t\t-1\t\tOri\t", "nombre incorrect (grand_axe)"},
        {"Galaxie\tAxe vide\tNGC 2\t\t10\t0\t\t\t\t1\tnan\tOri\t", "nombre incorrect (petit_axe)"},
        {"Étoile\tHip nul\tθ Tst\t\t10\t0\t\t\t\t\t\tOri\t0", "nombre incorrect (hip)"},
        {"Étoile\tHip décimal\tι Tst\t\t10\t0\t\t\t\t\t\tOri\t12.5", "nombre incorrect (hip)"},
        {"Étoile\tColonne manquante\tκ Tst\t\t10\t0\t\t\t\t\t\tOri", "colonne manquante"},
        {"", "colonne manquante"},
        {"Étoile\tColonne en trop\tλ Tst\t\t10\t0\t\t\t\t\t\tOri\t\t", "colonne en trop"},
        {"Étoile\t\tμ Tst\t\t10\t0\t\t\t\t\t\tOri\t", "texte manquant (nom)"},
        {"\tSans genre\tν Tst\t\t10\t0\t\t\t\t\t\tOri\t", "texte manquant (genre)"},
        {"Étoile\tSans constellation\tξ Tst\t\t10\t0\t\t\t\t\t\t\t", "texte manquant (constellation)"},
        {"Galaxie\tDernière\tNGC 3\tLa dernière\t359.5\t89\t\t\t\t2.5\t1\tUMi\t\r", nullptr}};
    std::string contenu = EnTete;
    for (const auto& [ligne, refus] : lignes)
        contenu += std::string(ligne) + "\n";
    // The last line then ends in a carriage return alone, right where its empty hip column is; it
    // must be read as empty, not as a bad number.
    contenu.pop_back();  // the last line without its line feed
    const Fichier fichier(contenu);
    const TCatalogue catalogue(fichier.Chemin());

    EXPECT_EQ(catalogue.Erreur(), "");
    std::vector<std::string> attendus, refuses;
    for (std::size_t i = 0; i < std::size(lignes); ++i)
        if (lignes[i].second)
            attendus.push_back("Catalogue des objets, ligne " + std::to_string(i + 2) + " : " + lignes[i].second);
    for (const auto& r : catalogue.Refus())
        refuses.push_back(catalogue.TexteRefus(r));
    // Comparing whole lists also checks the order of the refusals and that no good line was
    // refused.
    EXPECT_EQ(refuses, attendus);

    // The Solar System and the two good lines.
    const auto objets = catalogue.Objets();
    // The nine bodies come before the file's objects, so the first good line is at index 9. The
    // test must stop here if the count is wrong, as 9 and 10 are read next.
    ASSERT_EQ(objets.size(), 9u + 2u);
    const TObjet& bonne = objets[9];
    EXPECT_EQ(bonne.Nom, "Bonne");
    EXPECT_EQ(bonne.Designations, "α Tst|HIP 1");
    EXPECT_EQ(bonne.AscDroite, 10.5);
    EXPECT_EQ(bonne.Declinaison, -20.25);
    EXPECT_EQ(bonne.MuAscDroite, 1.5);
    EXPECT_EQ(bonne.MuDeclinaison, -2);
    EXPECT_EQ(bonne.Magnitude, 3.1);
    // An empty size or magnitude is unknown and reads as NaN, whereas an empty motion or hip
    // number reads as 0, as the last object shows.
    EXPECT_TRUE(std::isnan(bonne.GrandAxe));
    EXPECT_EQ(bonne.Hip, 1);
    const TObjet& derniere = objets[10];
    EXPECT_EQ(derniere.Constellation, "UMi");
    EXPECT_EQ(derniere.GrandAxe, 2.5);
    EXPECT_EQ(derniere.PetitAxe, 1);
    EXPECT_TRUE(std::isnan(derniere.Magnitude));
    EXPECT_EQ(derniere.MuAscDroite, 0);
    // 0 means no Hipparcos number, which is why a written 0 is refused above.
    EXPECT_EQ(derniere.Hip, 0);
    // What was left out is not found; what stayed is.
    EXPECT_TRUE(catalogue.Chercher("ad en lettres", 5).empty());
    // "HIP 1" is the second designation of its cell, after the bar, so each part has to be
    // searchable by itself.
    ASSERT_EQ(catalogue.Chercher("HIP 1", 5).size(), 1u);
    // Compares addresses, not contents: Objets() has to show the same stored objects that a search
    // points to, not copies.
    EXPECT_EQ(catalogue.Chercher("la derniere", 5).at(0).Objet, &derniere);
}

TEST(CatalogueAbime, AnUnexpectedHeaderLeavesTheWholeFileOut)
{
    // The second line would make sense under this header, yet it must not be read: columns are not
    // matched by name.
    const Fichier fichier("genre\tnom\tad\tdec\nÉtoile\tVéga\t279.2\t38.8\n");
    const TCatalogue catalogue(fichier.Chemin());
    // The header's refusal is the only one; the lines after it are not refused one by one.
    ASSERT_EQ(catalogue.Refus().size(), 1u);
    EXPECT_EQ(catalogue.TexteRefus(catalogue.Refus()[0]), "Catalogue des objets, ligne 1 : en-tête inattendu");
    EXPECT_EQ(catalogue.Objets().size(), 9u);
    EXPECT_TRUE(catalogue.Chercher("vega", 5).empty());
}

TEST(CatalogueAbime, AMissingOrUnreadableFileIsSaidAndTheSolarSystemStays)
{
    // A folder stands for an unreadable file: reading it fails even as root.
    const std::string dossier = std::filesystem::temp_directory_path().string();
    for (const std::string& chemin : {std::string("/nonexistent/orvalis/catalogue.tsv"), dossier}) {
        const TCatalogue catalogue(chemin);
        // A file that cannot be read is reported through Erreur, with its path, and leaves Refus
        // empty, since no line was seen.
        EXPECT_EQ(catalogue.Erreur(), "Catalogue des objets introuvable : " + chemin);
        EXPECT_TRUE(catalogue.Refus().empty());
        EXPECT_EQ(catalogue.Objets().size(), 9u);
        const auto lune = catalogue.Chercher("lune", 5);
        // The search still works on the nine bodies without any file.
        ASSERT_EQ(lune.size(), 1u);
        EXPECT_EQ(lune[0].Objet->Corps, TCorps::Lune);
    }
}

TEST(CatalogueAbime, AnEmptyFileHasNoHeader)
{
    const Fichier fichier("");
    const TCatalogue catalogue(fichier.Chemin());
    // An empty file was opened and read without trouble, so Erreur stays empty; what is wrong is
    // its contents, and that is a refusal.
    EXPECT_EQ(catalogue.Erreur(), "");
    ASSERT_EQ(catalogue.Refus().size(), 1u);
    EXPECT_EQ(catalogue.Refus()[0].Motif, "en-tête inattendu");
    EXPECT_EQ(catalogue.Objets().size(), 9u);
}


// A whole name names the object whose own name it is, though a brighter one
// lists it among its other names, and an object's designation wins over
// another's other name; a name's beginning still lists the brighter first.
TEST(CatalogueNomExact, AnObjectsOwnNameThenADesignationThenAnotherName)
{
    const Fichier fichier(EnTete
                          + "Étoile\tMizar\tζ Tst|HIP 1\tAlcor|Mizar A\t10\t50\t\t\t2.2\t\t\tUMa\t1\n"
                            "Étoile\tAlcor\t80 Tst|HIP 2\t\t10.1\t50\t\t\t4\t\t\tUMa\t2\n"
                            "Nébuleuse diffuse\tGrande Nébuleuse\tNGC 1\tNGC 2|Petite Nébuleuse\t20\t0\t\t\t3\t\t\tOri\t\n"
                            "Nébuleuse diffuse\tNGC 2\tNGC 2\t\t21\t0\t\t\t9\t\t\tOri\t\n"
                            "Nébuleuse diffuse\tPetite Nébuleuse\tNGC 3\t\t22\t0\t\t\t8\t\t\tOri\t\n"
                            "Amas ouvert\tAmas Brillant\tNGC 4|NGC 5\t\t30\t0\t\t\t4\t\t\tOri\t\n"
                            "Amas ouvert\tNGC 5\tHD 9|NGC 5\t\t31\t0\t\t\t7\t\t\tOri\t\n");
    const TCatalogue catalogue(fichier.Chemin());
    ASSERT_TRUE(catalogue.Refus().empty());
    const auto objets = catalogue.Objets();
    ASSERT_EQ(objets.size(), 9u + 7u);
    const auto nomme = [&](std::size_t ligne) { return &objets[9 + ligne]; };
    const std::pair<const char*, const TObjet*> cas[] = {
        {"Alcor", nomme(1)},             // its proper name, Mizar's other name
        {"Petite Nébuleuse", nomme(4)},  // its own name, the other's other name
        {"NGC 2", nomme(3)},             // its designation, the other's other name
        {"Mizar A", nomme(0)},
        // A designation that is an object's name shown is a designation:
        // the brighter of the two designated so.
        {"NGC 5", nomme(5)},
    };
    for (const auto& [nom, objet] : cas) {
        EXPECT_EQ(catalogue.Trouver(nom), objet) << nom << " gave " << catalogue.Trouver(nom)->Nom;
        const auto trouves = catalogue.Chercher(nom, 5);
        ASSERT_FALSE(trouves.empty()) << nom;
        EXPECT_EQ(trouves[0].Objet, objet) << nom << " gave " << trouves[0].Objet->Nom;
        const astro::TRequete requete(astro::CleDeRecherche(nom), astro::CleDeRecherche(nom, nullptr, false));
        EXPECT_EQ(&objets[catalogue.Noms().Parcourir(requete, 1).at(0).Entree], objet) << nom;
    }
    // Both named "Alcor" whole, the one whose name it is first; typed
    // halfway, the brighter first.
    const auto alcor = catalogue.Chercher("alcor", 5);
    ASSERT_EQ(alcor.size(), 2u);
    EXPECT_EQ(alcor[0].Objet, nomme(1));
    EXPECT_EQ(alcor[1].Objet, nomme(0));
    EXPECT_EQ(alcor[1].Accord, TAccord::NomEntier);
    const auto alc = catalogue.Chercher("alc", 5);
    ASSERT_EQ(alc.size(), 2u);
    EXPECT_EQ(alc[0].Objet, nomme(0));
    EXPECT_EQ(alc[1].Objet, nomme(1));
}

// Names of the committed catalogue that are one star's or object's own and
// another's, brighter, other name: the IAU's names of the stars (its Working
// Group on Star Names' list), the usual French names of the others.
TEST(CatalogueNomExact, TheCommittedCatalogueNamesWhatIsNamed)
{
    const std::pair<const char*, const char*> cas[] = {
        {"Markab", "α Peg"},   {"Mirzam", "β CMa"},  {"Algenib", "γ Peg"},    {"Alcor", "g UMa"},
        {"Mizar", "ζ UMa"},    {"Suhail", "λ Vel"},  {"Minkar", "ε Crv"},     {"Gienah", "γ Crv"},
        {"Aljanah", "ε Cyg"},  {"Toliman", "α2 Cen"}, {"Rastaban", "β Dra"},  {"Eltanin", "γ Dra"},
        {"Dalim", "α For"},    {"Mirfak", "α Per"},  {"Bételgeuse", "α Ori"}, {"Nébuleuse Trifide", "M 20"},
        {"Amas de la Ruche", "M 44"}, {"Épi", "α Vir"}};
    for (const auto& [nom, designation] : cas) {
        const TObjet* trouve = Catalogue().Trouver(nom);
        ASSERT_NE(trouve, nullptr) << nom;
        EXPECT_EQ(Qui(*trouve), designation) << nom << " gave " << trouve->Nom;
        const astro::TRequete requete(astro::CleDeRecherche(nom), astro::CleDeRecherche(nom, nullptr, false));
        const auto lus = Catalogue().Noms().Parcourir(requete, 1);
        ASSERT_EQ(lus.size(), 1u) << nom;
        EXPECT_EQ(&Catalogue().Objets()[lus[0].Entree], trouve) << nom;
    }
}

} // namespace

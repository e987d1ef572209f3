// The instruments' file: what is written reads back equal (UTF-8 names,
// decimals, every kind), a hand-edited file's bad section is refused with
// its reason while the others are read and the bad one is kept as the user
// wrote it, and the measures' reader refuses what is no measure.
#include "state/Instruments.h"
#include "state/Parametres.h"

#include "MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the instruments' functions on a real instruments.ini in a temporary folder made for each
// test. SetUp points the global NomFichierIni into that folder, and the path of the instruments'
// file follows it. A test either goes through ModifierInstruments, which hands the lists to a
// function and returns an empty string on success, or lays raw bytes with Ecrire; it then compares
// the lists read and the bytes on disk. The measures' test at the end calls LireMesure alone and
// needs no file.
class Instruments : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-ins-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer, and
        // dossier_ can be taken only after the call.
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        NomFichierIni = (dossier_ / "orvalis.ini").string();
    }
    void TearDown() override { fs::remove_all(dossier_); }

    std::string Contenu() const
    {
        // Binary mode keeps the "\r\n" pairs that the tests search for; a missing file reads as an
        // empty string.
        std::ifstream flux(dossier_ / "instruments.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    }
    void Ecrire(const std::string& octets) const
    {
        std::ofstream(dossier_ / "instruments.ini", std::ios::binary) << octets;
    }

    fs::path dossier_;
    MessagesEnregistres messages_;
};

TInstruments Exemple()
{
    TInstruments i;
    // 135 / 2.8 is 48.214285..., with no short decimal form: it compares equal after reading only
    // if enough digits are written to give back the same double.
    i.telescopes = {{"Newton 200/1000", 1000, 200}, {"Lunette ED 80 « voyage »", 600, 80.5},
                    {"Objectif 135 mm", 135, 135 / 2.8}};
    i.oculaires = {{"Plössl 25", 25, 52}, {"Ethos 13", 13, 100}};
    i.cameras = {{"APS-C", 23.5, 15.6, 3.76, 6248, 4176}};
    i.multiplicateurs = {{"Barlow ×2", 2}, {"Réducteur 0,8", 0.8}};
    return i;
}

TEST_F(Instruments, NoFileGivesEmptyLists)
{
    std::vector<std::string> avertissements;
    EXPECT_EQ(LireInstruments(&avertissements), TInstruments());
    EXPECT_TRUE(avertissements.empty());
    EXPECT_EQ(CheminInstruments(), (dossier_ / "instruments.ini").string());
}

TEST_F(Instruments, WrittenInstrumentsReadBackEqual)
{
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) { i = Exemple(); }), "");
    std::vector<std::string> avertissements;
    EXPECT_EQ(LireInstruments(&avertissements), Exemple());
    EXPECT_TRUE(avertissements.empty());
    EXPECT_NE(Contenu().find("nom=Plössl 25\r\n"), std::string::npos) << "names stay UTF-8";
    EXPECT_NE(Contenu().find("focale=600\r\n"), std::string::npos) << "numbers as decimals with a point";
    EXPECT_TRUE(messages_.textes.empty());

    // A deletion and an edit rewrite the sections without leaving the old ones.
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) {
                  // Eight sections become seven here, so a section left over from the first write
                  // would show up in the lists or in the search for "Newton".
                  i.telescopes.erase(i.telescopes.begin());
                  i.oculaires[0].focale = 32;
              }),
              "");
    TInstruments attendu = Exemple();
    attendu.telescopes.erase(attendu.telescopes.begin());
    attendu.oculaires[0].focale = 32;
    EXPECT_EQ(LireInstruments(), attendu);
    EXPECT_EQ(Contenu().find("Newton"), std::string::npos);
    ASSERT_TRUE(TelescopeNomme(attendu, "Objectif 135 mm"));
    // The lookup wants the whole name: "APS" does not find "APS-C".
    EXPECT_FALSE(CameraNommee(attendu, "APS"));
}

TEST_F(Instruments, NamesThatWouldNotReadBackAreRefused)
{
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) { i = Exemple(); }), "");
    const std::string avant = Contenu();
    // An empty name, a blank at either end, and a line break that would open a section of its own;
    // each refusal must leave the file unchanged byte for byte.
    for (const char* nom : {"", " Newton", "Newton ", "Newton\n[instrument 1]"}) {
        EXPECT_NE(ModifierInstruments([&](TInstruments& i) { i.telescopes[0].nom = nom; }), "") << nom;
        EXPECT_EQ(Contenu(), avant);
    }
}

TEST_F(Instruments, HandEditedBadSectionIsRefusedAndKept)
{
    // Only the unit after the 10 is wrong. The text is kept apart because it is searched for later
    // as one block, head, key order and line ends included.
    const std::string bad = "[instrument 2]\r\ngenre=oculaire\r\nnom=Plössl 10\r\nfocale=10 mm\r\nchamp=50\r\n";
    Ecrire("[instrument 1]\r\ngenre=telescope\r\nnom=Newton\r\nfocale=1000\r\ndiametre=200\r\n" + bad
           + "[instrument 3]\r\ngenre=lentille\r\nnom=X\r\n"
             "[instrument 4]\r\ngenre=multiplicateur\r\nnom=Barlow\r\nfacteur=2,5\r\n"
             "[notes]\r\ntexte=gardé\r\n");
    std::vector<std::string> avertissements;
    const TInstruments lus = LireInstruments(&avertissements);
    EXPECT_EQ(lus.telescopes, (std::vector<TTelescope>{{"Newton", 1000, 200}}));
    EXPECT_TRUE(lus.oculaires.empty());
    EXPECT_EQ(lus.multiplicateurs, (std::vector<TMultiplicateur>{{"Barlow", 2.5}}));
    // Sections 2 and 3 warn, in file order. Section 4 is read, its "2,5" giving 2.5, and [notes]
    // is passed over without a warning.
    ASSERT_EQ(avertissements.size(), 2u);
    EXPECT_EQ(avertissements[0], "instruments.ini, section [instrument 2], clé « focale » : La focale de l'oculaire "
                                 "« 10 mm » n'est pas un nombre (un nombre de 1 à 1 000 mm). Cet "
                                 "instrument est ignoré.");
    EXPECT_NE(avertissements[1].find("genre « lentille » inconnu"), std::string::npos);

    // A change keeps the refused sections and the foreign one as written.
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) { i.cameras.push_back({"Mono", 13, 13, 3.8, 3400, 3400}); }), "");
    EXPECT_NE(Contenu().find(bad), std::string::npos);
    EXPECT_NE(Contenu().find("[notes]\r\ntexte=gardé\r\n"), std::string::npos);
    // The refused section 2 still holds its number, and the added camera must read back beside it.
    EXPECT_EQ(LireInstruments().cameras.size(), 1u);
    EXPECT_EQ(LireInstruments().telescopes, lus.telescopes);
}

TEST(Mesures, OnlyNumbersWithinTheirRangeAreTaken)
{
    struct Cas {
        const char* texte;
        const TMesure& mesure;
        bool pris;
        double valeur;
    };
    // The pairs mark the edges: 0.1 is taken and 0.09 refused for the same measure, 6248 is taken
    // and 6248.5 refused as a pixel count. "1e400" is too large for a double and "1e-3000" too
    // small.
    const Cas cas[] = {
        {"1000", MesureFocale, true, 1000},   {" 12,5 ", MesureFocaleOculaire, true, 12.5},
        {"0.8", MesureFacteur, true, 0.8},    {"6248", MesurePixels, true, 6248},
        {"0", MesureFocale, false, 0},        {"-3", MesureDiametre, false, 0},
        {"", MesurePixel, false, 0},          {"1e400", MesureFocale, false, 0},
        {"nan", MesureFocale, false, 0},      {"12 mm", MesureFocale, false, 0},
        {"6248.5", MesurePixels, false, 0},   {"180", MesureChampApparent, false, 0},
        {"0.1", MesurePixel, true, 0.1},      {"0.09", MesurePixel, false, 0},
        {"1e-3000", MesureFacteur, false, 0},
    };
    for (const Cas& c : cas) {
        // No row expects -1, so finding it again after a refusal proves that LireMesure left the
        // variable untouched.
        double valeur = -1;
        const std::string refus = LireMesure(c.texte, c.mesure, valeur);
        EXPECT_EQ(refus.empty(), c.pris) << c.texte << " " << refus;
        EXPECT_EQ(valeur, c.pris ? c.valeur : -1) << c.texte;
    }
}

} // namespace

// Where the programs find their data files: beside them in a build folder,
// in share/orvalis/ of the prefix once installed.
#include "platform/Donnees.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Builds a small install tree in the temporary folder and removes it after each test.
class Arborescence : public testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running side by side out of each other's tree; a
        // leftover with the same number is cleared first.
        racine_ = fs::temp_directory_path() / ("orvalis-donnees-" + std::to_string(getpid()));
        fs::remove_all(racine_);
    }
    void TearDown() override { fs::remove_all(racine_); }
    // Makes the file (and its folders) and gives its path.
    std::string Creer(const std::string& relatif)
    {
        const fs::path chemin = racine_ / relatif;
        fs::create_directories(chemin.parent_path());
        std::ofstream(chemin) << "x";
        return chemin.string();
    }
    // Gives a path without making anything. The program paths passed to FichierDonnees do not
    // exist on disk; the tests count on the path alone.
    std::string Chemin(const std::string& relatif) const { return (racine_ / relatif).string(); }

    fs::path racine_;
};

// lib/orvalis/ is two levels below the prefix and bin/ one, yet both must lead to the same
// usr/share/orvalis/.
TEST_F(Arborescence, InstalledProgramsLookInTheirPrefixShare)
{
    const std::string catalogue = Creer("usr/share/orvalis/catalogue.tsv");
    EXPECT_EQ(platform::FichierDonnees(Chemin("usr/lib/orvalis/orvalis"), "catalogue.tsv"), catalogue);
    EXPECT_EQ(platform::FichierDonnees(Chemin("usr/bin/orvalis-calcul"), "catalogue.tsv"), catalogue);
}

// With both copies present, the neighbour wins, even for a program in bin/.
TEST_F(Arborescence, AFileBesideTheProgramComesFirst)
{
    Creer("usr/share/orvalis/catalogue.tsv");
    const std::string voisin = Creer("usr/bin/catalogue.tsv");
    EXPECT_EQ(platform::FichierDonnees(Chemin("usr/bin/orvalis-calcul"), "catalogue.tsv"), voisin);
    const std::string construction = Creer("build/catalogue.tsv");
    EXPECT_EQ(platform::FichierDonnees(Chemin("build/orvalis"), "catalogue.tsv"), construction);
}

// No file is created here, so the answers show which path is given when the search finds nothing.
TEST_F(Arborescence, AMissingFileIsNamedWhereItWasExpected)
{
    EXPECT_EQ(platform::FichierDonnees(Chemin("usr/lib/orvalis/orvalis"), "catalogue.tsv"),
              Chemin("usr/share/orvalis/catalogue.tsv"));
    EXPECT_EQ(platform::FichierDonnees(Chemin("opt/bin/orvalis-calcul"), "catalogue.tsv"),
              Chemin("opt/share/orvalis/catalogue.tsv"));
    // Neither bin/ nor lib/orvalis/: a build folder or an unpacked copy.
    EXPECT_EQ(platform::FichierDonnees(Chemin("build/orvalis"), "catalogue.tsv"), Chemin("build/catalogue.tsv"));
    // A folder under lib/ with a name other than orvalis does not count as installed, so the file
    // is expected beside the program.
    EXPECT_EQ(platform::FichierDonnees(Chemin("lib/autre/orvalis"), "catalogue.tsv"), Chemin("lib/autre/catalogue.tsv"));
}

} // namespace

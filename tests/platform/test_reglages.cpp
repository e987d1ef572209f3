// Where the settings file is: an installed program uses the user's
// configuration folder even where it may write in its own folder (run as
// root, as the suite is in CI); a build folder or an unpacked copy keeps
// the file beside the program.
#include "platform/Reglages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using platform::EstInstalle;
using platform::FichierReglages;

namespace {

// A scratch tree standing for the whole file system: a prefix, a home, and
// the XDG variables pointing into it for the test's length.
class Reglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-reg-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        racine_ = modele;
        Sauver("HOME");
        Sauver("XDG_CONFIG_HOME");
        Sauver("XDG_DATA_HOME");
        setenv("HOME", (racine_ / "maison").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        fs::create_directories(racine_ / "maison");
    }
    void TearDown() override
    {
        for (const auto& [nom, valeur] : sauves_)
            valeur ? setenv(nom.c_str(), valeur->c_str(), 1) : unsetenv(nom.c_str());
        fs::remove_all(racine_);
    }

    void Sauver(const std::string& nom)
    {
        const char* valeur = std::getenv(nom.c_str());
        sauves_.emplace_back(nom, valeur ? std::optional<std::string>(valeur) : std::nullopt);
    }

    // A program folder under the scratch root holding the program, its
    // default settings and, for an installed one, the marker.
    std::string Programme(const std::string& dossier, bool marque) const
    {
        const fs::path d = racine_ / dossier;
        fs::create_directories(d);
        std::ofstream(d / "orvalis") << "";
        std::ofstream(d / "orvalis.ini") << "[Liste Lieux]\r\nNombre=0\r\n";
        if (marque) std::ofstream(d / platform::MarqueInstallation) << "";
        return (d / "orvalis").string();
    }
    std::vector<std::string> Prefixes() const { return {(racine_ / "usr").string(), (racine_ / "opt").string()}; }
    std::string Utilisateur() const { return (racine_ / "maison/.config/orvalis/orvalis.ini").string(); }

    fs::path racine_;
    std::vector<std::pair<std::string, std::optional<std::string>>> sauves_;
};

TEST_F(Reglages, InstalledProgramUsesTheUsersFolderEvenWhereItMayWrite)
{
    for (const char* dossier : {"usr/lib/orvalis", "usr/local/lib/orvalis", "opt/orvalis/lib/orvalis"}) {
        fs::remove_all(racine_ / "maison/.config");
        const std::string programme = Programme(dossier, true);
        ASSERT_TRUE(EstInstalle(programme, Prefixes())) << dossier;
        EXPECT_EQ(FichierReglages(programme, Prefixes()), Utilisateur()) << dossier;
        EXPECT_TRUE(fs::is_regular_file(Utilisateur())) << dossier;   // the default copied in
        EXPECT_EQ(fs::file_size(Utilisateur()), fs::file_size(racine_ / dossier / "orvalis.ini")) << dossier;
    }
}

TEST_F(Reglages, BuildFolderAndUnpackedCopyKeepTheFileBesideThem)
{
    const struct { const char* dossier; bool marque; } cas[] = {
        {"usr/src/orvalis/build", false},   // a build under a system prefix: no marker
        {"maison/orvalis-2.0", false},      // a copy of the build
        {"maison/paquet/usr/lib/orvalis", true},   // the package unpacked in a home
    };
    for (const auto& c : cas) {
        const std::string programme = Programme(c.dossier, c.marque);
        EXPECT_FALSE(EstInstalle(programme, Prefixes())) << c.dossier;
        EXPECT_EQ(FichierReglages(programme, Prefixes()), (racine_ / c.dossier / "orvalis.ini").string()) << c.dossier;
    }
    EXPECT_FALSE(fs::exists(racine_ / "maison/.config"));
}

// Followed through a link, as `orvalis` on the PATH is one to the program.
TEST_F(Reglages, InstalledProgramIsRecognisedThroughALink)
{
    const std::string programme = Programme("usr/lib/orvalis", true);
    fs::create_directories(racine_ / "maison/bin");
    fs::create_symlink(programme, racine_ / "maison/bin/orvalis");
    EXPECT_TRUE(EstInstalle((racine_ / "maison/bin/orvalis").string(), Prefixes()));
    EXPECT_FALSE(EstInstalle(programme, {(racine_ / "us").string()}));   // a prefix is whole folder names
}

TEST_F(Reglages, ConfigurationFolderFollowsXdgConfigHome)
{
    setenv("XDG_CONFIG_HOME", (racine_ / "conf").c_str(), 1);
    const std::string programme = Programme("usr/lib/orvalis", true);
    EXPECT_EQ(FichierReglages(programme, Prefixes()), (racine_ / "conf/orvalis/orvalis.ini").string());
}

} // namespace

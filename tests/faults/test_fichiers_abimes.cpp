// Damaged settings files through the operations of the program: a 10 MB
// file of random bytes gives the defaults and still takes a registration; a
// file cut at any byte gives, for every entry, its whole value, a beginning
// of it (the cut fell inside the value) or the default.
#include "Dossier.h"
#include "astro/Lieu.h"
#include "platform/MessageDlg.h"
#include "state/Parametres.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The literal is split after \xE9 because a hexadecimal escape takes in every hex digit that
// follows, and the "fa" of "faut" would join it. Lyon is listed but has no section of its own.
const std::string FichierComplet =
    "[Lieu d'observation]\r\nlieu d\xE9" "faut=Paris\r\n"
    "[Liste Lieux]\r\nNombre=2\r\n1=Paris\r\n2=Lyon\r\n"
    "[Paris]\r\nlatitude=+48:50\r\nlongitude=-002:20\r\nzone heure=+1\r\n"
    "[Heure d'\xE9t\xE9]\r\nH.Et\xE9=oui\r\n"
    "[Option]\r\nsauver configuration=oui\r\n";

class FichiersAbimes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dossier_.Chemin().empty());
        NomFichierIni = (dossier_.Chemin() / "orvalis.ini").string();
        // Messages are answered OK at once, so that no dialog can hold up a test; the previous
        // display is kept for TearDown to put back.
        ancienAfficheur_ = platform::DefinirAfficheurMessage(
            [](platform::TypeMessage, const std::string&, platform::Boutons) { return platform::Bouton::OK; });
    }
    void TearDown() override { platform::DefinirAfficheurMessage(ancienAfficheur_); }

    DossierTemporaire dossier_;
    platform::AfficheurMessage ancienAfficheur_;
};

bool DebutOuDefaut(const std::string& lu, const std::string& entier, const std::string& defaut)
{
    // An empty text is a beginning of any value, so it passes whatever the default.
    return lu == defaut || entier.starts_with(lu);
}

TEST_F(FichiersAbimes, TenMegabytesOfRandomBytesGiveTheDefaults)
{
    std::mt19937 hasard(1252);
    std::string octets(10 * 1024 * 1024, '\0');
    // The seed is fixed and the generator standard, so each run gets the same bytes; the cast
    // keeps the low 8 bits of each draw.
    for (char& c : octets) c = static_cast<char>(hasard());
    Ecrire(NomFichierIni, octets);
    LireParametresDemarrage();
    EXPECT_EQ(LieuDefaut, "xxx");
    EXPECT_EQ(HeureEte, 0);
    const OptionsLieux options = LireOptionsLieux();
    EXPECT_FALSE(options.HeureEteCochee);
    EXPECT_FALSE(options.SauverCochee);
    EXPECT_TRUE(options.Lieux.empty());
    // The damaged file must accept a new site, and the list read back must then hold that site
    // alone.
    ASSERT_TRUE(InscrireLieu("Lyon", "+45:45", "-004:50", "+1"));
    EXPECT_EQ(LireOptionsLieux().Lieux, std::vector<std::string>{"Lyon"});
}

TEST_F(FichiersAbimes, FileCutAnywhereGivesWholeValuesBeginningsOrDefaults)
{
    // Each length from 0 to one byte short of the whole is tried. A cut after "Par", for instance,
    // may give "Par" or "xxx" as the default site.
    for (std::size_t taille = 0; taille < FichierComplet.size(); ++taille) {
        Ecrire(NomFichierIni, FichierComplet.substr(0, taille));
        LireParametresDemarrage();
        EXPECT_TRUE(DebutOuDefaut(LieuDefaut, "Paris", "xxx")) << taille << ": " << LieuDefaut;
        EXPECT_TRUE(DebutOuDefaut(LieuCourant.LatTexte, "+48:50", "")) << taille;
        const OptionsLieux options = LireOptionsLieux();
        // This one has to stop the test, since a longer list would read past the two names below.
        ASSERT_LE(options.Lieux.size(), 2u) << taille;
        const char* noms[] = {"Paris", "Lyon"};
        // Entries are compared by position; an empty one is accepted, as when the cut falls
        // between the count and the names.
        for (std::size_t i = 0; i < options.Lieux.size(); ++i)
            EXPECT_TRUE(DebutOuDefaut(options.Lieux[i], noms[i], "")) << taille << ": " << options.Lieux[i];
        LireLieu("Paris");
        EXPECT_TRUE(DebutOuDefaut(LieuCourant.ZoneTexte, "+1", "")) << taille;
    }
}

} // namespace

// A site's time zone name in the settings file (key "fuseau"): read with the
// site, an unknown name reported once and the fixed zone kept, and a file
// written with it that the older reader reads as before.
#include "state/Demarrage.h"
#include "state/Parametres.h"

#include "astro/HeureLegale.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Sites =
    "[Lieu d'observation]\r\nlieu d\xE9" "faut=Santiago\r\n"
    "[Liste Lieux]\r\nNombre=3\r\n1=Santiago\r\n2=Ailleurs\r\n3=Paris\r\n"
    "[Santiago]\r\nlatitude=-33:27\r\nlongitude=+070:40\r\nzone heure=-4\r\nfuseau=America/Santiago\r\n"
    "[Ailleurs]\r\nlatitude=+10:00\r\nlongitude=+010:00\r\nzone heure=+3\r\nfuseau=Europe/Atlantide\r\n"
    "[Paris]\r\nlatitude=+48:50\r\nlongitude=-002:20\r\nzone heure=+1\r\n";

std::string Contenu(const fs::path& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

class ParametresFuseau : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-fus-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        chemin_ = dossier_ / "orvalis.ini";
        NomFichierIni = chemin_.string();
        LieuCourant = astro::TLieu();
        ancien_ = platform::DefinirAfficheurMessage([this](platform::TypeMessage type, const std::string& texte,
                                                           platform::Boutons) {
            EXPECT_EQ(type, platform::TypeMessage::Erreur);
            messages_.push_back(texte);
            return platform::Bouton::OK;
        });
    }
    void TearDown() override
    {
        platform::DefinirAfficheurMessage(ancien_);
        fs::remove_all(dossier_);
    }
    void Ecrire(const std::string& octets) const { std::ofstream(chemin_, std::ios::binary) << octets; }

    fs::path dossier_, chemin_;
    std::vector<std::string> messages_;
    platform::AfficheurMessage ancien_;
};

TEST_F(ParametresFuseau, TheDefaultSiteAndEachSiteReadTakeTheirZoneName)
{
    Ecrire(Sites);
    DemarrerEtat(NomFichierIni);
    EXPECT_EQ(LieuCourant.Fuseau, "America/Santiago");
    EXPECT_EQ(LieuCourant.Zone, -4);
    LireLieu("Paris");
    EXPECT_EQ(LieuCourant.Fuseau, "");
    EXPECT_EQ(LieuCourant.Zone, 1);
    LireLieu("Santiago");
    EXPECT_EQ(LieuCourant.Fuseau, "America/Santiago");
    EXPECT_TRUE(messages_.empty());
}

// Reported the first time only, however often the site is chosen again;
// its times follow its fixed zone and the program's summer hour.
TEST_F(ParametresFuseau, AnUnknownZoneNameIsReportedOnceAndTheFixedZoneKept)
{
    Ecrire(Sites);
    LireLieu("Ailleurs");
    EXPECT_EQ(LieuCourant.Fuseau, "");
    EXPECT_EQ(LieuCourant.Zone, 3);
    EXPECT_EQ(astro::TempsCivil(LieuCourant, 1, 2460000.5).decalage, 240);
    LireLieu("Paris");
    LireLieu("Ailleurs");
    EXPECT_EQ(LieuCourant.Fuseau, "");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Fuseau horaire inconnu pour le lieu Ailleurs : Europe/Atlantide. Les heures de ce "
                            "lieu suivent sa zone fixe et l'heure d'\xC3\xA9t\xC3\xA9 du programme.");
}

// The new key comes after the three the older program reads, which keep
// their values: the file is the older program's with one line more.
TEST_F(ParametresFuseau, AWrittenZoneNameLeavesTheOlderKeysAsTheyWere)
{
    ASSERT_TRUE(InscrireLieu("Sydney", "-33:52", "-151:12", "+10"));
    const std::string sans = Contenu(chemin_);
    fs::remove(chemin_);
    ASSERT_TRUE(InscrireLieu("Sydney", "-33:52", "-151:12", "+10", "Australia/Sydney"));
    const std::string avec = Contenu(chemin_);
    const std::string ligne = "fuseau=Australia/Sydney\r\n";
    ASSERT_NE(avec.find(ligne), std::string::npos);
    std::string reste = avec;
    reste.erase(reste.find(ligne), ligne.size());
    EXPECT_EQ(reste, sans);
    EXPECT_NE(avec.find("[Sydney]\r\nlatitude=-33:52\r\nlongitude=-151:12\r\nzone heure=+10\r\nfuseau="),
              std::string::npos);
    LireLieu("Sydney");
    EXPECT_EQ(LieuCourant.Fuseau, "Australia/Sydney");
    EXPECT_EQ(LieuCourant.ZoneTexte, "+10");
}

// The elevation and the horizon are read with the site; a value that
// cannot be read is reported once and the site goes without it.
TEST_F(ParametresFuseau, ElevationAndHorizonAreReadWithTheSite)
{
    Ecrire("[Liste Lieux]\r\nNombre=2\r\n1=Col\r\n2=Abime\r\n"
           "[Col]\r\nlatitude=+45:00\r\nlongitude=-006:00\r\nzone heure=+1\r\naltitude=2130.5\r\n"
           "horizon=0:10 90:5 180:20 270:0\r\n"
           "[Abime]\r\nlatitude=+45:00\r\nlongitude=-006:00\r\nzone heure=+1\r\naltitude=2 km\r\n"
           "horizon=0:10 90\r\n");
    LireLieu("Col");
    EXPECT_DOUBLE_EQ(LieuCourant.Altitude, 2130.5);
    EXPECT_EQ(astro::EcrireCleHorizon(LieuCourant.Horizon), "0:10 90:5 180:20 270:0");
    EXPECT_TRUE(messages_.empty());
    LireLieu("Abime");
    LireLieu("Col");
    LireLieu("Abime");
    EXPECT_DOUBLE_EQ(LieuCourant.Altitude, 0);
    EXPECT_TRUE(LieuCourant.Horizon.Vide());
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0], "Altitude illisible pour le lieu Abime : 2 km. Le lieu est pris au niveau de la mer.");
    EXPECT_EQ(messages_[1].rfind("Horizon illisible pour le lieu Abime (", 0), 0u) << messages_[1];
}

} // namespace

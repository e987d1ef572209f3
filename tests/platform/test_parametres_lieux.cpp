// Editing the site list: a site changed or renamed (its section moved, the
// default following it), a site deleted (the default refused), a site's
// horizon written; each change one write that a refusal leaves undone, and
// a file the older reader still reads; what another running program changed
// meanwhile kept, or asked about when this change would undo it.
#include "state/Parametres.h"

#include "platform/FichierAtomique.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::IniFile;

namespace {

const std::string CleDefaut = "lieu d\xE9" "faut";

const std::string Sites =
    "[Lieu d'observation]\r\nlieu d\xE9" "faut=Paris\r\n"
    "[Liste Lieux]\r\nNombre=3\r\n1=Paris\r\n2=Lyon\r\n3=Col\r\n"
    "[Paris]\r\nlatitude=+48:50\r\nlongitude=-002:20\r\nzone heure=+1\r\n"
    "[Lyon]\r\nlatitude=+45:45\r\nlongitude=-004:50\r\nzone heure=+1\r\n"
    "[Col]\r\nlatitude=+45:00\r\nlongitude=-006:00\r\nzone heure=+1\r\naltitude=2000\r\nhorizon=0:10 180:5\r\n"
    "[Option]\r\nsauver configuration=oui\r\n";

std::string Contenu(const fs::path& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

bool DisquePlein(int, std::string_view)
{
    errno = ENOSPC;
    return false;
}

class ParametresLieux : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-lieux-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        chemin_ = dossier_ / "orvalis.ini";
        NomFichierIni = chemin_.string();
        std::ofstream(chemin_, std::ios::binary) << Sites;
        LieuDefaut = "Paris";
        LieuCourant = astro::TLieu();
        LireLieu("Paris");
        ancien_ = platform::DefinirAfficheurMessage(
            [this](platform::TypeMessage, const std::string& texte, platform::Boutons boutons) {
                messages_.push_back(texte);
                return boutons == platform::Boutons::OK ? platform::Bouton::OK : reponse_;
            });
    }
    void TearDown() override
    {
        if (ecriture_) platform::DefinirEcritureDisque(ecriture_);
        platform::DefinirAfficheurMessage(ancien_);
        fs::remove_all(dossier_);
    }
    std::string Lire(const std::string& section, const std::string& cle) const
    {
        return IniFile(NomFichierIni).ReadString(section, cle, "<absent>");
    }
    // Every write refused from now on, as on a full disk.
    void RemplirDisque() { ecriture_ = platform::DefinirEcritureDisque(DisquePlein); }

    fs::path dossier_, chemin_;
    std::vector<std::string> messages_;
    platform::Bouton reponse_ = platform::Bouton::OK; // to a question
    platform::AfficheurMessage ancien_;
    platform::EcritureDisque ecriture_ = nullptr;
};

FicheLieu Fiche(std::string nom, std::string fuseau = "", std::string altitude = "")
{
    return {std::move(nom), "+45:10", "-005:43", "+1", std::move(fuseau), std::move(altitude)};
}

} // namespace

// Kept under its name, the site's older keys keep their places and values
// change in them; the new keys come after, and go when emptied.
TEST_F(ParametresLieux, AChangedSiteKeepsItsKeysInPlace)
{
    ASSERT_TRUE(ModifierLieu("Lyon", Fiche("Lyon", "Europe/Paris", "170")));
    const std::string contenu = Contenu(chemin_);
    const std::size_t section = contenu.find("[Lyon]\r\nlatitude=+45:10\r\nlongitude=-005:43\r\nzone heure=+1\r\n"
                                             "fuseau=Europe/Paris\r\naltitude=170\r\n");
    ASSERT_NE(section, std::string::npos);
    EXPECT_EQ(contenu.find_first_not_of("\r\n", contenu.find("altitude=170\r\n", section) + 14),
              contenu.find("[Col]"));
    ASSERT_TRUE(ModifierLieu("Lyon", Fiche("Lyon")));
    EXPECT_EQ(Lire("Lyon", "fuseau"), "<absent>");
    EXPECT_EQ(Lire("Lyon", "altitude"), "<absent>");
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris", "Lyon", "Col"}));
    EXPECT_TRUE(messages_.empty());
}

// A renamed site: its list entry, its section (its horizon kept), and the
// default site in the file and for the run, which is also the current site.
TEST_F(ParametresLieux, RenamingTheDefaultSiteMovesItsSectionAndTheDefaultFollows)
{
    ASSERT_TRUE(ModifierLieu("Paris", Fiche("Paris Observatoire", "Europe/Paris")));
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris Observatoire", "Lyon", "Col"}));
    EXPECT_EQ(Lire("Paris", "latitude"), "<absent>");
    EXPECT_EQ(Lire("Paris Observatoire", "latitude"), "+45:10");
    EXPECT_EQ(Lire("Lieu d'observation", CleDefaut), "Paris Observatoire");
    EXPECT_EQ(LieuDefaut, "Paris Observatoire");
    EXPECT_EQ(LieuCourant.Nom, "Paris Observatoire");
    EXPECT_EQ(LieuCourant.Fuseau, "Europe/Paris");

    ASSERT_TRUE(ModifierLieu("Col", Fiche("Col du Lautaret", "", "2058")));
    EXPECT_EQ(Lire("Col du Lautaret", "horizon"), "0:10 180:5");
    EXPECT_EQ(Lire("Col du Lautaret", "altitude"), "2058");
    EXPECT_EQ(Lire("Col", "horizon"), "<absent>");
    EXPECT_EQ(LieuDefaut, "Paris Observatoire");
    EXPECT_EQ(LieuCourant.Nom, "Paris Observatoire");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ParametresLieux, ANameAnotherListedSiteHasIsRefused)
{
    EXPECT_EQ(RefusModification("Lyon", "PARIS"),
              "Un autre lieu de la liste s'appelle déjà « Paris » : choisissez un autre nom.");
    EXPECT_EQ(RefusModification("Lyon", "LYON"), "");
    EXPECT_EQ(RefusModification("Lyon", "Grenoble"), "");
}

// The default site cannot go; another can, after which the list closes up
// and its section goes; the current site gives way to the default.
TEST_F(ParametresLieux, DeletionRefusesTheDefaultSite)
{
    EXPECT_EQ(RefusSuppression("Paris"),
              "Le lieu « Paris » est le lieu par défaut : il ne peut pas être supprimé. Choisissez d'abord un "
              "autre lieu par défaut (bouton « Lieu actuel comme lieu par défault »).");
    EXPECT_EQ(RefusSuppression("Nulle part"), "Le lieu « Nulle part » n'est pas dans la liste.");
    EXPECT_EQ(RefusSuppression("Lyon"), "");
    LireLieu("Lyon");
    ASSERT_TRUE(SupprimerLieu("Lyon"));
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris", "Col"}));
    EXPECT_EQ(Lire("Liste Lieux", "3"), "<absent>");
    EXPECT_EQ(Lire("Lyon", "latitude"), "<absent>");
    EXPECT_EQ(LieuCourant.Nom, "Paris");
    EXPECT_EQ(LieuCourant.LatTexte, "+48:50");

    // Another default chosen for the run, the file's default can go: the
    // file then names the run's.
    LieuDefaut = "Col";
    EXPECT_EQ(RefusSuppression("Paris"), "");
    ASSERT_TRUE(SupprimerLieu("Paris"));
    EXPECT_EQ(Lire("Lieu d'observation", CleDefaut), "Col");
    EXPECT_EQ(LireOptionsLieux().Lieux, std::vector<std::string>{"Col"});
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ParametresLieux, ASiteListedTwiceKeepsItsSectionForTheOtherEntry)
{
    ASSERT_TRUE(InscrireLieu("Lyon", "+45:46", "-004:51", "0"));
    ASSERT_TRUE(SupprimerLieu("Lyon"));
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris", "Col", "Lyon"}));
    EXPECT_EQ(Lire("Lyon", "latitude"), "+45:46");
}

// A full disk: the write error shown once, the file as it was, the run's
// default and current site unchanged.
TEST_F(ParametresLieux, ARefusedChangeLeavesEverythingAsItWas)
{
    RemplirDisque();
    const struct { const char* cas; bool (*changer)(); } cas[] = {
        {"rename", [] { return ModifierLieu("Paris", Fiche("Ailleurs")); }},
        {"delete", [] { return SupprimerLieu("Lyon"); }},
        {"horizon", [] { return EcrireHorizonLieu("Paris", astro::LireCleHorizon("0:5").Horizon); }},
        {"register", [] { return InscrireLieu("Nice", "+43:42", "-007:16", "+1", "Europe/Paris", "10"); }},
    };
    for (const auto& c : cas) {
        messages_.clear();
        EXPECT_FALSE(c.changer()) << c.cas;
        EXPECT_EQ(messages_, std::vector<std::string>{"Ne peut écrire dans " + chemin_.string()}) << c.cas;
        EXPECT_EQ(Contenu(chemin_), Sites) << c.cas;
        EXPECT_EQ(LieuDefaut, "Paris") << c.cas;
        EXPECT_EQ(LieuCourant.Nom, "Paris") << c.cas;
        EXPECT_TRUE(LieuCourant.Horizon.Vide()) << c.cas;
    }
}

// Written with EcrireCleHorizon and read back the same; the current site
// takes it at once; an empty profile removes the key.
TEST_F(ParametresLieux, AHorizonRoundTripsThroughTheSiteSection)
{
    const astro::THorizon horizon = astro::LireCleHorizon("0:10 90:5.5 182.25:20 359.5:-1").Horizon;
    ASSERT_TRUE(EcrireHorizonLieu("Paris", horizon));
    EXPECT_EQ(Lire("Paris", "horizon"), "0:10 90:5.5 182.25:20 359.5:-1");
    EXPECT_EQ(LireHorizonLieu("Paris"), horizon);
    EXPECT_EQ(LieuCourant.Horizon, horizon);
    LireLieu("Paris");
    EXPECT_EQ(LieuCourant.Horizon, horizon);
    ASSERT_TRUE(EcrireHorizonLieu("Paris", {}));
    EXPECT_EQ(Lire("Paris", "horizon"), "<absent>");
    EXPECT_TRUE(LieuCourant.Horizon.Vide());
    EXPECT_TRUE(messages_.empty());
}

// A profile past the platform's 255 characters of a value is read whole at
// every step of a site's life: written, read again, kept when the site is
// changed and when it is renamed. The older keys stay within that length:
// a longer one refuses the change.
TEST_F(ParametresLieux, ALongHorizonIsReadWholeAndFollowsTheSite)
{
    std::ostringstream cle;
    for (int i = 0; i < 3600; ++i) cle << (i ? " " : "") << i / 10.0 << ':' << i % 50;
    const astro::THorizon horizon = astro::LireCleHorizon(cle.str()).Horizon;
    ASSERT_EQ(horizon.Points.size(), 3600u);
    ASSERT_TRUE(EcrireHorizonLieu("Lyon", horizon));
    EXPECT_EQ(LireHorizonLieu("Lyon"), horizon);
    ASSERT_TRUE(ModifierLieu("Lyon", Fiche("Lyon", "Europe/Paris", "170")));
    EXPECT_EQ(LireHorizonLieu("Lyon"), horizon);
    ASSERT_TRUE(ModifierLieu("Lyon", Fiche("Lyon en Dauphin\xE9")));
    EXPECT_EQ(LireHorizonLieu("Lyon en Dauphin\xE9"), horizon);
    LireLieu("Lyon en Dauphin\xE9");
    EXPECT_EQ(LieuCourant.Horizon, horizon);
    EXPECT_TRUE(messages_.empty());

    const std::string avant = Contenu(chemin_);
    FicheLieu longue = Fiche("Lyon en Dauphin\xE9");
    longue.LatTexte = "+45:10" + std::string(300, ' ') + "x";
    EXPECT_FALSE(ModifierLieu("Lyon en Dauphin\xE9", longue));
    EXPECT_EQ(Contenu(chemin_), avant);
    EXPECT_EQ(messages_.size(), 1u);
}

// The older reader's view: the new keys are lines added inside the site's
// section, and every older line stays the same in the same order.
TEST_F(ParametresLieux, TheNewKeysOnlyAddLinesToTheSiteSection)
{
    // The file as the program writes it (a blank line between sections).
    ASSERT_TRUE(IniFile(NomFichierIni).Appliquer({}));
    const std::string avant = Contenu(chemin_);
    ASSERT_TRUE(ModifierLieu("Lyon", {"Lyon", "+45:45", "-004:50", "+1", "Europe/Paris", "170"}));
    ASSERT_TRUE(EcrireHorizonLieu("Lyon", astro::LireCleHorizon("0:3 200:4").Horizon));
    std::string reste = Contenu(chemin_);
    for (const std::string ligne : {"fuseau=Europe/Paris\r\n", "altitude=170\r\n", "horizon=0:3 200:4\r\n"}) {
        const std::size_t place = reste.find(ligne);
        ASSERT_NE(place, std::string::npos) << ligne;
        EXPECT_GT(place, reste.find("[Lyon]\r\n")) << ligne;
        EXPECT_LT(place, reste.find("[Col]\r\n")) << ligne;
        reste.erase(place, ligne.size());
    }
    EXPECT_EQ(reste, avant);
}

// This program read Lyon, then another program changed the file, then this
// one writes its change of Lyon. What the other did to other keys or sites
// stays; a site gone or a name taken is refused; texts it changed are
// replaced only when the user says OK.
TEST_F(ParametresLieux, AChangeMadeByAnotherProgramIsKeptOrAskedAbout)
{
    const FicheLieu nouvelle = Fiche("Lyon");
    struct TCas {
        const char* cas;
        std::function<void()> ailleurs;  // the other program's change
        FicheLieu fiche;                 // this program's
        platform::Bouton reponse;
        bool ecrit;
        const char* message;             // part of the one message shown, "" for none
        const char* section;             // then what the file holds
        const char* cle;
        const char* valeur;
    };
    const TCas cas[] = {
        {"other keys", [] { EcrireHorizonLieu("Lyon", astro::LireCleHorizon("0:5").Horizon); }, nouvelle,
         platform::Bouton::OK, true, "", "Lyon", "horizon", "0:5"},
        {"another site registered", [] { InscrireLieu("Nice", "+43:42", "-007:16", "+1"); }, nouvelle,
         platform::Bouton::OK, true, "", "Nice", "latitude", "+43:42"},
        {"the same texts", [&] { ModifierLieu("Lyon", nouvelle); }, nouvelle, platform::Bouton::Annuler, true, "",
         "Lyon", "latitude", "+45:10"},
        {"deleted", [] { SupprimerLieu("Lyon"); }, nouvelle, platform::Bouton::OK, false,
         "n'est plus dans la liste : un autre programme Orvalis ouvert l'a supprimé ou renommé", "Lyon", "latitude",
         "<absent>"},
        {"renamed", [] { ModifierLieu("Lyon", Fiche("Lyon centre")); }, nouvelle, platform::Bouton::OK, false,
         "n'est plus dans la liste", "Lyon centre", "latitude", "+45:10"},
        {"name taken", [] { InscrireLieu("Grenoble", "+45:11", "-005:44", "+1"); }, Fiche("Grenoble"),
         platform::Bouton::OK, false, "Un autre lieu de la liste s'appelle déjà « Grenoble »", "Grenoble", "latitude",
         "+45:11"},
        {"edited, kept", [] { ModifierLieu("Lyon", {"Lyon", "+45:46", "-004:50", "+1", "", ""}); }, nouvelle,
         platform::Bouton::Annuler, false, "a été modifié dans un autre programme Orvalis ouvert pendant que vous le "
                                           "modifiiez ici (latitude +45:46, longitude -004:50, zone +1)",
         "Lyon", "latitude", "+45:46"},
        {"edited, replaced", [] { ModifierLieu("Lyon", {"Lyon", "+45:46", "-004:50", "+1", "", ""}); }, nouvelle,
         platform::Bouton::OK, true, "Remplacer ses données par les vôtres ?", "Lyon", "latitude",
         "+45:10"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.cas);
        std::ofstream(chemin_, std::ios::binary | std::ios::trunc) << Sites;
        const FicheLieu lue = LireFicheLieu("Lyon");
        c.ailleurs();
        messages_.clear();
        reponse_ = c.reponse;
        EXPECT_EQ(ModifierLieu("Lyon", c.fiche, lue), c.ecrit);
        if (*c.message) {
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_NE(messages_[0].find(c.message), std::string::npos) << messages_[0];
        } else {
            EXPECT_TRUE(messages_.empty()) << messages_.front();
        }
        EXPECT_EQ(Lire(c.section, c.cle), c.valeur);
        const std::vector<std::string> lieux = LireOptionsLieux().Lieux;
        EXPECT_EQ(std::count(lieux.begin(), lieux.end(), "Paris"), 1);
        EXPECT_EQ(std::count(lieux.begin(), lieux.end(), "Col"), 1);
    }
}

// The same for a site's horizon; a site deleted here and elsewhere is no
// clash.
TEST_F(ParametresLieux, AHorizonOrADeletionMeetsAnotherProgramsChange)
{
    const astro::THorizon lu = LireHorizonLieu("Col");
    const astro::THorizon notre = astro::LireCleHorizon("0:3").Horizon;
    ASSERT_TRUE(EcrireHorizonLieu("Col", astro::LireCleHorizon("0:20").Horizon)); // the other program
    reponse_ = platform::Bouton::Annuler;
    EXPECT_FALSE(EcrireHorizonLieu("Col", notre, lu));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("L'horizon du lieu « Col » a été modifié dans un autre programme"), std::string::npos)
        << messages_[0];
    EXPECT_EQ(Lire("Col", "horizon"), "0:20");
    reponse_ = platform::Bouton::OK;
    EXPECT_TRUE(EcrireHorizonLieu("Col", notre, lu));
    EXPECT_EQ(Lire("Col", "horizon"), "0:3");

    messages_.clear();
    ASSERT_TRUE(SupprimerLieu("Col")); // the other program
    EXPECT_FALSE(EcrireHorizonLieu("Col", notre, notre));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("Son horizon n'est pas enregistré."), std::string::npos) << messages_[0];
    EXPECT_EQ(Lire("Col", "horizon"), "<absent>");

    messages_.clear();
    const std::string avant = Contenu(chemin_);
    EXPECT_TRUE(SupprimerLieu("Col"));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Contenu(chemin_), avant);
}

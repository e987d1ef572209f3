// The five operations on the settings file: start-up read, dialog read, site
// read, new site write and exit write.
#include "state/Parametres.h"
#include "state/HeureEte.h"

#include "MessagesEnregistres.h"
#include "astro/Lieu.h"
#include "platform/FichierAtomique.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using platform::IniFile;

namespace {

// Runs the settings functions on an orvalis.ini in a temporary folder and checks both what they
// leave in the globals (LieuDefaut, LieuCourant, HeureEte) and what they leave on disk. Most tests
// lay the file with Ecrire, call one function, then compare; messages_ holds the messages raised
// meanwhile. For the refused writes, the platform's disk write is replaced by one that fails on
// demand. Accented letters in the file are single bytes such as \xE9, not UTF-8.
const std::string LieuDefautCle = "lieu d\xE9" "faut";
// No split is needed in this literal, as "t" is not a hexadecimal digit. In LieuDefautCle the
// literal is cut after \xE9 because the escape would otherwise take in the "fa" of "faut".
const std::string HeureEteSection = "Heure d'\xE9t\xE9";
const std::string HeureEteCle = "H.Et\xE9";

// A file with one registered site, Paris.
const std::string FichierParis =
    "[Lieu d'observation]\r\nlieu d\xE9" "faut=Paris\r\n"
    "[Liste Lieux]\r\nNombre=1\r\n1=Paris\r\n"
    "[Paris]\r\nlatitude=+48:50\r\nlongitude=-002:20\r\nzone heure=+1\r\n"
    "[Heure d'\xE9t\xE9]\r\nH.Et\xE9=non\r\n"
    "[Option]\r\nsauver configuration=oui\r\n";

// Binary mode, so that whole files can be compared with their "\r\n"; a missing file gives an
// empty string.
std::string Contenu(const fs::path& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// Lets the first `permises` writes reach the disk and refuses the next ones,
// as a disk that fills up would.
int ecrituresPermises = 0;
bool DisqueQuiSeRemplit(int descripteur, std::string_view octets)
{
    // With 1 the first write passes and the second is refused; with 0 the first is refused
    // already. The count goes on below zero, so refusals continue. A write cut short also counts
    // as failed.
    if (ecrituresPermises-- > 0) return write(descripteur, octets.data(), octets.size()) == ssize_t(octets.size());
    errno = ENOSPC;
    return false;
}

// A fresh folder holding the settings path, fresh globals, and a recorder in
// place of the message boxes.
class Parametres : public ::testing::Test {
protected:
    // The settings live in globals that outlast a test, so each one is put back to a known value;
    // otherwise a result could come from the test before.
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-par-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        chemin_ = dossier_ / "orvalis.ini";
        NomFichierIni = chemin_.string();
        LieuDefaut.clear();
        HeureEte = 0;
        LieuCourant = astro::TLieu();
    }
    void TearDown() override
    {
        // Null unless the test called RemplirDisqueApres. Without this the refusing function would
        // stay in place for the tests that follow.
        if (ancienneEcriture_) platform::DefinirEcritureDisque(ancienneEcriture_);
        fs::remove_all(dossier_);
    }

    void Ecrire(const std::string& octets) const { std::ofstream(chemin_, std::ios::binary) << octets; }
    std::string Lire(const std::string& section, const std::string& cle) const
    {
        // A new IniFile for each question reads the file as it is on disk now, and "<absent>"
        // tells a missing key from an empty value.
        return IniFile(NomFichierIni).ReadString(section, cle, "<absent>");
    }
    void RemplirDisqueApres(int ecritures)
    {
        ecrituresPermises = ecritures;
        // The function replaced is kept for TearDown. Call this once per test: a second call would
        // keep DisqueQuiSeRemplit itself as the one to restore.
        ancienneEcriture_ = platform::DefinirEcritureDisque(DisqueQuiSeRemplit);
    }
    std::string MessageEcriture() const { return "Ne peut écrire dans " + chemin_.string(); }

    fs::path dossier_;
    fs::path chemin_;
    MessagesEnregistres messages_;
    platform::EcritureDisque ancienneEcriture_ = nullptr;
};

// ---------------------------------------------------------------------------
// Start-up read

TEST_F(Parametres, StartUpWithoutFileUsesDefaultsAndCreatesNothing)
{
    LireParametresDemarrage();
    const OptionsLieux options = LireOptionsLieux();
    // With no file the default site is named "xxx". It has no section either, so its texts come
    // back empty.
    EXPECT_EQ(LieuDefaut, "xxx");
    EXPECT_EQ(LieuCourant.Nom, "xxx");
    EXPECT_EQ(LieuCourant.LatTexte, "");
    EXPECT_EQ(LieuCourant.LonTexte, "");
    EXPECT_EQ(LieuCourant.ZoneTexte, "");
    EXPECT_EQ(HeureEte, 0);
    EXPECT_FALSE(options.HeureEteCochee);
    EXPECT_FALSE(options.SauverCochee);
    EXPECT_TRUE(options.Lieux.empty());
    // Reading must not create the file, even through the two calls above.
    EXPECT_FALSE(fs::exists(chemin_));
}

TEST_F(Parametres, StartUpTakesTheDefaultSiteAsCurrent)
{
    Ecrire(FichierParis);
    LireParametresDemarrage();
    EXPECT_EQ(LieuDefaut, "Paris");
    EXPECT_EQ(LieuCourant.Nom, "Paris");
    EXPECT_EQ(LieuCourant.LatTexte, "+48:50");
    EXPECT_EQ(LieuCourant.LonTexte, "-002:20");
    EXPECT_EQ(LieuCourant.ZoneTexte, "+1");
    EXPECT_EQ(HeureEte, 0);
}

TEST_F(Parametres, SummerTimeIsSetOnlyByExactlyOui)
{
    const struct { const char* valeur; int attendu; } cas[] = {
        {"oui", 1}, {"Oui", 0}, {"OUI", 0}, {"non", 0}, {"ouii", 0}, {"", 0},
    };
    for (const auto& c : cas) {
        // The section and key are written in another case than HeureEteSection and HeureEteCle and
        // are still found, accented letters included. The value alone is compared exactly.
        Ecrire("[HEURE D'\xC9T\xC9]\r\nh.et\xE9=" + std::string(c.valeur) + "\r\n");
        LireParametresDemarrage();
        EXPECT_EQ(HeureEte, c.attendu) << c.valeur;
        EXPECT_EQ(LireOptionsLieux().HeureEteCochee, c.attendu == 1) << c.valeur;
    }
}

// The site dialog's box sets the run's summer hour at once and tells each
// window that follows it, once per change; a window gone is not told; the
// file is written only at exit.
TEST_F(Parametres, SummerTimeChangesAtOnceAndTellsTheFollowers)
{
    const std::string fichier = "[Heure d'\xE9t\xE9]\r\nH.Et\xE9=non\r\n";
    Ecrire(fichier);
    HeureEte = 0;
    std::vector<std::string> appels;
    // Each follower registers when built and leaves when destroyed. The list is declared before
    // them because their functions write into it.
    TSuiviHeureEte premier([&] { appels.push_back("1:" + std::to_string(HeureEte)); });
    {
        TSuiviHeureEte second([&] { appels.push_back("2:" + std::to_string(HeureEte)); });
        ChangerHeureEte(true);
        ChangerHeureEte(true);  // no change, no call
    }
    ChangerHeureEte(false);
    EXPECT_EQ(HeureEte, 0);
    // The first change calls both followers in the order they were built, the repeated one calls
    // neither, and the last reaches only the first, since the second ended with its block.
    EXPECT_EQ(appels, (std::vector<std::string>{"1:1", "2:1", "1:0"}));
    EXPECT_EQ(Contenu(chemin_), fichier);
}

// ---------------------------------------------------------------------------
// Dialog read

TEST_F(Parametres, DialogReadGivesFlagsAndNamesInListOrder)
{
    Ecrire("[Option]\r\nsauver configuration=oui\r\n"
           "[Heure d'\xE9t\xE9]\r\nH.Et\xE9=oui\r\n"
           "[liste lieux]\r\nNombre=3\r\n3=Lyon\r\n1=Paris\r\n");
    HeureEte = 0;
    const OptionsLieux options = LireOptionsLieux();
    EXPECT_TRUE(options.SauverCochee);
    EXPECT_TRUE(options.HeureEteCochee);
    EXPECT_EQ(HeureEte, 0); // only the start-up read sets it
    // Names take their place from their key, not from their order in the file: 3 comes before 1
    // there, and the missing key 2 leaves an empty name so that Lyon stays third.
    EXPECT_EQ(options.Lieux, (std::vector<std::string>{"Paris", "", "Lyon"}));
}

TEST_F(Parametres, DialogReadListsNothingWithoutAPositiveCount)
{
    // The count must be a whole number from end to end: "2x" is not taken as 2. The entry
    // "1=Paris" is there each time, so only the count can empty the list.
    for (const char* nombre : {"0", "-2", "abc", "2x", ""}) {
        Ecrire(std::string("[Liste Lieux]\r\nNombre=") + nombre + "\r\n1=Paris\r\n");
        EXPECT_TRUE(LireOptionsLieux().Lieux.empty()) << nombre;
    }
}

TEST_F(Parametres, DialogReadBoundsACorruptCount)
{
    Ecrire("[Liste Lieux]\r\nNombre=2000000000\r\n1=Paris\r\n");
    const OptionsLieux options = LireOptionsLieux();
    // Two thousand million is cut to NombreMaxLieux, and the list still has that full length:
    // entry 1 is Paris and the places without a key are empty.
    ASSERT_EQ(options.Lieux.size(), std::size_t(NombreMaxLieux));
    EXPECT_EQ(options.Lieux.front(), "Paris");
    EXPECT_EQ(options.Lieux.back(), "");
}

// ---------------------------------------------------------------------------
// Site read

TEST_F(Parametres, SiteReadMakesTheSiteCurrent)
{
    Ecrire(FichierParis);
    LireLieu("PARIS");
    // The section [Paris] is found whatever the case, but the current site keeps the name as the
    // caller spelled it.
    EXPECT_EQ(LieuCourant.Nom, "PARIS");
    EXPECT_EQ(LieuCourant.LatTexte, "+48:50");
    EXPECT_EQ(LieuCourant.ZoneTexte, "+1");
    // Angles are held in radians: 48°50' is 48.8333°, times pi/180 gives 0.852302.
    EXPECT_NEAR(double(LieuCourant.Latitude), 0.852302, 1e-6);
    // The sign covers the minutes too: -002:20 is -2.3333°, hence -0.0407243, and not -2° plus
    // 20'.
    EXPECT_NEAR(double(LieuCourant.Longitude), -0.0407243, 1e-7);
    EXPECT_EQ(LieuCourant.Zone, 1);
    EXPECT_TRUE(messages_.textes.empty());
}

TEST_F(Parametres, SiteReadOfAnUnknownNameTakesTheNameAndReports)
{
    Ecrire(FichierParis);
    // Paris is read first so that there are values to lose: the unknown name then clears the texts
    // and the zone, while the latitude in radians is still that of Paris.
    LireLieu("Paris");
    LireLieu("Nulle part");
    EXPECT_EQ(LieuCourant.Nom, "Nulle part");
    EXPECT_EQ(LieuCourant.LatTexte, "");
    EXPECT_EQ(LieuCourant.LonTexte, "");
    EXPECT_EQ(LieuCourant.Zone, 0);
    EXPECT_NEAR(double(LieuCourant.Latitude), 0.852302, 1e-6); // not written
    EXPECT_EQ(messages_.textes, std::vector<std::string>{"Données incorectes"});
}

TEST_F(Parametres, SiteZoneIsTheIntegerValueOfItsText)
{
    // A leading sign or blank is accepted, but the whole text must be an integer: "5.5" gives 0,
    // not 5.
    const struct { const char* texte; int zone; } cas[] = {
        {"+1", 1}, {"-5", -5}, {" 3", 3}, {"12", 12}, {"5.5", 0}, {"x", 0}, {"", 0},
    };
    for (const auto& c : cas) {
        // The latitude and longitude are well formed in each case, so only the zone's text varies.
        Ecrire(std::string("[S]\r\nlatitude=+10:00\r\nlongitude=+010:00\r\nzone heure=") + c.texte + "\r\n");
        LireLieu("S");
        EXPECT_EQ(LieuCourant.Zone, c.zone) << c.texte;
    }
}

// ---------------------------------------------------------------------------
// New site write

TEST_F(Parametres, FirstRegistrationWritesCountOne)
{
    // There is no file yet: the registration has to create it and start the list at 1.
    ASSERT_TRUE(InscrireLieu("Ch\xE2teau", "+47:00", "-001:30", "+1"));
    EXPECT_EQ(Lire("Liste lieux", "Nombre"), "1");
    EXPECT_EQ(Lire("Liste lieux", "1"), "Ch\xE2teau");
    // Asked in capitals, \xC2 for \xE2, to show that section names match without regard to case
    // beyond plain ASCII too.
    EXPECT_EQ(Lire("CH\xC2TEAU", "latitude"), "+47:00");
    EXPECT_EQ(Lire("Ch\xE2teau", "longitude"), "-001:30");
    EXPECT_EQ(Lire("Ch\xE2teau", "zone heure"), "+1");
    EXPECT_NE(Contenu(chemin_).find("[Liste Lieux]\r\nNombre=1\r\n1=Ch\xE2teau\r\n"), std::string::npos);
}

TEST_F(Parametres, RegistrationAppendsAndLeavesTheCurrentSite)
{
    Ecrire(FichierParis);
    LireParametresDemarrage();
    // A copy, because LieuCourant is the global that the registrations below might have altered.
    const astro::TLieu avant = LieuCourant;
    ASSERT_TRUE(InscrireLieu("Lyon", "+45:45", "-004:50", "+1"));
    ASSERT_TRUE(InscrireLieu("Paris", "+48:51", "-002:21", "+2"));   // the same name again
    // Registering Paris again adds a third entry to the list, but both entries share the one
    // section [Paris], which now holds the later values.
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris", "Lyon", "Paris"}));
    EXPECT_EQ(Lire("Paris", "latitude"), "+48:51");
    EXPECT_EQ(Lire("Paris", "zone heure"), "+2");
    EXPECT_EQ(LieuCourant.Nom, avant.Nom);
    EXPECT_EQ(LieuCourant.ZoneTexte, avant.ZoneTexte);
}

// The registration is one write of the file: a refused one leaves no
// listed site without its section.
TEST_F(Parametres, ARefusedRegistrationLeavesTheFileAsItWas)
{
    ASSERT_TRUE(InscrireLieu("Paris", "+48:50", "-002:20", "+1"));
    const std::string avant = Contenu(chemin_);
    // Set only after the first registration, which needs the real disk; with 0 the very next write
    // is refused.
    RemplirDisqueApres(0);
    EXPECT_FALSE(InscrireLieu("Lyon", "+45:45", "-004:50", "+1", "Europe/Paris", "170"));
    // Exactly one message for the whole registration, naming the file.
    EXPECT_EQ(messages_.textes, std::vector<std::string>{MessageEcriture()});
    EXPECT_EQ(Contenu(chemin_), avant);
}

// A file that an earlier version damaged with a name holding "]": the
// site's own section head reads as that whole name, so the site is found
// and no other site takes its entries.
TEST_F(Parametres, SectionHeadsHoldingABracketStayTheirOwnSites)
{
    Ecrire(FichierParis);
    // InscrireLieu writes these names as given; RefusNomLieu, tested below, is the separate check.
    // The head becomes "[Paris]x]": if it were cut at the first "]", its latitude +10:00 would be
    // mixed with that of Paris.
    ASSERT_TRUE(InscrireLieu("Paris]x", "+10:00", "+010:00", "+3"));
    // This name also holds "=", so its head could be mistaken for a key line.
    ASSERT_TRUE(InscrireLieu("Obs=Test]x", "+20:00", "+020:00", "-2"));
    ASSERT_TRUE(InscrireLieu("Lyon", "+45:45", "-004:50", "+1"));
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris", "Paris]x", "Obs=Test]x", "Lyon"}));
    const struct { const char* nom; const char* latitude; const char* longitude; int zone; } cas[] = {
        {"Paris", "+48:50", "-002:20", 1},       {"Paris]x", "+10:00", "+010:00", 3},
        {"Obs=Test]x", "+20:00", "+020:00", -2}, {"Lyon", "+45:45", "-004:50", 1},
    };
    // Reading the sites one after the other also shows that none keeps a value from the one
    // before.
    for (const auto& c : cas) {
        LireLieu(c.nom);
        EXPECT_EQ(LieuCourant.LatTexte, c.latitude) << c.nom;
        EXPECT_EQ(LieuCourant.LonTexte, c.longitude) << c.nom;
        EXPECT_EQ(LieuCourant.Zone, c.zone) << c.nom;
    }
    EXPECT_TRUE(messages_.textes.empty());
    EXPECT_NE(Contenu(chemin_).find("[Obs=Test]x]\r\nlatitude=+20:00\r\n"), std::string::npos);
}

// The names the file can hold: no section-head brackets, no "=", no line
// break or other control character, no blank at either end.
TEST_F(Parametres, SiteNamesTheFileCannotHoldAreRefused)
{
    // An empty name is accepted here, as are apostrophes, inner blanks, accented letters and long
    // names. \x7F is the one refused control character above the printable ASCII range.
    const struct { const char* nom; bool accepte; } cas[] = {
        {"Paris", true},          {"Pic du Midi", true},   {"Ch\xE2teau-d'Oex", true},
        {"", true},               {"Nantes, un nom de plus de vingt", true},
        {"Obs=Test", false},      {"Obs[1", false},        {"Obs]1", false},
        {"[Paris]", false},       {" Paris", false},       {"Paris ", false},
        {"Paris\t", false},       {"Pa\nris", false},      {"Pa\rris", false},
        {"Pa\x7Fris", false},
    };
    for (const auto& c : cas) {
        const std::string refus = RefusNomLieu(c.nom);
        EXPECT_EQ(refus.empty(), c.accepte) << c.nom << ": " << refus;
    }
    // The reason must quote the character at fault, so that the user knows what to take out.
    EXPECT_NE(RefusNomLieu("Obs=Test").find("« = »"), std::string::npos);
    EXPECT_NE(RefusNomLieu("Obs]1").find("« ] »"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Exit write

TEST_F(Parametres, ExitWithoutSavingWritesOnlyTheSaveFlag)
{
    LieuDefaut = "Lyon";
    // The first argument says whether to save, the second is the summer time. Here the second is
    // true and LieuDefaut is set, yet neither may reach the file.
    ASSERT_TRUE(EcrireOptionsSortie(false, true));
    EXPECT_EQ(Contenu(chemin_), "[Option]\r\nsauver configuration=non\r\n");

    // The same call on a full file: the flag turns from oui to non and the saved site and summer
    // time stay as they were.
    Ecrire(FichierParis);
    ASSERT_TRUE(EcrireOptionsSortie(false, true));
    EXPECT_EQ(Lire("Option", "sauver configuration"), "non");
    EXPECT_EQ(Lire("Lieu d'observation", LieuDefautCle), "Paris");
    EXPECT_EQ(Lire(HeureEteSection, HeureEteCle), "non");
}

TEST_F(Parametres, ExitWithSavingWritesFlagDefaultSiteAndSummerTime)
{
    // The file starts with "non" each time, so the first pass shows that the value is changed and
    // the second that "non" is written too.
    for (const bool heureEte : {true, false}) {
        Ecrire(FichierParis);
        LieuDefaut = "Lyon";
        ASSERT_TRUE(EcrireOptionsSortie(true, heureEte));
        EXPECT_EQ(Lire("Option", "sauver configuration"), "oui");
        // The default site comes from the global LieuDefaut and is written as it stands: Lyon is
        // not in this file's list.
        EXPECT_EQ(Lire("Lieu d'observation", LieuDefautCle), "Lyon");
        EXPECT_EQ(Lire(HeureEteSection, HeureEteCle), heureEte ? "oui" : "non");
        EXPECT_EQ(Lire("Paris", "latitude"), "+48:50");   // the rest is kept
    }
}

TEST_F(Parametres, RefusedExitWriteReportsAndStops)
{
    Ecrire(FichierParis);
    LieuDefaut = "Lyon";
    RemplirDisqueApres(0);
    EXPECT_FALSE(EcrireOptionsSortie(true, true));
    // Three settings were to be written, but a single message is raised.
    EXPECT_EQ(messages_.textes, std::vector<std::string>{MessageEcriture()});
    // No part of the change may reach the disk: the old file stays whole.
    EXPECT_EQ(Contenu(chemin_), FichierParis);
}

// ---------------------------------------------------------------------------
// Together

TEST_F(Parametres, RegisteredSiteCanBecomeCurrentAndDefaultAcrossRuns)
{
    ASSERT_TRUE(InscrireLieu("Pic du Midi", "+42:56", "-000:08", "+1"));
    // at(0) throws if the list is empty, which fails the test instead of reading past its end.
    LireLieu(LireOptionsLieux().Lieux.at(0));
    // Making a site current does not make it the default; the exit write takes LieuDefaut, so it
    // is set by hand.
    LieuDefaut = LieuCourant.Nom;
    ASSERT_TRUE(EcrireOptionsSortie(true, true));

    // Stands for a new run: the name and longitude checked below can then come only from the
    // start-up read.
    LieuCourant = astro::TLieu();
    LireParametresDemarrage();
    EXPECT_EQ(LieuCourant.Nom, "Pic du Midi");
    EXPECT_EQ(LieuCourant.LonTexte, "-000:08");
    // The test never assigns HeureEte, which SetUp left at 0; the 1 comes back through the "oui"
    // written at exit.
    EXPECT_EQ(HeureEte, 1);
    EXPECT_TRUE(messages_.textes.empty());
}

} // namespace

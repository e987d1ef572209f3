// The settings-file class and the Windows-1252 conversions it relies on.
#include "platform/Ansi.h"
#include "platform/FichierAtomique.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/Verrou.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using platform::AnsiEnUtf8;
using platform::DepuisAnsi;
using platform::IniFile;
using platform::Utf8EnAnsi;
using platform::VersAnsi;

namespace {

// ---------------------------------------------------------------------------
// Windows-1252 conversions

constexpr unsigned char OctetsIndefinis[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// Windows-1252 assigns no character to the five bytes of the table. They are set apart because
// they need a rule of their own, checked further down.
bool EstIndefini(int octet)
{
    return std::find(std::begin(OctetsIndefinis), std::end(OctetsIndefinis), octet)
           != std::end(OctetsIndefinis);
}

// Each byte goes out and back by two routes, through QString and through UTF-8. Byte 0 is
// included: the strings carry their length, so a conversion that stopped at a terminator would
// fail here.
TEST(Ansi, EveryDefinedCharacterRoundTrips)
{
    // The count guards the test itself: 256 bytes less the 5 undefined ones must leave 251, so a
    // wrong exclusion cannot quietly skip characters.
    int definis = 0;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int octet = 0; octet < 256; ++octet) {
        if (EstIndefini(octet)) continue;
        ++definis;
        const std::string ansi(1, static_cast<char>(octet));
        const QString texte = DepuisAnsi(ansi);
        ASSERT_EQ(texte.size(), 1) << "byte " << octet;
        EXPECT_EQ(VersAnsi(texte), ansi) << "byte " << octet;
        EXPECT_EQ(Utf8EnAnsi(AnsiEnUtf8(ansi)), ansi) << "byte " << octet;
    }
    EXPECT_EQ(definis, 251);
}

TEST(Ansi, BytesMapToTheirUnicodeCharacters)
{
    // From 0xA0 up, the byte and the Unicode value are equal, as in 0xE9 and U+00E9. Between 0x80
    // and 0x9F they differ, as in 0x80 and U+20AC, which is what a plain Latin-1 conversion would
    // get wrong.
    const struct { unsigned char octet; char16_t unicode; } cas[] = {
        {0x41, u'A'},   {0x80, u'\u20AC'}, {0x8C, u'\u0152'}, {0x92, u'\u2019'},
        {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xC9, u'\u00C9'}, {0xE9, u'\u00E9'},
        {0xFF, u'\u00FF'},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DepuisAnsi(std::string(1, static_cast<char>(c.octet))), QString(QChar(c.unicode)))
            << "byte " << int(c.octet);
}

TEST(Ansi, UndefinedBytesAreTheC1ControlsBothWays)
{
    // Byte 0x81 becomes U+0081 and comes back as 0x81. Thanks to this, a value holding such bytes
    // is not altered by a passage through QString. The letters on either side show that the
    // neighbours are kept.
    for (unsigned char octet : OctetsIndefinis) {
        const std::string ansi = std::string("a") + static_cast<char>(octet) + "b";
        const QString attendu = QString("a") + QChar(char16_t(octet)) + "b";
        EXPECT_EQ(DepuisAnsi(ansi), attendu) << "byte " << int(octet);
        EXPECT_EQ(VersAnsi(attendu), ansi) << "byte " << int(octet);
    }
}

TEST(Ansi, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    // U+0080 cannot be written as byte 0x80, since that byte is the euro sign. The character
    // outside the BMP takes two UTF-16 units in the QString and must still give one mark, not two.
    const struct { QString texte; std::string ansi; } cas[] = {
        {QString(QChar(char16_t(0x80))), "?"},   // C1 controls other than the five
        {QString(QChar(char16_t(0x9F))), "?"},
        {QString::fromUtf8("A\u0100B"), "A?B"},  // Latin Extended-A
        {QString::fromUtf8("\u4E2D\u6587"), "??"},
        {QString::fromUtf8("x\U0001F52D"), "x?"}, // outside the BMP: one character
        {QString::fromUtf8("\u00E9\u20AC\u0153"), "\xE9\x80\x9C"},
    };
    for (const auto& c : cas) EXPECT_EQ(VersAnsi(c.texte), c.ansi) << c.texte.toStdString();
}

TEST(Ansi, MalformedUtf8BecomesQuestionMarks)
{
    // E9 announces a three-byte character, but the "t" cannot continue it. Only the E9 is replaced
    // and the "t" survives.
    EXPECT_EQ(Utf8EnAnsi("\xE9t\xE9"), "?t?");      // Windows-1252 bytes taken for UTF-8
    EXPECT_EQ(Utf8EnAnsi("ab\xC3"), "ab?");          // cut in the middle of a character
    EXPECT_EQ(Utf8EnAnsi("\xC3\xA9t\xC3\xA9"), "\xE9t\xE9");
}

// These lengths would reveal a conversion that truncates its result or cuts a character between
// two pieces.
TEST(Ansi, LongTextsConvertWhole)
{
    std::string ansi;
    for (int i = 0; i < 5000; ++i) ansi += "\xE9\x80\x81z";
    const std::string utf8 = AnsiEnUtf8(ansi);
    // In UTF-8, é takes 2 bytes, € 3, U+0081 2 and z 1: 8 bytes for every 4, or 40,000 in all.
    EXPECT_EQ(utf8.size(), 5000u * (2 + 3 + 2 + 1));
    EXPECT_EQ(Utf8EnAnsi(utf8), ansi);
    std::string chinois;
    for (int i = 0; i < 3000; ++i) chinois += "\u4E2D";
    // 9,000 bytes of UTF-8 give 3,000 marks: one per character, not one per byte.
    EXPECT_EQ(Utf8EnAnsi(chinois), std::string(3000, '?'));
}

// ---------------------------------------------------------------------------
// Settings file

std::string Contenu(const fs::path& chemin)
{
    // A missing file also reads as empty, which is why the checks on refused writes test its
    // existence separately.
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the bytes are in place before an IniFile reads them.
void Ecrire(const fs::path& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
}

struct Message {
    platform::TypeMessage type;
    std::string texte;
};

// A fresh folder per test and a recorder in place of the message boxes.
class FichierIni : public ::testing::Test {
protected:
    // The recorder answers OK to everything and keeps each message, so a test can count them as
    // well as read them.
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-ini-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        chemin_ = dossier_ / "orvalis.ini";
        ancienAfficheur_ = platform::DefinirAfficheurMessage(
            [this](platform::TypeMessage type, const std::string& texte, platform::Boutons) {
                messages_.push_back({type, texte});
                return platform::Bouton::OK;
            });
    }
    void TearDown() override
    {
        platform::DefinirAfficheurMessage(ancienAfficheur_);
        // A test may have left the folder read-only, and nothing can be removed from it in that
        // state, so the rights are given back first.
        fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dossier_);
    }

    // A new object at each call, used where a test wants the file read afresh rather than through
    // an object that has already worked on it.
    IniFile Fichier() const { return IniFile(chemin_.string()); }
    // Whether this process writes through permissions (root, or a process
    // that holds the capability): a file created in a folder made read-only.
    bool PermissionsIgnorees() const
    {
        // The probe uses a subfolder of its own so that the tested file and its folder keep their
        // permissions. It is made writable again before being removed.
        const fs::path essai = dossier_ / "essai";
        fs::create_directory(essai);
        fs::permissions(essai, fs::perms::owner_read | fs::perms::owner_exec);
        const bool ecrit = std::ofstream(essai / "f").is_open();
        fs::permissions(essai, fs::perms::owner_all);
        fs::remove_all(essai);
        return ecrit;
    }
    // The folder's files but the lock file, which holds nothing.
    std::vector<fs::path> FichiersDuDossier() const
    {
        std::vector<fs::path> fichiers;
        // The lock file's path is asked of Verrou instead of being spelled out here. What is left
        // should be the settings file alone, so an extra entry means a forgotten temporary file.
        for (const fs::directory_entry& entree : fs::directory_iterator(dossier_))
            if (entree.path() != platform::Verrou::FichierVerrou(chemin_)) fichiers.push_back(entree.path());
        return fichiers;
    }
    // Checks that a refused write told the user, changed nothing and left
    // no temporary file behind.
    void VerifierRefus(bool ecrit, const std::string& avant, bool existait)
    {
        // The write has already happened when this runs; its result is passed as an argument. The
        // parameter avant counts only if the file existed. Otherwise the file must still be
        // missing and the folder empty but for the lock.
        EXPECT_FALSE(ecrit);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].type, platform::TypeMessage::Erreur);
        EXPECT_EQ(messages_[0].texte, "Ne peut écrire dans " + chemin_.string());
        EXPECT_EQ(fs::exists(chemin_), existait);
        if (existait) {
            EXPECT_EQ(Contenu(chemin_), avant);
        }
        EXPECT_EQ(FichiersDuDossier().size(), existait ? 1u : 0u);
    }

    fs::path dossier_;
    fs::path chemin_;
    std::vector<Message> messages_;
    platform::AfficheurMessage ancienAfficheur_;
};

TEST_F(FichierIni, MissingFileReadsDefaultsAndIsNotCreated)
{
    const IniFile ini = Fichier();
    EXPECT_EQ(ini.ReadString("Lieu d'observation", "lieu d\xE9" "faut", "xxx"), "xxx");
    EXPECT_EQ(ini.ReadInteger("Liste lieux", "Nombre", 0), 0);
    EXPECT_FALSE(fs::exists(chemin_));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FichierIni, MissingSectionOrKeyReadsDefault)
{
    Ecrire(chemin_, "[Option]\r\nsauver configuration=oui\r\n");
    const IniFile ini = Fichier();
    EXPECT_EQ(ini.ReadString("Paris", "latitude", ""), "");
    EXPECT_EQ(ini.ReadString("Option", "autre", "d"), "d");
    EXPECT_EQ(ini.ReadString("Option", "sauver configuration", "d"), "oui");
}

// The lines of a file that are not blank, each checked to end in CR LF.
std::vector<std::string> LignesCrLf(const std::string& contenu)
{
    // Walks from one LF to the next; debut is the start of the current line. Blank lines are
    // dropped so that the tests do not depend on the spacing between sections.
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = contenu.find('\n', debut)) != std::string::npos; debut = fin + 1) {
        // The first condition keeps the index from stepping back before the start of the line when
        // an LF comes at once.
        EXPECT_TRUE(fin > debut && contenu[fin - 1] == '\r') << "bare LF at " << fin;
        const std::string ligne = contenu.substr(debut, fin - debut - 1);
        EXPECT_EQ(ligne.find('\r'), std::string::npos) << "bare CR in " << ligne;
        if (!ligne.empty()) lignes.push_back(ligne);
    }
    // After the last LF, debut must be the end of the text; anything left over is a line without
    // an ending.
    EXPECT_EQ(debut, contenu.size()) << "last line without CR LF";
    return lignes;
}

// The third write goes into a section the second one created, so its key is expected under Nombre
// and not under a second heading.
TEST_F(FichierIni, WritesWindowsTextWithCrLf)
{
    IniFile ini = Fichier();
    ASSERT_TRUE(ini.WriteString("Lieu d'observation", "lieu d\xE9" "faut", "Ch\xE2teau"));
    ASSERT_TRUE(ini.WriteInteger("Liste Lieux", "Nombre", 1));
    ASSERT_TRUE(ini.WriteString("Liste Lieux", "1", "Ch\xE2teau"));
    const std::vector<std::string> attendu = {
        "[Lieu d'observation]", "lieu d\xE9" "faut=Ch\xE2teau", "[Liste Lieux]", "Nombre=1", "1=Ch\xE2teau"};
    EXPECT_EQ(LignesCrLf(Contenu(chemin_)), attendu);
}

TEST_F(FichierIni, NamesCompareWithoutCaseAccentedLettersIncluded)
{
    // Most accented pairs differ by 0x20, as é (E9) and É (C9) do. The pairs œ/Œ (9C, 8C) and ÿ/Ÿ
    // (FF, 9F) do not, so a folding that only shifts by 0x20 would miss them.
    const struct { const char* ecrit; const char* lu; } cas[] = {
        {"Liste Lieux", "Liste lieux"},
        {"Heure d'\xE9t\xE9", "HEURE D'\xC9T\xC9"},    // é / É
        {"\x9C" "uvre \xFF", "\x8C" "UVRE \x9F"},        // œ ÿ / Œ Ÿ
        {"\xE0\xE7\xF6\xFE", "\xC0\xC7\xD6\xDE"},        // à ç ö þ / À Ç Ö Þ
    };
    for (const auto& c : cas) {
        IniFile ini = Fichier();
        ASSERT_TRUE(ini.WriteString(c.ecrit, "H.Et\xE9", "oui"));
        EXPECT_EQ(ini.ReadString(c.lu, "h.ET\xC9", ""), "oui") << c.lu;
        ASSERT_TRUE(ini.WriteString(c.lu, "H.ET\xC9", "non"));
        EXPECT_EQ(ini.ReadString(c.ecrit, "H.Et\xE9", ""), "non") << c.ecrit;
        // One section, one key, spelled as first written.
        EXPECT_EQ(Contenu(chemin_), std::string("[") + c.ecrit + "]\r\nH.Et\xE9=non\r\n");
        // The next case compares the whole file, so nothing of this one may remain.
        fs::remove(chemin_);
    }
}

// × (D7) and ÷ (F7) are exactly 0x20 apart, just like a capital and its small letter. A folding by
// offset alone would merge them into one key. Likewise "e" must not answer for "é".
TEST_F(FichierIni, CaseFoldingKeepsDistinctNamesApart)
{
    IniFile ini = Fichier();
    ASSERT_TRUE(ini.WriteString("S", "\xD7", "multiply"));   // × has no case
    ASSERT_TRUE(ini.WriteString("S", "\xF7", "divide"));     // ÷ neither
    ASSERT_TRUE(ini.WriteString("S", "e", "plain"));
    EXPECT_EQ(ini.ReadString("S", "\xD7", ""), "multiply");
    EXPECT_EQ(ini.ReadString("S", "\xF7", ""), "divide");
    EXPECT_EQ(ini.ReadString("S", "\xE9", "none"), "none");
}

TEST_F(FichierIni, WriteReplacesOneValueAndKeepsTheRest)
{
    // The section and the key are then named in the other case, which must find the existing line
    // and not add a new one. The comment at the top has to survive the rewriting.
    Ecrire(chemin_, "; notes\r\n\r\n[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    IniFile ini = Fichier();
    ASSERT_TRUE(ini.WriteString("a", "Y", "deux"));
    EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
    EXPECT_EQ(ini.ReadString("A", "y", ""), "deux");
    EXPECT_EQ(ini.ReadString("B", "z", ""), "3");
    EXPECT_NE(Contenu(chemin_).find("; notes"), std::string::npos);
}

// A horizon key of n points, as the site dialog writes one ("0:5 0.1:5.5 ...").
std::string Profil(int points)
{
    // Azimuths divide the circle evenly, and heights run from -45.25 to 44.75 before starting
    // again. Profil(360) thus begins "0:-45.25 1:-44.25".
    std::ostringstream cle;
    for (int i = 0; i < points; ++i) cle << (i ? " " : "") << i * 360.0 / points << ':' << i % 91 - 45.25;
    return cle.str();
}

TEST_F(FichierIni, ValuesAreBytesAndReadStringReadsUpTo255Characters)
{
    // The range includes = ; [ and ], which have a meaning elsewhere in the file, and the bytes
    // Windows-1252 leaves undefined. None of them may be altered inside a value.
    std::string octets;
    // Blanks around a value are not part of it, so start after the space.
    for (int c = 0x21; c < 0x100; ++c) octets += static_cast<char>(c);   // 223 bytes
    const std::string long300 = octets + std::string(77, 'z');
    // A longer value of a key the older program reads, written by another program.
    Ecrire(chemin_, "[S]\r\nlong=" + long300 + "\r\n");
    IniFile ini = Fichier();
    // Writing one key must not shorten another: the long value stays complete in the file,
    // although ReadString gives only its start.
    ASSERT_TRUE(ini.WriteString("S", "octets", octets));
    EXPECT_EQ(ini.ReadString("S", "octets", ""), octets);
    // The 255 characters are the 223 different bytes followed by 32 of the 77 z.
    EXPECT_EQ(ini.ReadString("S", "long", ""), long300.substr(0, 255));
    EXPECT_EQ(ini.LireValeurComplete("S", "long", ""), long300);
    EXPECT_NE(Contenu(chemin_).find(long300), std::string::npos);   // the file keeps it all
    EXPECT_TRUE(messages_.empty());
}

// What a write saves its read gives back, in this object and in a new one
// (the file parsed again): up to 255 characters for ReadString, whole for
// LireValeurComplete, a horizon of 3,600 points included.
TEST_F(FichierIni, WrittenValuesReadBackWhole)
{
    // The flag picks the pair of functions used together: EcrireComplete with LireValeurComplete,
    // or Ecrire with ReadString, whose limit of 255 is met exactly by the first case.
    const struct { const char* cas; std::string valeur; bool complete; } cas[] = {
        {"255 characters", std::string(255, 'a'), false},
        {"360 points", Profil(360), true},
        {"3600 points", Profil(3600), true},
        {"a short value read whole", "Europe/Paris", true},
    };
    for (const auto& c : cas) {
        IniFile ini = Fichier();
        const auto changement = c.complete ? IniFile::EcrireComplete("Col", "cle", c.valeur)
                                           : IniFile::Ecrire("Col", "cle", c.valeur);
        ASSERT_TRUE(ini.Appliquer({changement})) << c.cas;
        const auto lire = [&](const IniFile& fichier) {
            return c.complete ? fichier.LireValeurComplete("Col", "cle", "") : fichier.ReadString("Col", "cle", "");
        };
        // The first reading goes through the object that wrote, the others through new ones that
        // have only the file to go by. Both must agree, or a value could look saved until the next
        // start.
        EXPECT_EQ(lire(ini), c.valeur) << c.cas;
        EXPECT_EQ(lire(Fichier()), c.valeur) << c.cas;
        EXPECT_EQ(Fichier().ReadSection("Col").at(0).second, c.valeur) << c.cas;
    }
    // Guards the cases above: a profile of 255 characters or fewer would not exercise the complete
    // reading.
    EXPECT_GT(Profil(360).size(), 255u);
    EXPECT_TRUE(messages_.empty());
}

// A value its read would give back otherwise refuses the whole write: the
// file as it was, no temporary file, the reason said.
TEST_F(FichierIni, AValueThatWouldNotReadBackIsRefused)
{
    const std::string avant = "[Col]\r\nhorizon=0:10\r\n";
    // 256 is the first length ReadString would cut. With a line break, the rest of the value would
    // be read as lines of its own: the example would bring in an [Option] section.
    const struct { const char* cas; IniFile::Changement changement; std::string raison; } cas[] = {
        {"256 characters for ReadString", IniFile::Ecrire("Col", "latitude", std::string(256, '1')),
         "la valeur de « latitude » dépasse 255 caractères"},
        {"a line break", IniFile::EcrireComplete("Col", "horizon", "0:10\n[Option]\nsauver configuration=non"),
         "la valeur de « horizon » contient un saut de ligne"},
        {"a carriage return", IniFile::Ecrire("Col", "zone heure", "+1\r"),
         "la valeur de « zone heure » contient un saut de ligne"},
    };
    for (const auto& c : cas) {
        Ecrire(chemin_, avant);
        messages_.clear();
        IniFile ini = Fichier();
        // The altitude is valid and comes first in the same call. The unchanged file shows that a
        // group of changes is applied whole or not at all.
        EXPECT_FALSE(ini.Appliquer({IniFile::Ecrire("Col", "altitude", "12"), c.changement})) << c.cas;
        ASSERT_EQ(messages_.size(), 1u) << c.cas;
        EXPECT_EQ(messages_[0].type, platform::TypeMessage::Erreur);
        EXPECT_EQ(messages_[0].texte, "Ne peut écrire dans " + chemin_.string() + " : " + c.raison + ".");
        EXPECT_EQ(Contenu(chemin_), avant) << c.cas;
        EXPECT_EQ(FichiersDuDossier().size(), 1u) << c.cas;
    }
    messages_.clear();
    // WriteString keeps the same limit as Appliquer, and also reports it once.
    EXPECT_FALSE(Fichier().WriteString("Liste Lieux", "1", std::string(300, 'x')));
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(Contenu(chemin_), avant);
}

TEST_F(FichierIni, ReadIntegerAcceptsDecimalIntegersOnly)
{
    // -99 stands for "refused" and is not the value of an accepted case. Leading blanks, a sign
    // and leading zeros are allowed, but the entire text must be a number: "4x" is not 4.
    // 2147483648 is one more than an int holds and gives the default instead of wrapping. The
    // smallest int is written as a subtraction because 2147483648 itself does not fit an int.
    const struct { const char* valeur; int attendu; } cas[] = {
        {"12", 12},     {"   7", 7},   {"-3", -3},     {"+4", 4},
        {"0012", 12},   {"2147483647", 2147483647},   {"-2147483648", -2147483647 - 1},
        {"4x", -99},    {"", -99},     {"x", -99},     {"+", -99},
        {"+-3", -99},   {"3.0", -99},  {"0x10", -99},  {"2147483648", -99},
    };
    const auto cle = [](std::size_t i) { return std::string("k").append(std::to_string(i)); };
    std::string fichier = "[N]\r\n";
    for (std::size_t i = 0; i < std::size(cas); ++i) fichier += cle(i) + "=" + cas[i].valeur + "\r\n";
    Ecrire(chemin_, fichier);
    const IniFile ini = Fichier();
    for (std::size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(ini.ReadInteger("N", cle(i), -99), cas[i].attendu) << cas[i].valeur;
}

TEST_F(FichierIni, ReadsFilesWithLfOnlyAndBlanksAroundNames)
{
    // Files edited elsewhere may end their lines with LF only. Blanks inside the brackets and
    // around the = are not part of the names or the value.
    Ecrire(chemin_, "[ Liste lieux ]\n  Nombre = 2 \n1=Paris\n");
    const IniFile ini = Fichier();
    EXPECT_EQ(ini.ReadInteger("Liste Lieux", "Nombre", 0), 2);
    EXPECT_EQ(ini.ReadString("Liste Lieux", "1", ""), "Paris");
}

// Simulates a full disk: the bytes never reach it.
bool DisquePlein(int, std::string_view)
{
    // errno is set as a failing system write would set it.
    errno = ENOSPC;
    return false;
}

// Puts the failing write in place for the length of a block. The destructor restores the former
// function even when an assertion leaves the test early, so later tests write normally.
class EcritureRefusee {
public:
    EcritureRefusee() : ancienne_(platform::DefinirEcritureDisque(DisquePlein)) {}
    ~EcritureRefusee() { platform::DefinirEcritureDisque(ancienne_); }

private:
    platform::EcritureDisque ancienne_;
};

TEST_F(FichierIni, FullDiskKeepsTheOldFileAndReports)
{
    const std::string avant = "[Option]\r\nsauver configuration=oui\r\n";
    Ecrire(chemin_, avant);
    IniFile ini = Fichier();
    {
        EcritureRefusee refus;
        VerifierRefus(ini.WriteString("Option", "sauver configuration", "non"), avant, true);
    }
    messages_.clear();
    // The same object is used after the failure: a refused write must not leave it unable to write
    // once there is room again.
    EXPECT_TRUE(ini.WriteString("Option", "sauver configuration", "non"));
    EXPECT_EQ(ini.ReadString("Option", "sauver configuration", ""), "non");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FichierIni, FullDiskCreatesNoFile)
{
    // Declared before the first write, so that not even an empty file gets through; the helper
    // then expects nothing in the folder but the lock.
    EcritureRefusee refus;
    IniFile ini = Fichier();
    VerifierRefus(ini.WriteInteger("Liste Lieux", "Nombre", 1), "", false);
}

// Root ignores permissions, so these two can only run for an ordinary user:
// the test command runs them as one (tests/platform/utilisateur-ordinaire.sh).
TEST_F(FichierIni, ReadOnlyFolderIsRefused)
{
    if (PermissionsIgnorees()) GTEST_SKIP() << "this process writes into read-only folders";
    const std::string avant = "[A]\r\nx=1\r\n";
    Ecrire(chemin_, avant);
    // Without the write right no file can be created in the folder, while the execute right still
    // lets the settings file be opened and read.
    fs::permissions(dossier_, fs::perms::owner_read | fs::perms::owner_exec);
    IniFile ini = Fichier();
    VerifierRefus(ini.WriteString("A", "x", "2"), avant, true);
}

TEST_F(FichierIni, ReadOnlyFileIsRefused)
{
    if (PermissionsIgnorees()) GTEST_SKIP() << "this process writes into read-only files";
    const std::string avant = "[A]\r\nx=1\r\n";
    Ecrire(chemin_, avant);
    // The folder stays writable here, and POSIX lets a file be replaced on the folder's rights
    // alone. The refusal therefore has to come from respecting the file's own permissions.
    fs::permissions(chemin_, fs::perms::owner_read);
    IniFile ini = Fichier();
    VerifierRefus(ini.WriteString("A", "x", "2"), avant, true);
}

// Putting a new file at the link's path would turn the link into an ordinary file and leave the
// real one outdated. A new file would also start with default rights, so the 640 set here must be
// carried over.
TEST_F(FichierIni, ReplacementKeepsPermissionsAndSymbolicLinks)
{
    const fs::path reel = dossier_ / "reel.ini";
    Ecrire(reel, "[A]\r\nx=1\r\n");
    fs::permissions(reel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(reel, chemin_);
    IniFile ini = Fichier();
    ASSERT_TRUE(ini.WriteString("A", "x", "2"));
    EXPECT_TRUE(fs::is_symlink(chemin_));
    EXPECT_EQ(Contenu(reel), "[A]\r\nx=2\r\n");
    EXPECT_EQ(fs::status(reel).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FichierIni, HugeFileReadsAndWrites)
{
    const std::string valeur(1000, 'v');
    // The noise amounts to nearly 10,000 lines. Each key is named after the current size, which
    // only grows, so no two are alike. Paris comes after all of them, to be found only if the file
    // is read to its end.
    std::string fichier = "[Liste lieux]\r\nNombre=1\r\n[Bruit]\r\n";
    while (fichier.size() < 10'000'000) fichier += "cle" + std::to_string(fichier.size()) + "=" + valeur + "\r\n";
    fichier += "[Paris]\r\nlatitude=+48:50\r\n";
    Ecrire(chemin_, fichier);
    IniFile ini = Fichier();
    EXPECT_EQ(ini.ReadString("Paris", "latitude", ""), "+48:50");
    ASSERT_TRUE(ini.WriteInteger("Liste lieux", "Nombre", 2));
    EXPECT_EQ(ini.ReadInteger("Liste lieux", "Nombre", 0), 2);
    EXPECT_EQ(ini.ReadString("Paris", "latitude", ""), "+48:50");
}

TEST_F(FichierIni, BinaryFileReadsDefaultsAndCanBeRewritten)
{
    // A fixed seed gives the same bytes at every run, so a failure can be reproduced.
    std::mt19937 hasard(1252);
    std::string octets(64 * 1024, '\0');
    for (char& c : octets) c = static_cast<char>(hasard());
    Ecrire(chemin_, octets);
    IniFile ini = Fichier();
    EXPECT_EQ(ini.ReadString("Lieu d'observation", "lieu d\xE9" "faut", "xxx"), "xxx");
    EXPECT_EQ(ini.ReadInteger("Liste lieux", "Nombre", 0), 0);
    // Whatever the bytes look like, adding a section must still work, and its key must be found
    // again among them.
    ASSERT_TRUE(ini.WriteString("Option", "sauver configuration", "oui"));
    EXPECT_EQ(ini.ReadString("Option", "sauver configuration", ""), "oui");
}

TEST_F(FichierIni, TruncatedFileReadsWhatIsComplete)
{
    // The cuts fall inside a value, a key and a section name. A cut value is returned as it
    // stands, "+48:5", since nothing marks it as incomplete. A key without its = and a heading
    // without its bracket give the default.
    const struct { const char* fichier; const char* latitude; } cas[] = {
        {"[Liste lieux]\r\nNombre=2\r\n1=Paris\r\n[Paris]\r\nlatitude=+48:5", "+48:5"},
        {"[Liste lieux]\r\nNombre=2\r\n1=Paris\r\n[Paris]\r\nlatit", "?"},
        {"[Liste lieux]\r\nNombre=2\r\n1=Paris\r\n[Par", "?"},
    };
    for (const auto& c : cas) {
        Ecrire(chemin_, c.fichier);
        const IniFile ini = Fichier();
        // What stands before the cut has to read normally in all three cases.
        EXPECT_EQ(ini.ReadInteger("Liste lieux", "Nombre", 0), 2) << c.fichier;
        EXPECT_EQ(ini.ReadString("Liste lieux", "1", ""), "Paris") << c.fichier;
        EXPECT_EQ(ini.ReadString("Paris", "latitude", "?"), c.latitude) << c.fichier;
    }
}

} // namespace

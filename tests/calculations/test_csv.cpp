// The CSV reader and writer on the shapes spreadsheets and hand-made files
// give: quoting, line ends, byte order mark, encodings, a quote left open,
// quotes after blanks, and what comes back of a record written then read.
#include "calculations/Csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Enregistrements = std::vector<std::vector<std::string>>;

Enregistrements LireFlux(calculs::LecteurCsv& lecteur)
{
    Enregistrements lus;
    std::vector<std::string> champs;
    while (lecteur.Lire(champs))
        lus.push_back(champs);
    return lus;
}

Enregistrements LireFlux(std::istream& entree)
{
    calculs::LecteurCsv lecteur(entree);
    Enregistrements lus = LireFlux(lecteur);
    EXPECT_EQ(lecteur.Erreur(), "");
    return lus;
}

Enregistrements Lire(const std::string& texte)
{
    std::istringstream entree(texte);
    return LireFlux(entree);
}

// A stream that hands over one byte at a time, as a slow pipe may.
class OctetParOctet : public std::streambuf {
public:
    explicit OctetParOctet(std::string texte) : texte_(std::move(texte)) {}

protected:
    int_type underflow() override
    {
        if (suivant_ == texte_.size())
            return traits_type::eof();
        octet_ = texte_[suivant_++];
        setg(&octet_, &octet_, &octet_ + 1);
        return traits_type::to_int_type(octet_);
    }

private:
    std::string texte_;
    std::size_t suivant_ = 0;
    char octet_ = 0;
};

Enregistrements LireEnMemoire(const std::string& texte)
{
    calculs::LecteurCsv lecteur{std::string_view(texte)};
    Enregistrements lus = LireFlux(lecteur);
    EXPECT_EQ(lecteur.Erreur(), "");
    return lus;
}

Enregistrements LireOctetParOctet(const std::string& texte)
{
    OctetParOctet tampon(texte);
    std::istream entree(&tampon);
    return LireFlux(entree);
}

struct TCas {
    const char* nom;
    std::string texte;
    Enregistrements attendus;
};

const std::vector<TCas>& Cas()
{
    static const std::vector<TCas> table = {
        {"plain fields, LF", "a;b\nc;d\n", {{"a", "b"}, {"c", "d"}}},
        {"CR LF and no final line end", "a;b\r\nc;d", {{"a", "b"}, {"c", "d"}}},
        {"byte order mark dropped", "\xEF\xBB\xBF" "a;b\n", {{"a", "b"}}},
        {"a partial mark is data, not UTF-8", "\xEF\xBB" "a\n", {{"\xC3\xAF\xC2\xBB" "a"}}},
        {"quoted separator, line break and doubled quote", "\"a;b\";\"c\r\nd\";\"e\"\"f\"\n",
         {{"a;b", "c\r\nd", "e\"f"}}},
        {"empty fields", ";;\n", {{"", "", ""}}},
        {"quoted field right after the mark", "\xEF\xBB\xBF\"a;b\"\n", {{"a;b"}}},
        {"a quote inside an unquoted field is a character", "a\"b;c\n", {{"a\"b", "c"}}},
        {"a lone CR ends the line", "a;b\rc\r\rd\r\ne\r", {{"a", "b"}, {"c"}, {""}, {"d"}, {"e"}}},
        {"a quoted CR stays in the field", "\"a\rb\"\rc\n", {{"a\rb"}, {"c"}}},
        {"NUL bytes are data", std::string("a\0b;c\n", 6), {{std::string("a\0b", 3), "c"}}},
        {"empty input", "", {}},
        {"rows of different widths", "a;b;c\nd\ne;f\n", {{"a", "b", "c"}, {"d"}, {"e", "f"}}},
        // A French spreadsheet's default export: Windows-1252, from the
        // first record that is not UTF-8 on.
        {"Windows-1252", "B\xE9telgeuse;\x80\n", {{"B\xC3\xA9telgeuse", "\xE2\x82\xAC"}}},
        {"UTF-8 kept, then Windows-1252", "B\xC3\xA9ta\n\xC3\xA9;\xE9\n\xC3\xA9\n",
         {{"B\xC3\xA9ta"}, {"\xC3\x83\xC2\xA9", "\xC3\xA9"}, {"\xC3\x83\xC2\xA9"}}},
        {"overlong, surrogate and beyond U+10FFFF are not UTF-8", "\xC0\xAF;\xED\xA0\x80;\xF4\x90\x80\x80\n",
         {{"\xC3\x80\xC2\xAF", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}}},
        {"four-byte UTF-8 kept", "\xF0\x9F\x94\xAD\n", {{"\xF0\x9F\x94\xAD"}}},
        {"a quoted field longer than the reader's buffer",
         "\"" + std::string(100000, 'x') + "\"\"" + std::string(100000, 'y') + "\";z\n",
         {{std::string(100000, 'x') + "\"" + std::string(100000, 'y'), "z"}}},
    };
    return table;
}

TEST(Csv, Lecture)
{
    for (const TCas& c : Cas())
        EXPECT_EQ(Lire(c.texte), c.attendus) << c.nom;
}

// Records do not depend on how the input arrives: the same records from a
// stream that gives one byte at a time, and from a text in memory.
TEST(Csv, LectureOctetParOctetEtEnMemoire)
{
    for (const TCas& c : Cas()) {
        EXPECT_EQ(LireOctetParOctet(c.texte), c.attendus) << c.nom;
        EXPECT_EQ(LireEnMemoire(c.texte), c.attendus) << c.nom;
    }
}

// Where a quote opens a field: first in it only, or after blanks too (the
// blanks dropped); a quote after anything else, or once the field's quotes
// have closed, is a character. Blanks that reach past the reader's buffer
// count as blanks.
TEST(Csv, GuillemetsApresBlancs)
{
    const std::string blancsLongs = std::string(70000, ' ');
    const struct {
        std::string texte;
        Enregistrements enTete, apresBlancs;
    } cas[] = {
        {" \t\"a;b\" ;c\n", {{" \t\"a", "b\" ", "c"}}, {{"a;b ", "c"}}},
        {"x \"a\";\"b\" \"c\"\n", {{"x \"a\"", "b \"c\""}}, {{"x \"a\"", "b \"c\""}}},
        {blancsLongs + "\"a;b\"\n", {{blancsLongs + "\"a", "b\""}}, {{"a;b"}}},
        {"a\"\"\"\"\n", {{"a\"\"\"\""}}, {{"a\"\"\"\""}}},
    };
    for (const auto& c : cas)
        for (const bool octetParOctet : {false, true}) {
            for (const auto guillemets : {calculs::TGuillemets::EnTete, calculs::TGuillemets::ApresBlancs}) {
                OctetParOctet tampon(c.texte);
                std::istringstream entier(c.texte);
                std::istream octets(&tampon);
                calculs::LecteurCsv lecteur(octetParOctet ? octets : entier, guillemets);
                EXPECT_EQ(LireFlux(lecteur), guillemets == calculs::TGuillemets::EnTete ? c.enTete : c.apresBlancs)
                    << c.texte.substr(0, 40) << octetParOctet;
            }
        }
}

// The line each record starts on and the line where a file turns out not
// to be UTF-8, whatever the line ends and the quoted line breaks.
TEST(Csv, Lignes)
{
    for (const bool octetParOctet : {false, true}) {
        const std::string texte = "a\r\n\"b\r\nc\rd\ne\";f\rg\n\xE9\n";
        OctetParOctet tampon(texte);
        std::istringstream entier(texte);
        std::istream octets(&tampon);
        calculs::LecteurCsv lecteur(octetParOctet ? octets : entier);
        std::vector<std::string> champs;
        std::vector<std::int64_t> debuts;
        while (lecteur.Lire(champs))
            debuts.push_back(lecteur.Ligne());
        EXPECT_EQ(debuts, (std::vector<std::int64_t>{1, 2, 6, 7})) << octetParOctet;
        EXPECT_EQ(lecteur.LigneWindows1252(), 7) << octetParOctet;
        EXPECT_EQ(lecteur.Erreur(), "") << octetParOctet;
    }
}

// A quote left open is an error that names the line it opens on; the
// records before it are read.
TEST(Csv, GuillemetOuvert)
{
    const struct {
        std::string texte;
        Enregistrements avant;
        const char* erreur;
    } cas[] = {
        {"\"a;b\nc", {}, "ligne 1 : guillemet ouvert jamais fermé"},
        {"a\nb;\"c\nd\n", {{"a"}}, "ligne 2 : guillemet ouvert jamais fermé"},
        {"\"x\r\ny\";1\rz;\"\"\"\n", {{"x\r\ny", "1"}}, "ligne 3 : guillemet ouvert jamais fermé"},
    };
    for (const auto& c : cas) {
        for (const bool octetParOctet : {false, true}) {
            OctetParOctet tampon(c.texte);
            std::istringstream entier(c.texte);
            std::istream octets(&tampon);
            calculs::LecteurCsv lecteur(octetParOctet ? octets : entier);
            EXPECT_EQ(LireFlux(lecteur), c.avant) << c.texte;
            EXPECT_EQ(lecteur.Erreur(), c.erreur) << c.texte;
            EXPECT_EQ("ligne " + std::to_string(lecteur.LigneErreur()), std::string(c.erreur).substr(0, 7))
                << c.texte;
            std::vector<std::string> champs;
            EXPECT_FALSE(lecteur.Lire(champs)) << "no record after the error";
        }
    }
}

TEST(Csv, EcritureRelue)
{
    const Enregistrements table[] = {
        {{"a", "b"}},
        {{"a;b", "c\"d", "e\r\nf", ""}},
        {{"  4\xC2\xB0 30' 20\""}},
    };
    for (const auto& enregistrements : table) {
        std::ostringstream sortie;
        for (const auto& e : enregistrements)
            calculs::EcrireCsv(sortie, e);
        EXPECT_EQ(Lire(sortie.str()), enregistrements);
    }
    std::ostringstream sortie;
    calculs::EcrireCsv(sortie, {"a", "b;c", "d\"e"});
    EXPECT_EQ(sortie.str(), "a;\"b;c\";\"d\"\"e\"\r\n");
    // Appended after what the text holds, as an export puts its rows together.
    std::string texte = "\xEF\xBB\xBFx\r\n";
    calculs::AjouterCsv(texte, {"a", "b;c", "d\"e"});
    EXPECT_EQ(texte, "\xEF\xBB\xBFx\r\n" + sortie.str());
}

} // namespace

// The CSV reader and writer on the shapes spreadsheets and hand-made files
// give: quoting, line ends, byte order mark, and what comes back of a
// record written then read.
#include "cli/Csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Enregistrements = std::vector<std::vector<std::string>>;

Enregistrements LireFlux(std::istream& entree)
{
    cli::LecteurCsv lecteur(entree);
    Enregistrements lus;
    std::vector<std::string> champs;
    while (lecteur.Lire(champs))
        lus.push_back(champs);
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
        {"a partial mark is data", "\xEF\xBB" "a\n", {{"\xEF\xBB" "a"}}},
        {"quoted separator, line break and doubled quote", "\"a;b\";\"c\r\nd\";\"e\"\"f\"\n",
         {{"a;b", "c\r\nd", "e\"f"}}},
        {"empty fields", ";;\n", {{"", "", ""}}},
        {"quoted field right after the mark", "\xEF\xBB\xBF\"a;b\"\n", {{"a;b"}}},
        {"a quote inside an unquoted field is a character", "a\"b;c\n", {{"a\"b", "c"}}},
        {"an open quote runs to the end", "\"a;b\nc", {{"a;b\nc"}}},
        {"a lone CR stays in the field", "a\rb\n", {{"a\rb"}}},
        {"NUL bytes are data", std::string("a\0b;c\n", 6), {{std::string("a\0b", 3), "c"}}},
        {"empty input", "", {}},
        {"rows of different widths", "a;b;c\nd\ne;f\n", {{"a", "b", "c"}, {"d"}, {"e", "f"}}},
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
// stream that gives one byte at a time.
TEST(Csv, LectureOctetParOctet)
{
    for (const TCas& c : Cas())
        EXPECT_EQ(LireOctetParOctet(c.texte), c.attendus) << c.nom;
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
            cli::EcrireCsv(sortie, e);
        EXPECT_EQ(Lire(sortie.str()), enregistrements);
    }
    std::ostringstream sortie;
    cli::EcrireCsv(sortie, {"a", "b;c", "d\"e"});
    EXPECT_EQ(sortie.str(), "a;\"b;c\";\"d\"\"e\"\r\n");
}

} // namespace

// The planner's criteria table: numbers at and past their ranges' edges,
// the forms a field is typed in, a refused text leaving the criteria as
// they were, the constellations against the catalogue's, the types.
#include "calculations/CriteresNuit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using namespace calculs::nuit;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

TEST(CriteresNuit, Nombres)
{
    struct TCas {
        TCle cle;
        const char* texte;
        double attendu;  // NaN: the empty value; -999: refused
    };
    constexpr double Refuse = -999;
    const TCas cas[] = {
        {TCle::Hauteur, "0", 0},        {TCle::Hauteur, " 90 ", 90},     {TCle::Hauteur, "45,5", 45.5},
        {TCle::Hauteur, "4.5e1", 45},   {TCle::Hauteur, "+12", 12},      {TCle::Hauteur, "", 30},
        {TCle::Hauteur, "90.01", Refuse}, {TCle::Hauteur, "-0.5", Refuse}, {TCle::Hauteur, "4 5", Refuse},
        {TCle::Hauteur, "inf", Refuse}, {TCle::Hauteur, "nan", Refuse},  {TCle::Hauteur, "0x10", Refuse},
        {TCle::Hauteur, "1,2,3", Refuse},
        {TCle::Duree, "1440", 1440},    {TCle::Duree, "1441", Refuse},   {TCle::Duree, "", 30},
        {TCle::Magnitude, "-30", -30},  {TCle::Magnitude, "\t6,5", 6.5}, {TCle::Magnitude, "", NAN},
        {TCle::Magnitude, "31", Refuse},
        {TCle::DistanceLune, "180", 180}, {TCle::DistanceLune, "", 0},   {TCle::DistanceLune, "180.5", Refuse},
        {TCle::TailleMinimale, "10000", 1e4}, {TCle::TailleMinimale, "", NAN},
        {TCle::TailleMaximale, "-1", Refuse},
    };
    for (const TCas& c : cas) {
        const TCritere& critere = Critere(c.cle);
        SCOPED_TRACE(std::string(critere.option) + " '" + c.texte + "'");
        TCriteres criteres;
        criteres.*critere.nombre = 12345;
        const bool lu = LireCritere(critere, c.texte, criteres);
        EXPECT_EQ(lu, c.attendu != Refuse);
        if (c.attendu == Refuse)
            EXPECT_EQ(criteres.*critere.nombre, 12345) << "a refused text changes nothing";
        else if (std::isnan(c.attendu))
            EXPECT_TRUE(std::isnan(criteres.*critere.nombre));
        else
            EXPECT_EQ(criteres.*critere.nombre, c.attendu);
    }
}

// Every constellation of the catalogue is one of the table's, in any case,
// and there are the IAU's 88; anything else is refused.
TEST(CriteresNuit, Constellations)
{
    std::set<std::string> duCatalogue;
    for (const astro::TObjet& o : Catalogue().Objets())
        if (!o.Constellation.empty())
            duCatalogue.emplace(o.Constellation);
    EXPECT_EQ(duCatalogue.size(), 88u);
    const TCritere& critere = Critere(TCle::Constellation);
    for (const std::string& c : duCatalogue) {
        TCriteres criteres;
        EXPECT_TRUE(LireCritere(critere, c, criteres)) << c;
        EXPECT_EQ(criteres.constellation, c);
        std::string minuscules = c;
        for (char& x : minuscules)
            x = char(std::tolower((unsigned char)x));
        EXPECT_TRUE(LireCritere(critere, " " + minuscules + " ", criteres)) << c;
        EXPECT_EQ(criteres.constellation, minuscules);
    }
    for (const char* faux : {"Xyz", "Orion", "Or", "O1i", "Ori,", "Ori UMa"}) {
        TCriteres criteres;
        criteres.constellation = "Cas";
        EXPECT_FALSE(LireCritere(critere, faux, criteres)) << faux;
        EXPECT_EQ(criteres.constellation, "Cas");
    }
    TCriteres criteres;
    criteres.constellation = "Cas";
    EXPECT_TRUE(LireCritere(critere, "  ", criteres));
    EXPECT_EQ(criteres.constellation, "") << "empty: every constellation";
}

TEST(CriteresNuit, Types)
{
    const TCritere& critere = Critere(TCle::Types);
    TCriteres criteres;
    ASSERT_TRUE(LireCritere(critere, "galaxies,doubles", criteres));
    EXPECT_EQ(criteres.genres, Bit(TGenre::Galaxie) | Bit(TGenre::EtoileMultiple));
    for (const char* faux : {"", "cometes", "galaxies,cometes", ",galaxies", "Galaxies"}) {
        EXPECT_FALSE(LireCritere(critere, faux, criteres)) << faux;
        EXPECT_EQ(criteres.genres, Bit(TGenre::Galaxie) | Bit(TGenre::EtoileMultiple)) << faux;
    }
    // The message names every type.
    for (const TNomDeGenre& g : NomsDesGenres())
        EXPECT_NE(std::string(critere.message).find(g.nom), std::string::npos) << g.nom;
}

// Each criterion once, each with its option and a message; the command
// line's refusal quotes the message, the option and the text.
TEST(CriteresNuit, Table)
{
    std::set<TCle> cles;
    std::set<std::string> options;
    for (const TCritere& c : Criteres()) {
        EXPECT_TRUE(cles.insert(c.cle).second) << c.option;
        EXPECT_TRUE(options.insert(c.option).second) << c.option;
        EXPECT_EQ(&Critere(c.cle), &c);
        EXPECT_NE(std::string(c.message), "");
    }
    EXPECT_EQ(MessageDeRefus(Critere(TCle::Hauteur), "95"),
              "Hauteur incorrecte : de 0 \xC3\xA0 90\xC2\xB0 (--hauteur 95)");
}

} // namespace

// The catalogue's index against the search that reads every name, on the
// whole committed catalogue: each name, designation and other name finds
// through the index the object the full search ranks first, and the
// beginnings people type give the same list both ways.
#include "CatalogueCommis.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using astro::ChaqueElement;
using astro::TAccord;
using astro::TObjet;
using essais::Catalogue;

astro::TRequete Requete(std::string_view texte)
{
    return {astro::CleDeRecherche(texte), astro::CleDeRecherche(texte, nullptr, false)};
}

// Every text an object is named by: its name, designations (a Bayer one
// also without its component number, "α Cen" for "α1 Cen") and other names.
std::vector<std::string> Noms(const TObjet& o)
{
    std::vector<std::string> noms{std::string(o.Nom)};
    ChaqueElement(o.Designations, [&](std::string_view d) {
        noms.emplace_back(d);
        const std::size_t chiffres = d.find_first_not_of("0123456789", 2);
        if (d.size() > 2 && (d[0] == '\xCE' || d[0] == '\xCF') && chiffres > 2 && chiffres != std::string_view::npos)
            noms.push_back(std::string(d.substr(0, 2)) + std::string(d.substr(chiffres)));
    });
    ChaqueElement(o.AutresNoms, [&](std::string_view a) { noms.emplace_back(a); });
    return noms;
}

// The first `n` characters of a UTF-8 text.
std::string Debut(std::string_view texte, std::size_t n)
{
    std::size_t fin = 0;
    for (std::size_t lettres = 0; fin < texte.size() && lettres < n; ++lettres)
        do
            ++fin;
        while (fin < texte.size() && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80);
    return std::string(texte.substr(0, fin));
}

TEST(CatalogueIndex, EveryNameFindsTheObjectTheFullSearchRanksFirst)
{
    const auto objets = Catalogue().Objets();
    ASSERT_GT(objets.size(), 9000u);
    std::set<std::string> vus;
    for (const TObjet& o : objets)
        for (const std::string& nom : Noms(o)) {
            if (!vus.insert(astro::CleDeRecherche(nom)).second)
                continue;
            const auto premiers = Catalogue().Noms().Parcourir(Requete(nom), 1);
            ASSERT_EQ(premiers.size(), 1u) << nom;
            EXPECT_EQ(premiers[0].Accord, TAccord::NomEntier) << nom;
            const TObjet* trouve = Catalogue().Trouver(nom);
            ASSERT_NE(trouve, nullptr) << nom;
            EXPECT_EQ(trouve, &objets[premiers[0].Entree]) << nom << " gives " << trouve->Nom << " instead of "
                                                           << objets[premiers[0].Entree].Nom;
        }
}

TEST(CatalogueIndex, WhatNamesNoObjectWholeIsNotFound)
{
    for (const char* requete : {"", " -' ", "veg", "zzz", "ngc", "alpha", "m", "andromede"})
        EXPECT_EQ(Catalogue().Trouver(requete), nullptr) << requete;
    EXPECT_EQ(Catalogue().Trouver("Soleil"), &Catalogue().Objets()[0]);
}

bool operator==(const astro::TEntreeTrouvee& a, const astro::TEntreeTrouvee& b)
{
    return a.Entree == b.Entree && a.Accord == b.Accord && a.Sorte == b.Sorte;
}

void ComparerListes(const astro::TRequete& requete, std::size_t maximum, bool nomEntier, const std::string& texte)
{
    const auto indexees = Catalogue().Noms().Chercher(requete, maximum, nomEntier);
    const auto lues = Catalogue().Noms().Parcourir(requete, maximum, nomEntier);
    ASSERT_EQ(indexees.size(), lues.size()) << texte;
    for (std::size_t i = 0; i < lues.size(); ++i)
        EXPECT_TRUE(indexees[i] == lues[i]) << texte << ", rank " << i << ": "
                                            << Catalogue().Objets()[indexees[i].Entree].Nom << " instead of "
                                            << Catalogue().Objets()[lues[i].Entree].Nom;
}

// The beginnings of the objects' names and main designations, as typed
// one letter after another, and queries that find a word inside names,
// many names or none.
TEST(CatalogueIndex, TypedBeginningsListTheSameObjectsBothWays)
{
    std::set<std::string> requetes{"a", "m", "ngc", "NGC 70", "M 3", "alpha", "alf", "del", "nébuleuse",
                                   "andromède", "d'andro", "du", "cygne", "zzz", "hip 3", "91262", "α", "β c"};
    const auto objets = Catalogue().Objets();
    for (std::size_t i = 0; i < objets.size(); i += 3)
        for (std::size_t n = 1; n <= 6; ++n) {
            requetes.insert(Debut(objets[i].Nom, n));
            requetes.insert(Debut(astro::DesignationPrincipale(objets[i]), n));
        }
    for (const std::string& texte : requetes)
        ComparerListes(Requete(texte), 12, false, texte);
    // Long lists and whole names only, on a few.
    for (const char* texte : {"a", "ngc", "m", "vega", "alpha", "e"}) {
        ComparerListes(Requete(texte), 5000, false, texte);
        ComparerListes(Requete(texte), 20, true, texte);
    }
}

} // namespace

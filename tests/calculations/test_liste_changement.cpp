// A change of the observer's list made on the file as another running
// program left it: what that program added or removed stays, the same
// object in another spelling is one entry, and an entry already gone is no
// failure.
#include "calculations/ListeObservateur.h"

#include <gtest/gtest.h>

namespace {

using namespace calculs::nuit;
using TGenre = TChangementListe::TGenre;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

std::vector<TEntreeListe> Entrees(std::initializer_list<const char*> noms)
{
    std::vector<TEntreeListe> entrees;
    for (const char* nom : noms)
        entrees.push_back({nom, ""});
    return entrees;
}

std::vector<std::string> Noms(const std::vector<TEntreeListe>& entrees)
{
    std::vector<std::string> noms;
    for (const TEntreeListe& e : entrees)
        noms.push_back(e.nom);
    return noms;
}

TEST(ListeChangement, MadeOnTheFileAsItIsNow)
{
    struct TCas {
        const char* nom;
        std::vector<TEntreeListe> fichier;  // the list on disk at the write
        TGenre genre;
        std::vector<TEntreeListe> entrees;
        std::vector<std::string> attendus;
    };
    const TCas cas[] = {
        // This program read [Étoile Polaire]; the other added Kochab since.
        {"added elsewhere, added here", Entrees({"Étoile Polaire", "Kochab"}), TGenre::Ajouter, Entrees({"Pherkad"}),
         {"Étoile Polaire", "Kochab", "Pherkad"}},
        {"already there in another spelling", Entrees({"Polaris", "Kochab"}), TGenre::Ajouter,
         {{"Étoile Polaire", "α UMi"}, {"Pherkad", "γ UMi"}}, {"Polaris", "Kochab", "Pherkad"}},
        {"the same added twice", Entrees({}), TGenre::Ajouter, Entrees({"Kochab", "β UMi", "Kochab"}), {"Kochab"}},
        {"unknown names, kept apart by designation", {{"Objet X", "a"}}, TGenre::Ajouter,
         {{"Objet X", "a"}, {"Objet X", "b"}}, {"Objet X", "Objet X"}},
        {"removed here, added elsewhere kept", Entrees({"Étoile Polaire", "Kochab", "Pherkad"}), TGenre::Retirer,
         Entrees({"Polaris"}), {"Kochab", "Pherkad"}},
        {"removed here, already removed elsewhere", Entrees({"Kochab"}), TGenre::Retirer, Entrees({"Pherkad"}),
         {"Kochab"}},
        {"an unknown name removed, another kept", Entrees({"Objet X", "Kochab", "Objet Y"}), TGenre::Retirer,
         Entrees({"Objet X"}), {"Kochab", "Objet Y"}},
        {"an object listed twice goes whole", Entrees({"Kochab", "Pherkad", "β UMi"}), TGenre::Retirer,
         Entrees({"Kochab"}), {"Pherkad"}},
        {"replaced", Entrees({"Kochab", "Pherkad"}), TGenre::Remplacer, Entrees({"M 31", "Galaxie d'Andromède", "Véga"}),
         {"M 31", "Véga"}},
        {"replaced by nothing", Entrees({"Kochab"}), TGenre::Remplacer, {}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Noms(Appliquer(Catalogue(), c.fichier, {c.genre, c.entrees})), c.attendus);
    }
}

// What the window writes keeps each entry's designation as it was given.
TEST(ListeChangement, EntriesKeepTheirDesignation)
{
    const std::vector<TEntreeListe> liste =
        Appliquer(Catalogue(), {{"Kochab", "β UMi"}}, {TGenre::Ajouter, {{"Pherkad", "γ UMi"}}});
    EXPECT_EQ(liste, (std::vector<TEntreeListe>{{"Kochab", "β UMi"}, {"Pherkad", "γ UMi"}}));
}

} // namespace

// The catalogue's French names as French observers write them, one object
// per name, and the objects once missing (61 Cyg, the Magellanic Clouds,
// Alcor's numbers), read from the committed data/catalogue.tsv.
#include "CatalogueCommis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using astro::TAccord;
using astro::TObjet;
using essais::Catalogue;

// The objects one of whose names is the whole of `nom`.
std::vector<const TObjet*> NommesExactement(const char* nom)
{
    std::vector<const TObjet*> objets;
    for (const auto& t : Catalogue().Chercher(nom, 200))
        if (t.Accord == TAccord::NomEntier)
            objets.push_back(t.Objet);
    return objets;
}

struct TNom {
    const char* Nom;
    const char* Designation;  // the one object it names
    bool Montre;              // the object's own name (column nom)
};

TEST(NomsFrancais, EachNameNamesOneObject)
{
    const TNom noms[] = {
        {"Nébuleuse de la Lagune", "M 8", true},      {"Nébuleuse de l'Haltère", "M 27", true},
        {"Dentelles du Cygne", "NGC 6992", true},     {"Nébuleuse de la Rosette", "NGC 2237", true},
        {"Nébuleuse de Rosette", "NGC 2237", false},  {"Amas de la Rosette", "NGC 2244", true},
        {"Oméga du Centaure", "NGC 5139", true},      {"Double Amas de Persée", "NGC 869", true},
        {"Pléiades", "M 45", true},                   {"Les Pléiades", "M 45", false},
        {"Galaxie du Cigare", "M 82", true},          {"Galaxie de la Tête d'oiseau", "NGC 6745", true},
        {"Nébuleuse Trifide", "M 20", true},          {"Amas de la Ruche", "M 44", true},
        {"Épi", "α Vir", true},                       {"Spica", "α Vir", false},
        {"Alcor", "g UMa", true},                     {"Mizar", "ζ UMa", true},
        {"Mirzam", "β CMa", true},                    {"Grand Nuage de Magellan", "PGC 17223", true},
        {"Petit Nuage de Magellan", "NGC 292", true}, {"Amas du Papillon", "M 6", true},
        {"Galaxie du Moulinet", "M 101", true},       {"Nébuleuse de l'Aigle", "M 16", true},
        {"61 Cyg", "61 Cyg A", false},
    };
    for (const TNom& n : noms) {
        const auto objets = NommesExactement(n.Nom);
        ASSERT_EQ(objets.size(), 1u) << n.Nom;
        EXPECT_EQ(astro::DesignationPrincipale(*objets[0]), n.Designation) << n.Nom;
        if (n.Montre) {
            EXPECT_EQ(objets[0]->Nom, n.Nom);
        }
    }
}

TEST(NomsFrancais, TheMisspeltNamesAreGone)
{
    for (const char* nom : {"Galaxie de ka tête d'oiseau", "Nébuleuse du Lagon", "Nébuleuse de Dumbbell"})
        EXPECT_TRUE(NommesExactement(nom).empty()) << nom;
}

TEST(NomsFrancais, TheNamedObjectsOnceMissingAreThere)
{
    // J2000 places: Alcor from PyEphem's star list (13:25:13.54
    // +54:59:16.6); 61 Cyg A, HIP 104214, Hipparcos's place brought to
    // epoch J2000 as SIMBAD gives it (21 06 53.940 +38 44 57.90); the
    // Clouds' centres as published by the
    // NASA/IPAC Extragalactic Database (LMC 05 23 34.5 -69 45 22, SMC
    // 00 52 44.8 -72 49 43), to a tenth of a degree since the centre of a
    // cloud is a matter of definition.
    struct {
        const char* Nom;
        double Ad, Dec, Tolerance;  // degrees, arcseconds
        int Hip;
        const char* Designation;    // among its designations
        const char* Genre;
    } const objets[] = {
        {"Alcor", (13 + 25 / 60. + 13.54 / 3600) * 15, 54 + 59 / 60. + 16.6 / 3600, 1, 65477, "80 UMa", "Étoile"},
        {"61 Cyg", (21 + 6 / 60. + 53.94 / 3600) * 15, 38 + 44 / 60. + 57.9 / 3600, 1, 104214, "HIP 104214",
         "Étoile"},
        {"Grand Nuage de Magellan", (5 + 23 / 60. + 34.5 / 3600) * 15, -(69 + 45 / 60. + 22 / 3600.), 360, 0,
         "PGC 17223", "Galaxie"},
        {"Petit Nuage de Magellan", (0 + 52 / 60. + 44.8 / 3600) * 15, -(72 + 49 / 60. + 43 / 3600.), 360, 0,
         "NGC 292", "Galaxie"},
    };
    for (const auto& attendu : objets) {
        const auto trouves = NommesExactement(attendu.Nom);
        ASSERT_EQ(trouves.size(), 1u) << attendu.Nom;
        const TObjet& o = *trouves[0];
        EXPECT_NEAR((o.AscDroite - attendu.Ad) * 3600 * std::cos(attendu.Dec * M_PI / 180), 0, attendu.Tolerance)
            << attendu.Nom;
        EXPECT_NEAR((o.Declinaison - attendu.Dec) * 3600, 0, attendu.Tolerance) << attendu.Nom;
        EXPECT_EQ(o.Hip, attendu.Hip) << attendu.Nom;
        std::string designations = "|";
        designations.append(o.Designations).append("|");
        std::string designation = "|";
        designation.append(attendu.Designation).append("|");
        EXPECT_NE(designations.find(designation), std::string::npos) << attendu.Nom << ": " << o.Designations;
        EXPECT_EQ(o.Genre, attendu.Genre) << attendu.Nom;
    }
}

} // namespace

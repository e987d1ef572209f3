// Two programs writing one file at once, as two open windows of Orvalis
// do: every site each registers stays listed, every object each adds to
// "Ma liste" stays in it, every instrument each adds stays in its file. Without the lock and the merge, the second
// program's write replaced the file with what it had read before the
// first one's.
#include "Dossier.h"
#include "Lance.h"
#include "calculations/ListeObservateur.h"
#include "platform/IniFile.h"
#include "state/Instruments.h"
#include "state/Parametres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    for (std::size_t debut = 0, fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

std::vector<std::string> Tries(std::vector<std::string> noms)
{
    std::sort(noms.begin(), noms.end());
    return noms;
}

// Both started, released together, and waited for: the names each reported.
std::vector<std::string> Ensemble(std::vector<std::string> arguments1, std::vector<std::string> arguments2)
{
    Lance premier(std::move(arguments1)), second(std::move(arguments2));
    EXPECT_TRUE(premier.Demarre() && second.Demarre());
    premier.Partir();
    second.Partir();
    EXPECT_EQ(premier.Attendre(), 0);
    EXPECT_EQ(second.Attendre(), 0);
    std::vector<std::string> noms = Lignes(premier.Sortie());
    const std::vector<std::string> autres = Lignes(second.Sortie());
    noms.insert(noms.end(), autres.begin(), autres.end());
    return noms;
}

TEST(DeuxProgrammes, SitesRegisteredAtOnceAreAllListed)
{
    DossierTemporaire dossier;
    ASSERT_FALSE(dossier.Chemin().empty());
    const std::string ini = (dossier.Chemin() / "orvalis.ini").string();
    constexpr int Nombre = 150;
    const std::vector<std::string> inscrits =
        Ensemble({INSCRIPTEUR, ini, "A", std::to_string(Nombre)}, {INSCRIPTEUR, ini, "B", std::to_string(Nombre)});
    ASSERT_EQ(inscrits.size(), 2u * Nombre);

    NomFichierIni = ini;
    const std::vector<std::string> lieux = LireOptionsLieux().Lieux;
    EXPECT_EQ(Tries(lieux), Tries(inscrits)) << "a site lost, or listed twice";
    const platform::IniFile fichier(ini);
    for (const std::string& nom : inscrits)
        EXPECT_EQ(fichier.ReadString(nom, "latitude", ""), "+48:50") << nom;
}

TEST(DeuxProgrammes, InstrumentsAddedAtOnceAreAllKept)
{
    DossierTemporaire dossier;
    ASSERT_FALSE(dossier.Chemin().empty());
    const std::string ini = (dossier.Chemin() / "orvalis.ini").string();
    constexpr int Nombre = 60;
    const std::vector<std::string> ajoutes = Ensemble({INSTRUMENTEUR, ini, "A", std::to_string(Nombre)},
                                                      {INSTRUMENTEUR, ini, "B", std::to_string(Nombre)});
    ASSERT_EQ(ajoutes.size(), 2u * Nombre);

    NomFichierIni = ini;
    std::vector<std::string> noms;
    for (const TTelescope& t : LireInstruments().telescopes) noms.push_back(t.nom);
    EXPECT_EQ(Tries(noms), Tries(ajoutes)) << "an instrument lost, or kept twice";
}

// The stars of the catalogue whose names find them again, n of them.
std::vector<std::string> Etoiles(std::size_t n)
{
    const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    std::vector<std::string> noms;
    for (const astro::TObjet& objet : catalogue.Objets()) {
        if (noms.size() == n) break;
        const std::string nom(objet.Nom);
        const auto trouves = catalogue.Chercher(nom, 1);
        if (!trouves.empty() && trouves.front().Objet == &objet && trouves.front().Accord == astro::TAccord::NomEntier)
            noms.push_back(nom);
    }
    return noms;
}

TEST(DeuxProgrammes, ObjectsAddedToTheListAtOnceAreAllKept)
{
    DossierTemporaire dossier;
    ASSERT_FALSE(dossier.Chemin().empty());
    const std::string ini = (dossier.Chemin() / "orvalis.ini").string();
    const std::vector<std::string> etoiles = Etoiles(80);
    ASSERT_EQ(etoiles.size(), 80u);
    std::vector<std::string> premier{AJOUTEUR_LISTE, ini, ORVALIS_CATALOGUE}, second = premier;
    premier.insert(premier.end(), etoiles.begin(), etoiles.begin() + 40);
    second.insert(second.end(), etoiles.begin() + 40, etoiles.end());
    const std::vector<std::string> ajoutes = Ensemble(premier, second);
    ASSERT_EQ(ajoutes.size(), etoiles.size());

    const calculs::nuit::TListeLue lue = calculs::nuit::LireListe(Contenu(dossier.Chemin() / "liste.csv"));
    ASSERT_EQ(lue.erreur, "");
    std::vector<std::string> liste;
    for (const calculs::nuit::TEntreeListe& e : lue.entrees)
        liste.push_back(e.nom);
    EXPECT_EQ(Tries(liste), Tries(etoiles)) << "an object lost, or listed twice";
}

} // namespace

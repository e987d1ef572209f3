// The temporary files of writes killed before their end: the clean-up
// removes those of the file written, beside the file its links lead to,
// once old, and nothing else; Ma liste runs it on liste.csv when it opens.
#include "Application.h"
#include "Dossier.h"
#include "calculations/ListeObservateur.h"
#include "platform/FichierAtomique.h"
#include "state/Parametres.h"
#include "windows/ListeSoir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace n = calculs::nuit;

namespace {

// The names in `dossier`, sorted.
std::vector<std::string> Noms(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier))
        noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

void Vieillir(const fs::path& chemin)
{
    fs::last_write_time(chemin, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

// A killed write's temporary file of `fichier`, two minutes old.
const char* const Abandonne = ".tmp-Ab12Cd";

// Beside `fichier` in `dossier`: an abandoned temporary file, and what must
// stay: a younger one (a write in progress), the user's files whose names
// only look alike, another file's temporary file, a folder.
void Planter(const fs::path& dossier, const std::string& fichier)
{
    for (const std::string& nom : {fichier + Abandonne, fichier + ".tmp-notes.txt", fichier + ".backup",
                                   std::string("autre.csv") + Abandonne})
        Ecrire(dossier / nom, "x");
    fs::create_directory(dossier / (fichier + ".tmp-Dossie"));
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier)) Vieillir(entree.path());
    Ecrire(dossier / (fichier + ".tmp-Recent"), "x");
}

std::vector<std::string> Restants(const std::vector<std::string>& autres, const std::string& fichier)
{
    std::vector<std::string> noms = autres;
    for (const char* suite : {".tmp-notes.txt", ".backup", ".tmp-Dossie", ".tmp-Recent"})
        noms.push_back(fichier + suite);
    noms.push_back(std::string("autre.csv") + Abandonne);
    std::sort(noms.begin(), noms.end());
    return noms;
}

struct Cas {
    const char* nom;
    const char* ecrit;     // the path written, in the test's folder
    const char* lien;      // what it links to; nullptr for a regular file
    bool existe;           // whether the file it leads to exists
};

const Cas LesCas[] = {
    {"RegularFile", "orvalis.ini", nullptr, true},
    {"LinkToAFile", "orvalis.ini", "ailleurs/vrai.ini", true},
    {"DanglingLink", "orvalis.ini", "ailleurs/absent.ini", false},
};

void PrintTo(const Cas& cas, std::ostream* flux)
{
    *flux << cas.nom;
}

class Nettoyage : public ::testing::TestWithParam<Cas> {
protected:
    DossierTemporaire dossier_;
};

// The temporary files lie beside the file the writer replaces, the one
// the links lead to; the links themselves stay.
TEST_P(Nettoyage, OnlyOldTemporaryFilesOfTheFileGo)
{
    const Cas& cas = GetParam();
    ASSERT_FALSE(dossier_.Chemin().empty());
    const fs::path ecrit = dossier_.Chemin() / cas.ecrit;
    fs::path reel = ecrit;
    if (cas.lien) {
        reel = dossier_.Chemin() / cas.lien;
        fs::create_directories(reel.parent_path());
        fs::create_symlink(cas.lien, ecrit);
    }
    if (cas.existe) Ecrire(reel, "[a user's settings]\r\n");
    Planter(reel.parent_path(), reel.filename().string());
    const std::vector<std::string> avant = Noms(dossier_.Chemin());

    platform::SupprimerTemporairesAbandonnes(ecrit.string());

    std::vector<std::string> autres;
    if (cas.existe) autres.push_back(reel.filename().string());
    EXPECT_EQ(Noms(reel.parent_path()), Restants(autres, reel.filename().string()));
    if (cas.lien) {
        EXPECT_EQ(Noms(dossier_.Chemin()), avant);
        EXPECT_EQ(fs::read_symlink(ecrit), cas.lien);
    }
}

INSTANTIATE_TEST_SUITE_P(Fichiers, Nettoyage, ::testing::ValuesIn(LesCas),
                         [](const auto& info) { return std::string(info.param.nom); });

// Opening Ma liste removes what killed writes of liste.csv left, and reads
// the list as it was.
TEST(NettoyageListe, OpeningMaListeRemovesItsAbandonedTemporaryFiles)
{
    Application();
    DossierTemporaire dossier;
    ASSERT_FALSE(dossier.Chemin().empty());
    NomFichierIni = (dossier.Chemin() / "orvalis.ini").string();
    const std::vector<n::TEntreeListe> entrees{{"Bételgeuse", "alf Ori"}};
    Ecrire(dossier.Chemin() / "liste.csv", n::EcrireListe(entrees));
    Planter(dossier.Chemin(), "liste.csv");

    const TListeSoir liste(nullptr, [] { return std::vector<const astro::TObjet*>{}; });

    EXPECT_EQ(Noms(dossier.Chemin()), Restants({"liste.csv"}, "liste.csv"));
    EXPECT_EQ(liste.Entrees(), entrees);
}

} // namespace

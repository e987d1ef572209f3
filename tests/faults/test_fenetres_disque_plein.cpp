// A full disk under the windows' files, simulated through the writer's hook
// and real on a small tmpfs: Ma liste, the year's picture, Ce soir's export
// and the calendar's iCalendar and CSV exports each say "Ne peut écrire dans <path> : disque plein", claim
// nothing they did not write and leave the old file byte for byte, with no
// temporary file.
#include "Application.h"
#include "Dossier.h"
#include "PetitDisque.h"
#include "../platform/MessagesEnregistres.h"
#include "calculations/Annee.h"
#include "calculations/ListeObservateur.h"
#include "platform/FichierAtomique.h"
#include "platform/Verrou.h"
#include "state/Parametres.h"
#include "windows/ChoixObjet.h"
#include "windows/FormAnnee.h"
#include "windows/FormPhenomenes.h"
#include "windows/FormSoir.h"
#include "windows/ListeSoir.h"
#include "windows/Registre.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
namespace n = calculs::nuit;

namespace {

// The first fixed objects of the catalogue: stars the year can be drawn for.
std::vector<const astro::TObjet*> Etoiles(std::size_t nombre)
{
    std::vector<const astro::TObjet*> etoiles;
    // The whole catalogue is walked even once enough stars are found, and the result is shorter
    // than `nombre` when too few objects have a right ascension that is not NaN. Callers therefore
    // check the size or use `at()`. The pointers are addresses of the catalogue's own objects, so
    // they last no longer than it does.
    for (const astro::TObjet& objet : CatalogueDesObjets().Objets())
        if (etoiles.size() < nombre && !std::isnan(objet.AscDroite)) etoiles.push_back(&objet);
    return etoiles;
}

n::TEntreeListe Entree(const astro::TObjet& objet)
{
    return {std::string(objet.Nom), std::string(astro::DesignationPrincipale(objet))};
}

// Runs each test once per kind of full disk. The order matters: SetUp prepares an empty folder,
// the test writes its old files and builds its window while there is still room, RemplirDisque
// makes later writes fail, and VerifierDossier compares the folder with what was there before.
class FenetresDisquePlein : public ::testing::TestWithParam<Disque> {
protected:
    void SetUp() override
    {
        // Comes first because the tests build Qt widgets, which need an application object.
        Application();
        ASSERT_FALSE(dossier_.Chemin().empty());
        racine_ = dossier_.Chemin() / "disque";
        fs::create_directory(racine_);
        if (GetParam() == Disque::Tmpfs && !MonterPetitTmpfs(racine_)) {
            // Root is expected to be able to mount, so a refusal there is a failure; an ordinary
            // user's test is only skipped.
            if (geteuid() == 0) FAIL() << "root cannot mount a tmpfs";
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        }
        // Set only once the mount has succeeded. GoogleTest calls TearDown even after a skip or a
        // failure in SetUp, and it must not unmount a folder that was never mounted.
        monte_ = GetParam() == Disque::Tmpfs;
        NomFichierIni = (racine_ / "orvalis.ini").string();
    }
    void TearDown() override
    {
        // The hook is shared by the whole process: left in place, it would make the writes of
        // later tests fail too. A null pointer means that it was never replaced.
        if (ancienneEcriture_) platform::DefinirEcritureDisque(ancienneEcriture_);
        if (monte_) umount2(racine_.c_str(), MNT_DETACH);
    }

    void RemplirDisque()
    {
        // Call this once per test: a second call would save DisquePlein itself as the hook to put
        // back.
        if (GetParam() == Disque::Crochet) ancienneEcriture_ = platform::DefinirEcritureDisque(DisquePlein);
        else Remplir(racine_);
    }
    // The folder holds its files as they were, and nothing else but their
    // lock files, which stay empty.
    void VerifierDossier(const std::vector<std::pair<std::string, std::string>>& fichiers)
    {
        // Names allowed in the folder, not required: the filler exists only on the tmpfs, and the
        // loop below rejects unknown entries without asking for absent ones.
        std::vector<std::string> attendus{"remplissage"};
        for (const auto& [nom, octets] : fichiers) {
            EXPECT_EQ(Contenu(racine_ / nom), octets) << nom;
            attendus.push_back(nom);
            attendus.push_back(platform::Verrou::FichierVerrou(racine_ / nom).filename());
        }
        for (const auto& entree : fs::directory_iterator(racine_))
            EXPECT_NE(std::find(attendus.begin(), attendus.end(), entree.path().filename()), attendus.end())
                << entree.path();
    }
    std::string Message(const std::string& fichier) const
    {
        return "Ne peut écrire dans " + (racine_ / fichier).string() + " : disque plein";
    }

    DossierTemporaire dossier_;
    fs::path racine_;
    bool monte_ = false;
    MessagesEnregistres messages_;
    platform::EcritureDisque ancienneEcriture_ = nullptr;
};

// Adding and removing keep the list, its count and its file as they were.
TEST_P(FenetresDisquePlein, MaListeStaysAsItWas)
{
    const std::vector<const astro::TObjet*> etoiles = Etoiles(3);
    ASSERT_EQ(etoiles.size(), 3u);
    const std::vector<n::TEntreeListe> avant{Entree(*etoiles[0]), Entree(*etoiles[1])};
    const std::string fichier = n::EcrireListe(avant);
    // Written before the list is built, since the constructor reads it.
    Ecrire(racine_ / "liste.csv", fichier);
    TListeSoir liste(nullptr, [] { return std::vector<const astro::TObjet*>{}; });
    ASSERT_EQ(liste.Entrees(), avant);
    const QString compte = liste.EtatLabel->text();
    EXPECT_EQ(compte, QStringLiteral("Ma liste : 2 objets"));
    RemplirDisque();

    // Success would have left three entries, then one. The checks below want two in memory, in the
    // label and in the file, so a refused write must not leave its change behind in the window.
    EXPECT_FALSE(liste.Ajouter({etoiles[2]}));
    EXPECT_FALSE(liste.Retirer({etoiles[0]}));
    const std::string message = Message("liste.csv") + ". Ma liste reste comme avant.";
    // The whole vector is compared, so a message shown twice for one refusal fails as surely as a
    // missing one.
    EXPECT_EQ(messages_.textes, (std::vector<std::string>{message, message}));
    EXPECT_EQ(liste.Entrees(), avant);
    EXPECT_EQ(liste.EtatLabel->text(), compte);
    EXPECT_FALSE(liste.Contient(etoiles[2]));
    VerifierDossier({{"liste.csv", fichier}});
}

// The year's picture, PNG and SVG, over an earlier one.
TEST_P(FenetresDisquePlein, YearPictureKeepsTheOldFile)
{
    const astro::TObjet& etoile = *Etoiles(1).at(0);
    // Angles are in radians, with longitudes east of Greenwich negative: 48.83° north gives about
    // 0.852 and 2.33° east about -0.041.
    const astro::TSiteNuit paris(48.83 * M_PI / 180, -2.33 * M_PI / 180);
    const calculs::annee::TResultatAnnee annee =
        calculs::annee::Calculer(etoile, paris, astro::THeureLegale(1), 2026, 25);
    ASSERT_TRUE(annee.refus.empty()) << annee.refus;
    TFormAnnee fenetre(nullptr, etoile, annee.annee, 25, QStringLiteral("Paris"));
    const std::string ancienne = "an earlier picture";
    // Only the bytes are compared afterwards, so the old files need not be real pictures.
    for (const char* nom : {"annee.png", "annee.svg"}) Ecrire(racine_ / nom, ancienne);
    RemplirDisque();

    for (const char* nom : {"annee.png", "annee.svg"})
        EXPECT_FALSE(fenetre.Enregistrer(QFile::decodeName((racine_ / nom).c_str()))) << nom;
    EXPECT_EQ(messages_.textes, (std::vector<std::string>{Message("annee.png"), Message("annee.svg")}));
    VerifierDossier({{"annee.png", ancienne}, {"annee.svg", ancienne}});
}

// Ce soir's table exported over an earlier export.
TEST_P(FenetresDisquePlein, TonightExportKeepsTheOldFile)
{
    // The current site is global, so it is reset before being filled in. LireCoordLieu then turns
    // the two texts into the numeric coordinates, before the window is built.
    LieuCourant = astro::TLieu();
    LieuCourant.Nom = "Paris";
    LieuCourant.LatTexte = "+48:50";
    LieuCourant.LonTexte = "-002:20";
    LieuCourant.ZoneTexte = "+1";
    LieuCourant.Zone = 1;
    ASSERT_EQ(astro::LireCoordLieu(LieuCourant.LatTexte, LieuCourant.LonTexte, true, LieuCourant.Latitude,
                                   LieuCourant.Longitude),
              astro::ChampLieu::Aucun);
    TFormSoir soir(DescriptionDe<TFormSoir>());
    soir.DateEdit->setText(QStringLiteral("25-12-2026"));
    // A night and at least one row must exist before the disk fills, so that the export has
    // something to write when it is refused.
    ASSERT_NE(soir.Nuit(), nullptr);
    ASSERT_GT(soir.Table->model()->rowCount(), 0);
    const std::string ancienne = "nom;ad;dec\r\nan earlier export\r\n";
    Ecrire(racine_ / "soir.csv", ancienne);
    RemplirDisque();

    EXPECT_FALSE(soir.Exporter(QFile::decodeName((racine_ / "soir.csv").c_str())));
    EXPECT_EQ(messages_.textes, std::vector<std::string>{Message("soir.csv")});
    VerifierDossier({{"soir.csv", ancienne}});
}

// The calendar's two exports over earlier ones.
TEST_P(FenetresDisquePlein, CalendarExportsKeepTheOldFiles)
{
    TFormPhenomenes fenetre(DescriptionDe<TFormPhenomenes>());
    const std::string ancienne = "an earlier export\r\n";
    for (const char* nom : {"ciel.ics", "ciel.csv"}) Ecrire(racine_ / nom, ancienne);
    RemplirDisque();

    EXPECT_FALSE(fenetre.ExporterICalendar(QFile::decodeName((racine_ / "ciel.ics").c_str())));
    EXPECT_FALSE(fenetre.ExporterCsv(QFile::decodeName((racine_ / "ciel.csv").c_str())));
    // The messages are expected in the order of the two calls, one for each file.
    EXPECT_EQ(messages_.textes, (std::vector<std::string>{Message("ciel.ics"), Message("ciel.csv")}));
    VerifierDossier({{"ciel.ics", ancienne}, {"ciel.csv", ancienne}});
}

// The hook variant needs no mount, so it still runs where the tmpfs one is skipped.
INSTANTIATE_TEST_SUITE_P(Disques, FenetresDisquePlein, ::testing::Values(Disque::Crochet, Disque::Tmpfs),
                         [](const auto& info) { return NomDisque(info.param); });

} // namespace

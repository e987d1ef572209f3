// A full disk, simulated through the write hook and real on a small tmpfs:
// a registration and an exit write show "Ne peut écrire dans <path>", stop,
// and leave the old file byte for byte, with no temporary file beside it.
#include "Dossier.h"
#include "PetitDisque.h"
#include "../platform/MessagesEnregistres.h"
#include "platform/FichierAtomique.h"
#include "platform/Verrou.h"
#include "state/Instruments.h"
#include "state/Parametres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string FichierParis =
    "[Lieu d'observation]\r\nlieu d\xE9" "faut=Paris\r\n"
    "[Liste Lieux]\r\nNombre=1\r\n1=Paris\r\n"
    "[Paris]\r\nlatitude=+48:50\r\nlongitude=-002:20\r\nzone heure=+1\r\n";

class DisqueSature : public ::testing::TestWithParam<Disque> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dossier_.Chemin().empty());
        racine_ = dossier_.Chemin() / "disque";
        fs::create_directory(racine_);
        if (GetParam() == Disque::Tmpfs && !MonterPetitTmpfs(racine_))
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        chemin_ = racine_ / "orvalis.ini";
        NomFichierIni = chemin_.string();
        Ecrire(chemin_, FichierParis);
        if (GetParam() == Disque::Crochet) ancienneEcriture_ = platform::DefinirEcritureDisque(DisquePlein);
        else Remplir(racine_);
    }
    void TearDown() override
    {
        if (ancienneEcriture_) platform::DefinirEcritureDisque(ancienneEcriture_);
        if (GetParam() == Disque::Tmpfs) umount2(racine_.c_str(), MNT_DETACH);
    }

    // The refused write reported once, the old file intact and alone (with
    // its lock file, which holds nothing).
    void VerifierRefus(bool ecrit)
    {
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(messages_.textes, std::vector<std::string>{"Ne peut écrire dans " + chemin_.string()});
        EXPECT_EQ(Contenu(chemin_), FichierParis);
        for (const auto& entree : fs::directory_iterator(racine_))
            EXPECT_TRUE(entree.path() == chemin_ || entree.path() == platform::Verrou::FichierVerrou(chemin_)
                        || entree.path().filename() == "remplissage")
                << entree.path();
    }

    DossierTemporaire dossier_;
    fs::path racine_;
    fs::path chemin_;
    MessagesEnregistres messages_;
    platform::EcritureDisque ancienneEcriture_ = nullptr;
};

TEST_P(DisqueSature, RegistrationIsRefusedAndTheFileKept)
{
    VerifierRefus(InscrireLieu("Lyon", "+45:45", "-004:50", "+1"));
    EXPECT_EQ(LireOptionsLieux().Lieux, std::vector<std::string>{"Paris"});
}

TEST_P(DisqueSature, ExitWriteIsRefusedAndTheFileKept)
{
    LieuDefaut = "Lyon";
    VerifierRefus(EcrireOptionsSortie(true, true));
}

// The instruments' change is refused with the reason, the file as it was
// and alone, no box shown: the dialog shows the reason itself.
TEST_P(DisqueSature, InstrumentsChangeIsRefusedAndTheFileKept)
{
    const fs::path instruments = racine_ / "instruments.ini";
    const std::string avant = "[instrument 1]\r\ngenre=telescope\r\nnom=Newton\r\nfocale=1000\r\ndiametre=200\r\n";
    // Written past the hook; on the tmpfs, in room made for it and filled again.
    if (GetParam() == Disque::Tmpfs) fs::remove(racine_ / "remplissage");
    Ecrire(instruments, avant);
    if (GetParam() == Disque::Tmpfs) Remplir(racine_);
    const std::string refus =
        ModifierInstruments([](TInstruments& i) { i.oculaires.push_back({"Plössl 25", 25, 52}); });
    EXPECT_EQ(refus, "Ne peut écrire dans " + instruments.string() + ". Les instruments n'ont pas été enregistrés.");
    EXPECT_TRUE(messages_.textes.empty());
    EXPECT_EQ(Contenu(instruments), avant);
    EXPECT_EQ(LireInstruments().telescopes, (std::vector<TTelescope>{{"Newton", 1000, 200}}));
    for (const auto& entree : fs::directory_iterator(racine_))
        EXPECT_EQ(entree.path().string().find(platform::SuffixeTemporaire), std::string::npos) << entree.path();
}

INSTANTIATE_TEST_SUITE_P(Disques, DisqueSature, ::testing::Values(Disque::Crochet, Disque::Tmpfs),
                         [](const auto& info) { return NomDisque(info.param); });

} // namespace

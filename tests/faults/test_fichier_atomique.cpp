// The writer on every kind of target, one row each: a new file, a regular
// file whose mode is kept, links kept while the file they lead to is
// replaced, a FIFO written straight into, and the refusals (a full device,
// a read-only file system, a folder the user may not write, a full tmpfs, a
// write or an fsync that fails). Each row: the result, the reason a window
// would show, the bytes the target holds afterwards and no temporary file
// left anywhere near it.
#include "Dossier.h"
#include "PetitDisque.h"
#include "platform/FichierAtomique.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string Ancien = "ancien contenu\n";
const std::string Nouveau = "nom;ad;dec\nBételgeuse;05:55:10;+07:24\n";

// What a row prepares and its checks look at.
struct Banc {
    fs::path dossier;              // the test's own folder
    fs::path ecrit;                // the path written
    fs::path lu;                   // the file read back afterwards; empty for none
    std::vector<fs::path> montages;
    std::thread lecteur;           // a FIFO's reader
    int gardeTube = -1;            // a writer end held until the write is over
    std::string luDansLeTube;
    bool sansDroits = false;       // written by a child process without root's rights
    platform::EcritureDisque ecriture = nullptr;             // the hook replaced, if any
    platform::SynchronisationDisque synchronisation = nullptr;
};

struct Cas {
    const char* nom;
    // Prepares the folder; gives the path to write, empty when the case
    // could not be set up (a mount refused).
    fs::path (*preparer)(Banc&);
    int erreur;                         // the errno expected, 0 for a success
    const char* raison;                 // the reason shown, "" for a success
    std::optional<std::string> attendu; // what `lu` holds afterwards; nullopt: nothing there
    void (*verifier)(const Banc&) = nullptr; // what else the row keeps
};

fs::path Fichier(Banc& b, const fs::path& nom, const std::string& octets)
{
    b.lu = b.dossier / nom;
    fs::create_directories(b.lu.parent_path());
    Ecrire(b.lu, octets);
    return b.lu;
}

// --- Targets written ------------------------------------------------------

fs::path NouveauFichier(Banc& b)
{
    return b.lu = b.dossier / "nouveau.csv";
}

fs::path FichierEn0640(Banc& b)
{
    const fs::path chemin = Fichier(b, "soir.csv", Ancien);
    fs::permissions(chemin, fs::perms(0640));
    return chemin;
}

// lien.csv -> ailleurs/NOM, relative, the file it leads to existing or not.
fs::path Lien(Banc& b, const char* nom, bool existe)
{
    fs::create_directory(b.dossier / "ailleurs");
    b.lu = b.dossier / "ailleurs" / nom;
    if (existe) Ecrire(b.lu, Ancien);
    fs::create_symlink(fs::path("ailleurs") / nom, b.dossier / "lien.csv");
    return b.dossier / "lien.csv";
}

fs::path LienVersFichier(Banc& b)
{
    return Lien(b, "vrai.csv", true);
}

fs::path LienPendant(Banc& b)
{
    return Lien(b, "absent.csv", false);
}

// The reader reads until every writer has gone, the guard included: a
// writer that replaced the FIFO instead of writing into it cannot leave
// the reader waiting for ever.
fs::path Tube(Banc& b)
{
    b.lu = b.dossier / "tube";
    if (mkfifo(b.lu.c_str(), 0600) != 0) return {};
    b.gardeTube = open(b.lu.c_str(), O_RDWR);
    const int lecture = open(b.lu.c_str(), O_RDONLY);
    if (b.gardeTube < 0 || lecture < 0) return {};
    b.lecteur = std::thread([&b, lecture] {
        char tampon[256];
        for (ssize_t n; (n = read(lecture, tampon, sizeof tampon)) > 0;) b.luDansLeTube.append(tampon, n);
        close(lecture);
    });
    return b.lu;
}

// --- Targets refused ------------------------------------------------------

// /dev/full's twin in the test's folder where the system lets us make one
// (root, a folder that allows devices): a writer that wrongly replaced it
// would not replace the system's.
fs::path PeripheriquePlein(Banc& b)
{
    const fs::path jumeau = b.dossier / "plein";
    if (mknod(jumeau.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) return "/dev/full";
    const int fd = open(jumeau.c_str(), O_WRONLY);
    if (fd < 0) return "/dev/full";
    close(fd);
    return jumeau;
}

fs::path LectureSeule(Banc& b, bool existe)
{
    const fs::path dossier = b.dossier / "lecture-seule";
    fs::create_directory(dossier);
    if (existe) Fichier(b, "lecture-seule/soir.csv", Ancien);
    else b.lu = dossier / "soir.csv";
    if (!MonterEnLectureSeule(dossier)) return {};
    b.montages.push_back(dossier);
    return b.lu;
}

fs::path LectureSeuleExistant(Banc& b)
{
    return LectureSeule(b, true);
}

fs::path LectureSeuleNouveau(Banc& b)
{
    return LectureSeule(b, false);
}

// A folder of mode 0555 holding a file anyone may write: only the folder
// refuses the temporary file, and root is refused as well once it writes
// from a process with no more rights than nobody's.
fs::path DossierSansEcriture(Banc& b)
{
    fs::permissions(b.dossier, fs::perms(0755));
    const fs::path chemin = Fichier(b, "prive/soir.csv", Ancien);
    fs::permissions(chemin, fs::perms(0666));
    fs::permissions(chemin.parent_path(), fs::perms(0555));
    b.sansDroits = true;
    return chemin;
}

fs::path TmpfsPlein(Banc& b)
{
    const fs::path dossier = b.dossier / "petit";
    fs::create_directory(dossier);
    if (!MonterPetitTmpfs(dossier)) return {};
    b.montages.push_back(dossier);
    const fs::path chemin = Fichier(b, "petit/soir.csv", Ancien);
    Remplir(dossier);
    return chemin;
}

fs::path EcritureRefusee(Banc& b)
{
    b.ecriture = platform::DefinirEcritureDisque(DisquePlein);
    return Fichier(b, "soir.csv", Ancien);
}

int SynchronisationRatee(int)
{
    errno = EIO;
    return -1;
}

fs::path SynchronisationRefusee(Banc& b)
{
    b.synchronisation = platform::DefinirSynchronisationDisque(SynchronisationRatee);
    return Fichier(b, "soir.csv", Ancien);
}

// --- What else a row keeps --------------------------------------------------

void Mode(const Banc& b, fs::perms mode)
{
    const fs::file_status etat = fs::symlink_status(b.lu);
    EXPECT_TRUE(fs::is_regular_file(etat));
    EXPECT_EQ(etat.permissions() & fs::perms::all, mode);
}

void ModeDuUmask(const Banc& b)
{
    Mode(b, fs::perms(0644));
}

void ModeGarde(const Banc& b)
{
    Mode(b, fs::perms(0640));
}

void LienGarde(const Banc& b)
{
    const fs::path lien = b.dossier / "lien.csv";
    ASSERT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(fs::read_symlink(lien), fs::relative(b.lu, b.dossier));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(b.lu)));
}

void TubeGarde(const Banc& b)
{
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(b.lu)));
}

void PeripheriqueGarde(const Banc& b)
{
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(b.ecrit))) << b.ecrit;
}

const Cas LesCas[] = {
    {"NewFile", NouveauFichier, 0, "", Nouveau, ModeDuUmask},
    {"RegularFileKeepsItsMode", FichierEn0640, 0, "", Nouveau, ModeGarde},
    {"LinkKeptTargetReplaced", LienVersFichier, 0, "", Nouveau, LienGarde},
    {"DanglingLinkKeptTargetCreated", LienPendant, 0, "", Nouveau, LienGarde},
    {"FifoWrittenStraightInto", Tube, 0, "", Nouveau, TubeGarde},
    {"FullDevice", PeripheriquePlein, ENOSPC, "disque plein", std::nullopt, PeripheriqueGarde},
    {"ReadOnlyFileSystemOldFile", LectureSeuleExistant, EROFS, "système de fichiers en lecture seule", Ancien},
    {"ReadOnlyFileSystemNewFile", LectureSeuleNouveau, EROFS, "système de fichiers en lecture seule", std::nullopt},
    {"FolderNotWritable", DossierSansEcriture, EACCES, "accès refusé", Ancien},
    {"FullTmpfs", TmpfsPlein, ENOSPC, "disque plein", Ancien},
    {"WriteFails", EcritureRefusee, ENOSPC, "disque plein", Ancien},
    {"FsyncFails", SynchronisationRefusee, EIO, "erreur d'entrée-sortie", Ancien},
};

void PrintTo(const Cas& cas, std::ostream* flux)
{
    *flux << cas.nom;
}

// The write from a child process; root drops there to nobody's rights,
// which the permission bits then bind.
int EcrireSansDroits(const fs::path& chemin, const std::string& octets)
{
    constexpr uid_t Personne = 65534;
    const pid_t enfant = fork();
    if (enfant == 0) {
        if (geteuid() == 0
            && (setgroups(0, nullptr) != 0 || setresgid(Personne, Personne, Personne) != 0
                || setresuid(Personne, Personne, Personne) != 0))
            _exit(255);
        _exit(platform::EcrireFichier(chemin, octets) & 0xff);
    }
    int etat = 0;
    if (enfant < 0 || waitpid(enfant, &etat, 0) != enfant || !WIFEXITED(etat)) return -1;
    return WEXITSTATUS(etat);
}

// The names of temporary files in the test's folder, its subfolders and
// the folder of the path written.
std::vector<std::string> Temporaires(const fs::path& dossier, const fs::path& ecrit)
{
    std::vector<std::string> noms;
    const auto voir = [&noms](const fs::path& chemin) {
        if (chemin.filename().string().find(platform::SuffixeTemporaire) != std::string::npos)
            noms.push_back(chemin.string());
    };
    for (const fs::directory_entry& entree : fs::recursive_directory_iterator(dossier)) voir(entree.path());
    if (ecrit.parent_path() != dossier)
        for (const fs::directory_entry& entree : fs::directory_iterator(ecrit.parent_path())) voir(entree.path());
    return noms;
}

class Ecriture : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dossier_.Chemin().empty());
        banc_.dossier = dossier_.Chemin();
        umask_ = umask(022);
    }
    void TearDown() override
    {
        FinirLecteur();
        if (banc_.ecriture) platform::DefinirEcritureDisque(banc_.ecriture);
        if (banc_.synchronisation) platform::DefinirSynchronisationDisque(banc_.synchronisation);
        for (const fs::path& montage : banc_.montages) umount2(montage.c_str(), MNT_DETACH);
        // The folder removable again by its owner.
        for (const fs::directory_entry& entree : fs::recursive_directory_iterator(banc_.dossier))
            if (entree.is_directory() && !entree.is_symlink()) fs::permissions(entree.path(), fs::perms::owner_all);
        umask(umask_);
    }

    // The FIFO's reader sees its end once the guard is closed.
    void FinirLecteur()
    {
        if (banc_.gardeTube >= 0) close(std::exchange(banc_.gardeTube, -1));
        if (banc_.lecteur.joinable()) banc_.lecteur.join();
    }
    std::string Relu()
    {
        if (!banc_.lecteur.joinable()) return Contenu(banc_.lu);
        FinirLecteur();
        return banc_.luDansLeTube;
    }

    DossierTemporaire dossier_;
    Banc banc_;
    mode_t umask_ = 022;
};

TEST_P(Ecriture, OnTarget)
{
    const Cas& cas = GetParam();
    const fs::path chemin = banc_.ecrit = cas.preparer(banc_);
    if (chemin.empty()) {
        if (geteuid() == 0) FAIL() << "root cannot set the case up here";
        GTEST_SKIP() << "mounting is not permitted here"; // the only step an ordinary user may lack
    }

    const int erreur = banc_.sansDroits ? EcrireSansDroits(chemin, Nouveau) : platform::EcrireFichier(chemin, Nouveau);

    EXPECT_EQ(erreur, cas.erreur) << std::strerror(erreur);
    EXPECT_EQ(erreur ? platform::RaisonEcriture(erreur) : "", cas.raison);
    if (!banc_.lu.empty()) {
        if (cas.attendu) EXPECT_EQ(Relu(), *cas.attendu);
        else EXPECT_FALSE(fs::exists(fs::symlink_status(banc_.lu))) << banc_.lu;
    }
    EXPECT_EQ(Temporaires(banc_.dossier, chemin), std::vector<std::string>{});
    if (cas.verifier) cas.verifier(banc_);
}

INSTANTIATE_TEST_SUITE_P(Cibles, Ecriture, ::testing::ValuesIn(LesCas),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace

#include "platform/FichierAtomique.h"

#include <atomic>
#include <cerrno>
#include <cctype>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// ---------------------------------------------------------------------------
// Pending temporary files, for the signal handler: fixed buffers and atomic
// states only, since the handler may run in the middle of any of this.

enum EtatPlace : int { Libre, EnCours, Remplie };

struct Place {
    std::atomic<int> etat{Libre};
    char nom[PATH_MAX];
};

// More writes at once than this go unregistered: their temporary files are
// still removed on every path but a signal.
Place registre[16];

int Inscrire(const std::string& nom)
{
    if (nom.size() >= PATH_MAX) return -1;
    for (int i = 0; i < int(std::size(registre)); ++i) {
        int libre = Libre;
        // A slot being filled is no longer Libre, so no other writer takes
        // it; the handler reads a name only once it is Remplie.
        if (!registre[i].etat.compare_exchange_strong(libre, EnCours)) continue;
        std::memcpy(registre[i].nom, nom.c_str(), nom.size() + 1);
        registre[i].etat.store(Remplie);
        return i;
    }
    return -1;
}

void Desinscrire(int place)
{
    if (place >= 0) registre[place].etat.store(Libre);
}

const int SignauxDeFin[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void SupprimerEnAttente(int signal)
{
    const int erreur = errno;
    for (Place& place : registre)
        if (place.etat.load() == Remplie) unlink(place.nom);
    struct sigaction defaut{};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    sigaction(signal, &defaut, nullptr);
    // Delivered again when the handler returns, now with its default action.
    raise(signal);
    errno = erreur;
}

// Installed at the first write, where the program left the default action;
// a signal the program ignores or handles is left to it.
void InstallerNettoyage()
{
    static const bool installe = [] {
        for (const int signal : SignauxDeFin) {
            struct sigaction ancienne{};
            if (sigaction(signal, nullptr, &ancienne) != 0 || (ancienne.sa_flags & SA_SIGINFO)
                || ancienne.sa_handler != SIG_DFL)
                continue;
            struct sigaction action{};
            action.sa_handler = SupprimerEnAttente;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installe;
}

// Holds the end signals back while a temporary file is created and
// registered, so that none can leave it unregistered.
class SignauxRetenus {
public:
    SignauxRetenus()
    {
        sigset_t retenus;
        sigemptyset(&retenus);
        for (const int signal : SignauxDeFin) sigaddset(&retenus, signal);
        pthread_sigmask(SIG_BLOCK, &retenus, &avant_);
    }
    ~SignauxRetenus() { pthread_sigmask(SIG_SETMASK, &avant_, nullptr); }
    SignauxRetenus(const SignauxRetenus&) = delete;
    SignauxRetenus& operator=(const SignauxRetenus&) = delete;

private:
    sigset_t avant_;
};

// ---------------------------------------------------------------------------
// Writing.

bool EcrireTout(int descripteur, std::string_view octets)
{
    while (!octets.empty()) {
        const ssize_t ecrits = write(descripteur, octets.data(), octets.size());
        if (ecrits < 0 && errno == EINTR) continue;
        if (ecrits < 0) return false;
        if (ecrits == 0) {
            errno = EIO;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
    }
    return true;
}

EcritureDisque ecritureDisque = EcrireTout;
SynchronisationDisque synchronisationDisque = fsync;

// The end of a chain of links that points nowhere yet: the new file goes
// there, and the links stay.
std::string FinDesLiens(std::string chemin)
{
    for (int lien = 0; lien < 40; ++lien) {
        struct stat etat;
        if (lstat(chemin.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode)) break;
        char cible[PATH_MAX];
        const ssize_t longueur = readlink(chemin.c_str(), cible, sizeof cible);
        if (longueur < 0 || longueur == ssize_t(sizeof cible)) break;
        const std::filesystem::path suite(std::string(cible, std::size_t(longueur)));
        chemin = suite.is_absolute() ? suite.string() : (std::filesystem::path(chemin).parent_path() / suite).string();
    }
    return chemin;
}

// The error number, never 0 when a step reported a failure.
int ErreurDe(int erreur)
{
    return erreur ? erreur : EIO;
}

// The file a rename replaces for chemin, and beside which its temporary
// files go: chemin itself, or the file its links lead to, existing or not
// yet. 0, or the errno of the failure.
int FichierRemplace(const std::string& chemin, std::string& cible)
{
    struct stat etat;
    if (lstat(chemin.c_str(), &etat) == 0 && !S_ISLNK(etat.st_mode)) {
        cible = chemin;
    } else if (stat(chemin.c_str(), &etat) == 0) {
        char reel[PATH_MAX];
        if (!realpath(chemin.c_str(), reel)) return ErreurDe(errno);
        cible = reel;
    } else {
        cible = FinDesLiens(chemin);
    }
    return 0;
}

bool EstTemporaireDe(const std::string& nom, const std::string& fichier)
{
    const std::string debut = fichier + SuffixeTemporaire;
    if (nom.size() != debut.size() + 6 || !nom.starts_with(debut)) return false;
    for (std::size_t i = debut.size(); i < nom.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nom[i]))) return false;
    return true;
}

// Six letters or digits no one can guess.
std::string Aleatoire()
{
    static constexpr char Signes[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char octets[6];
    std::size_t lus = 0;
    while (lus < sizeof octets) {
        const ssize_t n = getrandom(octets + lus, sizeof octets - lus, 0);
        if (n > 0) lus += std::size_t(n);
        else if (errno != EINTR) std::abort(); // the kernel always has a random source
    }
    std::string texte;
    for (const unsigned char octet : octets) texte += Signes[octet % (sizeof Signes - 1)];
    return texte;
}

mode_t ModeNouveauFichier()
{
    const mode_t masque = umask(0);
    umask(masque);
    return 0666 & ~masque;
}

// Flushes the folder entry of the rename. Some file systems cannot sync a
// folder; the rename is done by then, so a failure here loses nothing.
void SynchroniserDossier(const std::string& fichier)
{
    const std::string dossier = std::filesystem::path(fichier).parent_path().string();
    const int fd = open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

FichierAtomique::FichierAtomique(std::string chemin) : chemin_(std::move(chemin))
{
    InstallerNettoyage();
    struct stat etat;
    const bool existe = stat(chemin_.c_str(), &etat) == 0;
    if (!existe && errno != ENOENT)
        Echouer(errno);
    else if (existe && !S_ISREG(etat.st_mode))
        OuvrirDirectement(etat);
    else
        OuvrirTemporaire();
}

void FichierAtomique::OuvrirDirectement(const struct stat& vu)
{
    descripteur_ = open(chemin_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descripteur_ < 0) {
        Echouer(errno);
        return;
    }
    // Another file put in its place since it was looked at (a link to a
    // regular file, say) is not written over.
    struct stat ouvert;
    if (fstat(descripteur_, &ouvert) != 0 || ouvert.st_dev != vu.st_dev || ouvert.st_ino != vu.st_ino)
        Echouer(ESTALE);
}

void FichierAtomique::OuvrirTemporaire()
{
    if (const int erreur = FichierRemplace(chemin_, cible_)) return Echouer(erreur);
    struct stat ancien;
    const bool remplace = stat(cible_.c_str(), &ancien) == 0;
    if (remplace && faccessat(AT_FDCWD, cible_.c_str(), W_OK, AT_EACCESS) != 0) return Echouer(errno);
    {
        SignauxRetenus retenus;
        for (int essai = 0; essai < 100 && descripteur_ < 0; ++essai) {
            temporaire_ = cible_ + SuffixeTemporaire + Aleatoire();
            descripteur_ = open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (descripteur_ < 0 && errno != EEXIST) break;
        }
        if (descripteur_ < 0) {
            temporaire_.clear();
            return Echouer(errno);
        }
        place_ = Inscrire(temporaire_);
    }
    // The owner too where the system lets us (root replacing a user's file);
    // an ordinary user cannot give a file away, which is no failure.
    [[maybe_unused]] const int proprietaire = remplace ? fchown(descripteur_, ancien.st_uid, ancien.st_gid) : 0;
    if (fchmod(descripteur_, remplace ? ancien.st_mode & 07777 : ModeNouveauFichier()) != 0) Echouer(errno);
}

FichierAtomique::~FichierAtomique()
{
    Abandonner();
}

void FichierAtomique::Echouer(int erreur)
{
    if (!erreur_) erreur_ = ErreurDe(erreur);
}

void FichierAtomique::Abandonner()
{
    if (descripteur_ >= 0) close(descripteur_);
    descripteur_ = -1;
    if (!temporaire_.empty()) unlink(temporaire_.c_str());
    temporaire_.clear();
    Desinscrire(std::exchange(place_, -1));
}

bool FichierAtomique::Ecrire(std::string_view octets)
{
    if (erreur_ || termine_) return false;
    errno = 0;
    if (!ecritureDisque(descripteur_, octets)) Echouer(errno);
    return !erreur_;
}

int FichierAtomique::Terminer()
{
    if (termine_) return erreur_;
    termine_ = true;
    if (!erreur_ && !temporaire_.empty() && synchronisationDisque(descripteur_) != 0) Echouer(errno);
    if (descripteur_ >= 0) {
        // Linux frees the descriptor even when close is interrupted.
        if (close(std::exchange(descripteur_, -1)) != 0 && errno != EINTR) Echouer(errno);
    }
    if (!erreur_ && !temporaire_.empty()) {
        if (rename(temporaire_.c_str(), cible_.c_str()) != 0) {
            Echouer(errno);
        } else {
            temporaire_.clear();
            SynchroniserDossier(cible_);
        }
    }
    Abandonner();
    return erreur_;
}

int EcrireFichier(const std::string& chemin, std::string_view octets)
{
    FichierAtomique fichier(chemin);
    fichier.Ecrire(octets);
    return fichier.Terminer();
}

std::string RaisonEcriture(int erreur)
{
    static const std::pair<int, const char*> Raisons[] = {
        {ENOSPC, "disque plein"},
        {EDQUOT, "disque plein"},
        {EACCES, "accès refusé"},
        {EPERM, "accès refusé"},
        {EROFS, "système de fichiers en lecture seule"},
        {ENOENT, "dossier introuvable"},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"},
        {EISDIR, "c'est un dossier"},
        {ELOOP, "trop de liens symboliques"},
        {ENAMETOOLONG, "nom trop long"},
        {EFBIG, "fichier trop grand"},
        {EIO, "erreur d'entrée-sortie"},
        {EPIPE, "le lecteur s'est arrêté"},
        {ENXIO, "périphérique absent"},
        {ETXTBSY, "fichier en cours d'utilisation"},
        {EBUSY, "fichier en cours d'utilisation"},
        {ESTALE, "fichier remplacé pendant l'écriture"},
        {EMFILE, "trop de fichiers ouverts"},
        {ENFILE, "trop de fichiers ouverts"},
    };
    for (const auto& [numero, texte] : Raisons)
        if (numero == erreur) return texte;
    return "erreur du système n° " + std::to_string(erreur);
}

std::string MessageEcriture(const std::string& chemin, int erreur)
{
    return "Ne peut écrire dans " + chemin + " : " + RaisonEcriture(erreur);
}

EcritureDisque DefinirEcritureDisque(EcritureDisque ecriture)
{
    return std::exchange(ecritureDisque, ecriture);
}

SynchronisationDisque DefinirSynchronisationDisque(SynchronisationDisque synchronisation)
{
    return std::exchange(synchronisationDisque, synchronisation);
}

void SupprimerTemporairesAbandonnes(const std::string& chemin, std::chrono::seconds age)
{
    namespace fs = std::filesystem;
    std::string cible;
    if (FichierRemplace(chemin, cible) != 0) return;
    const fs::path fichier(cible);
    const fs::path dossier = fichier.parent_path().empty() ? fs::path(".") : fichier.parent_path();
    const std::string nom = fichier.filename().string();
    const auto limite = fs::file_time_type::clock::now() - age;
    std::error_code erreur;
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier, erreur)) {
        if (!EstTemporaireDe(entree.path().filename().string(), nom) || !entree.is_regular_file(erreur))
            continue;
        if (entree.last_write_time(erreur) < limite && !erreur)
            fs::remove(entree.path(), erreur);
    }
}

} // namespace platform

#include "platform/Verrou.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;

struct Tenue {
    int descripteur = -1;
    int profondeur = 0;
};

// The locks this program holds, by the lock file's device and inode: two
// spellings of one path are one lock, and a second flock on it from this
// program would wait for ever.
using Cle = std::pair<dev_t, ino_t>;
std::map<Cle, Tenue>& Tenues()
{
    static std::map<Cle, Tenue> tenues;
    return tenues;
}

// Read-only suffices for flock, so a lock file made by another user of a
// shared folder serves too; never through a link planted in its place.
int Ouvrir(const fs::path& chemin)
{
    return open(chemin.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
}

bool Attendre(int descripteur)
{
    int resultat;
    while ((resultat = flock(descripteur, LOCK_EX)) != 0 && errno == EINTR) {}
    return resultat == 0;
}

} // namespace

fs::path Verrou::FichierVerrou(const fs::path& fichier)
{
    std::error_code erreur;
    fs::path verrou = fs::is_symlink(fichier, erreur) ? fs::weakly_canonical(fichier, erreur) : fichier;
    if (erreur) verrou = fichier;
    verrou += ".verrou";
    return verrou;
}

Verrou::Verrou(const fs::path& fichier)
{
    const int fd = Ouvrir(FichierVerrou(fichier));
    struct stat etat;
    if (fd < 0 || fstat(fd, &etat) != 0) {
        if (fd >= 0) close(fd);
        return;
    }
    cle_ = {etat.st_dev, etat.st_ino};
    Tenue& tenue = Tenues()[cle_];
    if (tenue.profondeur > 0) {
        close(fd); // already ours: closing this second descriptor leaves the lock alone
    } else if (Attendre(fd)) {
        tenue.descripteur = fd;
    } else {
        close(fd);
        Tenues().erase(cle_);
        return;
    }
    ++tenue.profondeur;
    tenu_ = true;
}

Verrou::~Verrou()
{
    if (!tenu_) return;
    const auto place = Tenues().find(cle_);
    if (--place->second.profondeur > 0) return;
    close(place->second.descripteur); // drops the lock
    Tenues().erase(place);
}

} // namespace platform

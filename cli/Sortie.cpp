/*
 * Writes through a temporary file beside the destination, its name carrying the process id, and
 * renames it into place on success; the destructor deletes it otherwise.
 */
#include "cli/Sortie.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

SortieAtomique::SortieAtomique(std::string chemin)
    : chemin_(std::move(chemin)), temporaire_(chemin_ + ".tmp-" + std::to_string(getpid()))
{
    flux_.open(temporaire_, std::ios::binary | std::ios::trunc);
}

SortieAtomique::~SortieAtomique()
{
    if (remplace_)
        return;
    flux_.close();
    std::remove(temporaire_.c_str());
}

bool SortieAtomique::Remplacer()
{
    flux_.flush();
    const bool ecrit = flux_.good();
    flux_.close();
    // Closing can fail too, so both results count.
    if (!ecrit || flux_.fail())
        return false;
    struct stat ancien;
    // With no file to replace, stat fails and the default permissions stay.
    if (stat(chemin_.c_str(), &ancien) == 0 && chmod(temporaire_.c_str(), ancien.st_mode & 07777) != 0)
        return false;
    if (std::rename(temporaire_.c_str(), chemin_.c_str()) != 0)
        return false;
    remplace_ = true;
    return true;
}

} // namespace cli

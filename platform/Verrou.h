// An exclusive lock on a file shared by several running programs (two
// windows of Orvalis, the command line): held across a read-modify-write of
// the file so that no program writes between another's read and its
// replacement, which would lose the other's change.
//
// The lock is flock(2) on "<file>.verrou" beside the file (beside the file a
// symbolic link points to, so that every path to it takes one lock). Not on
// the file itself: a write replaces the file by a rename, and a lock on the
// old inode would not stop a reader of the new one. The lock file stays; it
// holds nothing. The system drops the lock when its holder ends, even
// killed, so a lock is never left behind.
//
// Within one program the lock nests: a lock taken again by a caller that
// already holds it (a settings operation around IniFile::Appliquer) does
// not wait for itself. The program writes its files from one thread.
//
// A folder where the lock file can be neither opened nor made (read-only,
// missing) gives no lock: the write that follows is then refused by the
// system all the same, so nothing is lost by going on.
#pragma once

#include <filesystem>
#include <sys/types.h>
#include <utility>

namespace platform {

class Verrou {
public:
    // Waits until the lock of `fichier` is free, then takes it.
    explicit Verrou(const std::filesystem::path& fichier);
    ~Verrou();
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    // Whether the lock is held (false in the folders described above).
    bool Tenu() const { return tenu_; }

    // The lock file of `fichier`.
    static std::filesystem::path FichierVerrou(const std::filesystem::path& fichier);

private:
    std::pair<dev_t, ino_t> cle_{}; // the lock file's device and inode
    bool tenu_ = false;
};

} // namespace platform

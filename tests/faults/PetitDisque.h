// A full disk two ways: the writer's hook refusing every write as a full
// disk does, and a real small tmpfs filled to the last byte.
#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>

enum class Disque { Crochet, Tmpfs };

inline bool DisquePlein(int, std::string_view)
{
    errno = ENOSPC;
    return false;
}

// A mount namespace of this test process (a user namespace too when not
// root), whose mounts no other process sees; false when not permitted.
inline bool EspaceDeMontage()
{
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A tmpfs of 64 KB mounted on `dossier` in a mount namespace of this test
// process; false when not permitted.
inline bool MonterPetitTmpfs(const std::filesystem::path& dossier)
{
    return EspaceDeMontage() && mount("orvalis-test", dossier.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// `dossier` made read-only by a bind mount onto itself, in a mount
// namespace of this test process: root too is refused there (EROFS).
inline bool MonterEnLectureSeule(const std::filesystem::path& dossier)
{
    return EspaceDeMontage() && mount(dossier.c_str(), dossier.c_str(), nullptr, MS_BIND, nullptr) == 0
           && mount(nullptr, dossier.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Fills the file system of `dossier` until it refuses another byte.
inline void Remplir(const std::filesystem::path& dossier)
{
    std::ofstream remplissage(dossier / "remplissage", std::ios::binary);
    const std::string bloc(4096, 'r');
    while (remplissage.write(bloc.data(), bloc.size())) remplissage.flush();
}

inline const char* NomDisque(Disque disque)
{
    return disque == Disque::Crochet ? "Hook" : "Tmpfs";
}

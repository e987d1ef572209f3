// The one way the program writes a file, whole or not at all. Paths are
// the system's (UTF-8 bytes).
//
// A regular file (or a new one) is written into a temporary file beside it,
// "FILE.tmp-" and six random letters or digits, created exclusively without
// following links; every write, the fsync and the close are checked, the
// temporary file takes the permissions of the file it replaces (a new file
// 0666 less the umask), then a rename puts it in place and the folder is
// synced. On any failure the temporary file is removed and the old file is
// left byte for byte. A symbolic link is kept: the file it points to is
// replaced, beside that file. A target that exists and is not a regular
// file (a FIFO, a device, a terminal) is written straight into, never
// replaced. A read-only file is refused, although its folder would let a
// rename replace it.
//
// A temporary file is removed on every exit path: the writer's destructor,
// and SIGINT, SIGTERM and SIGHUP, whose handler (installed where the signal
// had its default action) removes the pending ones and then dies of the
// signal. What a SIGKILL leaves, SupprimerTemporairesAbandonnes removes at
// the next run.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

struct stat;

namespace platform {

// What a temporary file's name adds to its file's, before six letters or digits.
inline constexpr const char* SuffixeTemporaire = ".tmp-";

class FichierAtomique {
public:
    // Opens the writing; Erreur() tells whether it could start.
    explicit FichierAtomique(std::string chemin);
    // Abandons an unfinished write: the temporary file goes, the old file stays.
    ~FichierAtomique();
    FichierAtomique(const FichierAtomique&) = delete;
    FichierAtomique& operator=(const FichierAtomique&) = delete;

    // Appends octets; false once any step has failed (nothing is written after).
    bool Ecrire(std::string_view octets);
    // Syncs and puts the file in place; 0, or the errno of the first failure.
    int Terminer();

    // The errno of the first failure, 0 while none.
    int Erreur() const { return erreur_; }
    const std::string& Chemin() const { return chemin_; }

private:
    void OuvrirDirectement(const struct stat& vu);
    void OuvrirTemporaire();
    void Echouer(int erreur);
    void Abandonner();

    std::string chemin_;     // as given, for messages
    std::string cible_;      // the file the rename replaces; empty for a straight write
    std::string temporaire_; // empty once renamed or removed
    int descripteur_ = -1;
    int place_ = -1;         // in the signal handler's registry, -1 when not there
    int erreur_ = 0;
    bool termine_ = false;
};

// The whole file at once: 0, or the errno of the failure (old file kept).
int EcrireFichier(const std::string& chemin, std::string_view octets);

// Why a write failed, in plain French: "disque plein" for ENOSPC or EDQUOT,
// "accès refusé", "système de fichiers en lecture seule", ..., and a
// generic text with the error's number for the others.
std::string RaisonEcriture(int erreur);
// "Ne peut écrire dans <chemin> : <raison>".
std::string MessageEcriture(const std::string& chemin, int erreur);

// The routine that puts bytes through an open descriptor, all of them;
// false (with errno set) when it fails. Every write of the writer goes
// through it.
using EcritureDisque = bool (*)(int descripteur, std::string_view octets);
// Test hook: replaces that routine, e.g. to simulate a full disk; returns
// the previous one.
EcritureDisque DefinirEcritureDisque(EcritureDisque ecriture);
// The routine that flushes the temporary file to the disk before the
// rename, fsync's way (0, or -1 with errno set).
using SynchronisationDisque = int (*)(int descripteur);
// Test hook: replaces that routine, e.g. to simulate a late write error;
// returns the previous one.
SynchronisationDisque DefinirSynchronisationDisque(SynchronisationDisque synchronisation);

// Removes the temporary files that writes of `chemin` left behind when
// their process was killed (those of the file its links lead to), once
// older than `age`: a younger one may belong to a write in progress.
// Nothing else of the folder is touched.
void SupprimerTemporairesAbandonnes(const std::string& chemin,
                                    std::chrono::seconds age = std::chrono::minutes(1));

} // namespace platform

/*
 * Runs tasks in forked children, a limited number at a time, and turns what each one sent through
 * its pipe into an Issue. ExecuterTaches loops in a single thread: it starts children up to the
 * limit, lets Attendre sleep and read the pipes, then collects those that closed their pipe or ran
 * out of time. Children end in any order, so issues are stored by task index and handed out from
 * the front.
 */
#include "tests/runner/Processus.h"

#include "tests/runner/Rapport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

struct Enfant {
    std::size_t tache;
    pid_t pid;
    int descripteur;
    std::string dossier;
    Horloge::time_point limite;
    std::string recu;
    // Turns false when the pipe ends or fails, which tells ExecuterTaches to collect the child.
    bool ouvert = true;
};

std::string NouveauDossier()
{
    std::string modele = (fs::temp_directory_path() / "orvalis-scenario-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's, so modele must be modifiable and holds
    // the real path afterwards.
    if (!mkdtemp(modele.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return modele;
}

// The scenario may have made its folder read-only: give it back first.
void SupprimerDossier(const std::string& dossier)
{
    // Errors are dropped: a folder that cannot be removed does not stop the run.
    std::error_code erreur;
    fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add, erreur);
    fs::remove_all(dossier, erreur);
}

Enfant LancerEnfant(const Tache& tache, std::size_t index, std::chrono::milliseconds delai)
{
    int tube[2];
    if (pipe(tube) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const std::string dossier = NouveauDossier();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        close(tube[0]);
        // The child has a copy of the parent's memory, so the task and all it refers to are at
        // hand without being sent.
        tache.executer(tube[1], dossier);
        // Reached only if executer returns. _exit leaves the buffers and exit handlers inherited
        // from the parent alone, and status 3 appears in the message of Conclure.
        _exit(3);
    }
    // The parent must drop its writing end or the pipe would never report its end. Doing so before
    // the next fork also keeps later children from inheriting it.
    close(tube[1]);
    // Lire reads until nothing is left; a blocking pipe would hold up all the other children
    // there.
    fcntl(tube[0], F_SETFL, O_NONBLOCK);
    return Enfant{index, pid, tube[0], dossier, Horloge::now() + delai, {}, true};
}

void Lire(Enfant& enfant)
{
    char tampon[65536];
    while (true) {
        const ssize_t lus = read(enfant.descripteur, tampon, sizeof tampon);
        if (lus > 0) {
            enfant.recu.append(tampon, std::size_t(lus));
        } else if (lus == 0 || errno != EINTR) {
            // EAGAIN means empty for now, so the pipe stays open. A read of 0 bytes is the end,
            // and other errors count as the end too. errno has a meaning only when lus is
            // negative, hence the test on 0 first.
            enfant.ouvert = enfant.ouvert && lus != 0 && errno == EAGAIN;
            return;
        }
    }
}

// Waits until a child has something to say or the nearest time limit.
void Attendre(std::vector<Enfant>& enfants)
{
    std::vector<pollfd> attentes;
    // Needs at least one child, or limite would stay at its maximum. ExecuterTaches ensures this:
    // while a result is due, a child is running.
    auto limite = Horloge::time_point::max();
    for (const Enfant& enfant : enfants) {
        attentes.push_back({enfant.descripteur, POLLIN, 0});
        limite = std::min(limite, enfant.limite);
    }
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Horloge::now());
    // The cast rounds down, so 4.7 ms left waits 5 ms and wakes after the limit instead of just
    // before it. A limit already past waits 1 ms.
    poll(attentes.data(), attentes.size(), int(std::max<long>(0, reste.count()) + 1));
    // Every pipe is read, ready or not, so the result of poll does not matter.
    for (Enfant& enfant : enfants)
        Lire(enfant);
}

std::string TexteDelai(std::chrono::milliseconds delai)
{
    // 20000 ms reads "20 s", 1500 ms reads "1500 ms".
    if (delai.count() % 1000 == 0)
        return std::to_string(delai.count() / 1000) + " s";
    return std::to_string(delai.count()) + " ms";
}

Issue Conclure(const Tache& tache, const Enfant& enfant, int statut, bool expire,
               std::chrono::milliseconds delai)
{
    const Releve releve = Decoder(enfant.recu);
    Issue issue{releve.reussi.value_or(false), releve.message, releve.sortie};
    // A verdict that arrived stands, whatever the exit status or the time limit says.
    if (releve.reussi)
        return issue;
    const std::string lieu = (releve.derniereCommande.empty() ? tache.lieu : releve.derniereCommande) + ": ";
    // Tested before the signal, since a child killed for its delay also ends by a signal and would
    // be reported as a crash.
    if (expire)
        issue.message = lieu + "expected the scenario to end within " + TexteDelai(delai) +
                        ", seen it still running";
    else if (WIFSIGNALED(statut))
        issue.message = lieu + "expected the scenario to run to its end, seen a crash (signal " +
                        std::to_string(WTERMSIG(statut)) + ", " + strsignal(WTERMSIG(statut)) + ")";
    else
        issue.message = lieu + "expected the scenario to run to its end, seen its process exit with status " +
                        std::to_string(WEXITSTATUS(statut));
    return issue;
}

} // namespace

void ExecuterTaches(const std::vector<Tache>& taches, std::chrono::milliseconds delai,
                    unsigned enParallele, const std::function<void(const Issue&)>& rendu)
{
    std::vector<std::optional<Issue>> issues(taches.size());
    std::vector<Enfant> enfants;
    std::size_t aLancer = 0, aRendre = 0;
    while (aRendre < taches.size()) {
        // At least one child is allowed, since with 0 nothing would start and the loop would not
        // end.
        while (enfants.size() < std::max(1u, enParallele) && aLancer < taches.size()) {
            enfants.push_back(LancerEnfant(taches[aLancer], aLancer, delai));
            ++aLancer;
        }
        Attendre(enfants);
        for (auto enfant = enfants.begin(); enfant != enfants.end();) {
            // A child whose pipe has closed is not late, even past its limit: it only remains to
            // be collected.
            const bool expire = enfant->ouvert && Horloge::now() >= enfant->limite;
            if (enfant->ouvert && !expire) {
                ++enfant;
                continue;
            }
            if (expire)
                kill(enfant->pid, SIGKILL);
            int statut = 0;
            // Waiting comes before removing the folder, so the child can no longer write there.
            // SIGKILL cannot be caught, so a late child does not escape this wait.
            waitpid(enfant->pid, &statut, 0);
            close(enfant->descripteur);
            SupprimerDossier(enfant->dossier);
            issues[enfant->tache] = Conclure(taches[enfant->tache], *enfant, statut, expire, delai);
            enfant = enfants.erase(enfant);
        }
        // If task 1 ends before task 0, it is held here; once task 0 is done, both go out in the
        // same pass.
        for (; aRendre < taches.size() && issues[aRendre]; ++aRendre)
            rendu(*issues[aRendre]);
    }
}

// A helper program started with its standard input and output on pipes,
// for the tests where two programs write one file at once.
#pragma once

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class Lance {
public:
    explicit Lance(std::vector<std::string> arguments) : arguments_(std::move(arguments))
    {
        int entree[2], sortie[2];
        if (pipe(entree) != 0) return;
        if (pipe(sortie) != 0) {
            close(entree[0]);
            close(entree[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, entree[1]);
        posix_spawn_file_actions_addclose(&actions, sortie[0]);
        std::vector<char*> argv;
        for (std::string& a : arguments_) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(entree[0]);
        close(sortie[1]);
        entree_ = entree[1];
        sortie_ = sortie[0];
    }
    ~Lance()
    {
        if (pid_ > 0) Attendre();
    }
    Lance(const Lance&) = delete;
    Lance& operator=(const Lance&) = delete;

    bool Demarre() const { return pid_ > 0; }
    // The byte the helper waits for before it starts.
    void Partir() const
    {
        [[maybe_unused]] const ssize_t n = write(entree_, "x", 1);
    }
    // Waits for its end: its exit status (-1 when killed) and what it wrote.
    int Attendre()
    {
        close(entree_);
        char tampon[4096];
        for (ssize_t n; (n = read(sortie_, tampon, sizeof tampon)) > 0;) sortie_lue_.append(tampon, std::size_t(n));
        close(sortie_);
        int etat = 0;
        waitpid(pid_, &etat, 0);
        pid_ = -1;
        return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    }
    const std::string& Sortie() const { return sortie_lue_; }

private:
    std::vector<std::string> arguments_;
    pid_t pid_ = -1;
    int entree_ = -1, sortie_ = -1;
    std::string sortie_lue_;
};

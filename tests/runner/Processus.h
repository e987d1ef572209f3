// Running scenarios in child processes, several at a time: each gets a fresh
// temporary folder and a pipe to report through; a crash or a hang fails that
// scenario only. Results are handed back in the order of the tasks.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct Tache {
    // Runs in the child process and never returns.
    std::function<void(int descripteur, const std::string& dossier)> executer;
    // "FILE:LINE" blamed when the child fails before starting any command.
    std::string lieu;
};

struct Issue {
    bool reussi = false;
    std::string message; // "FILE:LINE: expected ..., seen ..." on failure
    std::string sortie;  // what the child printed
};

void ExecuterTaches(const std::vector<Tache>& taches, std::chrono::milliseconds delai,
                    unsigned enParallele, const std::function<void(const Issue&)>& rendu);

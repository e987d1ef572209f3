/*
 * Expands the command line into files, parses them all, then runs each scenario as a task in a
 * child process and prints the verdicts and totals. Lancer chains the steps Fichiers, Lire and
 * Executer, and a single file that fails to parse stops the run before any scenario starts.
 */
#include "tests/runner/Lanceur.h"

#include "tests/runner/Analyse.h"
#include "tests/runner/Enfant.h"
#include "tests/runner/Processus.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files named, a folder standing for every *.scn file below it.
std::vector<std::string> Fichiers(const std::vector<std::string>& chemins)
{
    std::vector<std::string> fichiers;
    for (const std::string& chemin : chemins) {
        std::error_code erreur;
        // A path that is not a folder, even a missing one, is kept as it is, so it reaches
        // AnalyserFichier. The error_code form keeps is_directory from throwing on it.
        if (!fs::is_directory(chemin, erreur)) {
            fichiers.push_back(chemin);
            continue;
        }
        std::vector<std::string> dessous;
        for (const auto& entree : fs::recursive_directory_iterator(chemin, erreur))
            if (entree.is_regular_file() && entree.path().extension() == ".scn")
                dessous.push_back(entree.path().string());
        // Folder iteration has no set order; sorting makes runs repeatable. Only the files of one
        // folder are sorted, so the order of the command line stands.
        std::sort(dessous.begin(), dessous.end());
        fichiers.insert(fichiers.end(), dessous.begin(), dessous.end());
    }
    return fichiers;
}

// Every scenario of every file, or nothing after reporting the bad files.
std::optional<std::vector<Scenario>> Lire(const std::vector<std::string>& fichiers)
{
    std::vector<Scenario> scenarios;
    bool lisibles = true;
    for (const std::string& fichier : fichiers) {
        Analyse analyse = AnalyserFichier(fichier);
        if (!analyse.erreur.empty()) {
            std::cerr << analyse.erreur << '\n';
            // Reading goes on after a bad file, so one run reports the errors of every file.
            lisibles = false;
        }
        std::move(analyse.scenarios.begin(), analyse.scenarios.end(), std::back_inserter(scenarios));
    }
    if (!lisibles)
        return std::nullopt;
    return scenarios;
}

unsigned Processeurs()
{
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 when it cannot tell, which becomes one child at a time.
    return n > 0 ? unsigned(n) : 1;
}

int Executer(const std::vector<Scenario>& scenarios, bool verbeux, const Options& options)
{
    std::vector<Tache> taches;
    // Each task holds a reference into scenarios, which must stay alive and unchanged until
    // ExecuterTaches returns.
    for (const Scenario& scenario : scenarios)
        taches.push_back({[&scenario, verbeux](int descripteur, const std::string& dossier) {
                              ExecuterScenario(scenario, descripteur, dossier, verbeux);
                          },
                          Lieu(scenario.fichier, scenario.ligne)});
    int reussis = 0, echoues = 0;
    // Results carry no scenario name. Counting calls is enough to find it, as ExecuterTaches hands
    // back one result per task, in task order.
    std::size_t rang = 0;
    ExecuterTaches(taches, options.delai, Processeurs(), [&](const Issue& issue) {
        const std::string& nom = scenarios[rang++].nom;
        std::cout << issue.sortie;
        if (issue.reussi)
            std::cout << "ok " << nom << '\n';
        else
            std::cout << "FAIL " << nom << ": " << issue.message << '\n';
        // Shows each verdict as soon as it is known, even when the output goes to a file or a
        // pipe.
        std::cout.flush();
        ++(issue.reussi ? reussis : echoues);
    });
    std::cout << reussis << " passed, " << echoues << " failed\n";
    // With no scenario at all, as for an empty folder, the totals are 0 and the status is 0.
    return echoues ? 1 : 0;
}

} // namespace

int Lancer(int argc, char* argv[], const Options& options)
{
    bool verbeux = false;
    std::vector<std::string> chemins;
    // --verbose counts at any position; every other word is taken as a path, even one that begins
    // with a dash.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--verbose")
            verbeux = true;
        else
            chemins.push_back(argument);
    }
    if (chemins.empty()) {
        std::cerr << "usage: " << argv[0] << " [--verbose] FILE_OR_FOLDER...\n";
        return 2;
    }
    const std::optional<std::vector<Scenario>> scenarios = Lire(Fichiers(chemins));
    if (!scenarios)
        return 2;
    return Executer(*scenarios, verbeux, options);
}

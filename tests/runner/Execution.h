// Runs a scenario's commands in order. A modal dialog's showing goes on with
// the next commands until the dialog has its modal result, so that the
// handler that opened it finishes before the closing command returns.
#pragma once

#include "tests/runner/Scenario.h"

class Scene;
namespace platform { class Form; }

class Executeur {
public:
    Executeur(const Scenario& scenario, Scene& scene) : scenario_(scenario), scene_(scene) {}

    // Runs every command, then ends the scenario.
    [[noreturn]] void Executer();
    // Runs commands until the dialog is answered; the scenario ends here when
    // they run out first.
    void PoursuivreJusquaFermeture(platform::Form* dialogue);

private:
    void ExecuterSuivante();
    [[noreturn]] void Finir();

    const Scenario& scenario_;
    Scene& scene_;
    std::size_t suivante_ = 0;
};

// Lets the program's posted events run, deferred deletions included, so that
// a closed window is really gone.
void TraiterEvenements();

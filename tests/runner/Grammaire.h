// The commands of the scenario format: how each is recognised by its leading
// keywords, what arguments it takes and what runs it.
#pragma once

#include "tests/runner/Scenario.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class Appel;
using Execution = void (*)(const Appel&);

// When a command may appear in a scenario.
enum class Etape {
    Decor,     // setting the stage: before `start` only
    Demarrage, // `start` itself, once
    Libre,     // anywhere
};

struct Forme {
    // Leading unquoted keywords, blank separated ("click", "expect message none").
    std::string cle;
    // One letter per argument:
    //   w  a window, control or surface name     t  a text
    //   i  an integer                            n  a natural number
    //   k  Enter, Escape or Tab                  b  "&OK" or "&Annuler"
    //   K  warning, error or information        v  a text, or the keyword absent
    //   D  YYYY-MM-DD                            H  HH:MM or HH:MM:SS
    //   c  . or ,                               u  the keyword unchanged
    // followed by ? for an optional argument or * for any number of them.
    std::string arguments;
    std::string usage;
    Execution executer;
    Etape etape = Etape::Libre;
};

// Adds commands to the language (the runner's own tests add faults).
void AjouterFormes(const std::vector<Forme>& formes);

struct Reconnaissance {
    const Forme* forme = nullptr;
    std::size_t debutArguments = 0;
};

// The command that the words make, trying the longest keywords first.
std::optional<Reconnaissance> Reconnaitre(const std::vector<Mot>& mots);

// Why the arguments do not fit the command, or nothing when they do.
std::optional<std::string> ErreurArguments(const Forme& forme, std::span<const Mot> arguments);

// The command lists of each group, gathered by the table.
std::vector<Forme> FormesDecor();
std::vector<Forme> FormesAction();
std::vector<Forme> FormesControles();
std::vector<Forme> FormesProgramme();
std::vector<Forme> FormesDisposition();

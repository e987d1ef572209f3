// Splitting a command line into words: blanks separate words, double quotes
// group a word holding blanks, quotes or any character, with the escapes
// \" \\ \r \n \t inside quotes (any other backslash is itself).
#pragma once

#include "tests/runner/Scenario.h"

#include <string>
#include <string_view>
#include <vector>

struct Decoupage {
    std::vector<Mot> mots;
    std::string erreur; // empty when the line is well formed
};

Decoupage Decouper(std::string_view ligne);

// True for a blank line or a comment line (first non-blank character '#').
bool LigneIgnoree(std::string_view ligne);

// The line without its leading and trailing blanks.
std::string_view SansBlancs(std::string_view ligne);

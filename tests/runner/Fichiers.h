// Whole-file reads and writes for the settings file.
#pragma once

#include <optional>
#include <string>

// The file's bytes, or nothing when it does not exist.
std::optional<std::string> LireFichier(const std::string& chemin);
bool EcrireFichier(const std::string& chemin, const std::string& octets);

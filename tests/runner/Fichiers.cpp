/*
 * Reads and writes whole files in binary mode, so line endings and other bytes pass through
 * unchanged, and a write that fails returns false.
 */
#include "tests/runner/Fichiers.h"

#include <fstream>
#include <iterator>

std::optional<std::string> LireFichier(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(flux), {});
}

bool EcrireFichier(const std::string& chemin, const std::string& octets)
{
    std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
    flux << octets;
    return bool(flux.flush());
}

/*
 * Reduces a locale name to its two-letter country, and picks the environment variable that
 * supplies the name; the second function hands the chosen value to the first unchanged.
 */
#include "platform/Langue.h"

#include <cctype>
#include <cstdlib>

namespace platform {

std::string TerritoireDeLocale(std::string_view locale)
{
    const std::size_t fin = locale.find_first_of(".@");
    const std::string_view nom = locale.substr(0, fin);
    const std::size_t souligne = nom.find('_');
    if (souligne == std::string_view::npos)
        return {};
    const std::string_view territoire = nom.substr(souligne + 1);
    if (territoire.size() != 2 || !std::isalpha(static_cast<unsigned char>(territoire[0]))
        || !std::isalpha(static_cast<unsigned char>(territoire[1])))
        return {};
    std::string code;
    for (const char c : territoire)
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::string TerritoireDeLaLangue()
{
    // An empty variable counts as unset, but the first filled one decides alone: LC_ALL=C gives ""
    // even when LANG is fr_FR.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* valeur = std::getenv(variable); valeur && *valeur)
            return TerritoireDeLocale(valeur);
    return {};
}

} // namespace platform

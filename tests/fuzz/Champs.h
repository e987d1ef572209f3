// The fixed-position rule restated for the reader targets: a field is the
// characters debut..fin of the text (1 = first), cut by hand; an integer
// field is what the regex below allows and strtol's value fits 16 bits; a
// real field is what the real regex allows and strtold's value is finite,
// an underflow reading as a zero of its sign.
#pragma once

#include "astro/LectureChamps.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace champs {

inline std::string Tranche(const std::string& s, std::size_t debut, std::size_t fin)
{
    std::string r;
    for (std::size_t p = debut; p <= fin && p <= s.size(); ++p)
        r += s[p - 1];
    return r;
}

inline std::optional<std::int16_t> Entier(const std::string& champ)
{
    static const std::regex Forme("[ ]*[+-]?[0-9]+");
    if (!std::regex_match(champ, Forme))
        return std::nullopt;
    errno = 0;
    const long v = std::strtol(champ.c_str(), nullptr, 10);
    if (errno != 0 || v < INT16_MIN || v > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(v);
}

inline std::optional<long double> Reel(const std::string& champ)
{
    static const std::regex Forme("[ ]*[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?");
    if (!std::regex_match(champ, Forme))
        return std::nullopt;
    errno = 0;
    const long double v = std::strtold(champ.c_str(), nullptr);
    if (std::isinf(v))
        return std::nullopt;
    return errno == ERANGE ? std::copysign(0.0L, v) : v;
}

// How an integer field is bounded, as astro::Bornes names it.
enum class Bornes { Maximum, Plage, Aucune };

inline std::optional<std::int16_t> EntierBorne(const std::string& champ, Bornes bornes, int maximum)
{
    const auto v = Entier(champ);
    if (!v || bornes == Bornes::Aucune)
        return v;
    if (*v > maximum || (bornes == Bornes::Plage && *v < 0))
        return std::nullopt;
    return v;
}

// One of the bounds modes, from the input: the reader's and the rule's name.
struct ModeBornes {
    astro::Bornes lecteur;
    Bornes regle;
};

inline ModeBornes ChoisirBornes(FuzzedDataProvider& donnees)
{
    static constexpr ModeBornes Modes[] = {{astro::Bornes::Verifiees, Bornes::Maximum},
                                           {astro::Bornes::Plages, Bornes::Plage},
                                           {astro::Bornes::Ignorees, Bornes::Aucune}};
    return Modes[donnees.ConsumeIntegralInRange(0, 2)];
}

} // namespace champs

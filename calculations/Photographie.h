// What the two photography calculations share.
#pragma once

#include "astro/Reel.h"

#include <string>

namespace calculs {

// A value above zero and within the range of reals.
inline bool Positif(astro::Reel x)
{
    return x > 0 && !astro::HorsLimites(x);
}

// The tracking verdicts, as the windows centre them (Windows-1252).
inline constexpr const char* PossibleSansSuivi = "Possible sans suivi \xE9quatorial";
inline constexpr const char* ImpossibleSansSuivi = "Impossible sans suivi \xE9quatorial";

// A verdict with two blanks each side, as shown but at the prime focus.
inline std::string Encadre(const char* verdict)
{
    return std::string("  ") + verdict + "  ";
}

} // namespace calculs

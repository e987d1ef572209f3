// Real fields: a text is read exactly when it is blanks, a sign, digits with
// an optional point and decimals (a digit on one side at least), an optional
// exponent, and its value does not overflow; the value is strtold's, a
// magnitude that underflows reading as a zero of the text's sign.
#include "Exiger.h"
#include "astro/Lecture.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

const std::regex FormeReel("[ ]*[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?");

bool MemeValeur(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    bool accepte = false;
    long double attendu = 0;
    if (std::regex_match(texte, FormeReel)) {
        errno = 0;
        attendu = std::strtold(texte.c_str(), nullptr);
        accepte = !std::isinf(attendu);
        if (!accepte)
            attendu = 0;
        else if (errno == ERANGE)
            attendu = std::copysign(0.0L, attendu);
    }
    astro::Etendu valeur = 1;
    EXIGER(astro::LireReel(texte, valeur) == accepte);
    EXIGER(MemeValeur(valeur, attendu));
    EXIGER(MemeValeur(astro::ValeurReelle(texte), attendu));
    return 0;
}

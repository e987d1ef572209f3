// Integer fields: a text is read exactly when it is blanks, an optional sign
// and digits, and its value fits the type; the value is strtoll's.
#include "Exiger.h"
#include "astro/Lecture.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>

namespace {

const std::regex FormeEntier("[ ]*[+-]?[0-9]+");

template <typename Entier>
void VerifierLecture(const std::string& texte, bool formeValable)
{
    long long attendu = 0;
    bool accepte = false;
    if (formeValable) {
        errno = 0;
        attendu = std::strtoll(texte.c_str(), nullptr, 10);
        accepte = errno == 0 && attendu >= std::numeric_limits<Entier>::min()
                  && attendu <= std::numeric_limits<Entier>::max();
    }
    Entier valeur = 1;
    EXIGER(astro::LireEntier(texte, valeur) == accepte);
    EXIGER(valeur == (accepte ? attendu : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    const bool formeValable = std::regex_match(texte, FormeEntier);
    VerifierLecture<std::int16_t>(texte, formeValable);
    VerifierLecture<std::int32_t>(texte, formeValable);
    std::int16_t court = 0;
    const bool lu = astro::LireEntier(texte, court);
    EXIGER(astro::ValeurEntiere(texte) == (lu ? court : 0));
    return 0;
}

// Interval amounts: a text is read exactly when, its spaces taken out
// wherever they stand, it is a real number whose value does not overflow;
// the value is strtold's, an underflow reading as a zero of its sign, and 0
// when refused.
#include "Champs.h"
#include "Exiger.h"
#include "astro/LectureChamps.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    std::string sansBlancs(reinterpret_cast<const char*>(octets), taille);
    const std::string texte = sansBlancs;
    std::erase(sansBlancs, ' ');
    const auto attendu = champs::Reel(sansBlancs);

    astro::Etendu x = 1;
    EXIGER(astro::LireQuantite(texte, x) == attendu.has_value());
    const long double valeur = attendu.value_or(0);
    EXIGER(x == valeur && std::signbit(x) == std::signbit(valeur));
    return 0;
}

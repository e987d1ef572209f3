// Declinations "+DD:MM:SS": read exactly when the first character is "+"
// or "-", the degrees (2-3) an integer up to 90, the minutes (5-6) and the
// seconds (8-9) integers up to 59, both 0 at 90 degrees; the first refused
// field in that order.
#include "Champs.h"
#include "Exiger.h"
#include "astro/LectureChamps.h"

using astro::ChampDeclinaison;

namespace {

std::optional<std::int16_t> Arc(const std::string& champ, std::optional<std::int16_t> degres)
{
    auto v = champs::EntierBorne(champ, champs::Bornes::Maximum, 59);
    if (v && *degres == 90 && *v != 0)
        v.reset();
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const std::string s(reinterpret_cast<const char*>(octets), taille);
    const bool signe = !s.empty() && (s[0] == '+' || s[0] == '-');
    const auto degres = champs::EntierBorne(champs::Tranche(s, 2, 3), champs::Bornes::Maximum, 90);
    ChampDeclinaison attendu = !signe ? ChampDeclinaison::Signe : !degres ? ChampDeclinaison::Degres
                                                                           : ChampDeclinaison::Aucun;
    std::optional<std::int16_t> minutes, secondes;
    if (attendu == ChampDeclinaison::Aucun) {
        minutes = Arc(champs::Tranche(s, 5, 6), degres);
        secondes = Arc(champs::Tranche(s, 8, 9), degres);
        attendu = !minutes ? ChampDeclinaison::Minutes : !secondes ? ChampDeclinaison::Secondes
                                                                    : ChampDeclinaison::Aucun;
    }

    astro::DeclinaisonSaisie de;
    EXIGER(astro::LireDeclinaison(s, de) == attendu);
    if (attendu == ChampDeclinaison::Aucun) {
        EXIGER(de.signe == (s[0] == '-' ? -1 : 1));
        EXIGER(de.degres == *degres && de.minutes == *minutes && de.secondes == *secondes);
    }
    return 0;
}

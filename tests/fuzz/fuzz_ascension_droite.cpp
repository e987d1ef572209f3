// Right ascensions "HH:MM:SS.S": read exactly when the hours (1-2) are an
// integer up to 23, the minutes (4-5) an integer up to 59 and the seconds
// (7-10) a real up to 59.9; the first refused field in that order.
#include "Champs.h"
#include "Exiger.h"
#include "astro/LectureChamps.h"

using astro::ChampAscensionDroite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const std::string s(reinterpret_cast<const char*>(octets), taille);
    const auto heures = champs::EntierBorne(champs::Tranche(s, 1, 2), champs::Bornes::Maximum, 23);
    const auto minutes = champs::EntierBorne(champs::Tranche(s, 4, 5), champs::Bornes::Maximum, 59);
    auto secondes = champs::Reel(champs::Tranche(s, 7, 10));
    if (secondes && *secondes > 59.9L)
        secondes.reset();
    const ChampAscensionDroite attendu = !heures     ? ChampAscensionDroite::Heures
                                         : !minutes  ? ChampAscensionDroite::Minutes
                                         : !secondes ? ChampAscensionDroite::Secondes
                                                     : ChampAscensionDroite::Aucun;

    astro::AscensionDroiteSaisie ad;
    EXIGER(astro::LireAscensionDroite(s, ad) == attendu);
    if (attendu == ChampAscensionDroite::Aucun)
        EXIGER(ad.heures == *heures && ad.minutes == *minutes && ad.secondes == *secondes);
    return 0;
}

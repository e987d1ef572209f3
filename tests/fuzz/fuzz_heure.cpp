// Times "HH:MM": read exactly when the hours (1-2) and minutes (4-5) are
// integers, bounded by hours <= 23 and minutes <= 59 (upper bounds, 0 to
// them, or none, as the input chooses); the first refused field in that
// order.
#include "Champs.h"
#include "Exiger.h"
#include "astro/LectureChamps.h"

using astro::ChampHeure;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const champs::ModeBornes bornes = champs::ChoisirBornes(donnees);
    const std::string s = donnees.ConsumeRemainingBytesAsString();
    const auto heures = champs::EntierBorne(champs::Tranche(s, 1, 2), bornes.regle, 23);
    const auto minutes = champs::EntierBorne(champs::Tranche(s, 4, 5), bornes.regle, 59);
    const ChampHeure attendu = !heures ? ChampHeure::Heures : !minutes ? ChampHeure::Minutes : ChampHeure::Aucun;

    astro::HeureSaisie h;
    EXIGER(astro::LireHeureMinute(s, bornes.lecteur, h) == attendu);
    if (attendu == ChampHeure::Aucun)
        EXIGER(h.heures == *heures && h.minutes == *minutes);
    return 0;
}

// Dates of the calendar "JJ-MM-AAAA": read exactly when the year (7-10) is
// an integer, the month (4-5) one of 1 to 12 and the day (1-2) one of 0 to
// the month's length, the first refused field in that order. Lengths:
// Julian calendar (every fourth astronomical year leap) up to 1582, the
// Gregorian calendar of std::chrono after; historical years below 0 are
// astronomical years plus one.
#include "Champs.h"
#include "Exiger.h"
#include "astro/LectureChamps.h"

#include <chrono>
#include <string>

using astro::ChampDate;

namespace {

int Longueur(int annee, int mois)
{
    const int astronomique = annee < 0 ? annee + 1 : annee;
    if (astronomique > 1582) {
        const auto dernier = std::chrono::year(astronomique) / std::chrono::month(unsigned(mois))
                             / std::chrono::last;
        return int(unsigned(dernier.day()));
    }
    static const int Julien[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Julien[mois - 1] + (mois == 2 && astronomique % 4 == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const std::string s(reinterpret_cast<const char*>(octets), taille);
    auto annee = champs::Entier(champs::Tranche(s, 7, 10));
    auto mois = champs::Entier(champs::Tranche(s, 4, 5));
    if (mois && (*mois < 1 || *mois > 12))
        mois.reset();
    auto jour = champs::Entier(champs::Tranche(s, 1, 2));
    if (jour && annee && mois && (*jour < 0 || *jour > Longueur(*annee, *mois)))
        jour.reset();
    const ChampDate attendu = !annee ? ChampDate::Annee
                              : !mois ? ChampDate::Mois
                              : !jour ? ChampDate::Jour
                                      : ChampDate::Aucun;

    astro::DateSaisie d;
    EXIGER(astro::LireDateExistante(s, d) == attendu);
    if (attendu == ChampDate::Aucun)
        EXIGER(d.annee == *annee && d.mois == *mois && d.jour == *jour);
    return 0;
}

// Astronomical dates "+AAAA-MM-JJ.JJJJ": a leading "-" then one "+" or
// blank are dropped; in the rest the year (1-4) is an integer, the month
// (6-7) an integer up to 12, and the day (9-15) a real stored as a real,
// finite, below 32, its integer part a 16-bit integer; the first refused
// field in that order, the year given whenever it reads. Behind the "-"
// the year is historical -(year + 1); the day truncated, the rest stored as
// the fraction.
#include "Champs.h"
#include "Exiger.h"
#include "astro/LectureChamps.h"

#include <cmath>
#include <limits>

using astro::ChampDate;
using astro::Etendu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    static const std::regex Prefixe("(-?)[+ ]?([\\s\\S]*)");
    const std::string s(reinterpret_cast<const char*>(octets), taille);
    std::smatch parties;
    EXIGER(std::regex_match(s, parties, Prefixe));
    const bool negative = parties.length(1) == 1;
    const std::string reste = parties.str(2);

    astro::DateAstroSaisie d;
    const ChampDate refus = astro::LireDateAstro(s, d);
    const auto annee = champs::Entier(champs::Tranche(reste, 1, 4));
    if (!annee) {
        EXIGER(refus == ChampDate::Annee);
        return 0;
    }
    EXIGER(d.annee == (negative ? -(*annee + 1) : *annee));
    const auto mois = champs::EntierBorne(champs::Tranche(reste, 6, 7), champs::Bornes::Maximum, 12);
    const auto lu = champs::Reel(champs::Tranche(reste, 9, 15));
    astro::Reel jour;
    if (lu)
        jour = *lu;
    const bool jourValable = lu && std::isfinite(Etendu(jour)) && Etendu(jour) < 32
                             && std::trunc(Etendu(jour)) >= std::numeric_limits<std::int16_t>::min();
    const ChampDate attendu = !mois ? ChampDate::Mois : !jourValable ? ChampDate::Jour : ChampDate::Aucun;
    EXIGER(refus == attendu);
    if (attendu == ChampDate::Aucun) {
        const Etendu entier = std::trunc(Etendu(jour));
        astro::Reel fraction;
        fraction = Etendu(jour) - entier;
        EXIGER(d.mois == *mois && d.jour == entier && Etendu(d.fraction) == Etendu(fraction));
    }
    return 0;
}

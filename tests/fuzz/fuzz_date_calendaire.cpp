// Calendar dates "JJ-MM-AAAA": read exactly when the day (1-2), the month
// (4-5) and the year (7-10) are integers, bounded by day <= 31 and month
// <= 12 (upper bounds, 0 to them, or none, as the input chooses); the
// first refused field in that order; the year negated behind a
// "<" at 11. The 11th character is nothing or a blank, "<", or other.
#include "Champs.h"
#include "Exiger.h"
#include "astro/LectureChamps.h"

using astro::ChampDate;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const champs::ModeBornes bornes = champs::ChoisirBornes(donnees);
    const std::string s = donnees.ConsumeRemainingBytesAsString();
    const auto jour = champs::EntierBorne(champs::Tranche(s, 1, 2), bornes.regle, 31);
    const auto mois = champs::EntierBorne(champs::Tranche(s, 4, 5), bornes.regle, 12);
    const auto annee = champs::Entier(champs::Tranche(s, 7, 10));
    const ChampDate attendu = !jour ? ChampDate::Jour
                              : !mois ? ChampDate::Mois
                              : !annee ? ChampDate::Annee
                                       : ChampDate::Aucun;
    const bool avantJC = s.size() >= 11 && s[10] == '<';

    astro::DateSaisie d;
    const ChampDate refus = astro::LireDateCalendaire(
        s, bornes.lecteur, d);
    EXIGER(refus == attendu);
    if (attendu == ChampDate::Aucun) {
        EXIGER(d.jour == *jour && d.mois == *mois);
        EXIGER(d.annee == static_cast<std::int16_t>(avantJC ? -*annee : *annee));
    }

    const astro::SuiteAnnee suite = s.size() < 11 || s[10] == ' ' ? astro::SuiteAnnee::Rien
                                    : avantJC                     ? astro::SuiteAnnee::AvantJC
                                                                  : astro::SuiteAnnee::Autre;
    EXIGER(astro::LireSuiteAnnee(s) == suite);
    return 0;
}

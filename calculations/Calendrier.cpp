#include "calculations/Calendrier.h"

#include "astro/Calendrier.h"
#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/LectureChamps.h"
#include "calculations/Messages.h"

#include <cstdint>
#include <cstdlib>

namespace calculs::calendrier {

namespace {

using astro::Etendu;
using astro::Reel;

// The last moment of the year 9999 that the window writes, at 4 decimals.
constexpr Etendu JJMaximum = 5373484.4993L;

constexpr std::int16_t AnneeMinimum = -4713;
constexpr std::int16_t AnneeMaximum = 9999;

// Two-line messages: line feed then carriage return between the lines.
constexpr const char* HorsIntervalleCalendaire =
    "Ann\xE9" "e ext\xE9rieure \xE0 l'intervalle\n\r-4713-01-01 / 12:00 .. 9999";
constexpr const char* HorsIntervalleAstro = "Ann\xE9" "e ext\xE9rieure \xE0 l'intervalle\n\r-4712-01-01.5000 .. 9999";
constexpr const char* AstroTropGrande = "Pour l'ann\xE9" "e +9999, la date ne doit\n\rpas \xEAtre >12-31.9993";
constexpr const char* JulienneNegative = "Le module ne traite pas\n\rles dates juliennes n\xE9gatives";
constexpr const char* JulienneTropGrande = "La date julienne ne pas \xEAtre\n\rsup\xE9rieure \xE0 5 373 484.4993";

TRefus Refus(Champ champ, const char* message)
{
    return {champ, Marque::Focus, 0, 0, message};
}

// "+1996", "-0043" (44 BC), "-0000" (1 BC): the signed astronomical year of
// a historical year, four digits.
std::string TexteAnneeAstro(std::int16_t annee)
{
    const int astronomique = annee < 0 ? annee + 1 : annee;
    std::string texte(1, annee < 0 ? '-' : '+');
    const std::string chiffres = std::to_string(std::abs(astronomique));
    if (chiffres.size() < 4)
        texte.append(4 - chiffres.size(), '0');
    return texte + chiffres;
}

// The day of the astronomical date: 4 decimals in 7 characters, a leading
// blank made "0" (9.5 gives 09.5000).
std::string TexteJourAstro(Reel jour)
{
    return astro::BlancEnZero(astro::Champ(jour, 7, 4));
}

// An astronomical date without the signs its reader drops (a leading "-",
// then one "+" or blank): the 15 characters of its form, then the rest.
std::string SansSigne(std::string texte)
{
    if (texte.starts_with('-'))
        texte.erase(0, 1);
    if (texte.starts_with('+') || texte.starts_with(' '))
        texte.erase(0, 1);
    return texte;
}

// The Julian Day field: 4 decimals, right-aligned in 12 characters.
std::string TexteJJ(Reel JJ)
{
    return astro::Champ(JJ, 12, 4);
}

TResultat DepuisDate(const TTextes& e, int secondes)
{
    TResultat r;
    astro::DateSaisie date;
    // Characters behind the fixed slices are not read, but a digit there
    // would be computed as another value than the one shown: a fifth digit
    // of the year (a year after 9999), a third of the minutes, a fifth
    // decimal of the astronomical day.
    if (astro::LireDateCalendaire(e[Date], astro::Bornes::Verifiees, date) != astro::ChampDate::Aucun)
        return r.Refuser(Refus(Date, DonneesIncorrectes));
    if (date.annee < AnneeMinimum || date.annee > AnneeMaximum || astro::ChiffreApres(e[Date], 10))
        return r.Refuser(Refus(Date, HorsIntervalleCalendaire));
    astro::HeureSaisie heure;
    if (astro::LireHeureMinute(e[Heure], astro::Bornes::Verifiees, heure) != astro::ChampHeure::Aucun
        || astro::ChiffreApres(e[Heure], 5))
        return r.Refuser(Refus(Heure, DonneesIncorrectes));

    const Reel fraction = (Etendu(heure.heures) + Etendu(heure.minutes) / 60 + Etendu(secondes) / 3600) / 24;
    const Reel jourFraction = Etendu(date.jour) + fraction;
    r.Ecrire(DateAstro, TexteAnneeAstro(date.annee) + "-" + astro::Caracteres(e[Date], 4, 5) + "-"
                            + TexteJourAstro(jourFraction));
    Reel JJ;
    double T = 0;
    astro::JourJulien(date.annee, date.mois, date.jour, fraction, JJ, T);
    if (JJ < 0)
        return r.Refuser(Refus(Date, HorsIntervalleCalendaire));
    r.Ecrire(JourJulien, TexteJJ(JJ));
    return r;
}

TResultat DepuisDateAstro(const TTextes& e)
{
    TResultat r;
    // The year's range is checked before the month and the day are.
    astro::DateAstroSaisie saisie;
    const astro::ChampDate refus = astro::LireDateAstro(e[DateAstro], saisie);
    if (refus != astro::ChampDate::Annee && (saisie.annee < AnneeMinimum || saisie.annee > AnneeMaximum))
        return r.Refuser(Refus(DateAstro, HorsIntervalleAstro));
    if (refus != astro::ChampDate::Aucun || astro::ChiffreApres(SansSigne(e[DateAstro]), 15))
        return r.Refuser(Refus(DateAstro, DonneesIncorrectes));
    Reel JJ;
    double T = 0;
    astro::JourJulien(saisie.annee, saisie.mois, saisie.jour, saisie.fraction, JJ, T);
    if (JJ < 0)
        return r.Refuser(Refus(DateAstro, HorsIntervalleAstro));
    if (JJ > JJMaximum)
        return r.Refuser(Refus(DateAstro, AstroTropGrande));
    r.Ecrire(JourJulien, TexteJJ(JJ));
    const astro::TDateCalendaire date = astro::DateCalendaire(JJ);
    r.Ecrire(Date, date.TexteDate);
    r.Ecrire(Heure, date.TexteHeure);
    return r;
}

TResultat DepuisJourJulien(const TTextes& e)
{
    TResultat r;
    Etendu lu = 0;
    if (!astro::LireReel(e[JourJulien], lu))
        return r.Refuser(Refus(JourJulien, DonneesIncorrectes));
    // Beyond the range of reals the value is stored as an infinity, which
    // the two bounds below refuse by its sign.
    const Reel JJ = lu;
    if (JJ < 0 || JJ > JJMaximum)
        return r.Refuser(Refus(JourJulien, JJ < 0 ? JulienneNegative : JulienneTropGrande));
    const astro::TDateCalendaire date = astro::DateCalendaire(JJ);
    r.Ecrire(Date, date.TexteDate);
    r.Ecrire(Heure, date.TexteHeure);
    const Reel jourFraction = Etendu(date.Jour) + (Etendu(date.Heure) + Etendu(date.Minute) / 60) / 24;
    r.Ecrire(DateAstro, TexteAnneeAstro(date.Annee) + astro::Caracteres(date.TexteDate, 3, 6)
                            + TexteJourAstro(jourFraction));
    return r;
}

} // namespace

TResultat Calculer(Source source, const TTextes& champs, int secondes)
{
    switch (source) {
    case Source::Date:
        return DepuisDate(champs, secondes);
    case Source::DateAstro:
        return DepuisDateAstro(champs);
    case Source::JourJulien:
        break;
    }
    return DepuisJourJulien(champs);
}

} // namespace calculs::calendrier

/*
 * Turns the texts of dates, times and sky coordinates into numeric fields, stopping at the first
 * field that is refused. The fixed-position readers cut the text with Caracteres or Copie, convert
 * the pieces with LireEntier or LireReel, and apply limits through the helpers of the unnamed
 * namespace. Nothing is kept between calls: values go straight into the caller's structure, so a
 * refusal can leave it partly written. Text behind the form is judged by separate functions; of
 * these, only LireSuiteAnnee is used by a reader here.
 */
#include "astro/LectureChamps.h"

#include "astro/Lecture.h"

#include <limits>

namespace astro {

namespace {

// The integer of characters debut..fin of texte.
bool LireChamp(const std::string& texte, int debut, int fin, std::int16_t& v)
{
    return LireEntier(Caracteres(texte, debut, fin), v);
}

// The integer of characters debut..fin, within the bounds asked for.
bool LireChampBorne(const std::string& texte, int debut, int fin, Bornes bornes, int maximum,
                    std::int16_t& v)
{
    // v is written before the bounds are looked at, so a field refused for its range still holds
    // the value read.
    if (!LireChamp(texte, debut, fin, v))
        return false;
    switch (bornes) {
    case Bornes::Verifiees: return v <= maximum;
    case Bornes::Plages: return v >= 0 && v <= maximum;
    case Bornes::Ignorees: return true;
    }
    return false;
}

// Minutes or seconds of arc at debut..debut+1: at most 59, and exactly 0 at
// the pole (there is no lower bound elsewhere).
bool LireMinutesArc(const std::string& texte, int debut, std::int16_t degres, std::int16_t& v)
{
    return LireChampBorne(texte, debut, debut + 1, Bornes::Verifiees, 59, v) && (degres != 90 || v == 0);
}

// Leap years of the calendar of the Julian Days: Julian up to 1582, every
// fourth year; Gregorian after. Year 0 and the negative (historical) years
// are taken as JourJulien takes them: -1 and 0 are 1 BC.
bool Bissextile(int annee)
{
    // Shifts the years before Christ onto a scale with a year 0, where the rule of four holds: -1
    // becomes 0 and -5 becomes -4, both leap.
    const int astronomique = annee < 0 ? annee + 1 : annee;
    if (astronomique <= 1582)
        return astronomique % 4 == 0;
    return astronomique % 4 == 0 && (astronomique % 100 != 0 || astronomique % 400 == 0);
}

int JoursDuMois(int annee, int mois)
{
    static constexpr int Jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // mois must already be known to lie in 1 to 12, since it indexes the table.
    return mois == 2 && Bissextile(annee) ? 29 : Jours[mois - 1];
}

// Drops the first character of texte when it is one of signes; true if so.
bool OterPremier(std::string& texte, const char* signes)
{
    if (texte.empty() || std::string(signes).find(texte[0]) == std::string::npos)
        return false;
    texte.erase(0, 1);
    return true;
}

} // namespace

bool PlusLongQue(const std::string& texte, std::size_t longueur)
{
    return texte.find_first_not_of(' ', longueur) != std::string::npos;
}

bool ChiffreApres(const std::string& texte, std::size_t longueur)
{
    // The size test must come first, as it guards the index. With longueur 5, "12:345" gives true
    // but "12:34 5" false.
    return texte.size() > longueur && texte[longueur] >= '0' && texte[longueur] <= '9';
}

SuiteAnnee LireSuiteAnnee(const std::string& texte)
{
    const std::string onzieme = Copie(texte, 11, 1);
    if (onzieme == "<")
        return SuiteAnnee::AvantJC;
    return onzieme.empty() || onzieme == " " ? SuiteAnnee::Rien : SuiteAnnee::Autre;
}

ChampDate LireDateCalendaire(const std::string& texte, Bornes bornes, DateSaisie& date)
{
    if (!LireChampBorne(texte, 1, 2, bornes, 31, date.jour))
        return ChampDate::Jour;
    if (!LireChampBorne(texte, 4, 5, bornes, 12, date.mois))
        return ChampDate::Mois;
    if (!LireChamp(texte, 7, 10, date.annee))
        return ChampDate::Annee;
    // Four characters hold at most 9999 and at least -999, so the negated year fits in 16 bits.
    if (LireSuiteAnnee(texte) == SuiteAnnee::AvantJC)
        date.annee = static_cast<std::int16_t>(-date.annee);
    return ChampDate::Aucun;
}

ChampDate LireDateExistante(const std::string& texte, DateSaisie& date)
{
    // The year is read first because the length of February depends on it: 29-02-1500 is accepted,
    // 29-02-1900 is refused at the day.
    if (!LireChamp(texte, 7, 10, date.annee))
        return ChampDate::Annee;
    if (!LireChamp(texte, 4, 5, date.mois) || date.mois < 1 || date.mois > 12)
        return ChampDate::Mois;
    if (!LireChamp(texte, 1, 2, date.jour) || date.jour < 0 || date.jour > JoursDuMois(date.annee, date.mois))
        return ChampDate::Jour;
    return ChampDate::Aucun;
}

ChampHeure LireHeureMinute(const std::string& texte, Bornes bornes, HeureSaisie& heure)
{
    if (!LireChampBorne(texte, 1, 2, bornes, 23, heure.heures))
        return ChampHeure::Heures;
    if (!LireChampBorne(texte, 4, 5, bornes, 59, heure.minutes))
        return ChampHeure::Minutes;
    return ChampHeure::Aucun;
}

ChampAscensionDroite LireAscensionDroite(const std::string& texte, AscensionDroiteSaisie& ad)
{
    constexpr Etendu SecondesMax = 59.9L;
    if (!LireChampBorne(texte, 1, 2, Bornes::Verifiees, 23, ad.heures))
        return ChampAscensionDroite::Heures;
    if (!LireChampBorne(texte, 4, 5, Bornes::Verifiees, 59, ad.minutes))
        return ChampAscensionDroite::Minutes;
    if (!LireReel(Caracteres(texte, 7, 10), ad.secondes) || ad.secondes > SecondesMax)
        return ChampAscensionDroite::Secondes;
    return ChampAscensionDroite::Aucun;
}

ChampDeclinaison LireDeclinaison(const std::string& texte, DeclinaisonSaisie& de)
{
    const std::string signe = Copie(texte, 1, 1);
    if (signe != "+" && signe != "-")
        return ChampDeclinaison::Signe;
    // The sign is kept apart from the degrees, because "-00:30:00" has 0 degrees and would
    // otherwise lose it.
    de.signe = signe == "+" ? 1 : -1;
    if (!LireChampBorne(texte, 2, 3, Bornes::Verifiees, 90, de.degres))
        return ChampDeclinaison::Degres;
    if (!LireMinutesArc(texte, 5, de.degres, de.minutes))
        return ChampDeclinaison::Minutes;
    if (!LireMinutesArc(texte, 8, de.degres, de.secondes))
        return ChampDeclinaison::Secondes;
    return ChampDeclinaison::Aucun;
}

ChampDate LireDateAstro(const std::string& texte, DateAstroSaisie& date)
{
    std::string reste = texte;
    const bool negative = OterPremier(reste, "-");
    // With the sign gone the year starts at position 1; a text typed without a sign already has it
    // there.
    OterPremier(reste, "+ ");
    if (!LireChamp(reste, 1, 4, date.annee))
        return ChampDate::Annee;
    // "-0043" is read as 43 and becomes -44; "-0000" becomes -1, so no year 0 comes from a
    // negative text.
    if (negative)
        date.annee = static_cast<std::int16_t>(-(date.annee + 1));
    if (!LireChampBorne(reste, 6, 7, Bornes::Verifiees, 12, date.mois))
        return ChampDate::Mois;
    // A day whose integer part is no 16-bit integer is no day either.
    constexpr Etendu JourPlancher = std::numeric_limits<std::int16_t>::min();
    Reel jourFraction;
    // The real syntax allows exponents, so seven characters such as "-1e9" can hold a huge number;
    // both limits keep the cast below within 16 bits.
    if (!LireReelStocke(Caracteres(reste, 9, 15), jourFraction) || jourFraction >= 32
        || Int(jourFraction) < JourPlancher)
        return ChampDate::Jour;
    date.jour = static_cast<std::int16_t>(Int(jourFraction));
    // The fraction takes the sign of the day: "12.25" gives 12 and 0.25, "-1.5" gives -1 and -0.5.
    date.fraction = Etendu(jourFraction) - date.jour;
    return ChampDate::Aucun;
}

bool LireQuantite(const std::string& texte, Etendu& x)
{
    // Removing the blanks first also admits a blank behind the digits or after the sign, which
    // LireReel alone refuses: "- 5 " reads as -5.
    return LireReel(OteEspaces(texte), x);
}

} // namespace astro

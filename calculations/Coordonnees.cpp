/*
 * Reads the texts and computes in two stages, so that the time results do not depend on the star.
 * Calculer takes the date and time through LireDateHeure and writes the Julian Day and sidereal
 * time, then takes the star through LireEtoile and passes it on with that same sidereal time and
 * day fraction. Each reader returns the first refusal it meets, or nothing once its output is
 * filled.
 */
#include "calculations/Coordonnees.h"

#include "astro/Calendrier.h"
#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/Sideral.h"
#include "calculations/Messages.h"

#include <cstdint>

namespace calculs::coordonnees {

namespace {

using astro::Etendu;
using astro::Pi;
using astro::Reel;

constexpr const char* Degre = " \xB0"; // a blank and the degree sign

// Largest right ascension minutes accepted.
constexpr Etendu MinutesMax = 59.90001L;

// debut counts from 0: in "HH:MM", a start of 3 and a length of 2 select the minutes.
TRefus Refus(Entree champ, int debut, int longueur)
{
    return {champ, Marque::Partie, debut, longueur, DonneesIncorrectes};
}

} // namespace

std::optional<TRefus> LireEtoile(const TTextes& e, Etoile& etoile)
{
    std::int16_t heures;
    if (!astro::LireEntier(e[AdH], heures) || heures > 23)
        return Refus(AdH, 0, 2);
    Etendu minutes;
    if (!astro::LireReel(e[AdM], minutes) || minutes > MinutesMax)
        return Refus(AdM, 0, 4);
    // Hours and decimal minutes to radians, 12 h being pi: 6 h 45.0 min is 6.75 × pi / 12, about
    // 1.767.
    etoile.AscDroite = (minutes / 60 + heures) * Pi / 12;
    // No lower limit, but a right ascension beyond the range of reals has
    // no direction: refused like minutes that are not a number.
    if (astro::HorsLimites(etoile.AscDroite))
        return Refus(AdM, 0, 4);

    const std::string& texte = e[DecD];
    std::int16_t degres;
    if (texte.empty() || (texte[0] != '+' && texte[0] != '-'))
        return Refus(DecD, 0, 3);
    if (!astro::LireEntier(astro::Caracteres(texte, 2, 3), degres) || degres < -90 || degres > 90)
        return Refus(DecD, 0, 3);
    std::int16_t minutesArc;
    if (!astro::LireEntier(e[DecM], minutesArc) || minutesArc > 59)
        return Refus(DecM, 0, 2);
    // The sign comes from the character, not from the number, since "-00" read as an integer would
    // lose it. It applies to degrees and minutes together: -16° 43' is -(16 + 43/60), about
    // -16.717°.
    const int signe = texte[0] == '+' ? 1 : -1;
    etoile.Declinaison = signe * (degres + Etendu(minutesArc) / 60) * Pi / 180;
    // Degrees and minutes can each be in range and their sum not: 90° 30' passes the tests above
    // and is refused here, on the degrees.
    if (etoile.Declinaison > Pi / 2 || etoile.Declinaison < -Pi / 2)
        return Refus(DecD, 0, 3);
    return std::nullopt;
}

Reel FractionDuJour(std::int16_t heures, std::int16_t minutes, int secondes)
{
    // The casts avoid integer divisions, which would drop the minutes and seconds: 18:30 gives
    // 18.5 / 24, about 0.7708.
    return (heures + Etendu(minutes) / 60 + Etendu(secondes) / 3600) / 24;
}

std::optional<TRefus> LireDateHeure(const TTextes& e, astro::DateSaisie& date, astro::HeureSaisie& heure)
{
    // The date is settled before the time is looked at, so with both wrong the refusal is on the
    // date.
    if (const astro::ChampDate refus = astro::LireDateExistante(e[Date], date); refus != astro::ChampDate::Aucun)
        return RefusDate(Date, refus, DonneesIncorrectes);
    // The readers stop at the form's last character: a fifth digit of the
    // year or a third of the minutes would be computed as another value
    // than the one shown.
    if (astro::PlusLongQue(e[Date], 10))
        return RefusDateTropLongue(Date, e[Date], DonneesIncorrectes);
    if (astro::PlusLongQue(e[Heure], 5))
        return Refus(Heure, 3, 2);
    switch (astro::LireHeureMinute(e[Heure], astro::Bornes::Plages, heure)) {
    case astro::ChampHeure::Heures:
        return Refus(Heure, 0, 2);
    case astro::ChampHeure::Minutes:
        return Refus(Heure, 3, 2);
    case astro::ChampHeure::Aucun:
        break;
    }
    return std::nullopt;
}

TResultat Calculer(const TTextes& e, const astro::TLieu& lieu, int secondes)
{
    TResultat r;
    astro::DateSaisie date;
    astro::HeureSaisie heure;
    if (std::optional<TRefus> refus = LireDateHeure(e, date, heure))
        return r.Refuser(std::move(*refus));
    // This one fraction serves the Julian Day, the sidereal time and the day's events, which keeps
    // all three at the same instant, seconds included.
    const Reel FractionJour = FractionDuJour(heure.heures, heure.minutes, secondes);
    Reel JJ;
    double T;
    astro::JourJulien(date.annee, date.mois, date.jour, FractionJour, JJ, T);
    r.Ecrire(JourJulien, astro::Champ(JJ, 11, 4));
    const astro::TTempsSideral TS = astro::TempsSideral(T, FractionJour, lieu.Longitude);
    r.Ecrire(TempsSideral, TS.TexteTS);

    Etoile etoile;
    if (const std::optional<TRefus> refus = LireEtoile(e, etoile))
        return r.Refuser(*refus);
    // Takes the numeric sidereal time, not the text written above, so the display's rounding does
    // not reach the azimuth and altitude.
    const astro::TCoordHorizontales horizontales =
        astro::CoordHorizontales(TS.TS, lieu.Latitude, etoile.AscDroite, etoile.Declinaison);
    r.Ecrire(Azimut, horizontales.TexteAzimut + Degre);
    r.Ecrire(Hauteur, horizontales.TexteHauteur + Degre);
    const astro::TLeverPassageCoucher jour = astro::LeverPassageCoucher(
        T, etoile.AscDroite, etoile.Declinaison, FractionJour, lieu.Latitude, lieu.Longitude);
    r.Ecrire(Libelles, jour.TexteLibelles);
    r.Ecrire(Heures, jour.TexteHeures);
    return r;
}

} // namespace calculs::coordonnees

#include "calculations/Precession.h"

#include "astro/Angles.h"
#include "astro/Calendrier.h"
#include "astro/Lecture.h"
#include "astro/Precession.h"
#include "calculations/Messages.h"

#include <cmath>
#include <cstdint>

namespace calculs::precession {

namespace {

using astro::Etendu;
using astro::Pi;
using astro::Reel;

// The platform's strict text-to-number conversions refuse the equinox text
// with these messages, after the text in quotes.
constexpr const char* PasFlottant = "n'est pas une valeur flottante correcte";
constexpr const char* PasEntier = "n'est pas une valeur enti\xE8re correcte";

TRefus RefusEquinoxe(const std::string& texte, const char* message)
{
    return {Equinoxe, Marque::Rien, 0, 0, "'" + texte + "' " + message};
}

TRefus Refus(Entree champ)
{
    return {champ, Marque::Focus, 0, 0, DonneesNonValables};
}

bool CommenceParMoins(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    return debut != std::string::npos && texte[debut] == '-';
}

// The catalogue position in radians, and the proper motions in seconds of
// time and of arc per year.
struct Etoile {
    Reel alpha0, delta0;
    Etendu muAlpha = 0, muDelta = 0;
};

std::optional<TRefus> LireEtoile(const TTextes& e, Etoile& etoile)
{
    std::int16_t heures, minutes, degres, minutesArc, secondesArc;
    Etendu secondes;
    if (!astro::LireEntier(e[AdH], heures) || heures < 0 || heures > 23)
        return Refus(AdH);
    if (!astro::LireEntier(e[AdM], minutes) || minutes < 0 || minutes > 59)
        return Refus(AdM);
    if (!astro::LireReel(e[AdS], secondes) || secondes < 0 || astro::Int(secondes * 10) > 599)
        return Refus(AdS);
    etoile.alpha0 = (secondes / 3600 + (heures + Etendu(minutes) / 60)) * Pi / 12;

    if (!astro::LireEntier(e[DecD], degres) || degres < -89 || degres > 89)
        return Refus(DecD);
    if (!astro::LireEntier(e[DecM], minutesArc) || minutesArc < 0 || minutesArc > 59)
        return Refus(DecM);
    if (!astro::LireEntier(e[DecS], secondesArc) || secondesArc < 0 || secondesArc > 59)
        return Refus(DecS);
    etoile.delta0 = (std::abs(degres) + Etendu(minutesArc) / 60 + Etendu(secondesArc) / 3600) * Pi / 180;
    // "-0" keeps its sign: a declination between 0 and -1 degree.
    if (degres < 0 || CommenceParMoins(e[DecD]))
        etoile.delta0 = -etoile.delta0;

    if (!astro::LireReel(e[MuAd], etoile.muAlpha))
        return Refus(MuAd);
    if (!astro::LireReel(e[MuDec], etoile.muDelta))
        return Refus(MuDec);
    return std::nullopt;
}

} // namespace

// The equinox is read as a real, then the date, then the equinox as an
// integer, as the window's conversions run.
TResultat Calculer(const TTextes& e)
{
    TResultat r;
    Etendu equinoxeReelle;
    if (!astro::LireReel(e[Equinoxe], equinoxeReelle))
        return r.Refuser(RefusEquinoxe(e[Equinoxe], PasFlottant));
    astro::DateSaisie date;
    if (const astro::ChampDate refus = astro::LireDateExistante(e[Date], date); refus != astro::ChampDate::Aucun)
        return r.Refuser(RefusDate(Date, refus, DonneesNonValables));
    // A fifth digit of the year, or the "<" of a year before Christ, which
    // this date does not read.
    if (astro::PlusLongQue(e[Date], 10))
        return r.Refuser(RefusDateTropLongue(Date, e[Date], DonneesNonValables));
    Reel JJ;
    double TDate;  // not used: the angles' century terms count from the equinox
    astro::JourJulien(date.annee, date.mois, date.jour, 0, JJ, TDate);

    std::int16_t equinoxe;
    if (!astro::LireEntier(e[Equinoxe], equinoxe))
        return r.Refuser(RefusEquinoxe(e[Equinoxe], PasEntier));
    // The angles take T, the centuries from J2000.0 to the starting equinox,
    // and t, those from the equinox to the date (Lieske 1977): counting T to
    // the date would be right only from J2000.0 itself.
    Reel JJ0;
    double T0;
    astro::JourJulien(equinoxe, 1, 1, 0.5, JJ0, T0);
    const Etendu jours = Etendu(JJ) - JJ0;
    const double t = jours / 36525;
    const astro::TAnglesPrecession angles = astro::AnglesPrecession(T0, t);

    Etoile etoile;
    if (const std::optional<TRefus> refus = LireEtoile(e, etoile))
        return r.Refuser(*refus);
    // Proper motion over the interval, 365.25 days to the year; pi / 43200
    // is one second of time, pi / 648000 one second of arc, in radians.
    const Reel alpha0 = jours * etoile.muAlpha / 365.25L * Pi / 43200 + etoile.alpha0;
    const Reel delta0 = jours * etoile.muDelta / 365.25L * Pi / 648000 + etoile.delta0;
    // A proper motion that carries the star beyond the range of reals has
    // no position left to rotate: refused like a text that is not a number.
    if (astro::HorsLimites(alpha0))
        return r.Refuser(Refus(MuAd));
    if (astro::HorsLimites(delta0))
        return r.Refuser(Refus(MuDec));

    const astro::TPosition position = astro::Precesser(alpha0, delta0, angles);
    r.Ecrire(Ad, astro::AngleEnHMS(position.alpha));
    r.Ecrire(Dec, astro::AngleEnDMS(position.delta));
    return r;
}

} // namespace calculs::precession

#include "calculations/Magnitude.h"

#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/Photographie.h"
#include "astro/TexteNombre.h"
#include "calculations/Messages.h"
#include "calculations/Photographie.h"

#include <cmath>

namespace calculs::magnitude {

namespace {

using astro::Etendu;
using astro::Reel;

constexpr Etendu UneMinute = 1.0L / 60;
constexpr float Heure = 3600.0f;

// Denominators from here on carry more digits than a real holds: the
// exposure is marked too small for the fraction field instead.
constexpr Etendu PlafondDenominateur = 1e12L;

std::string TexteMagnitude(Etendu m) { return astro::TexteFixe(m, 5, 1); }

// "1/" and the denominator right-aligned in four characters.
std::string TexteFraction(Etendu denominateur)
{
    return "1/" + astro::Champ(denominateur, 4, 0);
}

// Nearest integer, a half to the even neighbour (the rounding of the
// fraction and of the whole seconds).
Etendu ArrondiPair(Etendu x)
{
    return std::nearbyint(x);
}

TRefus Refus(Champ champ)
{
    return {champ, Marque::Rien, 0, 0, DonneesIncorrectes};
}

// A number above zero, or the refusal of its field.
std::optional<TRefus> LirePositif(Champ champ, const std::string& texte, Reel& v)
{
    if (!astro::LireReelStocke(texte, v) || !(v > 0))
        return Refus(champ);
    return std::nullopt;
}

std::optional<TRefus> LirePositif(const TTextes& e, Champ champ, Reel& v)
{
    return LirePositif(champ, e[champ], v);
}

// The first usable exposure field, minutes first.
std::optional<TRefus> LirePose(const TTextes& e, Reel& minutes)
{
    if (e[Min] != Petit)
        return LirePositif(e, Min, minutes);
    Champ lu = Sec1;
    if (EstMarque(e[Sec1])) {
        lu = Sec2;
        Reel denominateur;
        if (auto refus = LirePositif(Sec2, astro::Copie(e[Sec2], 3, 255), denominateur))
            return refus;
        minutes = UneMinute / denominateur;
    } else {
        Reel secondes;
        if (auto refus = LirePositif(e, Sec1, secondes))
            return refus;
        minutes = secondes / Minute;
    }
    if (!Positif(minutes))
        return Refus(lu);
    return std::nullopt;
}

void EcrireVerdict(TResultat& r, Reel F, Reel minutes)
{
    const Reel limite = astro::PoseMaxSansSuivi(F);
    r.Ecrire(Verdict, Encadre(minutes > limite / Minute ? ImpossibleSansSuivi : PossibleSansSuivi));
}

TResultat& CalculerMagnitude(TResultat& r, const TTextes& e, Reel F, Reel D, Reel asa)
{
    Reel minutes;
    if (auto refus = LirePose(e, minutes))
        return r.Refuser(*refus);
    EcrireVerdict(r, F, minutes);
    const Reel M = astro::MagnitudeLimite(D, minutes, F, asa);
    r.Ecrire(Mag, TexteMagnitude(M));
    return r;
}

TResultat& CalculerPose(TResultat& r, const TTextes& e, Reel F, Reel D, Reel asa)
{
    Reel M;
    if (!astro::LireReelStocke(e[Mag], M))
        return r.Refuser(Refus(Mag));
    const Reel minutes = astro::PoseMagnitude(M, D, F, asa);
    const Reel secondes = minutes * Minute;
    if (!Positif(minutes) || !Positif(secondes))
        return r.Refuser(Refus(Mag));
    EcrireVerdict(r, F, minutes);
    if (minutes < SeuilMinutes)
        r.Ecrire(Min, Petit);
    else if (minutes >= 1)
        r.Ecrire(Min, astro::TexteFixe(minutes, 5, 1));
    else
        r.Ecrire(Min, astro::TexteFixe(minutes, 6, 4));
    EcrireSecondes(r, secondes);
    return r;
}

} // namespace

bool EstMarque(const std::string& texte)
{
    return texte == Petit || texte == Grand;
}

std::string TexteDiametre(Etendu d) { return astro::TexteFixe(d, 4, 0); }
std::string TexteRapport(Etendu r) { return astro::TexteFixe(r, 5, 1); }
std::string TexteSecondes(Etendu s) { return astro::TexteFixe(s, 4, 0); }

std::string TexteSousSeconde(Etendu secondes)
{
    if (secondes >= 1)
        return Grand;
    const Etendu denominateur = ArrondiPair(1 / secondes);
    return denominateur < PlafondDenominateur ? TexteFraction(denominateur) : Petit;
}

std::string TexteFractionLaPlusLarge()
{
    return TexteFraction(PlafondDenominateur - 1);
}

void EcrireSecondes(TResultat& r, Reel secondes)
{
    if (secondes > Heure)
        r.Ecrire(Sec1, Grand);
    else if (secondes < 1)
        r.Ecrire(Sec1, Petit);
    else
        r.Ecrire(Sec1, TexteSecondes(ArrondiPair(secondes)));
    r.Ecrire(Sec2, TexteSousSeconde(secondes));
}

// The diameter always comes from the focal length and the ratio: a diameter
// typed in its field has already been turned into a ratio.
TResultat Calculer(bool pose, const TTextes& e)
{
    TResultat r;
    Reel F, rapport, asa;
    if (auto refus = LirePositif(e, Foc, F))
        return r.Refuser(*refus);
    if (auto refus = LirePositif(e, Ouv, rapport))
        return r.Refuser(*refus);
    const Reel D = F / rapport;
    if (!Positif(D))
        return r.Refuser(Refus(Ouv));
    r.Ecrire(Diam, TexteDiametre(D));
    if (auto refus = LirePositif(e, Asa, asa))
        return r.Refuser(*refus);
    return pose ? CalculerPose(r, e, F, D, asa) : CalculerMagnitude(r, e, F, D, asa);
}

} // namespace calculs::magnitude

/*
 * Turns two pairs of coordinate texts into radians, takes the angle between them and writes that
 * one angle four ways. Inputs are read in field order and the first bad one ends the calculation,
 * so a refused result holds no texts.
 */
#include "calculations/Separation.h"

#include "astro/Champ.h"
#include "astro/LectureChamps.h"
#include "astro/Separation.h"
#include "astro/TexteNombre.h"
#include "calculations/Messages.h"

namespace calculs::separation {

namespace {

using astro::Etendu;
using astro::Pi;
using astro::Reel;

constexpr Etendu LimiteDecimale = 9999;
const char* const MarqueTropGrand = ">>>>>";
// Decimal outputs: 7 significant digits, 5 decimals.
constexpr int Chiffres = 7;
constexpr int Decimales = 5;

std::string TexteDecimal(Etendu x, char separateur)
{
    // The limit applies to each unit by itself: 3 degrees shows as degrees and as 180 minutes, but
    // its 10800 seconds give the mark.
    if (x > LimiteDecimale)
        return MarqueTropGrand;
    return astro::TexteFixe(x, Chiffres, Decimales, separateur);
}

bool LireAD(const std::string& texte, Reel& alpha)
{
    astro::AscensionDroiteSaisie ad;
    if (astro::LireAscensionDroite(texte, ad) != astro::ChampAscensionDroite::Aucun)
        return false;
    // Twelve hours make pi radians: 06:30:00 is 6.5 hours, hence 6.5 * pi / 12.
    alpha = (ad.secondes / 3600 + (ad.heures + ad.minutes / Etendu(60))) * Pi / 12;
    return true;
}

bool LireDE(const std::string& texte, Reel& delta)
{
    astro::DeclinaisonSaisie de;
    if (astro::LireDeclinaison(texte, de) != astro::ChampDeclinaison::Aucun)
        return false;
    // The sign multiplies the whole sum, so that minutes and seconds extend the degrees: -10:30:00
    // is -10.5 degrees, not -9.5.
    delta = de.signe * ((de.degres + de.minutes / Etendu(60)) + de.secondes / Etendu(3600)) * Pi / 180;
    return true;
}

} // namespace

std::string SepEnDMS(Reel d)
{
    const Reel x = d * 180 / Pi;
    // Each unit is cut, not rounded, and its fraction passed down, so no carry is needed: 1.5126
    // degrees gives 1, then 30 from 30.756 minutes, then 45 from 45.36 seconds.
    const Etendu degres = astro::Int(x);
    const Reel y = astro::Frac(x) * 60;
    const Etendu minutes = astro::Int(y);
    const Etendu secondes = astro::Int(astro::Frac(y) * 60);
    return astro::Champ(degres, 3, 0) + "\xB0 " + astro::BlancEnZero(astro::Champ(minutes, 2, 0))
           + "' " + astro::BlancEnZero(astro::Champ(secondes, 2, 0)) + '"';
}

TResultat Calculer(const TTextes& e, char separateur)
{
    TResultat r;
    Reel a1, d1, a2, d2;
    if (!LireAD(e[AD1], a1))
        return r.Refuser({AD1, Marque::Focus, 0, 0, DonneesIncorrectes});
    if (!LireDE(e[DE1], d1))
        return r.Refuser({DE1, Marque::Focus, 0, 0, DonneesIncorrectes});
    if (!LireAD(e[AD2], a2))
        return r.Refuser({AD2, Marque::Focus, 0, 0, DonneesIncorrectes});
    if (!LireDE(e[DE2], d2))
        return r.Refuser({DE2, Marque::Focus, 0, 0, DonneesIncorrectes});
    const Reel d = astro::Separation(a1, d1, a2, d2);
    const Reel deg = d * 180 / Pi;
    const Reel min = deg * 60;
    const Reel sec = min * 60;
    r.Ecrire(Sep, SepEnDMS(d));
    r.Ecrire(Deg, TexteDecimal(deg, separateur));
    r.Ecrire(Min, TexteDecimal(min, separateur));
    r.Ecrire(Sec, TexteDecimal(sec, separateur));
    return r;
}

} // namespace calculs::separation

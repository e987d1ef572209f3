#include "calculations/Diametre.h"

#include "astro/Lecture.h"
#include "astro/TexteNombre.h"
#include "calculations/Messages.h"

#include <cmath>

namespace calculs::diametre {

namespace {

using astro::Etendu;
using astro::Reel;

constexpr float SecondesParPi = 648000.0f;
// A 10x15 cm print enlarges the 24x36 negative 25/6 times.
constexpr float Agrandissement = 25.0f;
constexpr float Negatif = 6.0f;

// The suite's mark of a value too large for its field: here a size beyond
// the range of reals, which the print, 25/6 times the negative, can reach.
const char* const MarqueTropGrand = ">>>>";
// A negative size of the largest magnitude a real holds.
constexpr Etendu PlusGrandeTaille = -1.7e38L;

// "  ", the size with the regional decimal separator, " mm".
std::string TexteTaille(Etendu mm, int decimales, char separateur)
{
    const std::string taille =
        astro::HorsLimites(mm) ? MarqueTropGrand : astro::TexteFixe(mm, 8, decimales, separateur);
    return "  " + taille + " mm";
}

} // namespace

TResultat Calculer(Reel focale, const std::string& diametre, char separateur, Reel& lu)
{
    if (!astro::LireReelStocke(diametre, lu))
        lu = Reel();
    TResultat r;
    const Reel negatif = focale * std::sin((lu * astro::Pi) / SecondesParPi);
    r.Ecrire(Film, TexteTaille(negatif, 2, separateur));
    const Reel tirage = (negatif * Agrandissement) / Negatif;
    r.Ecrire(Tirage, TexteTaille(tirage, 1, separateur));
    return r;
}

TResultat Calculer(const TTextes& e, char separateur)
{
    Reel focale, lu;
    if (!astro::LireReelStocke(e[Focale], focale))
        return TResultat().Refuser({Focale, Marque::Focus, 0, 0, DonneesIncorrectes});
    return Calculer(focale, e[Diametre], separateur, lu);
}

// Eight significant digits and beyond: the exponent form of the most
// negative real is the widest size.
std::string TailleLaPlusLarge(int decimales, char separateur)
{
    return TexteTaille(PlusGrandeTaille, decimales, separateur);
}

} // namespace calculs::diametre

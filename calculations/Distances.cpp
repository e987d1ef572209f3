#include "calculations/Distances.h"

#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/TexteNombre.h"
#include "calculations/Messages.h"

#include <algorithm>
#include <cmath>

namespace calculs::distances {

namespace {

using astro::Etendu;
using astro::Reel;

const Reel LimiteDistance = 1000;
const Reel LimiteTemps = 9999;
constexpr Etendu PlancherTemps = 0.001L;
constexpr float UnDistance = 1.0f;

const char* const MarqueTropGrand = ">>>>>>>>";
const char* const MarqueTropPetit = "<<<<<<<<";
// A distance beyond the range of a real (an overflowed product).
const char* const MarqueHorsLimites = "Hors limites";
// From this magnitude on, a distance is written in exponent form with 12
// significant digits, the precision of a real; the fixed text would only
// add meaningless digits.
constexpr Etendu DebutExposant = 1e36L;
constexpr int ChiffresReel = 12;

std::string SepareMilliers(const std::string& texte)
{
    const std::string chiffres = texte.substr(std::min(texte.size(), texte.find_first_not_of(' ')));
    std::string groupe;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            groupe += ' ';
        groupe += chiffres[i];
    }
    return groupe;
}

std::string FormatDistance(Etendu x, Etendu limite, int largeur, int decimales)
{
    if (astro::HorsLimites(x))
        return MarqueHorsLimites;
    if (std::fabs(x) >= DebutExposant)
        return astro::TexteFixe(x, ChiffresReel, 0);
    if (x < limite)
        return astro::Champ(x, largeur, x >= UnDistance ? 4 : decimales);
    return SepareMilliers(astro::Champ(x, largeur, 0));
}

std::string FormatTempsLumiere(Etendu x, Etendu limite, int largeur, int decimales)
{
    if (x > limite)
        return MarqueTropGrand;
    if (x < PlancherTemps)
        return MarqueTropPetit;
    return astro::Champ(x, largeur, decimales);
}

// The text of field `champ` for value x, the input being `entree`.
std::string TexteChamp(Unite champ, Etendu x, Unite entree)
{
    switch (champ) {
    case astro::AL: return FormatDistance(x, LimiteDistance, 15, 10);
    case astro::JL: return FormatTempsLumiere(x, LimiteTemps, 8, entree == astro::AL ? 3 : 2);
    case astro::HL:
    case astro::ML:
    case astro::SL: return FormatTempsLumiere(x, LimiteTemps, 8, 2);
    case astro::UA: return FormatDistance(x, LimiteDistance, 17, 14);
    case astro::Mkm: break;
    }
    return FormatDistance(x, LimiteDistance, 19, 10);
}

} // namespace

TResultat Calculer(Unite source, const TTextes& champs)
{
    TResultat r;
    // Light-days alone are read as typed: a grouped text there is refused.
    std::string texte = champs[source];
    if (source != astro::JL)
        texte = astro::OteEspaces(texte);
    // A value beyond the range of a real cannot be converted at all; it is
    // refused with the texts that are not numbers.
    Reel lu;
    if (!astro::LireReelStocke(texte, lu))
        return r.Refuser({source, Marque::Focus, 0, 0, DonneesIncorrectes});
    const auto v = astro::ConvertirDistance(source, lu);
    if (source > astro::JL)
        r.Ecrire(source, TexteChamp(source, v[source], source));
    for (int c = astro::AL; c <= astro::Mkm; ++c)
        if (c != source)
            r.Ecrire(c, TexteChamp(Unite(c), v[c], source));
    return r;
}

// Below the exponent form a negative distance keeps all its integer digits
// and its decimals: the most negative one is the widest text of the field.
std::string TexteLePlusLarge(Unite champ)
{
    return TexteChamp(champ, -std::nextafter(DebutExposant, Etendu(0)), champ);
}

} // namespace calculs::distances

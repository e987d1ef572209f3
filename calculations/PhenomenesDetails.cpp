/*
 * Writes the short French description of an event. Details chooses the wording by kind and hands
 * the longer ones to the helpers above it, which add a clause for each value the event holds and
 * mostly leave out those that are NaN. NombreFrancais gives the decimal numbers their comma and is
 * also open to code outside this file.
 */
#include "calculations/PhenomenesDetails.h"

#include <cmath>
#include <cstdio>

namespace calculs::phenomenes {

namespace {

using astro::TGenrePhenomene;
using G = TGenrePhenomene;

// "1 284 512": thousands apart, as French writes large whole numbers.
std::string Milliers(long n)
{
    // The sign is set aside so that the grouping counts digits only; it is put back at the end.
    std::string chiffres = std::to_string(std::labs(n)), texte;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        // A space goes before a digit when the digits left, itself included, are a multiple of
        // three: with 1284512, before the 2 (six left) and the 5 (three left). The test on i
        // avoids a leading space for 384400.
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            texte += ' ';
        texte += chiffres[i];
    }
    return n < 0 ? "-" + texte : texte;
}

// Takes a fraction of one, rounded to a whole percentage: 0.876 gives "88 %".
std::string Pourcent(double fraction)
{
    return std::to_string(long(std::lround(fraction * 100))) + " %";
}

// The event carries the sort of eclipse as a plain number; one outside the enumeration gives an
// empty word.
const char* Sorte(int variante)
{
    switch (astro::TSorteEclipse(variante)) {
    case astro::TSorteEclipse::Partielle: return "partielle";
    case astro::TSorteEclipse::Annulaire: return "annulaire";
    case astro::TSorteEclipse::Totale: return "totale";
    case astro::TSorteEclipse::Hybride: return "hybride";
    case astro::TSorteEclipse::Penombre: return "par la pénombre";
    }
    return "";
}

// The seasons are named as in the northern hemisphere, and any number other than 0, 1 or 2 reads
// as the winter solstice.
const char* Saison(const astro::TEvenement& e)
{
    switch (e.Variante) {
    case 0: return "équinoxe de printemps";
    case 1: return "solstice d'été";
    case 2: return "équinoxe d'automne";
    default: return "solstice d'hiver";
    }
}

// ", magnitude -2,5, diamètre 47,1″" for what the event gives of them.
std::string EclatEtDiametre(const astro::TEvenement& e)
{
    // Each clause brings its own leading comma and space, so the text can follow a word directly;
    // a caller that starts with it must cut those two characters.
    std::string texte;
    if (std::isfinite(e.Magnitude))
        texte += ", magnitude " + NombreFrancais(e.Magnitude, 1);
    if (std::isfinite(e.Diametre))
        texte += ", diamètre " + NombreFrancais(e.Diametre, 1) + "″";
    return texte;
}

// "65,2° N 25,2° O": a place on the Earth, longitude positive east.
std::string Coordonnees(double latitude, double longitude)
{
    // The sign becomes a letter, hence the absolute values; the O is for "ouest".
    return NombreFrancais(std::abs(latitude), 1) + (latitude < 0 ? "° S " : "° N ")
           + NombreFrancais(std::abs(longitude), 1) + (longitude < 0 ? "° O" : "° E");
}

std::string EclipseInvisible(const astro::TEvenement& e, const astro::TLocalites* localites)
{
    std::string texte = Sorte(e.Variante);
    // Without a place of greatest eclipse there is nothing to locate, so the text stops at the
    // sort of eclipse.
    if (!std::isfinite(e.Latitude) || !std::isfinite(e.Longitude))
        return texte + ", invisible d'ici";
    texte += ", visible au plus fort depuis " + Coordonnees(e.Latitude, e.Longitude);
    if (!localites)
        return texte;
    const astro::TPlusProche proche = astro::LocaliteLaPlusProche(*localites, e.Latitude, e.Longitude);
    // The search may find no place, in which case the coordinates stand alone. The country's
    // parentheses are left out when it is empty.
    if (proche.Localite)
        texte += ", à " + Milliers(std::lround(proche.DistanceKm)) + " km de " + proche.Localite->Nom
                 + (proche.Localite->Pays.empty() ? "" : " (" + proche.Localite->Pays + ")");
    return texte;
}

std::string EclipseSolaire(const astro::TEvenement& e)
{
    std::string texte = std::string("éclipse ") + Sorte(e.Variante) + " ici";
    if (std::isfinite(e.Magnitude))
        texte += ", magnitude " + NombreFrancais(e.Magnitude, 3);
    if (std::isfinite(e.Obscuration))
        texte += ", obscuration " + Pourcent(e.Obscuration);
    return texte;
}

std::string EclipseLunaire(const astro::TEvenement& e)
{
    std::string texte = std::string("éclipse ") + Sorte(e.Variante);
    // In an eclipse by the penumbra alone the umbral magnitude is zero or negative and would tell
    // the reader nothing, so only the penumbral one is written.
    if (std::isfinite(e.Magnitude) && e.Magnitude > 0)
        texte += ", magnitude ombrale " + NombreFrancais(e.Magnitude, 3);
    if (std::isfinite(e.MagnitudePenombre))
        texte += ", magnitude pénombrale " + NombreFrancais(e.MagnitudePenombre, 3);
    return texte;
}

// "radiant 48,0° +58,0°": right ascension then declination, degrees.
std::string Radiant(const astro::TEvenement& e)
{
    // Only the plus sign is added here, since a negative number brings its own minus.
    return "radiant " + NombreFrancais(e.AscDroite, 1) + "° " + (e.Declinaison < 0 ? "" : "+")
           + NombreFrancais(e.Declinaison, 1) + "°";
}

std::string Essaim(const astro::TEvenement& e)
{
    std::string texte = "ZHR " + std::to_string(long(std::lround(e.Valeur))) + ", " + Radiant(e);
    if (std::isfinite(e.FractionLune))
        texte += ", Lune éclairée à " + Pourcent(e.FractionLune);
    // NaN must be tested first: it would fail the comparison with 0 and fall into the last branch,
    // where it would be rounded as if it were an altitude.
    if (std::isnan(e.HauteurRadiant))
        texte += ", pas de nuit noire ici";
    else if (e.HauteurRadiant <= 0)
        texte += ", radiant sous l'horizon toute la nuit noire";
    else
        texte += ", radiant à " + std::to_string(long(std::lround(e.HauteurRadiant))) + "° au plus haut de la nuit";
    return texte;
}

std::string AngleDePosition(const astro::TEvenement& e, const char* moment)
{
    std::string texte = moment;
    // The remainder is taken after rounding, so 359.7 becomes 360 and then 0, never "360°".
    if (std::isfinite(e.AngleDePosition))
        texte += ", angle de position " + std::to_string(long(std::lround(e.AngleDePosition)) % 360) + "°";
    return texte;
}

} // namespace

std::string NombreFrancais(double x, int decimales)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.*f", decimales, x);
    std::string s = texte;
    // Both separators are in the set because snprintf follows the locale's; either way -0.04 at
    // one decimal loses its sign.
    if (s.find_first_not_of("-0.,") == std::string::npos && s[0] == '-')
        s.erase(0, 1);  // no "-0,0"
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

std::string Details(const astro::TEvenement& e, const astro::TLocalites* localites)
{
    // Variante and Valeur change meaning with the kind: the first is a lunation, a season, a side
    // or a sort of eclipse, the second a distance in km, an elongation in degrees or a shower's
    // hourly rate.
    switch (e.Genre) {
    case G::NouvelleLune:
    case G::PremierQuartier:
    case G::PleineLune:
    case G::DernierQuartier: return "lunaison " + std::to_string(e.Variante);
    case G::Perigee:
    case G::Apogee:
        return std::isfinite(e.Valeur) ? "distance " + Milliers(std::lround(e.Valeur)) + " km" : std::string();
    case G::Equinoxe:
    case G::Solstice: return Saison(e);
    case G::Opposition: {
        const std::string texte = EclatEtDiametre(e);
        // Cuts the leading comma and space; the empty text is returned first because substr(2)
        // would throw on it.
        return texte.empty() ? texte : texte.substr(2);
    }
    case G::Conjonction: return (e.Variante == 1 ? "inférieure" : "supérieure") + EclatEtDiametre(e);
    case G::ElongationMax:
        return std::string("élongation ") + (e.Variante == 1 ? "ouest" : "est") + " de " + NombreFrancais(e.Valeur, 1)
               + "°";
    case G::Rapprochement:
        return std::isfinite(e.Separation) ? "séparation " + NombreFrancais(e.Separation, 3) + "°" : std::string();
    case G::OccultationDebut: return AngleDePosition(e, "disparition");
    case G::OccultationFin: return AngleDePosition(e, "réapparition");
    case G::EclipseSolaireDebut:
    case G::EclipseSolaireMaximum:
    case G::EclipseSolaireFin: return EclipseSolaire(e);
    case G::EclipseSolaire: return EclipseInvisible(e, localites);
    case G::EclipseLunaireDebut:
    case G::EclipseLunaireMaximum:
    case G::EclipseLunaireFin: return EclipseLunaire(e);
    case G::Essaim: return Essaim(e);
    }
    // Reached only by a value outside the cases above. With no default in the switch, compilers
    // can warn of a kind left without its text.
    return {};
}

} // namespace calculs::phenomenes

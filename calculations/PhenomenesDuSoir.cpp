/*
 * Pairs an event's UTC Julian date with its caption, adding the bodies in brackets only when the
 * caption does not contain them.
 */
#include "calculations/PhenomenesDuSoir.h"

#include <algorithm>
#include <cctype>

namespace calculs::nuit {

TPhenomeneDuSoir PhenomeneDuSoir(const phenomenes::TPhenomene& phenomene, std::string_view libelle)
{
    const std::string& objets = phenomene.objets;
    const auto memeLettre = [](char x, char y) {
        // tolower is undefined for negative values, which accented bytes give where char is
        // signed.
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    };
    std::string texte(libelle);
    if (!objets.empty() && std::search(libelle.begin(), libelle.end(), objets.begin(), objets.end(), memeLettre) == libelle.end())
        texte.append(" (").append(objets).append(")");
    return {phenomene.evenement.JJUtc, texte};
}

} // namespace calculs::nuit

#include "calculations/Carte.h"

namespace calculs::carte {

TCarte CarteDuCiel(const TDemandeCiel&, const astro::TCatalogue&) { return {}; }
TCarte CarteDeRecherche(const TDemandeRecherche&, const astro::TCatalogue&) 
{
    TCarte carte;
    carte.projection = TProjection::Gnomonique;
    return carte;
}
std::vector<std::string> Colonnes(TProjection) { return {}; }
std::vector<std::string> Textes(const TCarte&, const TObjetDessine&) { return {}; }

} // namespace calculs::carte

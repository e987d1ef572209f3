#include "calculations/Carte.h"

namespace calculs::carte {

TCarte CarteDuCiel(const TDemandeCiel&, const astro::TCatalogue&) { return {}; }
TCarte CarteDeRecherche(const TDemandeRecherche&, const astro::TCatalogue&) { return {.projection = TProjection::Gnomonique}; }
std::vector<std::string> Colonnes(TProjection) { return {}; }
std::vector<std::string> Textes(const TCarte&, const TObjetDessine&) { return {}; }

} // namespace calculs::carte

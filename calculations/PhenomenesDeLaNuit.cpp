// Apart from PhenomenesDuSoir.cpp: the one piece that runs the calendar.
#include "calculations/PhenomenesDuSoir.h"

#include <algorithm>

namespace calculs::nuit {

// The demand's kinds and visibility filter keep their defaults, so every kind between the night's
// two bounds is kept, even what the site cannot see. Without a list of places, an unseen eclipse
// is described by its coordinates alone.
std::vector<TPhenomeneDuSoir> PhenomenesDeLaNuit(const TNuit& nuit, const astro::TLieu& lieu, int heureEte,
                                                 const astro::TCatalogue& catalogue)
{
    phenomenes::TDemande demande;
    demande.lieu = lieu;
    demande.heureEte = heureEte;
    demande.debut = nuit.Ciel().Debut();
    demande.fin = nuit.Ciel().Fin();
    std::vector<TPhenomeneDuSoir> soir;
    for (const phenomenes::TPhenomene& p : phenomenes::Phenomenes(demande, catalogue)) {
        // The window's label is looked up by kind, with the CSV name as fallback.
        const auto type =
            std::ranges::find(phenomenes::NomsDesTypes(), p.evenement.Genre, &phenomenes::TNomDeType::genre);
        soir.push_back(PhenomeneDuSoir(p, type != phenomenes::NomsDesTypes().end() ? type->libelle : p.type));
    }
    return soir;
}

} // namespace calculs::nuit

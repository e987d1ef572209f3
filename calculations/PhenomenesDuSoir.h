// The calendar's phenomena as Ce soir's summary names them, window and
// command line alike.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Lieu.h"
#include "calculations/Nuit.h"
#include "calculations/Phenomenes.h"

#include <string_view>
#include <vector>

namespace calculs::nuit {

// The calendar's event and its kind's caption (phenomenes::NomsDesTypes):
// the caption, then its bodies in brackets unless the caption names them
// ("Pleine lune", not "Pleine lune (Lune)").
TPhenomeneDuSoir PhenomeneDuSoir(const phenomenes::TPhenomene& phenomene, std::string_view libelle);

// Every phenomenon of the calendar within the night (from 12:00 civil time
// to 12:00 the next day), seen from the site or not, for Resume.
std::vector<TPhenomeneDuSoir> PhenomenesDeLaNuit(const TNuit& nuit, const astro::TLieu& lieu, int heureEte,
                                                 const astro::TCatalogue& catalogue);

} // namespace calculs::nuit

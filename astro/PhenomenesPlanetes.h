// The planets' oppositions and conjunctions with the Sun and the greatest elongations of Mercury and Venus.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// PhenomenesPlanetes(Catalogue, Debut, Fin): every opposition, conjunction
// with the Sun and greatest elongation in [Debut, Fin) (UTC Julian Days),
// geocentric, in time order.
TEvenements PhenomenesPlanetes(const TCatalogue& Catalogue, double Debut, double Fin);

} // namespace astro

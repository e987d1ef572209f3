// Meteor showers' peaks from a committed table of their solar longitudes.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// Essaims(Catalogue, Debut, Fin, Lieu): each principal shower's peak in
// [Debut, Fin) (UTC Julian Days).
TEvenements Essaims(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu);

} // namespace astro

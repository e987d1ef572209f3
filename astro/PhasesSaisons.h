// The Moon's phases, perigees and apogees, and the seasons' equinoxes and solstices.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// PhasesEtSaisons(Catalogue, Debut, Fin): every phase, perigee, apogee,
// equinox and solstice in [Debut, Fin) (UTC Julian Days), in time order;
// Objets[0] the Moon or the Sun of the catalogue (its Objets()' first rows).
TEvenements PhasesEtSaisons(const TCatalogue& Catalogue, double Debut, double Fin);

} // namespace astro

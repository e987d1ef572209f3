// Close approaches between the Moon, the planets, the brightest stars and the Messier objects, and the Moon's occultations, seen from a site.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// Rapprochements(Catalogue, Debut, Fin, Lieu, SeparationMaximale): each
// least topocentric separation below SeparationMaximale (degrees) between
// two of the Moon, the planets, the stars brighter than 1.5 and the Messier
// objects, in [Debut, Fin) (UTC Julian Days), in time order.
TEvenements Rapprochements(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu,
                           double SeparationMaximale);

// Occultations(Catalogue, Debut, Fin, Lieu, MagnitudeMaximale): the
// Moon's limb passing over a planet or a star brighter than
// MagnitudeMaximale as seen from the site: a start and an end row each.
TEvenements Occultations(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu,
                         double MagnitudeMaximale);

} // namespace astro

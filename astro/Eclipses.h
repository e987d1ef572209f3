// Solar eclipses as seen from a site and lunar eclipses.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

namespace astro {

class TCatalogue;

// EclipsesSolaires(Catalogue, Debut, Fin, Lieu): each solar eclipse in
// [Debut, Fin) (UTC Julian Days): its first contact, maximum and last
// contact seen from the site, or one EclipseSolaire row where the site sees
// none of it.
TEvenements EclipsesSolaires(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu);

// EclipsesLunaires(Catalogue, Debut, Fin): each lunar eclipse in [Debut,
// Fin): its umbral first and last contacts and its maximum; the maximum
// alone for a penumbral eclipse.
TEvenements EclipsesLunaires(const TCatalogue& Catalogue, double Debut, double Fin);

} // namespace astro

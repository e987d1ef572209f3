#include "astro/Eclipses.h"

namespace astro {

TEvenements EclipsesSolaires(const TCatalogue&, double, double, const TObservateur&) { return {}; }
TEvenements EclipsesLunaires(const TCatalogue&, double, double) { return {}; }

} // namespace astro

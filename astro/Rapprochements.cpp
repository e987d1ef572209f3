#include "astro/Rapprochements.h"

namespace astro {

TEvenements Rapprochements(const TCatalogue&, double, double, const TObservateur&, double) { return {}; }
TEvenements Occultations(const TCatalogue&, double, double, const TObservateur&, double) { return {}; }

} // namespace astro

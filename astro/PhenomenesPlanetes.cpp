#include "astro/PhenomenesPlanetes.h"

namespace astro {

TEvenements PhenomenesPlanetes(const TCatalogue&, double, double) { return {}; }

} // namespace astro

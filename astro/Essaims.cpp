#include "astro/Essaims.h"

namespace astro {

TEvenements Essaims(const TCatalogue&, double, double, const TObservateur&) { return {}; }

} // namespace astro

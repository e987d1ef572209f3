#include "astro/PhasesSaisons.h"

namespace astro {

TEvenements PhasesEtSaisons(const TCatalogue&, double, double) { return {}; }

} // namespace astro

/*
 * Sums population and two larger bonuses as negatives, so one comparison settles three criteria.
 */
#include "astro/PreferenceLieux.h"

#include "astro/Localites.h"

namespace astro {

double RangDeLocalite(const TLocalite& localite, std::string_view territoire)
{
    // Doubled so that a home village, near -2e10, precedes a foreign capital of 9 million,
    // -1.0009e10.
    constexpr double Capitale = 1e10, DuPays = 2 * Capitale;
    double rang = -static_cast<double>(localite.Population);
    if (localite.Capitale)
        rang -= Capitale;
    if (!territoire.empty() && localite.CodePays == territoire)
        rang -= DuPays;
    return rang;
}

} // namespace astro

// The inputs of the identity digest: for each calculation of calculations/,
// a draw of its input texts (and site, mode or decimal separator) in the
// forms its window takes, spread over their whole ranges (dates from 4713
// BC to 9999, every latitude north and south, every mode), then the
// calculation run on them. A few drawn fields fall just outside their
// ranges, so that refusals are part of the digest too.
#pragma once

#include "Alea.h"

#include "calculations/Resultat.h"

#include <cstddef>
#include <span>

namespace empreinte {

struct TCalcul {
    const char* nom;
    std::size_t tirages;  // inputs drawn for this calculation
    calculs::TResultat (*tirer)(TAlea&);
};

// Every calculation, in the order of the digest.
std::span<const TCalcul> Calculs();

} // namespace empreinte

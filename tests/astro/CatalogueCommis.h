// The committed data/catalogue.tsv, read once for all the tests of a
// program that search or list it.
#pragma once

#include "astro/Catalogue.h"

namespace essais {

inline const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

} // namespace essais

// The committed catalogue the benchmarks search, read once per process and
// loaded before the first timed loop that asks for it.
#pragma once

#include "astro/Catalogue.h"

inline const astro::TCatalogue& CatalogueDeBanc()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    catalogue.Objets();
    return catalogue;
}

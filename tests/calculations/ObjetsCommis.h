// The objects of the committed catalogue by name, for the tests that
// compute an object's nights or year.
#pragma once

#include "tests/astro/CatalogueCommis.h"

#include <gtest/gtest.h>

namespace essais {

// The object the search ranks first for nom; a failure when none.
inline const astro::TObjet& Objet(const char* nom)
{
    const auto trouves = Catalogue().Chercher(nom, 1);
    EXPECT_FALSE(trouves.empty()) << nom;
    return *trouves.front().Objet;
}

} // namespace essais

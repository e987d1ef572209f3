// Made by tools/ephemerides/references_fin_de_jour.py from PyEphem 4.1.4; do not edit.
#pragma once

#include "astro/Sideral.h"

#include <vector>

namespace references {

struct TEvenementFinDeJour {
    double Secondes;  // after 0 h UT
    astro::TGenreEvenement Genre;
};

struct TJourneeFinDeJour {
    const char* Requete;
    const char* Date;
    double Latitude, Longitude;  // degrees, longitude east
    std::vector<TEvenementFinDeJour> Evenements;
};

inline const TJourneeFinDeJour JourneesFinDeJour[] = {
    {"uranus", "20-09-1945", -33.8667, 151.2167, {{230.8, astro::TGenreEvenement::Coucher}, {50809.2, astro::TGenreEvenement::Lever}, {68602.3, astro::TGenreEvenement::Passage}, {86395.4, astro::TGenreEvenement::Coucher}}},
    {"alpha ori", "28-03-2084", 48.8333, 2.3333, {{162.6, astro::TGenreEvenement::Coucher}, {38723.4, astro::TGenreEvenement::Lever}, {62525.0, astro::TGenreEvenement::Passage}, {86326.6, astro::TGenreEvenement::Coucher}}},
};

} // namespace references

// Made by tools/ephemerides/references_soleil.py from PyEphem 4.1.4; do not edit.
#pragma once

namespace references {

enum class TSoleilNuit { CoucherEtLever, ResteLeve, ResteCouche };

struct TNuitSoleil {
    const char* nom;
    double latitude, longitude;  // degrees, longitude east
    double zone;
    int annee, mois, jour;
    TSoleilNuit soleil;
    double coucher, lever;  // UTC Julian Days; 0 when the Sun stays up or down
};

inline const TNuitSoleil NuitsSoleil[] = {
    {"Tromso, nuit polaire", 69.6492, 18.9553, 1, 2026, 12, 21, TSoleilNuit::ResteCouche, 0.000000, 0.000000},
    {"Tromso, soleil de minuit", 69.6492, 18.9553, 2, 2027, 6, 21, TSoleilNuit::ResteLeve, 0.000000, 0.000000},
    {"Tromso, equinoxe", 69.6492, 18.9553, 1, 2027, 3, 20, TSoleilNuit::CoucherEtLever, 2461485.208751, 2461485.694774},
    {"Paris, hiver", 48.8333, 2.3333, 1, 2026, 12, 25, TSoleilNuit::CoucherEtLever, 2461400.165654, 2461400.821695},
};

} // namespace references

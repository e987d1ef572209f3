// Made by tools/ephemerides/references_changement.py from PyEphem 4.1.4 and Python's zoneinfo; do not edit.
#pragma once

namespace references {

struct TTempsChangement {
    double jj;        // UTC Julian Day
    int decalage;     // the zone's offset then, minutes east
    int minuteLocale; // the civil time, minutes from midnight
    const char* texteDecalage;  // the offset as the planner labels it: "TU+2"
};

struct TNuitChangement {
    const char* nom;
    double latitude, longitude;  // degrees, longitude east
    const char* fuseau;
    int annee, mois, jour;
    TTempsChangement coucher, lever;
    double changement;  // UTC Julian Day of the change of civil time; 0 when none
    const char* texte;  // the summary's line; "" when none
};

inline const TNuitChangement NuitsChangement[] = {
    {"Paris, passage a l'heure d'ete", 48.8333, 2.3333, "Europe/Paris", 2026, 3, 28,
     {2461128.260677, 60, 1155, "TU+1"}, {2461128.732558, 120, 454, "TU+2"}, 2461128.54166667, "02:00 (TU+1) devient 03:00 (TU+2)"},
    {"Paris, retour a l'heure d'hiver", 48.8333, 2.3333, "Europe/Paris", 2026, 10, 24,
     {2461338.197397, 120, 1124, "TU+2"}, {2461338.768278, 60, 446, "TU+1"}, 2461338.54166667, "03:00 (TU+2) devient 02:00 (TU+1)"},
    {"Paris, nuit ordinaire", 48.8333, 2.3333, "Europe/Paris", 2026, 3, 27,
     {2461127.259637, 60, 1153, "TU+1"}, {2461127.734014, 60, 396, "TU+1"}, 0, ""},
    {"Sydney, fin de l'heure d'ete", -33.8700, 151.2100, "Australia/Sydney", 2026, 4, 4,
     {2461134.824117, 660, 1126, "TU+11"}, {2461135.340263, 600, 369, "TU+10"}, 2461135.16666667, "03:00 (TU+11) devient 02:00 (TU+10)"},
    {"Sydney, debut de l'heure d'ete", -33.8700, 151.2100, "Australia/Sydney", 2026, 10, 3,
     {2461316.832671, 600, 1079, "TU+10"}, {2461317.311644, 660, 388, "TU+11"}, 2461317.16666667, "02:00 (TU+10) devient 03:00 (TU+11)"},
    {"Sydney, nuit ordinaire", -33.8700, 151.2100, "Australia/Sydney", 2026, 10, 4,
     {2461317.833182, 660, 1139, "TU+11"}, {2461318.310705, 660, 387, "TU+11"}, 0, ""},
    {"Santiago, fin de l'heure d'ete", -33.4500, -70.6700, "America/Santiago", 2026, 4, 4,
     {2461135.440047, -180, 1173, "TU-3"}, {2461135.956745, -240, 417, "TU-4"}, 2461135.62500000, "00:00 (TU-3) devient 23:00 (TU-4)"},
    {"Santiago, debut de l'heure d'ete", -33.4500, -70.6700, "America/Santiago", 2026, 9, 5,
     {2461289.436034, -240, 1107, "TU-4"}, {2461289.954085, -180, 473, "TU-3"}, 2461289.66666667, "00:00 (TU-4) devient 01:00 (TU-3)"},
    {"Tokyo", 35.6800, 139.6900, "Asia/Tokyo", 2026, 3, 28,
     {2461127.874441, 540, 1079, "TU+9"}, {2461128.356073, 540, 332, "TU+9"}, 0, ""},
};

} // namespace references

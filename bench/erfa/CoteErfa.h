// The ERFA side of the side-by-side benchmark: the same work as the core's
// routines, done in doubles by ERFA's routines (the textbook formulas where
// ERFA has none, as for rise and set), with texts of the same form written
// by the standard library alone, so that this baseline does not move when
// the core's texts get faster. Angles in radians, longitudes positive west
// as in the core, azimuths from the south through the west.
#pragma once

#include <string>

namespace erfa_cote {

struct TDate {
    std::string date;   // "JJ-MM-AAAA"
    std::string heure;  // "HH:MM", rounded to the minute
};

// Calendar date (Gregorian) to Julian Day and back, with its texts.
TDate AllerRetourCalendrier(int annee, int mois, int jour, double fraction);

struct TTempsSideral {
    double ts;          // [0, 2 pi)
    std::string texte;  // "HH:MM", the minutes truncated
};

// Local mean sidereal time (IAU 1982) at UT1 = jd0 + jd1.
TTempsSideral TempsSideral(double jd0, double jd1, double longitude);

struct THorizontales {
    double azimut, hauteur;
    std::string texteAzimut, texteHauteur;  // whole degrees in 3 characters
};

THorizontales Horizontales(double ts, double latitude, double ascDroite, double declinaison);

struct TJour {
    std::string heures;    // six "HH:MM" or "*****" joined by "_"
    std::string libelles;  // six 5-character labels joined by " "
};

struct TCoordonneesLocales {
    TTempsSideral ts;
    THorizontales horizontales;
    TJour jour;
};

// The Julian Day, sidereal time, azimuth and altitude, and the day's rise,
// transit and set lines of the local coordinates window.
TCoordonneesLocales CoordonneesLocales(int annee, int mois, int jour, double fraction, double latitude,
                                       double longitude, double ascDroite, double declinaison);

struct TPosition {
    double alpha, delta;
    std::string texteAlpha;  // "HH:MM:SS.S"
    std::string texteDelta;  // "+DD:MM:SS"
};

// Mean position for J2000.0 precessed (IAU 1976) to the mean equinox of
// TT = jd0 + jd1.
TPosition Precession(double jd0, double jd1, double alpha0, double delta0);

} // namespace erfa_cote

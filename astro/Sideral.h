// Local sidereal time, horizontal coordinates of a star, and the times of
// its rise, meridian transit and set on one UT day. Angles in radians;
// latitude positive north, longitude positive west of Greenwich, azimuth
// from the south through the west. Positions are taken as given (no
// precession, nutation or aberration).
#pragma once

#include "astro/Reel.h"

#include <cstdint>
#include <span>
#include <string>

namespace astro {

struct TTempsSideral {
    Reel TS;              // local sidereal time, [0, 2 pi)
    std::string TexteTS;  // "HH:MM", the minutes truncated
};

// Local sidereal time at FractionJour days after 0 h UT, T being the Julian
// centuries that JourJulien gave for that instant, at the site of longitude
// Longitude.
TTempsSideral TempsSideral(double T, Reel FractionJour, Reel Longitude);

struct TCoordHorizontales {
    Reel Azimut;               // [0, 2 pi), 0 = south, pi/2 = west
    Reel Hauteur;              // [-pi/2, pi/2]
    std::string TexteAzimut;   // whole degrees right-aligned in 3 characters
    std::string TexteHauteur;  // the same; "-12", " 24"
};

// Azimuth and altitude of the star (AscDroite, Declinaison) at local
// sidereal time TS for the site latitude Latitude. An altitude whose sine
// reaches +-1 (or a hair beyond, by rounding) is +-pi/2.
TCoordHorizontales CoordHorizontales(Reel TS, Reel Latitude, Reel AscDroite, Reel Declinaison);

// Altitude of a star's centre at its rise and set (radians): -34.4', about
// the refraction at the horizon.
inline constexpr Etendu HauteurLeverCoucher = -0.01L;

struct TLeverPassageCoucher {
    std::string TexteHeures;    // six "HH:MM" or "*****" joined by "_"
    std::string TexteLibelles;  // six 5-character labels joined by " "
};

// The day's meridian transits ("Mér. "), rises ("Lever") and sets ("Cou. ")
// of the star, in time order, for the UT day of T and FractionJour at the
// site of Latitude and Longitude (radians, positive north and west). Six slots; unused ones are five blanks over "*****". A star
// that never rises and a circumpolar one both show only their transits;
// one that rises, transits or sets twice in the day (an event in its first
// or last four minutes) shows both. An event in the day's last half minute
// is written 23:59, not the next day's 00:00.
// Each line is 35 characters, every label above its time.
TLeverPassageCoucher LeverPassageCoucher(double T, Reel AscDroite, Reel Declinaison,
                                         Reel FractionJour, Reel Latitude, Reel Longitude);

enum class TGenreEvenement : std::uint8_t { Passage, Lever, Coucher };

struct TEvenementJour {
    Reel Temps;  // UT as an angle, 2 pi = 24 h, [0, 2 pi)
    TGenreEvenement Genre;
};

// The two lines LeverPassageCoucher writes, for events found otherwise (a
// moving body's): at most six, in any order; they are sorted by time, the
// slots beyond them left empty.
TLeverPassageCoucher TexteEvenements(std::span<const TEvenementJour> Evenements);

} // namespace astro

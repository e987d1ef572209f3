// Observation site record and the reading of the two coordinate texts of a
// site.
#pragma once

#include "astro/Horizon.h"
#include "astro/Reel.h"

#include <cstdint>
#include <string>

namespace astro {

// One site. Texts are Windows-1252 bytes, as typed and as stored in the
// settings file.
struct TLieu {
    std::string Nom;
    std::string LatTexte;   // "+DD:MM"
    std::string LonTexte;   // "+DDD:MM"
    std::string ZoneTexte;  // whole hours, optional sign
    std::int16_t Zone = 0;  // value of ZoneTexte, 0 when not an integer
    std::string Fuseau;     // IANA time zone ("Europe/Paris"), "" for the fixed zone
    Reel Latitude;          // radians, positive north
    Reel Longitude;         // radians, positive west of Greenwich
    double Altitude = 0;    // metres above sea level, 0 when unknown
    THorizon Horizon;       // the local horizon, empty when the site has none
};

// The refusal of a site's coordinate texts (UTF-8, as message boxes take it).
inline constexpr const char* MessageCoordLieu = "Donn\xC3\xA9" "es incorectes";

// The coordinate a site reader refuses.
enum class ChampLieu { Aucun, Latitude, Longitude };

// Reads LatTexte ("+DD:MM") and LonTexte ("+DDD:MM") into radians.
// Verifier also refuses non-integer degree or minute fields and minutes
// above 59; the sign and the range (|lat| <= 90, |lon| <= 180) are always
// checked. Gives the refused coordinate, the latitude first, or Aucun; the
// caller shows MessageCoordLieu where a window asked. An output not yet
// written keeps its value (the latitude is written before the longitude is
// looked at).
ChampLieu LireCoordLieu(const std::string& LatTexte, const std::string& LonTexte, bool Verifier,
                        Reel& Latitude, Reel& Longitude);

// LireZone(texte, zone): a time zone, a whole number of hours from -12 to
// +12 as LireReel reads it. False, zone unchanged, for anything else (a
// fractional zone too: the site's zone is kept as an integer).
bool LireZone(const std::string& texte, std::int16_t& zone);

} // namespace astro

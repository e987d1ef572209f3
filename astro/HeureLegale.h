// A site's civil time at a UT instant: from its IANA time zone's rules
// (TLieu::Fuseau, read from the system's tz database, /usr/share/zoneinfo)
// when it names one, else from its fixed zone plus the program's summer
// hour, as the program always did.
#pragma once

#include "astro/Lieu.h"

#include <string>

namespace astro {

// A civil time and the UTC offset in force then.
struct TTempsCivil {
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0;
    int decalage = 0;           // minutes east of UTC (Paris in summer: 120)
    double JJ = 0;              // the civil time as a Julian Day (UT Julian Day + decalage)
    double changement = 0;      // UT Julian Day of the zone's next change of offset; +infinity for none
};

// TempsCivil(lieu, heureEte, JJ): the civil time of the site at the UT
// Julian Day JJ (UTC, seconds rounded to the nearest). With lieu.Fuseau
// empty: UT + lieu.Zone + heureEte hours, never a change. Valid from the
// year 1 to 9999; a zone name the database lacks counts as empty (callers
// check names with FuseauConnu when they read them). Thread-safe.
TTempsCivil TempsCivil(const TLieu& lieu, int heureEte, double JJ);

// Whether the system's tz database holds the zone name (a canonical name
// or a link: "Europe/Paris", "UTC"); false for "" and for a database that
// cannot be read.
bool FuseauConnu(const std::string& nom);

// The UTC offset in minutes as the axis and notes write it: "TU", "TU+2",
// "TU-3", "TU+5:30".
std::string TexteDecalage(int minutes);

// The value of TZ for a computer whose clock runs in the site's civil time:
// the zone name, else the fixed offset (zone + summer hour) in POSIX form.
std::string ZoneOrdinateur(const TLieu& lieu, int heureEte);

} // namespace astro

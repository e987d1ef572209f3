// The computer's clock, which the scenario runner can freeze, and today's
// date and time as the windows write them: always "JJ-MM-AAAA" and "HH:MM",
// the forms that their parsers read.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct Instant {
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0;
};

// The local date and time now (or the frozen instant).
Instant Maintenant();

// The UT date and time now: the system clock's, or the frozen instant read
// as the computer's local time in its time zone (TZ).
Instant MaintenantTU();

// Sets the computer's time zone (TZ: an IANA name or a POSIX rule) for this
// process, as the scenario runner and the screenshots do for their frozen
// clock.
void DefinirZoneOrdinateur(const std::string& zone);

// Freezes the clock at an instant; nullopt lets it run again.
void FigerHorloge(std::optional<Instant> instant);

std::string DateDuJour();   // "JJ-MM-AAAA"
std::string HeureDuJour();  // "HH:MM"

} // namespace platform

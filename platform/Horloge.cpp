/*
 * Reads the system clock, or an instant held in its place, and formats the day's texts from it.
 * FigerHorloge sets the one optional that Maintenant and MaintenantTU both look at first, so the
 * two texts, built on Maintenant, freeze with it.
 */
#include "platform/Horloge.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {

namespace {
std::optional<Instant>& Fige()
{
    static std::optional<Instant> instant;
    return instant;
}
} // namespace

Instant Maintenant()
{
    if (Fige())
        return *Fige();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour, local.tm_min, local.tm_sec};
}

Instant MaintenantTU()
{
    std::time_t t = std::time(nullptr);
    if (Fige()) {
        const Instant& i = *Fige();
        std::tm local{};
        // std::tm counts years from 1900 and months from 0: July 2024 is stored as 124 and 6.
        local.tm_year = i.annee - 1900;
        local.tm_mon = i.mois - 1;
        local.tm_mday = i.jour;
        local.tm_hour = i.heure;
        local.tm_min = i.minute;
        local.tm_sec = i.seconde;
        local.tm_isdst = -1;  // the zone's rules say whether summer time is on
        // The zone must be set by now: 12:00 in July under Europe/Paris becomes 10:00 UT.
        t = std::mktime(&local);
    }
    std::tm tu{};
    gmtime_r(&t, &tu);
    return {tu.tm_year + 1900, tu.tm_mon + 1, tu.tm_mday, tu.tm_hour, tu.tm_min, tu.tm_sec};
}

void DefinirZoneOrdinateur(const std::string& zone)
{
    setenv("TZ", zone.c_str(), 1);
    // localtime_r need not reread TZ by itself, so the change is applied here.
    tzset();
}

void FigerHorloge(std::optional<Instant> instant)
{
    Fige() = instant;
}

std::string DateDuJour()
{
    const Instant i = Maintenant();
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d-%02d-%04d", i.jour % 100, i.mois % 100, i.annee % 10000);
    return texte;
}

std::string HeureDuJour()
{
    const Instant i = Maintenant();
    char texte[8];
    std::snprintf(texte, sizeof texte, "%02d:%02d", i.heure % 100, i.minute % 100);
    return texte;
}

} // namespace platform

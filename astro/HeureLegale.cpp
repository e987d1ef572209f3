#include "astro/HeureLegale.h"
#include "astro/Nuit.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace astro {

namespace {

constexpr double JJUnix = 2440587.5;  // 1970-01-01 0 h UT
constexpr double SecondesParJour = 86400;

// The zone of that name, null when the database lacks it or cannot be read
// (the library reports both by exceptions).
const date::time_zone* Zone(const std::string& nom)
{
    if (nom.empty())
        return nullptr;
    try {
        return date::locate_zone(nom);
    } catch (const std::exception&) {
        return nullptr;
    }
}

double JourJulien(date::sys_seconds t)
{
    return JJUnix + double(t.time_since_epoch().count()) / SecondesParJour;
}

} // namespace

TTempsCivil TempsCivil(const TLieu& lieu, int heureEte, double JJ)
{
    using namespace std::chrono;
    const date::sys_seconds instant{seconds{std::llround((JJ - JJUnix) * SecondesParJour)}};
    TTempsCivil t;
    t.changement = std::numeric_limits<double>::infinity();
    if (const date::time_zone* zone = Zone(lieu.Fuseau)) {
        const date::sys_info info = zone->get_info(instant);
        t.decalage = int(duration_cast<minutes>(info.offset).count());
        // The library ends the last rule's span at its latest year.
        if (info.end < date::sys_days{date::year{9999} / 1 / 1})
            t.changement = JourJulien(info.end);
    } else {
        t.decalage = (lieu.Zone + heureEte) * 60;
    }
    const date::sys_seconds civile = instant + minutes{t.decalage};
    const date::sys_days jour = date::floor<date::days>(civile);
    const date::year_month_day ymd{jour};
    const date::hh_mm_ss<seconds> hms{civile - jour};
    t.annee = int(ymd.year());
    t.mois = int(unsigned(ymd.month()));
    t.jour = int(unsigned(ymd.day()));
    t.heure = int(hms.hours().count());
    t.minute = int(hms.minutes().count());
    t.seconde = int(hms.seconds().count());
    t.JJ = JJ + t.decalage / (24.0 * 60);
    return t;
}

bool FuseauConnu(const std::string& nom)
{
    return Zone(nom) != nullptr;
}

std::string TexteDecalage(int minutes)
{
    if (minutes == 0)
        return "TU";
    const int absolu = std::abs(minutes);
    std::string texte = std::string("TU") + (minutes > 0 ? '+' : '-') + std::to_string(absolu / 60);
    if (absolu % 60 != 0)
        texte += (absolu % 60 < 10 ? ":0" : ":") + std::to_string(absolu % 60);
    return texte;
}

std::string ZoneOrdinateur(const TLieu& lieu, int heureEte)
{
    if (FuseauConnu(lieu.Fuseau))
        return lieu.Fuseau;
    // POSIX counts the offset west of UTC: "<+02>-2" is two hours east;
    // the quoted name needs three characters at least.
    const int heures = lieu.Zone + heureEte;
    char texte[32];
    std::snprintf(texte, sizeof texte, "<%c%02d>%c%d", heures < 0 ? '-' : '+', std::abs(heures),
                  heures > 0 ? '-' : '+', std::abs(heures));
    return texte;
}

double THeureLegale::Decalage(double JJUtc) const
{
    if (Fuseau.empty())
        return DecalageHeures;
    TLieu lieu;
    lieu.Fuseau = Fuseau;
    return TempsCivil(lieu, 0, JJUtc).decalage / 60.0;
}

} // namespace astro

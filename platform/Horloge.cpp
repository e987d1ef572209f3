#include "platform/Horloge.h"

#include <cstdio>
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

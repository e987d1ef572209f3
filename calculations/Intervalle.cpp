#include "calculations/Intervalle.h"

#include "astro/TexteNombre.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace calculs {

using astro::Etendu;

namespace {

// Whole days of D toward zero as a 32-bit integer (saturated, so that an
// interval beyond the type cannot make the conversion undefined).
std::int32_t JoursEntiers(Etendu D)
{
    constexpr Etendu Max = std::numeric_limits<std::int32_t>::max();
    constexpr Etendu Min = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(std::fmax(Min, std::fmin(Max, D))));
}

// A total of hours, minutes or seconds, or the mark when it is too large.
std::string TotalBorne(Etendu total, int P, int N, int W)
{
    if (std::fabs(total) > LimiteTotaux)
        return TexteHorsLimite;
    return astro::TexteNombre(total, P, N, W);
}

} // namespace

TDecomposition DecomposerJours(Etendu D)
{
    TDecomposition r;
    const Etendu NJ = JoursEntiers(D);
    const Etendu A = NJ / AnMoyen;
    r.Annees = static_cast<std::int16_t>(std::trunc(A));
    const Etendu Mo = (A - r.Annees) * 12.0f;
    r.Mois = static_cast<std::int16_t>(std::trunc(Mo));
    r.Jours = static_cast<std::int16_t>(std::trunc((NJ - r.Annees * AnMoyen) - r.Mois * MoisMoyen));
    const astro::Reel hf = astro::Frac(D) * 24.0f;
    r.Heures = static_cast<std::int16_t>(std::trunc(hf));
    // nearbyint rounds a half to even in the default rounding mode.
    r.Minutes = static_cast<std::int16_t>(std::nearbyint(astro::Frac(hf) * 60.0f));
    if (r.Minutes > 59) {
        r.Minutes -= 60;
        ++r.Heures;
    }
    // Not only after a minute carry: hf, stored as a real, can itself round
    // up to 24.
    if (r.Heures > 23) {
        r.Heures = 0;
        ++r.Jours;
    }
    return r;
}

Etendu JoursDe(Unite unite, Etendu X)
{
    switch (unite) {
    case Unite::Heures: return X / 24.0f;
    case Unite::Minutes: return X / 1440.0f;
    case Unite::Secondes: return X / 86400.0f;
    case Unite::Jours: break;
    }
    return X;
}

TTotaux Totaux(Unite unite, Etendu X)
{
    const Etendu D = JoursDe(unite, X);
    Etendu H = 0;
    Etendu M = 0;
    Etendu S = 0;
    switch (unite) {
    case Unite::Jours:
        H = D * 24.0f;
        M = D * 24.0f * 60.0f;
        S = D * 24.0f * 3600.0f;
        break;
    case Unite::Heures:
        H = X;
        M = X * 60.0f;
        S = X * 3600.0f;
        break;
    case Unite::Minutes:
        H = X / 60.0f;
        M = X;
        S = (X / 60.0f) * 3600.0f;
        break;
    case Unite::Secondes:
        H = X / 3600.0f;
        M = X / 60.0f;
        S = X;
        break;
    }
    TTotaux t;
    t.Jour1 = astro::TexteNombre(D, 9, 4, 16);
    t.An3 = astro::TexteNombre(D / AnMoyen, 9, 4, 11);
    t.Mois3 = astro::TexteNombre(D / MoisMoyen, 11, 4, 13);
    t.Jour3 = astro::TexteNombre(D, 11, 4, 15);
    t.He3 = TotalBorne(H, 12, 4, 16);
    t.Mi3 = TotalBorne(M, 10, 0, 14);
    t.Sec3 = TotalBorne(S, 12, 0, 19);
    return t;
}

std::string TexteEntier(std::int16_t n)
{
    return std::to_string(n);
}

std::string TexteJours(Etendu D)
{
    // TexteFixe writes a count that rounds to zero without a sign, as the
    // totals are; enough significant digits that the 4 decimals govern.
    constexpr int Largeur = 12;
    std::string s = astro::TexteFixe(D, std::numeric_limits<Etendu>::digits10, 4);
    if (s.size() < Largeur)
        s.insert(0, Largeur - s.size(), ' ');
    return s;
}

} // namespace calculs

// Arithmetic and texts of the interval window: an interval of D days split
// into years, months, days, hours and minutes on a mean year and a mean
// month, and its totals in years, months, days, hours, minutes and seconds.
#pragma once

#include "astro/Reel.h"

#include <cstdint>
#include <string>

namespace calculs {

// The mean year and the mean month (one twelfth of it), in days.
inline constexpr astro::Etendu AnMoyen = 365.2422L;
inline constexpr astro::Etendu MoisMoyen = 30.43685L;

// Largest total written as a number; beyond it a total shows TexteHorsLimite.
inline constexpr astro::Etendu LimiteTotaux = 99999999.9999L;
inline constexpr const char* TexteHorsLimite = "(abs) > 100 000 000";

struct TDecomposition {
    std::int16_t Annees = 0;
    std::int16_t Mois = 0;
    std::int16_t Jours = 0;
    std::int16_t Heures = 0;
    std::int16_t Minutes = 0;
};

// DecomposerJours(D): the interval D (days, |D| < 2^31) in years, months,
// days, hours and minutes. Each part is truncated toward zero and carries
// the sign of D; minutes are rounded, a half to even. Minutes of 60 carry
// into the hours, 24 hours into the days; days never carry into months, and
// negative parts are not carried.
TDecomposition DecomposerJours(astro::Etendu D);

// What the amount of an interval counts.
enum class Unite { Jours, Heures, Minutes, Secondes };

// The seven total fields of the interval window.
struct TTotaux {
    std::string Jour1; // EditJour1 (written in the modes of two dates only)
    std::string An3;
    std::string Mois3;
    std::string Jour3;
    std::string He3;
    std::string Mi3;
    std::string Sec3;
};

// Totaux(unite, X): the total texts of the interval X counted in `unite`.
// D = X, X / 24, X / 1440 or X / 86400 gives the totals in days, years and
// months; the hours, minutes and seconds are formed from X itself, and show
// TexteHorsLimite when their magnitude exceeds LimiteTotaux.
TTotaux Totaux(Unite unite, astro::Etendu X);

// JoursDe(unite, X): the interval X counted in `unite`, in days.
astro::Etendu JoursDe(Unite unite, astro::Etendu X);

// Years, months and days: the integer, "-" when negative, no padding.
std::string TexteEntier(std::int16_t n);

// Hours and minutes are written by astro::DeuxChiffres: 5 gives "05", -5
// gives "-5", -12 gives "-12".

// The plain day count: D with 4 decimals right-aligned in 12 characters,
// "." as decimal separator, no grouping; no sign when it rounds to zero.
std::string TexteJours(astro::Etendu D);

} // namespace calculs

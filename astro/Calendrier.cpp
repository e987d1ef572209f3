#include "astro/Calendrier.h"

#include <cmath>
#include <cstdlib>

namespace astro {

namespace {

// First day of the Gregorian calendar as year + month / 100 + day / 10000.
constexpr Etendu DebutGregorien = 1582.1015L;

// First Julian Day number (noon based) of the Gregorian calendar.
constexpr Etendu ZGregorien = 2299161;

constexpr std::int16_t JoursParMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool Bissextile(std::int16_t an, bool gregorien)
{
    if (an % 4 != 0)
        return false;
    return !gregorien || an % 100 != 0 || an % 400 == 0;
}

// n >= 0 written at p with at least `chiffres` digits, zeros in front;
// gives the end.
char* Chiffres(char* p, int n, int chiffres)
{
    char tampon[8];
    int k = 0;
    do {
        tampon[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 || k < chiffres);
    while (k > 0)
        *p++ = tampon[--k];
    return p;
}

} // namespace

void JourJulien(std::int16_t Annee, std::int16_t Mois, std::int16_t Jour, Reel FractionJour,
                Reel& JJ, double& T)
{
    const std::int16_t Y0 = Annee < 0 ? static_cast<std::int16_t>(Annee + 1) : Annee;
    // January and February count as months 13 and 14 of the year before.
    std::int16_t m = Mois;
    std::int16_t y = Y0;
    if (Mois < 3) {
        m = static_cast<std::int16_t>(Mois + 12);
        y = static_cast<std::int16_t>(Y0 - 1);
    }
    // For 15 October 1582, N rounds to 1582.1015000008: not below the bound.
    const Reel N = Y0 + Etendu(Mois) / 100 + Etendu(Jour) / 10000;
    // The truncations of the year's terms are those of exact quotients of
    // whole numbers (y / 100 is never within an extended unit of the next
    // whole number, 365.25 y is 1461 y / 4), which integer division
    // truncates toward zero as Int does. Every partial sum before the
    // fraction is a whole or half number, exact whatever the order.
    std::int32_t B = 0;
    if (!(N < DebutGregorien)) {
        const std::int32_t A = y / 100;
        B = 2 - A + A / 4;
    }
    const std::int32_t y4716 = static_cast<std::int16_t>(y + 4716);
    const std::int32_t jours = 1461 * y4716 / 4 + B + Jour;
    JJ = Etendu(jours) + Int(30.6001L * (m + 1)) - Etendu(1524.5f) + FractionJour;
    T = static_cast<double>((JJ - 2451545.0L) / 36525.0L);
}

TDateCalendaire DateCalendaire(Reel JJ)
{
    const Reel Z = Int(JJ + 0.5L);
    const Reel F = Frac(JJ + 0.5L);
    const bool gregorien = !(Z < ZGregorien);
    Reel A = Z;
    if (gregorien) {
        const Reel alpha = Int((Z - 1867216.25L) / 36524.25L);
        A = Z + 1 + alpha - Int(alpha / 4);
    }
    const Reel B = A + 1524;
    const Reel C = Int((B - 122.1L) / 365.25L);
    const Reel D = Int(365.25L * C);
    const Reel E = Int((B - D) / 30.6001L);
    const Reel J = B - D - Int(30.6001L * E) + F;

    TDateCalendaire r;
    r.Mois = E > 13.5L ? Entier16(E - 13) : Entier16(E - 1);
    const std::int16_t Ya = r.Mois < 2.5L ? Entier16(C - 4715) : Entier16(C - 4716);
    // February's length belongs to this result alone.
    const std::int16_t joursFevrier = Bissextile(Ya, gregorien) ? 29 : 28;
    r.Annee = Ya < 1 ? static_cast<std::int16_t>(Ya - 1) : Ya;
    r.Jour = Entier16(Int(J));
    const Reel f = Frac(J);
    r.Heure = Entier16(Int(24 * f));
    r.Minute = Entier16(Int(Frac(24 * f - r.Heure) * 60 + 0.5L));

    if (r.Minute > 59) {
        r.Minute = 0;
        ++r.Heure;
    }
    if (r.Heure > 23) {
        r.Heure = 0;
        ++r.Jour;
    }
    if (r.Jour > (r.Mois == 2 ? joursFevrier : JoursParMois[r.Mois - 1])) {
        r.Jour = 1;
        ++r.Mois;
    }
    if (r.Mois > 12) {
        r.Mois = 1;
        r.Annee = static_cast<std::int16_t>(r.Annee == -1 ? 1 : r.Annee + 1);
    }

    // Each field is a 16-bit integer: at most 5 digits and a sign each.
    char date[20];
    char* p = Chiffres(date, r.Jour, 2);
    *p++ = '-';
    p = Chiffres(p, r.Mois, 2);
    *p++ = '-';
    p = Chiffres(p, std::abs(r.Annee), 4);
    if (r.Annee < 0)
        *p++ = '<';
    r.TexteDate.assign(date, p);
    char heure[13];
    p = Chiffres(heure, r.Heure, 2);
    *p++ = ':';
    p = Chiffres(p, r.Minute, 2);
    r.TexteHeure.assign(heure, p);
    return r;
}

} // namespace astro

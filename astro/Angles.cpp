#include "astro/Angles.h"

#include "astro/Champ.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace astro {

Reel Modulo2Pi(Reel x)
{
    Reel y = Frac(x / 2 / Pi) * 2 * Pi;
    if (y < 0)
        y = y + DeuxPi;
    return y;
}

namespace {

// n >= 0 written at p with at least two digits, as Champ writes a whole
// number zero-filled (AjouteChampZero(s, n, 2, 0)); gives the end. Room for
// five digits.
char* DeuxChiffres(char* p, int n)
{
    char chiffres[5];
    int k = 0;
    do {
        chiffres[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (k == 1)
        *p++ = '0';
    while (k > 0)
        *p++ = chiffres[--k];
    return p;
}

// A value stored as a real, on a double that holds it exactly and lies
// between 2^-128 and 2^127 in magnitude, or is zero: half a unit of the
// 40th significant bit added to the magnitude, the 13 bits below it
// cleared (a carry moves to the next power of two), as ArrondiReel does on
// the extended value.
double ArrondiDouble(double x)
{
    constexpr std::uint64_t Demi = std::uint64_t(1) << 12;
    constexpr std::uint64_t Perdus = (std::uint64_t(1) << 13) - 1;
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(x) + Demi) & ~Perdus);
}

// The whole number nearest to 0 <= x < 2^51, a half to the even neighbour,
// as Entier16 rounds: adding and removing 1.5 * 2^52 leaves it.
double AuPlusPresDouble(double x)
{
    constexpr double Decaleur = 0x1.8p52;
    return (x + Decaleur) - Decaleur;
}

} // namespace

std::string AngleEnHMS(Reel x)
{
    x = Modulo2Pi(x);
    // The hours are the one real stored from an inexact operation; from
    // them on every step is exact in a double but the two stores, which
    // ArrondiDouble makes as the real's: the same digits, without the
    // extended unit. A NaN gives hour 0, as the extended truncations did.
    double h = static_cast<Etendu>(Reel(x * 12 / Pi));
    if (h != h)
        h = 0;
    int H = static_cast<int>(h);
    const double m = ArrondiDouble((h - H) * 60);
    int M = static_cast<int>(m);
    const double s = ArrondiDouble((m - M) * 60);
    // Whole tenths, halves up: the text of the tenths held as a real is
    // these digits.
    const double dixiemes = s * 10;
    int S = static_cast<int>(dixiemes);
    S += dixiemes - S >= 0.5;
    if (S == 600) {
        S = 0;
        M = M + 1;
    }
    if (M == 60) {
        M = 0;
        H = H + 1;
    }
    if (H == 24)
        H = 0;
    char texte[10];
    char* p = DeuxChiffres(texte, H);
    *p++ = ':';
    p = DeuxChiffres(p, M);
    *p++ = ':';
    p = DeuxChiffres(p, S / 10);
    *p++ = '.';
    *p++ = static_cast<char>('0' + S % 10);
    return std::string(texte, p);
}

void AjouteAngleEnHM(std::string& s, Reel t)
{
    // The negated test also catches NaN, for which a plain t > DeuxPi would be false.
    if (!(t <= DeuxPi)) {
        s += "*****";
        return;
    }
    const Reel h = t * 12 / Pi;
    auto H = Entier16(Int(h));
    std::int16_t M = Entier16(Frac(h) * 60);
    if (M == 60) {
        M = 0;
        ++H;
    }
    if (H == 24)
        H = 0;
    AjouteChampZero(s, H, 2, 0);
    s += ':';
    AjouteChampZero(s, M, 2, 0);
}

std::string AngleEnHM(Reel t)
{
    std::string s;
    AjouteAngleEnHM(s, t);
    return s;
}

std::string AngleEnDMS(Reel x)
{
    const char signe = x < 0 ? '-' : '+';
    const Reel a = std::fabs(x * 180 / Pi);
    const Etendu degres = Int(a);
    int D = Entier16(degres);
    // The fraction of a real is exact in a double, and so is every step
    // after it but the minutes' store (see AngleEnHMS). A non-finite angle
    // gives 0 minutes and seconds, as the extended truncations did.
    double fraction = static_cast<double>(a - degres);
    if (fraction != fraction)
        fraction = 0;
    const double m = ArrondiDouble(fraction * 60);
    int M = static_cast<int>(m);
    int S = static_cast<int>(AuPlusPresDouble((m - M) * 60));
    if (S == 60) {
        S = 0;
        ++M;
    }
    if (M == 60) {
        M = 0;
        ++D;
    }
    char texte[16];
    char* p = texte;
    *p++ = signe;
    p = DeuxChiffres(p, D);
    *p++ = ':';
    p = DeuxChiffres(p, M);
    *p++ = ':';
    p = DeuxChiffres(p, S);
    return std::string(texte, p);
}

} // namespace astro

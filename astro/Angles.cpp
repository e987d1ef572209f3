#include "astro/Angles.h"

#include "astro/Champ.h"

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

} // namespace

std::string AngleEnHMS(Reel x)
{
    x = Modulo2Pi(x);
    const Reel h = x * 12 / Pi;
    int H = Entier16(Int(h));
    const Reel m = Frac(h) * 60;
    int M = Entier16(Int(m));
    const Reel s = Frac(m) * 60;
    // Whole tenths: the text of the tenths held as a real is these digits.
    int S = Entier16(Int(s * 10 + 0.5L));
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
    int D = Entier16(Int(a));
    const Reel m = Frac(a) * 60;
    int M = Entier16(Int(m));
    int S = Entier16(Frac(m) * 60);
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

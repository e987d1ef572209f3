/*
 * Splits an angle in radians into sexagesimal fields by taking the whole part and multiplying the
 * fraction by 60. Rounding touches the last field alone, so a field that reaches 60 is carried
 * upward before the text is put together.
 */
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

std::string AngleEnHMS(Reel x)
{
    x = Modulo2Pi(x);
    const Reel h = x * 12 / Pi;
    Reel H = Int(h);
    const Reel m = Frac(h) * 60;
    Reel M = Int(m);
    const Reel s = Frac(m) * 60;
    // With s = 59.96 this is Int(600.1) / 10 = 60, which the carries below turn into 0 seconds and
    // one more minute.
    Reel S = Int(s * 10 + 0.5L) / 10;
    if (S == 60) {
        S = 0;
        M = M + 1;
    }
    if (M == 60) {
        M = 0;
        H = H + 1;
    }
    if (H == 24)
        H = 0;
    std::string texte;
    AjouteChampZero(texte, H, 2, 0);
    texte += ':';
    AjouteChampZero(texte, M, 2, 0);
    texte += ':';
    AjouteChampZero(texte, S, 4, 1);
    return texte;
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
    // Taken before the magnitude, since D is 0 for -0.5 degrees and could not carry the sign.
    const char signe = x < 0 ? '-' : '+';
    const Reel a = std::fabs(x * 180 / Pi);
    auto D = Entier16(Int(a));
    const Reel m = Frac(a) * 60;
    auto M = Entier16(Int(m));
    std::int16_t S = Entier16(Frac(m) * 60);
    if (S == 60) {
        S = 0;
        ++M;
    }
    if (M == 60) {
        M = 0;
        ++D;
    }
    std::string s(1, signe);
    AjouteChampZero(s, D, 2, 0);
    s += ':';
    AjouteChampZero(s, M, 2, 0);
    s += ':';
    AjouteChampZero(s, S, 2, 0);
    return s;
}

} // namespace astro

#include "astro/Champ.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace astro {

namespace {

// Integers up to this magnitude are written without going through printf.
constexpr Etendu EntierRapide = 1e18L;

// Writes the magnitude a >= 0 with d decimals, a half away from zero.
std::string Magnitude(Etendu a, int d)
{
    if (a == std::trunc(a) && a < EntierRapide) {
        char chiffres[24];
        auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres,
                                 static_cast<long long>(a)).ptr;
        std::string s(chiffres, fin);
        if (d > 0)
            s.append(1, '.').append(static_cast<std::size_t>(d), '0');
        return s;
    }
    // printf rounds the exact value to nearest, but an exact tie to even.
    // a * 10^d is an exact half integer when, and only when, a * 2^(d+1) is
    // an odd integer (10^d = 2^d * 5^d, 5^d odd); nudging such an a one ulp
    // up sends the tie away from zero.
    if (std::fmod(std::ldexp(a, d + 1), 2.0L) == 1.0L)
        a = std::nextafter(a, HUGE_VALL);
    char texte[64];
    const int n = std::snprintf(texte, sizeof texte, "%.*Lf", d, a);
    if (n < static_cast<int>(sizeof texte))
        return std::string(texte, static_cast<std::size_t>(n));
    std::string long_(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(long_.data(), long_.size(), "%.*Lf", d, a);
    long_.pop_back();
    return long_;
}

} // namespace

std::string Champ(Etendu x, int w, int d)
{
    std::string s = Magnitude(std::fabs(x), d);
    if (x < 0)
        s.insert(s.begin(), '-');
    if (static_cast<int>(s.size()) < w)
        s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
    return s;
}

std::string BlancEnZero(std::string s)
{
    if (!s.empty() && s[0] == ' ')
        s[0] = '0';
    return s;
}

} // namespace astro

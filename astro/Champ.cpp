#include "astro/Champ.h"

#include "astro/TexteNombre.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace astro {

namespace {

static_assert(std::numeric_limits<Etendu>::digits == 64,
              "Etendu must be the x87 80-bit format: 64-bit explicit significand");

constexpr int DecimalesExactes = 18;

constexpr std::uint64_t Puissance5(int d)
{
    std::uint64_t p = 1;
    while (d-- > 0)
        p *= 5;
    return p;
}

// a * 10^d below this bound is rounded with integer arithmetic.
constexpr Etendu LimiteExacte = 1e18L;

constexpr Etendu Puissance10(int d)
{
    Etendu p = 1;
    while (d-- > 0)
        p *= 10;
    return p;
}

// Decimal digits of n, the last d of them after a point, at least one before.
std::string Chiffres(std::uint64_t n, int d)
{
    char tampon[24];
    char* fin = tampon + sizeof tampon;
    char* p = fin;
    int ecrits = 0;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
        if (++ecrits == d)
            *--p = '.';
    } while (n > 0 || ecrits <= d);
    return std::string(p, static_cast<std::size_t>(fin - p));
}

// Exact path for a * 10^d < LimiteExacte, 0 <= d <= DecimalesExactes:
// a = M * 2^-k with M the 64-bit significand, so a * 10^d = M * 5^d * 2^(d-k)
// is an integer product shifted right, and adding half of the dropped unit
// before the shift rounds a half away from zero.
std::string MagnitudeExacte(Etendu a, int d)
{
    std::uint64_t M;
    std::uint16_t signeExposant;
    std::memcpy(&M, &a, sizeof M);
    std::memcpy(&signeExposant, reinterpret_cast<const char*>(&a) + sizeof M, sizeof signeExposant);
    // Biased exponent 0 (zero, subnormals) scales like exponent 1.
    const int exposant = signeExposant & 0x7FFF;
    const int k = 16383 + 63 - (exposant == 0 ? 1 : exposant);
    const unsigned __int128 P = static_cast<unsigned __int128>(M) * Puissance5(d);
    const int s = k - d;
    std::uint64_t q;
    if (s <= 0)
        q = static_cast<std::uint64_t>(P << -s);
    else if (s >= 127)
        q = 0;  // P < 2^109: far below half a unit
    else
        q = static_cast<std::uint64_t>((P + (static_cast<unsigned __int128>(1) << (s - 1))) >> s);
    return Chiffres(q, d);
}

// Any other finite magnitude, by the exact decimal expansion: an extended
// value has at most max_exponent10 + 1 integer digits, so that many
// significant digits more than d leave the rounding at d decimals.
std::string MagnitudeDeveloppee(Etendu a, int d)
{
    return TexteFixe(a, d + std::numeric_limits<Etendu>::max_exponent10 + 1, d);
}

} // namespace

std::string Champ(Etendu x, int w, int d)
{
    const Etendu a = std::fabs(x);
    std::string s = d <= DecimalesExactes && a < LimiteExacte / Puissance10(d)
                        ? MagnitudeExacte(a, d)
                        : MagnitudeDeveloppee(a, d);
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

std::string DeuxChiffres(Etendu n)
{
    return BlancEnZero(Champ(n, 2, 0));
}

} // namespace astro

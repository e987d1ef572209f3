#include "astro/Champ.h"

#include "astro/TexteNombre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

// a * 10^d below this bound is rounded with integer arithmetic: a below
// LimiteExacte / 10^d, that is 10^(18 - d), each bound exact.
constexpr Etendu LimiteExacte = 1e18L;

constexpr Etendu Puissance10(int d)
{
    Etendu p = 1;
    while (d-- > 0)
        p *= 10;
    return p;
}

constexpr auto Limites = [] {
    std::array<Etendu, DecimalesExactes + 1> l{};
    for (int d = 0; d <= DecimalesExactes; ++d)
        l[static_cast<std::size_t>(d)] = LimiteExacte / Puissance10(d);
    return l;
}();

// Decimal digits of n written backwards from fin, the last d of them after
// a point, at least one before; gives the first character.
char* Chiffres(char* fin, std::uint64_t n, int d)
{
    char* p = fin;
    int ecrits = 0;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
        if (++ecrits == d)
            *--p = '.';
    } while (n > 0 || ecrits <= d);
    return p;
}

// Exact path for a * 10^d < LimiteExacte, 0 <= d <= DecimalesExactes:
// a = M * 2^-k with M the 64-bit significand, so a * 10^d = M * 5^d * 2^(d-k)
// is an integer product shifted right, and adding half of the dropped unit
// before the shift rounds a half away from zero.
std::uint64_t ArrondiExact(Etendu a, int d)
{
    const detail::Bits b = detail::Lire(a);
    // Biased exponent 0 (zero, subnormals) scales like exponent 1.
    const int exposant = b.signeExposant & 0x7FFF;
    const int k = 16383 + 63 - (exposant == 0 ? 1 : exposant);
    const unsigned __int128 P = static_cast<unsigned __int128>(b.significande) * Puissance5(d);
    const int s = k - d;
    if (s <= 0)
        return static_cast<std::uint64_t>(P << -s);
    if (s >= 127)
        return 0;  // P < 2^109: far below half a unit
    return static_cast<std::uint64_t>((P + (static_cast<unsigned __int128>(1) << (s - 1))) >> s);
}

// The same for d = 0 and a < 2^31, in the floating-point unit: a less its
// truncation is exact, so comparing it with one half rounds exactly, and
// the whole number converts through a double without the control word.
constexpr Etendu LimiteEntiere = 0x1p31L;

std::uint64_t EntierArrondi(Etendu a)
{
    const Etendu n = Int(a);
    const Etendu q = a - n >= 0.5L ? n + 1 : n;
    return static_cast<std::uint64_t>(static_cast<double>(q));
}

// Any other finite magnitude, by the exact decimal expansion: an extended
// value has at most max_exponent10 + 1 integer digits, so that many
// significant digits more than d leave the rounding at d decimals.
std::string MagnitudeDeveloppee(Etendu a, int d)
{
    return TexteFixe(a, d + std::numeric_limits<Etendu>::max_exponent10 + 1, d);
}

// Room for the exact path's text: 19 digits, a point, a zero before it and
// a sign.
constexpr std::size_t TailleExacte = 24;

} // namespace

bool ArrondiDecimal(Etendu a, int d, std::uint64_t& n)
{
    if (d < 0 || d > DecimalesExactes || !(a >= 0 && a < Limites[static_cast<std::size_t>(d)]))
        return false;
    n = d == 0 && a < LimiteEntiere ? EntierArrondi(a) : ArrondiExact(a, d);
    return true;
}

void AjouteChamp(std::string& s, Etendu x, int w, int d)
{
    const Etendu a = std::fabs(x);
    std::uint64_t arrondi = 0;
    if (!ArrondiDecimal(a, d, arrondi)) {
        std::string t = MagnitudeDeveloppee(a, d);
        if (x < 0)
            t.insert(t.begin(), '-');
        if (static_cast<int>(t.size()) < w)
            s.append(static_cast<std::size_t>(w) - t.size(), ' ');
        s += t;
        return;
    }
    char tampon[TailleExacte];
    char* const fin = tampon + sizeof tampon;
    char* p = Chiffres(fin, arrondi, d);
    if (x < 0)
        *--p = '-';
    const auto n = static_cast<std::size_t>(fin - p);
    if (n < static_cast<std::size_t>(std::max(w, 0)))
        s.append(static_cast<std::size_t>(w) - n, ' ');
    s.append(p, n);
}

void AjouteChampZero(std::string& s, Etendu x, int w, int d)
{
    const std::size_t debut = s.size();
    AjouteChamp(s, x, w, d);
    if (s[debut] == ' ')
        s[debut] = '0';
}

std::string Champ(Etendu x, int w, int d)
{
    std::string s;
    AjouteChamp(s, x, w, d);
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
    std::string s;
    AjouteChampZero(s, n, 2, 0);
    return s;
}

} // namespace astro

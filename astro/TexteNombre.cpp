#include "astro/TexteNombre.h"

#include "astro/Champ.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace astro {

namespace {

// Significand bits of an extended value.
constexpr int BitsEtendu = std::numeric_limits<Etendu>::digits;

// A non-negative decimal number: its digits, the first `entiers` of which
// form the integer part.
struct Decimal {
    std::string chiffres;
    int entiers = 0;
};

// The exact decimal expansion of a >= 0 (finite). a = m * 2^e with
// 0.5 <= m < 1 has no binary digit below 2^(e - BitsEtendu), hence at most
// BitsEtendu - e decimals; to_chars writes them all, in any locale.
Decimal ChiffresExacts(Etendu a)
{
    int e = 0;
    std::frexp(a, &e);
    const int decimales = std::max(0, BitsEtendu - e);
    const int entiers = e > 0 ? e * 30103 / 100000 + 2 : 1; // log10(2) ~ 0.30103
    std::string texte(static_cast<std::size_t>(entiers + decimales + 2), '\0');
    const auto fin = std::to_chars(texte.data(), texte.data() + texte.size(), a,
                                   std::chars_format::fixed, decimales).ptr;
    texte.resize(static_cast<std::size_t>(fin - texte.data()));
    Decimal d;
    const auto point = texte.find('.');
    d.entiers = static_cast<int>(point == std::string::npos ? texte.size() : point);
    d.chiffres = texte;
    if (point != std::string::npos)
        d.chiffres.erase(point, 1);
    return d;
}

// Index of the first non-zero digit, or the number of digits when all are 0.
int PremierSignificatif(const Decimal& d)
{
    const auto i = d.chiffres.find_first_not_of('0');
    return static_cast<int>(i == std::string::npos ? d.chiffres.size() : i);
}

// Keeps the first `garder` digits of d (garder >= 1), rounding on the
// dropped ones, a half away from zero. Dropped integer digits become 0.
void Arrondir(Decimal& d, int garder)
{
    const auto n = static_cast<std::size_t>(garder);
    bool plus = false;
    if (n < d.chiffres.size()) {
        const char premier = d.chiffres[n];
        plus = premier >= '5'; // a half or more: the tail beyond only adds
        d.chiffres.resize(n);
    }
    d.chiffres.resize(std::max(n, static_cast<std::size_t>(d.entiers)), '0');
    for (std::size_t i = n; plus && i-- > 0;) {
        plus = d.chiffres[i] == '9';
        d.chiffres[i] = plus ? '0' : static_cast<char>(d.chiffres[i] + 1);
    }
    if (plus) {
        d.chiffres.insert(d.chiffres.begin(), '1');
        ++d.entiers;
    }
}

// |x| rounded at no more than p significant digits and d decimals.
Decimal ArrondiFixe(Etendu x, int p, int d)
{
    Decimal r = ChiffresExacts(std::fabs(x));
    Arrondir(r, std::min(r.entiers + d, PremierSignificatif(r) + p));
    return r;
}

bool EstNul(const Decimal& d)
{
    return PremierSignificatif(d) == static_cast<int>(d.chiffres.size());
}

// The integer digits without leading zeros, "0" when there are none.
std::string PartieEntiere(const Decimal& d)
{
    const std::string entiers = d.chiffres.substr(0, static_cast<std::size_t>(d.entiers));
    const auto i = entiers.find_first_not_of('0');
    return i == std::string::npos ? "0" : entiers.substr(i);
}

// Exactly n decimals, completed with zeros.
std::string Decimales(const Decimal& d, int n)
{
    std::string s = d.chiffres.substr(static_cast<std::size_t>(d.entiers));
    s.resize(static_cast<std::size_t>(n), '0');
    return s;
}

std::string Grouper(const std::string& entiers)
{
    std::string s;
    for (std::size_t i = 0; i < entiers.size(); ++i) {
        if (i > 0 && (entiers.size() - i) % 3 == 0)
            s += ' ';
        s += entiers[i];
    }
    return s;
}

std::string TexteNonFini(Etendu x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

std::string Signe(Etendu x, const Decimal& arrondi)
{
    return x < 0 && !EstNul(arrondi) ? "-" : "";
}

// x rounded to p significant digits in the form d.ddd...E+nn.
std::string TexteExposant(Etendu x, int p, char separateur)
{
    Decimal r = ChiffresExacts(std::fabs(x));
    Arrondir(r, PremierSignificatif(r) + p);
    const int premier = PremierSignificatif(r);
    std::string mantisse = r.chiffres.substr(static_cast<std::size_t>(premier));
    mantisse.resize(static_cast<std::size_t>(p), '0');
    if (p > 1)
        mantisse.insert(1, 1, separateur);
    const int exposant = r.entiers - premier - 1;
    std::string chiffresExposant = std::to_string(std::abs(exposant));
    if (chiffresExposant.size() < 2)
        chiffresExposant.insert(0, 1, '0');
    return Signe(x, r) + mantisse + 'E' + (exposant < 0 ? '-' : '+') + chiffresExposant;
}

// The fixed text of n / 10^d (n the rounded magnitude), its sign in front.
std::string TexteArrondi(bool negatif, std::uint64_t n, int d, char separateur)
{
    char tampon[24];  // 19 digits, a separator, a leading zero and a sign
    char* const fin = tampon + sizeof tampon;
    char* p = fin;
    for (int i = 0; i < d; ++i, n /= 10)
        *--p = static_cast<char>('0' + n % 10);
    if (d > 0)
        *--p = separateur;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (negatif)
        *--p = '-';
    return std::string(p, fin);
}

// TexteFixe's common case without the decimal expansion: |x| rounded at d
// decimals in whole units of 10^-d, when that has fewer than p digits. Then
// the digits from x's first significant one to its d-th decimal are fewer
// than p too, so rounding at d decimals is the coarser, and the integer
// part, shorter than p, needs no exponent.
bool TexteFixeRapide(Etendu x, int p, int d, char separateur, std::string& texte)
{
    std::uint64_t n = 0;
    if (!ArrondiDecimal(std::fabs(x), d, n))
        return false;
    constexpr int ChiffresExacts64 = std::numeric_limits<std::uint64_t>::digits10;  // 19
    std::uint64_t borne = 1;
    for (int i = 0; i < std::min(p, ChiffresExacts64); ++i)
        borne *= 10;
    if (p < ChiffresExacts64 && n >= borne)
        return false;
    texte = TexteArrondi(x < 0 && n != 0, n, d, separateur);
    return true;
}

} // namespace

std::string TexteNombre(Etendu x, int P, int N, int W)
{
    std::string s;
    if (!std::isfinite(x)) {
        s = TexteNonFini(x);
    } else {
        const Decimal r = ArrondiFixe(x, P, N);
        s = Signe(x, r) + Grouper(PartieEntiere(r));
        if (N > 0)
            s += '.' + Decimales(r, N);
    }
    if (static_cast<int>(s.size()) < W)
        s.insert(0, static_cast<std::size_t>(W) - s.size(), ' ');
    return s;
}

std::string TexteFixe(Etendu x, int p, int d, char separateur)
{
    if (!std::isfinite(x))
        return TexteNonFini(x);
    if (std::string texte; TexteFixeRapide(x, p, d, separateur, texte))
        return texte;
    const Decimal r = ArrondiFixe(x, p, d);
    const std::string entiers = PartieEntiere(r);
    if (static_cast<int>(entiers.size()) > p)
        return TexteExposant(x, p, separateur);
    std::string s = Signe(x, r) + entiers;
    if (d > 0)
        s += separateur + Decimales(r, d);
    return s;
}

} // namespace astro

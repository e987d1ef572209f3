#include "astro/Lecture.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace astro {

namespace {

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Index of the first character after the leading blanks.
std::size_t SauterBlancs(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

// Reads an optional sign at s[i]; returns true for "-".
bool LireSigne(const std::string& s, std::size_t& i)
{
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        return s[i++] == '-';
    return false;
}

// Integer reading into any integer type, refusing values outside its range.
// Accumulates toward the sign so that the most negative value fits.
template <typename Entier>
bool LireEntierBorne(const std::string& s, Entier& v)
{
    v = 0;
    std::size_t i = SauterBlancs(s);
    const bool negatif = LireSigne(s, i);
    if (i == s.size())
        return false;
    constexpr long long Min = std::numeric_limits<Entier>::min();
    constexpr long long Max = std::numeric_limits<Entier>::max();
    long long n = 0;
    for (; i < s.size(); ++i) {
        if (!EstChiffre(s[i]))
            return false;
        const int chiffre = s[i] - '0';
        n = negatif ? n * 10 - chiffre : n * 10 + chiffre;
        if (n < Min || n > Max)
            return false;
    }
    v = static_cast<Entier>(n);
    return true;
}

// Shape of a decimal number after its sign, as scanned by AnalyserReel.
struct FormeReel {
    std::size_t fin = 0;  // index just past the number
    long long ordre = 0;  // decimal order: a non-zero value lies in [10^(ordre-1), 10^ordre)
};

// Scans digits, optional "." and decimals, optional exponent from s[i].
// Returns false unless the text has this shape and ends there.
bool AnalyserReel(const std::string& s, std::size_t i, FormeReel& f)
{
    constexpr long long ExposantSature = 1000000; // far beyond any extended value
    long long entiers = 0;       // integer digits after the leading zeros
    long long zerosDecimaux = 0; // zeros after the point before the first non-zero digit
    bool chiffres = false;
    bool nul = true;             // no non-zero digit yet
    for (; i < s.size() && EstChiffre(s[i]); ++i) {
        chiffres = true;
        if (s[i] != '0' || !nul) {
            nul = false;
            ++entiers;
        }
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && EstChiffre(s[i]); ++i) {
            chiffres = true;
            if (nul && s[i] == '0')
                ++zerosDecimaux;
            else
                nul = false;
        }
    }
    if (!chiffres)
        return false;
    long long exposant = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negatif = LireSigne(s, i);
        if (i == s.size() || !EstChiffre(s[i]))
            return false;
        for (; i < s.size() && EstChiffre(s[i]); ++i)
            if (exposant < ExposantSature)
                exposant = exposant * 10 + (s[i] - '0');
        if (negatif)
            exposant = -exposant;
    }
    if (i != s.size())
        return false;
    f.fin = i;
    f.ordre = (entiers > 0 ? entiers : -zerosDecimaux) + exposant;
    return true;
}

} // namespace

std::string Copie(const std::string& s, int i, int n)
{
    if (i < 1)
        i = 1;
    const auto debut = static_cast<std::size_t>(i - 1);
    if (n <= 0 || debut >= s.size())
        return {};
    return s.substr(debut, static_cast<std::size_t>(n));
}

std::string Caracteres(const std::string& s, int i, int j)
{
    return Copie(s, i, j - i + 1);
}

bool LireEntier(const std::string& s, std::int16_t& v)
{
    return LireEntierBorne(s, v);
}

bool LireEntier(const std::string& s, std::int32_t& v)
{
    return LireEntierBorne(s, v);
}

std::int16_t ValeurEntiere(const std::string& s)
{
    std::int16_t v = 0;
    LireEntier(s, v);
    return v;
}

namespace {

// The exact value of a number without exponent of at most 19 digits and
// 27 decimals: its digits M (below 2^64, exact in an extended value) over
// 10^k (exact up to 10^27, 5^27 being below 2^63), one division correctly
// rounded by the unit, as the library's conversion rounds. False for any
// other number.
bool LireCourt(const char* debut, const char* fin, Etendu& valeur)
{
    constexpr int ChiffresMax = 19;
    constexpr int DecimalesMax = 27;
    std::uint64_t chiffres = 0;
    int n = 0;
    int decimales = -1; // none before the point
    for (const char* c = debut; c != fin; ++c) {
        if (*c == '.') {
            decimales = 0;
            continue;
        }
        if (!EstChiffre(*c) || ++n > ChiffresMax)
            return false;
        chiffres = chiffres * 10 + std::uint64_t(*c - '0');
        if (decimales >= 0)
            ++decimales;
    }
    if (decimales > DecimalesMax)
        return false;
    Etendu puissance = 1;
    for (int k = 0; k < decimales; ++k)
        puissance *= 10; // exact: every power of ten up to 10^27 fits
    valeur = Etendu(chiffres) / puissance;
    return true;
}

} // namespace

bool LireReel(const std::string& s, Etendu& x)
{
    x = 0;
    std::size_t i = SauterBlancs(s);
    const bool negatif = LireSigne(s, i);
    FormeReel forme;
    if (!AnalyserReel(s, i, forme))
        return false;
    // The syntax is ours; the conversion is correctly rounded and
    // independent of the locale: exact for short numbers, the library's
    // for the others.
    Etendu valeur = 0;
    if (LireCourt(s.data() + i, s.data() + forme.fin, valeur)) {
        x = negatif ? -valeur : valeur;
        return true;
    }
    const auto [fin, erreur] = std::from_chars(s.data() + i, s.data() + forme.fin, valeur);
    if (erreur == std::errc::result_out_of_range) {
        if (forme.ordre > 0)
            return false; // too large for an extended value
        valeur = 0;       // too small: reads as zero
    } else if (erreur != std::errc() || fin != s.data() + forme.fin) {
        return false;
    }
    x = negatif ? -valeur : valeur;
    return true;
}

bool LireReelStocke(const std::string& s, Reel& x)
{
    Etendu lu;
    if (!LireReel(s, lu))
        return false;
    x = lu;
    return !HorsLimites(x);
}

Etendu ValeurReelle(const std::string& s)
{
    Etendu x = 0;
    LireReel(s, x);
    return x;
}

std::string OteEspaces(const std::string& s)
{
    std::string r;
    for (const char c : s)
        if (c != ' ')
            r += c;
    return r;
}

} // namespace astro

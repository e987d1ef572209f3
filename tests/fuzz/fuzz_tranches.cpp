// Fixed-position slices: Copie(s, i, n) holds, in order, the characters of s
// whose positions p (1 = first) satisfy max(i, 1) <= p < max(i, 1) + n;
// Caracteres(s, i, j) is Copie(s, i, j - i + 1). Positions stay within what
// a caller can name for a 255-character text.
#include "Exiger.h"
#include "astro/Lecture.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>

namespace {

std::string Positions(const std::string& s, int i, int n)
{
    const long debut = std::max(i, 1);
    std::string r;
    for (long p = 1; p <= static_cast<long>(s.size()); ++p)
        if (p >= debut && p < debut + n) r += s[static_cast<std::size_t>(p - 1)];
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const int i = donnees.ConsumeIntegralInRange(-300, 300);
    const int n = donnees.ConsumeIntegralInRange(-300, 300);
    const std::string s = donnees.ConsumeRemainingBytesAsString();
    EXIGER(astro::Copie(s, i, n) == Positions(s, i, n));
    EXIGER(astro::Caracteres(s, i, n) == Positions(s, i, n - i + 1));
    return 0;
}

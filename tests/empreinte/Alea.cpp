/*
 * Draws integers and fractions from one shared generator, so call order decides the values, and
 * formats integers as padded or fixed-point text.
 */
#include "Alea.h"

namespace empreinte {

std::int64_t TAlea::Entre(std::int64_t min, std::int64_t max)
{
    const auto etendue = static_cast<unsigned __int128>(max - min + 1);
    // The product's high half scales the draw, max included: over 6 values, a draw of 2^63 gives
    // min + 3.
    return min + static_cast<std::int64_t>((etendue * g_()) >> 64);
}

long double TAlea::Unite()
{
    return static_cast<long double>(g_()) * 0x1p-64L;
}

std::string Zeros(std::int64_t n, int chiffres)
{
    std::string s = std::to_string(n < 0 ? -n : n);
    if (static_cast<int>(s.size()) < chiffres)
        s.insert(0, static_cast<std::size_t>(chiffres) - s.size(), '0');
    return n < 0 ? '-' + s : s;
}

std::string Decimal(std::int64_t n, int decimales)
{
    if (decimales == 0)
        return std::to_string(n);
    // The extra digit guarantees one before the point: -5 with 2 decimals becomes 005, then -0.05.
    std::string s = Zeros(n < 0 ? -n : n, decimales + 1);
    s.insert(s.size() - static_cast<std::size_t>(decimales), 1, '.');
    return n < 0 ? '-' + s : s;
}

} // namespace empreinte

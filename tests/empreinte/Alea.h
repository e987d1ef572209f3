// A seeded random stream that draws the same numbers on every platform: the
// Mersenne Twister is fixed by the standard, but its distributions are not,
// so the draws are made here from its raw 64-bit output.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace empreinte {

class TAlea {
public:
    explicit TAlea(std::uint64_t graine) : g_(graine) {}

    // A whole number from min to max, both included (max - min < 2^32).
    std::int64_t Entre(std::int64_t min, std::int64_t max);
    // True pourMille times in a thousand.
    bool Chance(int pourMille) { return Entre(0, 999) < pourMille; }
    // [0, 1) with 64 random bits.
    long double Unite();

private:
    std::mt19937_64 g_;
};

// n written with at least `chiffres` digits, zeros in front, "-" before a
// negative n.
std::string Zeros(std::int64_t n, int chiffres);

// n / 10^decimales written with exactly that many decimals ("-0.05").
std::string Decimal(std::int64_t n, int decimales);

} // namespace empreinte

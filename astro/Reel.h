// The program's "real": a 40-bit significand stored value.
//
// Arithmetic runs in `Etendu` (x87 80-bit long double, the working
// precision); every store into a `Reel` rounds the working value to the
// nearest 40-bit significand, a half away from zero.
//
// Range: 2^-128 (about 2.9e-39) to (2 - 2^-39) * 2^126 (about 1.7e38).
//  - A magnitude below 2^-128 after rounding is stored as 0 (signless).
//  - A magnitude above the upper end is stored as +/- infinity, so that it
//    can never pass for a number: callers test it with `HorsLimites` and
//    show their mark or message instead of digits.
//  - NaN stays NaN (also reported by `HorsLimites`).
#pragma once

#include <cmath>
#include <cstdint>

namespace astro {

using Etendu = long double;

// pi and 2 pi at full extended precision; never rounded to a real.
inline constexpr Etendu Pi = 3.14159265358979323846264338327950288L;
inline constexpr Etendu DeuxPi = 2 * Pi;

namespace detail {
inline constexpr Etendu Scindeur = 16777217.0L;          // 2^24 + 1
inline constexpr Etendu PlusPetitReel = 0x1p-128L;
inline constexpr Etendu PlusGrandReel = 0x1.fffffffffep126L;  // (2 - 2^-39) * 2^126
// Outside these bounds no rounding reaches the range or stays inside it.
inline constexpr Etendu PlusPetitUtile = 0x1p-129L;
inline constexpr Etendu PlusGrandUtile = 0x1p127L;
// Adding and removing 2^63 rounds any |x| < 2^63 to a whole number.
inline constexpr Etendu DeuxPuissance63 = 0x1p63L;

// a rounded to 40 significant bits, to nearest, ties to even (Veltkamp
// split at the 64-bit precision of the x87 unit).
inline Etendu Quarante(Etendu a)
{
    const Etendu c = a * Scindeur;
    return c - (c - a);
}
} // namespace detail

// Rounds a working value as a store into a real does. Inline and free of
// libm calls: every named intermediate of the routines is a store.
inline Etendu ArrondiReel(Etendu x)
{
    using namespace detail;
    const Etendu a = x < 0 ? -x : x;
    if (!(a >= PlusPetitUtile))  // zero, far below 2^-128, NaN
        return a == a ? 0.0L : x;
    if (a > PlusGrandUtile)      // infinity included
        return x > 0 ? HUGE_VALL : -HUGE_VALL;
    Etendu hi = Quarante(a);
    // A tie sent down to even goes up instead: then lo is half a unit and
    // a + lo is itself a 40-bit value, which no smaller positive lo gives.
    const Etendu lo = a - hi;
    if (lo > 0 && Quarante(a + lo) == a + lo)
        hi = a + lo;
    if (hi < PlusPetitReel)
        return 0.0L;
    if (hi > PlusGrandReel)
        return x > 0 ? HUGE_VALL : -HUGE_VALL;
    return x < 0 ? -hi : hi;
}

// True when x is not a finite real (overflowed store, infinity or NaN).
inline bool HorsLimites(Etendu x)
{
    return !(x - x == 0);
}

// Int, Frac: truncation toward zero, held at working precision. Never
// switches the x87 control word to chop mode.
inline Etendu Int(Etendu x)
{
    using namespace detail;
    const Etendu a = x < 0 ? -x : x;
    if (!(a < DeuxPuissance63))
        return x;
    Etendu n = (a + DeuxPuissance63) - DeuxPuissance63;
    if (n > a)
        n -= 1;
    return x < 0 ? -n : n;
}

inline Etendu Frac(Etendu x)
{
    return x - Int(x);
}

// Nearest 16-bit integer, a half to the even neighbour (the rounding mode
// of the floating-point unit): the program's Round. On a whole number it is
// exact, so truncations are written Entier16(Int(x)); a plain cast would
// switch the x87 control word to chop mode, which costs more than the
// arithmetic around it.
inline std::int16_t Entier16(Etendu x)
{
    return static_cast<std::int16_t>(std::lrint(x));
}

class Reel {
public:
    constexpr Reel() = default;
    Reel(Etendu x) : v_(ArrondiReel(x)) {}
    Reel& operator=(Etendu x) { v_ = ArrondiReel(x); return *this; }
    operator Etendu() const { return v_; }
    Reel& operator+=(Etendu x) { return *this = v_ + x; }
    Reel& operator-=(Etendu x) { return *this = v_ - x; }
    Reel& operator*=(Etendu x) { return *this = v_ * x; }
    Reel& operator/=(Etendu x) { return *this = v_ / x; }
private:
    Etendu v_ = 0;
};

} // namespace astro

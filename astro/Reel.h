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

namespace astro {

using Etendu = long double;

// pi and 2 pi at full extended precision; never rounded to a real.
inline constexpr Etendu Pi = 3.14159265358979323846264338327950288L;
inline constexpr Etendu DeuxPi = 2 * Pi;

// Rounds a working value as a store into a real does.
Etendu ArrondiReel(Etendu x);

// True when x is not a finite real (overflowed store, infinity or NaN).
bool HorsLimites(Etendu x);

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

// Int, Frac: truncation toward zero, held at working precision.
Etendu Int(Etendu x);
Etendu Frac(Etendu x);

} // namespace astro

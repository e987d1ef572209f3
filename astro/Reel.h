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
#include <cstring>

namespace astro {

using Etendu = long double;

// pi and 2 pi at full extended precision; never rounded to a real.
inline constexpr Etendu Pi = 3.14159265358979323846264338327950288L;
inline constexpr Etendu DeuxPi = 2 * Pi;

namespace detail {
// The x87 format: a 64-bit significand whose leading bit is explicit, then
// 15 bits of exponent biased by 16383 and the sign.
struct Bits {
    std::uint64_t significande;
    std::uint16_t signeExposant;
};

inline Bits Lire(Etendu x)
{
    Bits b;
    std::memcpy(&b.significande, &x, sizeof b.significande);
    std::memcpy(&b.signeExposant, reinterpret_cast<const char*>(&x) + sizeof b.significande,
                sizeof b.signeExposant);
    return b;
}

inline Etendu Ecrire(Bits b)
{
    Etendu x = 0;
    std::memcpy(&x, &b.significande, sizeof b.significande);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof b.significande, &b.signeExposant,
                sizeof b.signeExposant);
    return x;
}

inline constexpr int Biais = 16383;
inline constexpr int ExposantSpecial = 0x7FFF;      // infinities and NaNs
inline constexpr std::uint16_t BitSigne = 0x8000;
inline constexpr int ExposantMin = Biais - 128;     // 2^-128, the smallest real
inline constexpr int ExposantMax = Biais + 126;     // below 2^127
// The 24 significand bits a real drops, and half of its last kept bit.
inline constexpr std::uint64_t BitsPerdus = 0xFFFFFF;
inline constexpr std::uint64_t DemiUnite = 0x800000;
inline constexpr std::uint64_t BitDeTete = std::uint64_t(1) << 63;
// Adding and removing 2^63 rounds any |x| < 2^63 to a whole number.
inline constexpr Etendu DeuxPuissance63 = 0x1p63L;

inline Etendu Infini(std::uint16_t signeExposant)
{
    return signeExposant & BitSigne ? -HUGE_VALL : HUGE_VALL;
}
} // namespace detail

// Rounds a working value as a store into a real does, in one pass on the
// bits of the extended value: half a unit of the 40th bit added to the
// significand, the 24 bits below it cleared (a carry out of the top bit
// moves to the next power of two). Inline and free of libm calls: every
// named intermediate of the routines is a store.
inline Etendu ArrondiReel(Etendu x)
{
    using namespace detail;
    Bits b = Lire(x);
    int exposant = b.signeExposant & ExposantSpecial;
    if (exposant == ExposantSpecial)
        return x;  // infinity or NaN
    if (exposant > ExposantMax)
        return Infini(b.signeExposant);
    if (exposant < ExposantMin - 1)  // zero, subnormals, below 2^-129
        return 0.0L;
    if ((b.significande & BitsPerdus) == 0)  // already a real's significand
        return exposant < ExposantMin ? 0.0L : x;
    const std::uint64_t arrondi = b.significande + DemiUnite;
    if (arrondi < b.significande) {  // carried out of the top bit
        b.significande = BitDeTete;
        ++exposant;
    } else {
        b.significande = arrondi & ~BitsPerdus;
    }
    if (exposant < ExposantMin)
        return 0.0L;
    if (exposant > ExposantMax)
        return Infini(b.signeExposant);
    b.signeExposant = static_cast<std::uint16_t>((b.signeExposant & BitSigne) | exposant);
    return Ecrire(b);
}

// True when x is not a finite real (overflowed store, infinity or NaN).
inline bool HorsLimites(Etendu x)
{
    return !(x - x == 0);
}

// Int, Frac: truncation toward zero, held at working precision. Never
// switches the x87 control word to chop mode.
// Written as selections, not branches, that the compiler makes
// conditional moves: which way they go follows the data.
inline Etendu Int(Etendu x)
{
    using namespace detail;
    const Etendu a = std::fabs(x);
    if (!(a < DeuxPuissance63))
        return x;
    const Etendu r = (a + DeuxPuissance63) - DeuxPuissance63;
    const Etendu n = r > a ? r - 1 : r;
    const Etendu moins = -n;
    return x < 0 ? moins : n;  // -0 gives +0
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
// Below 2^52 in magnitude, adding and removing 1.5 * 2^63 rounds to the
// whole number as the unit does, and the double it makes converts exactly
// without the control word.
inline std::int16_t Entier16(Etendu x)
{
    constexpr Etendu Decaleur = 0x1.8p63L;
    constexpr Etendu Limite = 0x1p52L;
    if (!(std::fabs(x) < Limite))
        return static_cast<std::int16_t>(std::lrint(x));
    const Etendu n = (x + Decaleur) - Decaleur;
    return static_cast<std::int16_t>(static_cast<long long>(static_cast<double>(n)));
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

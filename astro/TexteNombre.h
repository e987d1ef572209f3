// Decimal texts of numbers rounded to significant digits and decimals.
//
// Rounding is decimal rounding of the exact binary value, a half going away
// from zero: 0.125 to two decimals gives 0.13, while 0.145, whose binary
// value lies a little below 0.145, gives 0.14. A value that rounds to zero
// is written without a sign. Non-finite values (an overflowed real) are
// written "INF", "-INF" or "NAN", so that they never pass for digits.
#pragma once

#include "astro/Reel.h"

#include <string>

namespace astro {

// TexteNombre(x, P, N, W): x rounded to at most P significant digits and at
// most N decimals, whichever keeps fewer digits; a "-" when the rounded
// value is not zero and x < 0; the integer part ("0" when there is none)
// with its digits grouped by three from the right, groups separated by one
// blank; when N > 0, "." and exactly N decimals, completed with zeros; blanks
// in front up to W characters (a longer text is not cut).
// An integer part with more than P digits keeps its length, its digits
// beyond the P-th written as 0: 1234567895 with P = 9 gives "1 234 567 900".
// Requires P >= 1, N >= 0.
std::string TexteNombre(Etendu x, int P, int N, int W);

// TexteFixe(x, p, d, separateur): the fixed text of x with at most p
// significant digits and d decimals: x rounded at d decimals, or at p
// significant digits where that is coarser; a "-" when the rounded value is
// not zero and x < 0; at least one integer digit; when d > 0, separateur and
// exactly d decimals (zeros fill in); no grouping, no padding.
// When the rounded integer part needs more than p digits the text takes the
// exponent form instead: x rounded to p significant digits written as one
// digit, separateur and the p - 1 others (no separateur when p = 1), then
// "E", the exponent's sign and at least two exponent digits:
// 123456 with p = 4 gives "1.235E+05".
// Requires p >= 1, d >= 0.
std::string TexteFixe(Etendu x, int p, int d, char separateur = '.');

} // namespace astro

// Fixed-width number fields, as the result windows and the sexagesimal
// texts write them.
#pragma once

#include "astro/Reel.h"

#include <cstdint>
#include <string>

namespace astro {

// ArrondiDecimal(a, d, n): for a >= 0 and 0 <= d <= 18 with a * 10^d below
// 10^18, n = a * 10^d rounded to a whole number, a half away from zero, on
// the exact binary value (what rounding a's exact decimal expansion at d
// decimals gives), and true; false, n untouched, for any other a or d
// (NaN and infinities included).
bool ArrondiDecimal(Etendu a, int d, std::uint64_t& n);

// Champ(x, w, d): x rounded to d decimals (d >= 0), a "-" in front when
// x < 0, right-aligned by blanks in w characters; a longer text widens the
// field, it is never cut.
//
// Rounding is decimal rounding of the exact binary value, a half going away
// from zero (2.5 gives 3, -0.25 with one decimal gives -0.3). A negative
// value that rounds to zero keeps its sign: -0.3 in 3 characters with no
// decimal gives " -0". -0.0 counts as zero, not as negative.
// x must be finite.
std::string Champ(Etendu x, int w, int d);

// AjouteChamp(s, x, w, d): Champ(x, w, d) appended to s, with no text in
// between.
void AjouteChamp(std::string& s, Etendu x, int w, int d);

// AjouteChampZero(s, x, w, d): BlancEnZero(Champ(x, w, d)) appended to s.
void AjouteChampZero(std::string& s, Etendu x, int w, int d);

// Turns a leading blank of a field into "0": " 5" gives "05". Any other
// text, the empty one included, comes back unchanged.
std::string BlancEnZero(std::string s);

// DeuxChiffres(n): Champ(n, 2, 0) with BlancEnZero, a whole number in at
// least two characters with a leading zero below 10.
std::string DeuxChiffres(Etendu n);

} // namespace astro

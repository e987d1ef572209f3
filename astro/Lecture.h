// Reading numbers out of the texts of the edit fields.
//
// All fields follow one syntax. Blanks (the space character) may come first,
// then a sign ("+" or "-"), then the number, and nothing after it: a blank
// behind the digits, a comma, a hexadecimal "$" or "0x" prefix, "inf" and
// "nan" make the text not a number, and so does the empty text. The decimal
// separator is always ".", whatever the system's regional settings say.
//
// Fields are cut out of a text at fixed character positions with `Copie` or
// `Caracteres` (positions counted from 1, one byte per character).
#pragma once

#include "astro/Reel.h"

#include <cstdint>
#include <string>

namespace astro {

// Copie(s, i, n): the n characters of s from position i (1 = first).
// A slice running past the end is shortened; it is empty when i is past the
// end or n <= 0. A position below 1 counts as 1.
std::string Copie(const std::string& s, int i, int n);

// Caracteres(s, i, j): characters i to j of s, that is Copie(s, i, j - i + 1).
std::string Caracteres(const std::string& s, int i, int j);

// LireEntier(s, v): s as a decimal integer: blanks, an optional sign, at
// least one digit, nothing after. Returns false, and sets v to 0, when s is
// not an integer or its value does not fit in v's type (40000 is not a
// 16-bit integer; -32768 is).
bool LireEntier(const std::string& s, std::int16_t& v);
bool LireEntier(const std::string& s, std::int32_t& v);

// ValeurEntiere(s): the 16-bit integer value of s, 0 when s is not one.
std::int16_t ValeurEntiere(const std::string& s);

// LireReel(s, x): s as a decimal number: blanks, an optional sign, digits
// with an optional "." and decimals (at least one digit on either side of
// the point: "5.", ".5" are numbers, "." is not), then an optional exponent
// "e" or "E" with an optional sign and at least one digit. x is the nearest
// extended value. Returns false, and sets x to 0, when s is not a number or
// its magnitude is beyond the extended range; a magnitude below that range
// reads as zero (keeping its sign).
bool LireReel(const std::string& s, Etendu& x);

// LireReelStocke(s, x): s as LireReel reads it, stored as a real. Returns
// false when s is not a number or the value is beyond the range of reals
// (it could only come back as an infinity).
bool LireReelStocke(const std::string& s, Reel& x);

// ValeurReelle(s): the value of s as LireReel reads it, 0 when s is not a
// number.
Etendu ValeurReelle(const std::string& s);

// OteEspaces(s): s with every blank removed, wherever it stands, so that a
// text grouped by blanks ("1 000", as the number texts write it) reads
// again as one number.
std::string OteEspaces(const std::string& s);

} // namespace astro

// The point where a function of one variable changes sign, between two
// points where its signs differ: the numeric core's one root finder, for
// the bodies' rises, transits and sets (astro/LeverCorps.cpp), the night's
// edges and the stretches above a horizon profile (astro/Balayage.h,
// astro/Passages.cpp), and the instants where a condition turns in the
// calculations above.
#pragma once

#include <cmath>
#include <limits>

namespace astro {

// The smallest Residu that stops on f = 0 alone (|f| < it only for 0).
inline constexpr double ZeroExact = std::numeric_limits<double>::denorm_min();

// How Racine narrows its bracket.
struct TRegleRacine {
    // The bracket's width at which it stops, in the unit of x.
    double Tolerance = 0;
    // The false-position steps taken before the bracket is only halved;
    // 0 halves it from the start (a bisection: what a function that is
    // only a sign, such as a condition, calls for).
    int Interpolations = std::numeric_limits<int>::max();
    // The steps at most, whatever the width: a guard against a tolerance
    // finer than the spacing of doubles, or a fixed number of halvings.
    int Tours = 100;
    // A point tried where |f| < Residu is the root: 0 never stops early,
    // ZeroExact stops on an exact zero only.
    double Residu = 0;
};

// Racine(f, a, fa, b, fb, regle): where f changes sign between a and b.
//   takes   f(x), a double of a double; a and b, in either order, and f's
//           values there, fa and fb, of opposite signs, 0 counting as
//           positive (the change sought is between f < 0 and f >= 0)
//   gives   the middle of the bracket once it is no wider than Tolerance
//           (or after Tours steps), or the first point tried where
//           |f| < Residu. Each step is the Illinois variant of false
//           position, c = b - fb (b - a) / (fb - fa), c replacing the end
//           of its sign and the value of the end kept twice running
//           halved, so that a curved function is approached from both
//           sides and not from one alone (Dowell and Jarratt, BIT 11,
//           1971; Numerical Recipes, 3rd ed., section 9.2); after
//           Interpolations steps c is the bracket's middle (bisection). The
//           step is taken from b: swapping the ends changes c's rounding,
//           and so the result within Tolerance, not the root it converges
//           to.
//   edge    NaN when fa and fb have one sign (no change bracketed). An end
//           where f is 0 is on the positive side: with fa = 0 and fb < 0
//           the result is where f last is >= 0, a itself (within
//           Tolerance) for a simple root at a; false position, whose step
//           would stay on an end where f is 0, halves instead unless
//           Residu makes that end the root. A stretch where f is flat is
//           passed by the halving of the kept end's weight; a stretch of
//           zeros is positive, its edge toward the negative values found
//           unless Residu stops on it first. f is called at most once a
//           step, never at a or b.
template <class F>
double Racine(const F& f, double a, double fa, double b, double fb, const TRegleRacine& regle)
{
    const bool negatifA = fa < 0;
    if (negatifA == (fb < 0))
        return std::numeric_limits<double>::quiet_NaN();
    // The weights false position gives the ends: their values, that of an
    // end kept twice running halved.
    double poidsA = fa, poidsB = fb;
    int remplace = 0;  // the end the last step replaced: -1 a, 1 b
    for (int tour = 0; tour < regle.Tours && std::abs(b - a) > regle.Tolerance; ++tour) {
        double c = (a + b) / 2;
        bool bout = false;  // c is an end, f's value there known
        if (tour < regle.Interpolations) {
            const double secante = b - poidsB * (b - a) / (poidsB - poidsA);
            // A step finer than the doubles' spacing lands on an end: that
            // end again, the other's weight halved until the step moves;
            // but f 0 there would hold it for ever: the middle then, unless
            // Residu makes the end the root.
            bout = secante == a || secante == b;
            if (bout && (secante == a ? fa : fb) == 0 && regle.Residu == 0)
                bout = false;
            else
                c = secante;
        }
        const double fc = !bout ? f(c) : c == a ? fa : fb;
        if (std::abs(fc) < regle.Residu)
            return c;
        if ((fc < 0) == negatifA) {
            a = c;
            fa = poidsA = fc;
            if (remplace == -1)
                poidsB /= 2;
            remplace = -1;
        } else {
            b = c;
            fb = poidsB = fc;
            if (remplace == 1)
                poidsA /= 2;
            remplace = 1;
        }
    }
    return (a + b) / 2;
}

} // namespace astro

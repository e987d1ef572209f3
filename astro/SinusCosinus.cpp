/*
 * Fills the memo when the requested angle is not the one held.
 */
#include "astro/SinusCosinus.h"

#include <math.h>

namespace astro {

TSinCos TMemoSinCos::Calculer(Etendu x, detail::Bits b)
{
    sincosl(x, &valeurs_.sin, &valeurs_.cos);
    angle_ = b;
    plein_ = true;
    return valeurs_;
}

} // namespace astro

#include "astro/SinusCosinus.h"

#include <math.h>

namespace astro {

TSinCos TMemoSinCos::operator()(Etendu x)
{
    const detail::Bits b = detail::Lire(x);
    if (plein_ && b.significande == angle_.significande && b.signeExposant == angle_.signeExposant)
        return valeurs_;
    sincosl(x, &valeurs_.sin, &valeurs_.cos);
    angle_ = b;
    plein_ = true;
    return valeurs_;
}

} // namespace astro

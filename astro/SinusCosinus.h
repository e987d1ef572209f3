// The sine and cosine of one angle, remembered.
#pragma once

#include "astro/Reel.h"

#include <cstring>

namespace astro {

struct TSinCos {
    Etendu sin, cos;
};

// Takes an angle x (radians, a stored real). Gives sin x and cos x as the
// long-double library's sincosl computes them, the same bits as sinl and
// cosl. The last angle asked for and its values are kept, compared bit for
// bit (0 and -0 differ), so that an angle that comes back (a site's
// latitude, a star's declination) costs the slow library once. One object
// per use, per thread.
class TMemoSinCos {
public:
    TSinCos operator()(const Reel& x)
    {
        // A real holds one extended value, in memory already: its bits are
        // read there.
        detail::Bits b;
        std::memcpy(&b.significande, &x, sizeof b.significande);
        std::memcpy(&b.signeExposant, reinterpret_cast<const char*>(&x) + sizeof b.significande,
                    sizeof b.signeExposant);
        if (plein_ && b.significande == angle_.significande && b.signeExposant == angle_.signeExposant)
            return valeurs_;
        return Calculer(x, b);
    }

private:
    TSinCos Calculer(Etendu x, detail::Bits b);

    detail::Bits angle_{};
    bool plein_ = false;
    TSinCos valeurs_{};
};

} // namespace astro

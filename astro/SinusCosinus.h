// The sine and cosine of one angle, remembered.
#pragma once

#include "astro/Reel.h"

namespace astro {

struct TSinCos {
    Etendu sin, cos;
};

// Takes an angle x (radians). Gives sin x and cos x as the long-double
// library's sincosl computes them, the same bits as sinl and cosl. The last
// angle asked for and its values are kept, compared bit for bit (0 and -0
// differ), so that an angle that comes back (a site's latitude, a star's
// declination) costs the slow library once. One object per use, per thread.
class TMemoSinCos {
public:
    TSinCos operator()(Etendu x);

private:
    detail::Bits angle_{};
    bool plein_ = false;
    TSinCos valeurs_{};
};

} // namespace astro

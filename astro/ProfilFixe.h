// A fixed object's stretches against a site's horizon profile (for
// PassageFixe, astro/Passages.cpp): its diurnal circle cut where its
// altitude or its azimuth turns back, so that on each piece both change
// monotonically and the two ends bound them; each piece is then halved
// until the profile's extremes over the azimuths it sweeps settle it
// (above the highest: seen; below the lowest: hidden), and only what is
// left near the profile is followed vertex by vertex. The edges are left
// bracketed (astro/PassagesBords.h).
#pragma once

#include "astro/Horizon.h"
#include "astro/Nuit.h"
#include "astro/PassagesBords.h"

namespace astro::passages {

// EtenduesFixes(ciel, place, transit, morceaux, minimum, connue): the
// stretches of the object above the minimum and the profile within the
// pieces that may be the longest, or within a near tie of it
// (EgaliteDeDurees), beside one known to last connue.
//   takes   the night (its profile, Enveloppe(), not empty), the place of
//           date, the time of one of its upper transits (UTC Julian Day),
//           pieces of the night (sorted, apart), the minimum altitude in
//           degrees, the length of a stretch seen outside the pieces (days,
//           0 when none)
//   gives   stretches in time order, each edge exact at a piece's end or
//           bracketed by two instants where the margin (altitude less the
//           higher of the minimum and the profile, degrees) has opposite
//           signs; a span hidden at both ends and shorter, by more than a
//           near tie, than a stretch already known is not looked into
//   edge    a stretch shorter than the nodes' spacing near the profile
//           (5 s at a vertex, 10 minutes between vertices) may be missed,
//           as the scan of DessusDuProfil misses it
TEtendues EtenduesFixes(const TCielNuit& Ciel, const TPlaceFixe& Place, double Transit,
                        const TIntervalles& Morceaux, double Minimum, double Connue);

// BordFixe(ciel, place, minimum, bord): the edge between the bracket's
// nodes, to 0.1 s (regula falsi, then halving; as passages::Bord).
double BordFixe(const TCielNuit& Ciel, const TPlaceFixe& Place, double Minimum, const TBord& Bord);

} // namespace astro::passages

// A year of nights at a site, for the year's picture of fixed objects: each
// night's astronomical darkness (with the Moon down, when asked) computed
// once, then each object by a closed form. Instants are UTC Julian
// Days, as in Nuit.h.
#pragma once

#include "astro/Nuit.h"

#include <vector>

namespace astro {

// TCielAnnee(site, heure, annee, sansLune): the nights of a year, the one
// beginning on each date from 1 January (12:00 civil time, DebutDeNuit).
//   gives   each night's darkness from the Sun of the Astronomical
//           Almanac's low-precision formulas (within 0.01° from 1950 to
//           2050) and the mean sidereal time, both closed forms, the edges
//           found on a 10-minute scan halved to 0.1 s (about 4 ms a year);
//           with sansLune, that darkness less the Moon's time above the
//           horizon, its rises and sets from TCielNuit (ERFA's Moon; about
//           0.1 s a year)
//   edge    the site's elevation only moves the Moon; a night without
//           darkness has no interval
class TCielAnnee {
public:
    TCielAnnee(const TSiteNuit& Site, const THeureLegale& Heure, int Annee, bool SansLune = false);

    const TSiteNuit& Site() const { return site_; }
    // The site's horizon profile prepared once for the year's objects.
    const TEnveloppeHorizon& Enveloppe() const { return enveloppe_; }
    int Annee() const { return annee_; }
    int Nuits() const { return int(nuits_.size()); }
    double Debut(int Nuit) const { return nuits_[std::size_t(Nuit)].debut; }
    // The night's darkness, without the Moon with SansLune.
    const TIntervalles& Permis(int Nuit) const { return nuits_[std::size_t(Nuit)].permis; }
    // The local mean sidereal time at the night's start, radians.
    double SideralDebut(int Nuit) const { return nuits_[std::size_t(Nuit)].sideral; }
    // The local mean sidereal time, radians, not reduced.
    double TempsSideral(double JJUtc) const;

private:
    struct TNuitAnnee {
        double debut;
        double sideral;  // the local mean sidereal time at debut
        TIntervalles permis;
    };
    TSiteNuit site_;
    TEnveloppeHorizon enveloppe_;
    int annee_;
    std::vector<TNuitAnnee> nuits_;
};

// VisibiliteDansLAnnee(ciel, place, minimum): for each night of the year,
// the minutes of the permitted darkness with the fixed place above the
// minimum altitude (degrees) and the site's horizon profile, all stretches
// counted.
//   takes   the place on the true equator of mid-year (its motion over half
//           a year, under 30", is left out)
//   gives   a fixed place stands at the same altitude and azimuth at the
//           same hour angle every day: where it is above the minimum and
//           the profile is found once, as times from its transit (one
//           arc-cosine at the minimum; with a profile, the closed form at
//           the higher of the minimum and the profile's lowest point, and at
//           its highest, bounds the one day's time to be scanned against it
//           by DessusDuProfil), then set around each night's transits and
//           cut by its permitted darkness: a few microseconds a year, a few
//           tens with a profile. Within about a minute of PassageFixe over
//           TCielNuit's darkness.
std::vector<double> VisibiliteDansLAnnee(const TCielAnnee& Ciel, const TPlaceFixe& Place, double Minimum);

// The same for one place, the year's nights computed for it alone (about
// 4 ms): the darkness, the Moon left out.
std::vector<double> VisibiliteDansLAnnee(const TSiteNuit& Site, const THeureLegale& Heure, int Annee,
                                         const TPlaceFixe& Place, double Minimum);

} // namespace astro

// The Sun, the Moon and the planets, and a star's mean place at a date,
// from ERFA (which only the numeric core calls). Everything here computes in
// double. Angles in radians; latitude positive north, longitude positive
// west of Greenwich (as in TLieu).
#pragma once

#include "astro/Corps.h"

namespace astro {

// An observing site for the topocentric place.
struct TObservateur {
    double Latitude = 0;   // geodetic, radians
    double Longitude = 0;  // radians, positive west
    double Altitude = 0;   // metres above the WGS84 ellipsoid; 0 when unknown
};

struct TLieu;
// The observing site of a registered site: its angles and its elevation.
TObservateur ObservateurDuLieu(const TLieu& lieu);

// TTMoinsUTC(JJUtc): TT - UTC in seconds at the UTC instant JJUtc (a Julian
// Day).
//   gives   from 1960 while ERFA's leap-second table answers (eraDat: TAI -
//           UTC, with the drifting offsets of 1960-1971) 32.184 s + TAI -
//           UTC; before 1960 the Espenak-Meeus polynomials of Delta T (NASA
//           Five Millennium Canon of Solar Eclipses, 2006) with UT1 = UTC;
//           after the table's end (eraDat's "dubious year", five years past
//           the table's release) the same polynomials shifted to meet the
//           table's last value, so that the two join without a step
//   edge    any finite JJUtc gives a finite value (the long-term parabola
//           -20 + 32 u^2 outside -500..2150); the jump at 1960 is under 1 s
double TTMoinsUTC(double JJUtc);

struct TPositionCorps {
    double AscDroite = 0;         // apparent, true equator and equinox of date, [0, 2 pi)
    double Declinaison = 0;       // the same, [-pi/2, pi/2]
    double Distance = 0;          // au; km for the Moon
    double Diametre = 0;          // apparent equatorial diameter, arcsec
    double Magnitude = 0;         // visual
    double FractionEclairee = 1;  // illuminated fraction of the disc, [0, 1]
    bool Croissante = false;      // the Moon only: its illuminated fraction grows
    // The same direction without the annual aberration, in the J2000 axes
    // (ICRS): the astrometric place a J2000 catalogue would give.
    double AscDroiteJ2000 = 0;
    double DeclinaisonJ2000 = 0;
    double TempsSideral = 0;      // Greenwich apparent sidereal time at the instant, [0, 2 pi)
};

// PositionCorpsTT(Corps, JJTT, JJUT1, Lieu): the apparent place of a body.
//   takes   the instant as a TT Julian Day and as a UT1 Julian Day (the
//           Earth's rotation, for the site only); Lieu null: geocentric,
//           otherwise topocentric for that site (parallax; the diurnal
//           aberration, under 0.3", is left out)
//   gives   the Earth from eraEpv00, the planets from VSOP87 (Vsop87.h:
//           its J2000 ecliptic turned to the FK5 equator of J2000, taken as
//           the ICRS), the Moon from eraMoon98 (geometric, Meeus's series);
//           the body at the time its light left (iterated light time along
//           its velocity), the annual aberration of the Earth's barycentric
//           velocity (eraAb; the Sun's light deflection, under 2" at its
//           limb, is left out), then frame bias, IAU 2006 precession and
//           IAU 2000B nutation (eraPn06, eraNut00b: within 1 mas of 2000A)
//           to the true equator and equinox of date; the site turned by the
//           apparent sidereal time (eraGst06, polar motion left out).
//           The astrometric place is the light's direction before the
//           aberration; the sidereal time is eraGst06's.
//           Accuracy, 1900-2100, against PyEphem: the Sun within 0.7", the
//           Moon 6" (18" at worst, ERFA's figure), the planets within 1"
//           even at their closest to the Earth (the complete VSOP87 series
//           hold 1" over millennia, by their authors; the kept terms add
//           under 0.07" heliocentric). Diameters from the IAU 2015
//           equatorial radii (the Sun 696 000 km, the Moon 1737.4 km, Venus at its cloud tops 6 100
//           km). Magnitudes: the planets by the Astronomical Almanac's
//           formulas of 1984 (Meeus, Astronomical Algorithms, 2nd ed.,
//           chapter 41), Saturn with its rings (tilt from the IAU pole of
//           Saturn); the Sun -26.74 at 1 au; the Moon
//           -12.73 + 0.026 |i| + 4e-9 i^4 at its mean distance (Allen, i the
//           phase angle in degrees). Illuminated fraction (1 + cos i) / 2
//   edge    outside 1900-2100 the accuracy declines (the Earth's series by
//           a factor 60 at 1000 and 3000, the planets' kept terms to 6")
//           but the result stays finite
TPositionCorps PositionCorpsTT(TCorps Corps, double JJTT, double JJUT1,
                               const TObservateur* Lieu = nullptr);

// PositionCorps(Corps, JJUtc, Lieu): the same at a UTC instant (a Julian
// Day): TT from TTMoinsUTC, UT1 = UTC.
TPositionCorps PositionCorps(TCorps Corps, double JJUtc, const TObservateur* Lieu = nullptr);

// A star of a J2000 catalogue.
struct TEtoile {
    double AscDroite = 0;    // ICRS, epoch J2000.0, radians
    double Declinaison = 0;  // the same
    double MouvementAD = 0;  // proper motion in right ascension, mas/yr, times cos(dec)
    double MouvementDec = 0; // proper motion in declination, mas/yr
};

struct TCoordEquatoriales {
    double AscDroite = 0;    // [0, 2 pi)
    double Declinaison = 0;  // [-pi/2, pi/2]
};

// PositionEtoile(Etoile, JJ): the star's mean place of date.
//   takes   the date as a Julian Day (TT; UTC or UT may stand for it)
//   gives   the J2000 direction carried along the tangent plane by the
//           proper motion over the Julian years since J2000.0 (no parallax,
//           no radial velocity), then bias-precession IAU 2006 to the mean
//           equator and equinox of date (eraPmat06)
//   edge    exact at the poles too (the motion is a vector, not an angle
//           divided by cos(dec))
TCoordEquatoriales PositionEtoile(const TEtoile& Etoile, double JJ);

// The same for many stars at one date: the matrix is made once (a planner
// places the whole catalogue for a night). Vraie adds the nutation
// (eraPnm06a): the true equator and equinox of date, the frame of the
// bodies' apparent places and of the apparent sidereal time.
class TPrecessionEtoiles {
public:
    explicit TPrecessionEtoiles(double JJ, bool Vraie = false);
    TCoordEquatoriales operator()(const TEtoile& Etoile) const;
    // The star's unit vector, mean equator and equinox of date.
    void Direction(const TEtoile& Etoile, double Vers[3]) const;

private:
    double annees_;
    double matrice_[3][3];
};

// TempsSideral(JJUtc): Greenwich sidereal time at a UTC instant, radians in
// [0, 2 pi), UT1 = UTC; mean (eraGmst06, for places on the mean equinox)
// or apparent (eraGst06a, for the bodies' apparent places).
double TempsSideral(double JJUtc, bool Apparent);

} // namespace astro

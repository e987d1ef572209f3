// Solar eclipses as seen from a site and lunar eclipses: their instants,
// kinds and magnitudes for the calendar, and the discs a picture of one
// draws.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

#include <vector>

namespace astro {

class TCatalogue;

// EclipsesSolaires(Catalogue, Debut, Fin, Lieu): each solar eclipse in
// [Debut, Fin) (UTC Julian Days): its first contact, maximum and last
// contact seen from the site, or one EclipseSolaire row where the site sees
// none of it.
//   takes   the catalogue (Objets[0] the Sun, Objets[1] the Moon of its
//           first rows), the span, the site
//   gives   in time order, each row whose own instant is in the span (an
//           eclipse across an end keeps its rows inside). Seen from the
//           site: the topocentric apparent places and radii of the Sun and
//           the Moon (PositionCorps with the site; the Earth taken as
//           transparent: whether the Sun is up is the calendar's
//           question); EclipseSolaireDebut and Fin where the centres'
//           distance is the sum of the radii, EclipseSolaireMaximum where
//           it is least. Variante the TSorteEclipse seen here (Totale: the
//           Moon covers the whole Sun at the maximum; Annulaire: the Moon
//           wholly within the Sun; else Partielle); Magnitude and
//           Obscuration at the maximum (MagnitudeEclipseSolaire,
//           ObscurationEclipseSolaire) on the three rows. Not seen (the
//           penumbra misses the site): one EclipseSolaire row at the
//           greatest eclipse with the eclipse's kind and the point of
//           greatest eclipse (EclipsesSolairesGenerales)
//   edge    instants to 0.01 s of the interpolated places (the ephemeris
//           itself, within the Moon's 6", sets the true accuracy: about 10
//           s on a contact); a grazing contact is as well defined as the
//           geometry allows
//   source  Meeus, Astronomical Algorithms, 2nd ed., ch. 54 (which new
//           Moons); Explanatory Supplement to the Astronomical Almanac
//           (1992), ch. 8 (contacts as the sum of the apparent radii, the
//           magnitude)
TEvenements EclipsesSolaires(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu);

// EclipsesLunaires(Catalogue, Debut, Fin): each lunar eclipse in [Debut,
// Fin): its umbral first and last contacts and its maximum; the maximum
// alone for a penumbral eclipse.
//   takes   the catalogue (Objets[0] the Moon), the span
//   gives   in time order, the rows whose instants are in the span, from
//           the geocentric apparent places: the shadow's centre opposite
//           the apparent Sun (the aberration of the one and of the other
//           cancel), the Moon's radius asin(1737.4 km / distance), the
//           shadow's radii by RayonsOmbre (Danjon's convention).
//           EclipseLunaireDebut and Fin when the Moon's limb first and last
//           touches the umbra, EclipseLunaireMaximum when the Moon's centre
//           is nearest the shadow's. Variante Totale, Partielle or
//           Penombre; Magnitude the umbral magnitude (the fraction of the
//           Moon's diameter within the umbra, negative for a penumbral
//           eclipse: how far the Moon stays out of it), MagnitudePenombre
//           the same for the penumbra, on every row
//   edge    a Moon that only grazes the penumbra (magnitude > 0) is an
//           eclipse; one that misses it is none
//   source  Meeus, Astronomical Algorithms, 2nd ed., ch. 54; Explanatory
//           Supplement (1992), ch. 8.3; Danjon, L'Astronomie 66 (1951)
TEvenements EclipsesLunaires(const TCatalogue& Catalogue, double Debut, double Fin);

// A solar eclipse for the whole Earth.
struct TEclipseSolaireGenerale {
    double JJUtc = 0;     // greatest eclipse: the shadow's axis nearest the Earth's centre
    TSorteEclipse Sorte = TSorteEclipse::Partielle;  // Partielle, Annulaire, Totale, Hybride
    double Latitude = 0;  // the point of greatest eclipse, geodetic degrees, north positive
    double Longitude = 0; //   degrees, east positive
    double Gamma = 0;     // the axis's least distance from the centre, equatorial radii, the
                          //   polar axis stretched (a little above the fundamental plane's gamma
                          //   for an axis far from the equator)
};

// EclipsesSolairesGenerales(Debut, Fin): the solar eclipses whose greatest
// eclipse is in [Debut, Fin), in time order.
//   gives   from the geocentric apparent places: the shadow's axis from the
//           Sun's centre through the Moon's; the Earth the WGS84 ellipsoid
//           (its polar axis stretched to a sphere, the Explanatory
//           Supplement's rho); greatest eclipse where the axis passes
//           nearest the centre (Gamma). An eclipse where the penumbra's
//           cone meets the Earth. The point: where the axis meets the
//           ground (Gamma < 1), else the ground nearest the axis. The kind:
//           Totale where the umbra's cone reaches the ground there,
//           Annulaire where only its prolongation does; Hybride when the
//           central line is total at the greatest eclipse and annular at
//           one of its ends (or the reverse); Partielle when neither cone
//           touches the ground
//   edge    the point within 0.2 degree of the published (NASA's, 2023-2027)
//           (the Earth's rotation taken as UT1 = UTC)
//   source  Explanatory Supplement (1992), ch. 8.2 (Besselian elements,
//           the shadow's cones and the ellipsoid)
std::vector<TEclipseSolaireGenerale> EclipsesSolairesGenerales(double Debut, double Fin);

// MagnitudeEclipseSolaire(Ecart, RayonSoleil, RayonLune): the eclipse's
// magnitude from the centres' distance and the two apparent radii (any one
// angular unit).
//   gives   (RayonSoleil + RayonLune - Ecart) / (2 RayonSoleil), the
//           fraction of the Sun's diameter the Moon covers, in the partial
//           phase; RayonLune / RayonSoleil, the ratio of the diameters, in
//           the total or annular phase (the usual convention); 0 or less
//           when the discs are apart
double MagnitudeEclipseSolaire(double Ecart, double RayonSoleil, double RayonLune);

// ObscurationEclipseSolaire(Ecart, RayonSoleil, RayonLune): the fraction
// of the Sun's disc's area the Moon hides, [0, 1] (the lens of two
// circles); 1 in a total phase, (RayonLune / RayonSoleil)^2 in an annular
// one.
double ObscurationEclipseSolaire(double Ecart, double RayonSoleil, double RayonLune);

// The shadow's radii at the Moon, radians, by Danjon's convention: the
// Earth's radius taken at latitude 45 degrees (0.998340 of the equatorial)
// and enlarged by 1/85 for the atmosphere, so that
//   umbra     = 1.01 (parallaxe Lune + parallaxe Soleil) - rayon Soleil
//   penumbra  = 1.01 (parallaxe Lune + parallaxe Soleil) + rayon Soleil
// (1.01 for 0.998340 (1 + 1/85)), the parallaxes asin(6378.137 km /
// distance), the Sun's radius asin(696 000 km / distance). Danjon's
// enlargement fits the contacts that observers time better than
// Chauvenet's 2 % of the shadow (the Connaissance des Temps uses it).
struct TRayonsOmbre {
    double Ombre = 0;
    double Penombre = 0;
};
TRayonsOmbre RayonsOmbre(double DistanceLuneKm, double DistanceSoleilKm);

// What a picture of a solar eclipse seen from a site draws at an instant:
// the Moon's centre from the Sun's on the sky, and both radii.
struct TDisquesSolaires {
    double Est = 0;          // radians, toward the east (the gnomonic projection about the Sun)
    double Nord = 0;         // radians, toward the north celestial pole
    double RayonSoleil = 0;  // apparent, radians
    double RayonLune = 0;
};
// DisquesEclipseSolaire(JJUtc, Lieu): the topocentric apparent places and
// radii (two ephemeris calls).
TDisquesSolaires DisquesEclipseSolaire(double JJUtc, const TObservateur& Lieu);

// What a picture of a lunar eclipse draws: the Moon's centre from the
// shadow's, the Moon's and the shadow's radii.
struct TDisquesLunaires {
    double Est = 0;          // radians, as above, about the shadow's centre
    double Nord = 0;
    double RayonLune = 0;    // radians
    TRayonsOmbre Ombre;
};
// DisquesEclipseLunaire(JJUtc): the geocentric apparent places.
TDisquesLunaires DisquesEclipseLunaire(double JJUtc);

} // namespace astro

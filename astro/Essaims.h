// Meteor showers' peaks from a committed table of their solar longitudes.
#pragma once

#include "astro/Evenements.h"
#include "astro/SystemeSolaire.h"

#include <span>

namespace astro {

class TCatalogue;

// One principal shower as the International Meteor Organization lists it.
struct TEssaim {
    const char* Code;          // the IAU's three letters, "PER"
    const char* Nom;           // French, UTF-8, "Perséides"
    double LongitudeSolaire;   // the peak's solar longitude, degrees, equinox J2000.0
    double AscDroite;          // the radiant at the peak, degrees, J2000
    double Declinaison;
    int Zhr;                   // the zenithal hourly rate at the peak
    int DebutMois, DebutJour;  // the active period, civil dates
    int FinMois, FinJour;
};

// The table (astro/TableEssaims.cpp), in the order of the peaks from
// January.
std::span<const TEssaim> TableDesEssaims();

// LongitudeSolaireJ2000(JJUtc): the Sun's apparent geocentric ecliptic
// longitude referred to the mean ecliptic and equinox of J2000.0, degrees
// in [0, 360), at a UTC Julian Day.
//   gives   the apparent place of PositionCorps (aberration included),
//           turned back to the ICRS by the bias-precession-nutation matrix
//           of date that made it (eraPn06, IAU 2000B nutation), then to the J2000 ecliptic (eraEqec06 at
//           J2000.0): the direction the meteor lists' solar longitudes
//           are counted in
double LongitudeSolaireJ2000(double JJUtc);

// Essaims(Catalogue, Debut, Fin, Lieu): each principal shower's peak in
// [Debut, Fin) (UTC Julian Days), in time order.
//   gives   the instant the Sun reaches the table's solar longitude
//           (LongitudeSolaireJ2000, to 0.1 s by Racine); Nom, Valeur (the
//           ZHR), AscDroite and Declinaison of the radiant (J2000),
//           FractionLune (geocentric, at the peak) and HauteurRadiant: the
//           radiant's highest altitude (degrees, no refraction) in the dark
//           hours (the Sun below -18°, or below -12° when it never gets
//           there) of the night nearest the peak at the site: from the
//           local noon before the local midnight nearest the peak to the
//           noon after
//   edge    HauteurRadiant NaN when the Sun stays above -12° all that night
//           (a summer night far north); Objets stay null: a radiant is no
//           catalogue object
TEvenements Essaims(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu);

} // namespace astro

// The sky's dated events for a calendar: one record shared by the finders
// (the Moon and the seasons, the planets, close approaches and
// occultations, eclipses, meteor showers) and by the calendar that formats
// them. Numbers only; the texts are the calendar's (calculations/).
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace astro {

struct TObjet;

enum class TGenrePhenomene {
    NouvelleLune,          // Variante: the lunation's number (Brown's, 1 on 16-01-1923)
    PremierQuartier,       //   the same for the four phases
    PleineLune,
    DernierQuartier,
    Perigee,               // Valeur: geocentric distance, km
    Apogee,
    Equinoxe,              // Variante: 0 spring (longitude 0), 2 autumn (180)
    Solstice,              // Variante: 1 summer (90), 3 winter (270)
    Opposition,            // Objets[0] the planet; Magnitude, Diametre (arcsec)
    Conjonction,           // Variante: 0 superior, 1 inferior; Magnitude, Diametre
    ElongationMax,         // Variante: 0 east (evening), 1 west (morning); Valeur: the angle, degrees
    Rapprochement,         // Objets[0], Objets[1]; Separation, topocentric, degrees
    OccultationDebut,      // Objets[0] the Moon, Objets[1] the hidden body; AngleDePosition, degrees
    OccultationFin,        //   (from the north through the east, of the limb point)
    EclipseSolaireDebut,   // seen from the site; Variante TSorteEclipse seen here;
    EclipseSolaireMaximum, //   Magnitude (eclipse magnitude), Obscuration (fraction of the
    EclipseSolaireFin,     //   Sun's disc hidden, [0, 1]) on all three rows
    EclipseSolaire,        // not seen from the site: Variante its kind; Latitude, Longitude of
                           //   greatest eclipse (degrees, north, east positive)
    EclipseLunaireDebut,   // umbral contacts; Variante TSorteEclipse; Magnitude (umbral),
    EclipseLunaireMaximum, //   MagnitudePenombre; a penumbral eclipse gives its maximum only
    EclipseLunaireFin,
    Essaim,                // Nom the shower; Valeur ZHR; AscDroite, Declinaison of the radiant
                           //   (degrees, J2000); FractionLune; HauteurRadiant, degrees (highest
                           //   in the dark hours of the peak's night)
};

enum class TSorteEclipse { Partielle, Annulaire, Totale, Hybride, Penombre };

struct TEvenement {
    TGenrePhenomene Genre = TGenrePhenomene::NouvelleLune;
    double JJUtc = 0;                          // the instant, UTC Julian Day
    const TObjet* Objets[2] = {nullptr, nullptr};  // the bodies, the first one's height is shown
    int Variante = 0;                          // meaning by Genre, above
    std::string Nom;                           // a name outside the catalogue (a shower)
    double Valeur = NAN;
    double Separation = NAN;                   // degrees
    double Magnitude = NAN;
    double MagnitudePenombre = NAN;
    double Obscuration = NAN;
    double Diametre = NAN;                     // arcsec
    double AngleDePosition = NAN;              // degrees
    double Latitude = NAN, Longitude = NAN;    // degrees
    double AscDroite = NAN, Declinaison = NAN; // degrees
    double FractionLune = NAN;                 // [0, 1]
    double HauteurRadiant = NAN;               // degrees
};

using TEvenements = std::vector<TEvenement>;

} // namespace astro

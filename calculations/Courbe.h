// The night of the local coordinates window's star: its altitude and the
// Sun's from 12:00 of the window's date to 12:00 the next day in the site's
// civil time, the star's rise, transit and set as the window gives them, the
// sky's day, twilight and night, and when the star stands above a minimum
// altitude in astronomical night (and, at a site with a horizon profile,
// above that profile, as the night planner counts it); the Moon's
// altitude, the site's local horizon behind the star and when the star
// passes behind it, and other objects drawn with it. The Sun, the
// Moon or a planet as the object moves along the night. Texts are
// Windows-1252.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Corps.h"
#include "astro/Lieu.h"
#include "calculations/Resultat.h"

#include <string>
#include <vector>

namespace calculs::courbe {

// The six inputs of the local coordinates calculation, then the minimum
// altitude in whole degrees, 0 to 90.
enum Entree { Date, Heure, AdH, AdM, DecD, DecM, Minimum };

inline constexpr const char* MinimumModele = "30";

// The curve's time is counted in hours from 0 h of the window's date in
// the UTC offset in force at its start, and runs from 12 (12:00 civil time)
// to 12:00 civil time the next day: 36, or 35 in a night when summer time
// begins, 37 when it ends.
inline constexpr double Debut = 12;
inline constexpr double Fin = 36;

struct TPoint {
    double heure;
    double astre;   // altitudes in degrees, no refraction
    double soleil;
};

enum class Evenement { Lever, Passage, Coucher };

struct TMarque {
    Evenement evenement;
    double heure;
    std::string texte;  // "HH:MM", civil time
    double hauteur;     // the star's altitude then, degrees
};

enum class Ciel { Jour, Civil, Nautique, Astronomique, Nuit };

struct TBande {
    double debut, fin;
    Ciel ciel;
};

// From the curve time debut on, civil time is UT + minutes.
struct TDecalage {
    double debut;
    int minutes;
    std::string texte;  // "TU+2", "TU-3", "TU+5:30", "TU"
};

struct TCourbe {
    double fin = Fin;              // the curve's end, 12:00 civil time the next day
    std::vector<TDecalage> decalages;  // in time order, the first at Debut
    std::vector<TPoint> points;    // every Pas hours, both ends included
    std::vector<TMarque> marques;  // in time order
    std::vector<TBande> bandes;    // in time order, covering the whole curve
    double minimum = 30;
    std::string titre;     // "Nuit du 01-01-1998 au 02-01-1998"
    // "heure légale (TU+1)"; "heure légale (TU+1 jusqu'à 02:00, puis TU+2)";
    // a site without a zone name: "heure légale (TU+1, lieu sans fuseau horaire)"
    std::string axe;
    std::string remarque;  // a star that never rises or never sets; else empty
    // When the star stands above the minimum in the night: "Au-dessus de
    // 30° en nuit noire : 20:52 – 01:41 (4 h 49)"; at a site with a
    // horizon profile, above the profile too, found by the planner's scan
    // (astro::DessusDuProfil): "Au-dessus de 30° et de l'horizon local en
    // nuit noire : …".
    std::string plan;
    // The Moon's altitude at each point (degrees, no refraction, seen from
    // the site) and its illuminated fraction at the curve's 24 h, seen from
    // the Earth's centre, [0, 1].
    std::vector<double> lune;
    double fractionLune = 0;
    // The site's horizon at the star's azimuth at each point, degrees;
    // empty for a site without a profile.
    std::vector<double> horizon;
    // When the star comes out above the profile (Lever) and passes behind
    // it (Coucher) along the whole curve, found by the same scan, in time
    // order; empty for a site without a profile. The marks above stay
    // those of the level horizon.
    std::vector<TMarque> marquesHorizon;
};

// Another object drawn on a curve: its altitude at the curve's points and
// its marks.
struct TSerie {
    std::vector<double> hauteurs;
    std::vector<TMarque> marques;
};

inline constexpr double Pas = 5.0 / 60;

struct TResultatCourbe {
    std::optional<TRefus> refus;  // its field numbered as Entree
    TCourbe courbe;
};

// The inputs are read and refused as the local coordinates calculation
// does, with the same message and selection; then the minimum altitude.
// Civil time follows the site's time zone rules when it names a zone, else
// it is UT + zone + heureEte hours (heureEte is 1 while the program's
// summer time is in force); see astro/HeureLegale.h.
// corps, when it names the Sun, the Moon or a planet, replaces the star of
// the inputs (still read): its topocentric apparent place is recomputed at
// each instant (astro::PositionCorps, the site at height 0 as the window
// takes it) and its marks are its rises, transits and sets as
// astro::EvenementsCorps finds them.
// objet, a catalogue object that is no body, replaces the star of the
// inputs (still read) by its place of date as the night planner takes it
// for the night of the date (calculs::nuit::PlaceDeLaNuit), so that the
// curve of a row of "Ce soir" shows the row's times.
TResultatCourbe Calculer(const TTextes& entrees, const astro::TLieu& lieu, int heureEte,
                         astro::TCorps corps = astro::TCorps::Aucun, const astro::TObjet* objet = nullptr);

// The altitudes and marks of another object (its six coordinates inputs,
// read as Calculer reads them, its body and its catalogue entry) on the
// curve that Calculer gave for the same date, site and summer hour; nullopt
// when its inputs are refused.
std::optional<TSerie> Serie(const TTextes& coordonnees, astro::TCorps corps, const astro::TLieu& lieu,
                            int heureEte, const astro::TObjet* objet = nullptr);

// The civil time at a curve time, in hours from 0 h of the date (past 24
// the next day). Inline: the chart module, which links no calculation,
// labels its axis with it.
inline double HeureCivile(const TCourbe& courbe, double heure)
{
    int minutes = courbe.decalages.front().minutes;
    for (const TDecalage& d : courbe.decalages)
        if (d.debut <= heure)
            minutes = d.minutes;
    return heure + (minutes - courbe.decalages.front().minutes) / 60.0;
}

// The same as "HH:MM", to the nearest minute.
std::string TexteHeureCivile(const TCourbe& courbe, double heure);

} // namespace calculs::courbe

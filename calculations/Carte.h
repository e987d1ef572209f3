// The sky drawn: the site's whole sky at an instant (stereographic, the
// zenith at the centre) and a finder chart around an object (gnomonic),
// as lists of what is drawn where, Qt-free. The windows, the files
// (SVG, PNG, PDF) and the command line's CSV rows are all made from one
// TCarte, so what is listed is what is drawn. Texts are UTF-8.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Lieu.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace calculs::carte {

enum class TSorte { Etoile, CielProfond, Soleil, Lune, Planete };

struct TObjetDessine {
    TSorte sorte = TSorte::Etoile;
    const astro::TObjet* objet = nullptr;  // null for a star of the star catalogue without a name
    std::string nom;                        // the CSV's objet: the name shown, else the designation
    std::string designation;                // "α Lyr", "HIP 91262", "M 42"
    std::string type;                       // the catalogue's genre ("Étoile", "Galaxie", …)
    double magnitude = NAN;
    // On the chart's plane. Whole sky: the horizon's radius 1, the zenith
    // at 0,0, north +y, east -x. Finder chart: the standard coordinates
    // xi, eta in degrees, north +eta, east +xi (drawn to the left unless
    // the view is reversed).
    double x = 0, y = 0;
    // Whole sky: azimuth from the north through the east and altitude
    // without refraction; finder chart: the apparent place of date. Degrees.
    double a = 0, b = 0;
    double grandAxe = NAN, petitAxe = NAN;  // arcminutes: a deep-sky object's axes, a body's diameter
    double angleDePosition = NAN;           // degrees from the north through the east; NaN: unknown
    double fractionEclairee = NAN;          // the Moon
    bool croissante = false;
    // The Moon: the direction of its lit limb (towards the Sun along the
    // great circle) on the chart's plane, radians from +x towards +y; NaN
    // when unknown (the lit side is then drawn on the west).
    double limbeEclaire = NAN;
    bool marque = false;                    // in "Ma liste" or Ce soir's selection
};

struct TSegment {
    double x1, y1, x2, y2;  // on the plane, as TObjetDessine
};

struct TEtiquette {
    std::string texte;  // a constellation's French name, a cardinal point ("N", "E", "S", "O")
    double x, y;
};

enum class TProjection { Stereographique, Gnomonique };

struct TCarte {
    TProjection projection = TProjection::Stereographique;
    double champ = 0;                     // finder chart: the field's width, degrees; whole sky: 180
    std::vector<TObjetDessine> objets;    // brightest first
    std::vector<TSegment> lignes;         // constellation lines, cut at the horizon or the field
    std::vector<TEtiquette> constellations;
    std::vector<TEtiquette> cardinaux;    // whole sky only
    std::vector<TSegment> horizon;        // the site's horizon profile (whole sky), as segments
};

struct TDemandeCiel {
    astro::TLieu lieu;
    double jjUtc = 0;
    double magnitudeMaximale = 6.5;
    std::vector<const astro::TObjet*> marques;  // "Ma liste" and Ce soir's selection
};

struct TDemandeRecherche {
    const astro::TObjet* centre = nullptr;
    double champ = 5;  // degrees, 0.5 to 60
    astro::TLieu lieu; // for the Moon's topocentric place and the Sun, Moon and planets of the instant
    double jjUtc = 0;
    double magnitudeMaximale = 10.5;
};

TCarte CarteDuCiel(const TDemandeCiel& demande, const astro::TCatalogue& catalogue);
TCarte CarteDeRecherche(const TDemandeRecherche& demande, const astro::TCatalogue& catalogue);

// The CSV rows: objet, designation, type, magnitude, x, y, then azimut,
// hauteur (whole sky) or ad, dec (finder chart); x and y to 6 decimals,
// the others to 5, with a point. The same rows are the chart's text for a
// screen reader.
std::vector<std::string> Colonnes(TProjection projection);
std::vector<std::string> Textes(const TCarte& carte, const TObjetDessine& objet);

} // namespace calculs::carte

// The sky by name for the calculators: an object found by its name fills
// the coordinate fields of the local coordinates, precession and
// separation windows with the texts a user would type there, and the
// object calculation gives what is known of it at a date.
//
// Names and queries are UTF-8, as the catalogue is (its designations hold
// Greek letters that Windows-1252 lacks); the field texts are the
// calculations' Windows-1252 ones, and hold only digits and signs.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Lieu.h"
#include "calculations/Coordonnees.h"
#include "calculations/Precession.h"
#include "calculations/Resultat.h"
#include "calculations/Separation.h"

#include <optional>
#include <string>
#include <string_view>

namespace calculs::objets {

// The object a query names: the search's best match; null when none.
const astro::TObjet* Choisir(const astro::TCatalogue& catalogue, std::string_view requete);

// The windows' warning for a query that names nothing: "Objet inconnu :
// TEXT" (UTF-8).
std::string MessageInconnu(std::string_view requete);
// The command line's refusal, before the column's name in parentheses.
inline constexpr const char* ObjetInconnu = "Objet inconnu";

// The inputs each window's object writes.
inline constexpr int ChampsCoordonnees[] = {coordonnees::AdH, coordonnees::AdM, coordonnees::DecD,
                                            coordonnees::DecM};
inline constexpr int ChampsPrecession[] = {precession::Equinoxe, precession::AdH,  precession::AdM,
                                           precession::AdS,      precession::DecD, precession::DecM,
                                           precession::DecS,     precession::MuAd, precession::MuDec};

// Local coordinates: the object's place of date at the inputs' date and UT
// time, in the fields AdH "HH", AdM "MM.M", DecD "+DD" and DecM "MM",
// rounded as shown (the carries run on). A catalogue object: its J2000
// place moved by its proper motion and precessed to the mean equator and
// equinox of date (PositionEtoile). A body: its apparent place from the
// site (height 0: the site's is not known). A date or time the calculation
// refuses gives its refusal, the inputs unchanged. `secondes`, here and
// below: the seconds past the time's minute (the command line's).
std::optional<TRefus> RemplirCoordonnees(const astro::TObjet& objet, TTextes& entrees, const astro::TLieu& lieu,
                                         int secondes = 0);

// The local coordinates calculation with an object chosen, on inputs that
// RemplirCoordonnees filled: coordonnees::Calculer, whose rise, transit
// and set are, for the Sun, the Moon or a planet, those of the moving body
// on the date's UT day (astro::LeverPassageCoucherCorps, height 0), in the
// same two lines; a catalogue object's are its fields' as without one.
TResultat CalculerCoordonnees(const astro::TObjet& objet, const TTextes& entrees, const astro::TLieu& lieu,
                              int secondes = 0);

// Precession: the equinox "2000", the J2000 place in the fields "HH",
// "MM", "SS.S", "+DD" ("-00" for a declination between 0 and -1 degree),
// "MM", "SS", and the proper motion in the window's units, seconds of time
// a year (5 decimals) and seconds of arc a year (4 decimals). A body: its
// astrometric J2000 place, seen from the Earth's centre at 0 h UT of the
// inputs' date, no motion; a date the calculation refuses gives its
// refusal, the inputs unchanged. A place that rounds to a declination of
// 90 degrees, which the window refuses, is written as it is.
std::optional<TRefus> RemplirPrecession(const astro::TObjet& objet, TTextes& entrees);

// Separation: the object's place of date as "HH:MM:SS.S" and "+DD:MM:SS"
// in the fields of star `numero` (1 or 2), at a UT date "JJ-MM-AAAA" and
// time "HH:MM" (the window's: the computer's clock). A body is seen from
// the Earth's centre, the separation having no site. False, the inputs
// unchanged, when the date or time is not one.
bool RemplirSeparation(const astro::TObjet& objet, int numero, TTextes& entrees, const std::string& date,
                       const std::string& heure, int secondes = 0);

// A deep-sky object's size as the object calculation and the night's table
// write it: its axes in arcminutes, the catalogue's two decimals, "A x B",
// B left out when unknown; empty when A is unknown (NaN).
std::string TexteTaille(double grandAxe, double petitAxe, char separateur);

// The object calculation: what is known of the object a query names (its
// best match) at a UT date and time from the site. Its texts, the query
// and the results, are UTF-8.
enum Entree { Objet, Date, Heure };
enum Sortie { Nom, Designation, Genre, Constellation, Ad, Dec, Magnitude, Taille, Distance, Diametre, Phase };

// No object, and the local coordinates window's date and time.
inline const TTextes Modele = {"", coordonnees::Modele[coordonnees::Date], coordonnees::Modele[coordonnees::Heure]};

// Nom, the main designation, the type, the constellation (none for a
// body), the place of date as RemplirCoordonnees takes it, as "HH:MM:SS.S"
// and "+DD:MM:SS", the magnitude (2 decimals; none when unknown), the size
// as TexteTaille (none for a star and a body), and for a body its distance (au, 6 decimals; km for
// the Moon, whole), apparent diameter (arcsec, 1 decimal) and, but for the
// Sun, its illuminated part (%, 1 decimal). Decimals use separateur. A
// query that names nothing (an empty one too) is refused as ObjetInconnu,
// the focus left; a date or time as the local coordinates calculation
// refuses it.
TResultat Calculer(const astro::TCatalogue& catalogue, const TTextes& entrees, const astro::TLieu& lieu,
                   char separateur, int secondes = 0);

} // namespace calculs::objets

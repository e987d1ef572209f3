// The calendar of phenomena for a site and a span of dates: the finders'
// events (astro/Evenements.h) with their legal time, their visibility from
// the site and their texts, shared by the window and the command line, and
// their CSV and iCalendar forms. Texts are UTF-8.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Evenements.h"
#include "astro/Lieu.h"
#include "astro/Localites.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace calculs::phenomenes {

// The kinds as the command line and the CSV name them ("nouvelle_lune"),
// and as the window's filter shows them ("Nouvelle lune"), one per
// astro::TGenrePhenomene, in its order.
struct TNomDeType {
    astro::TGenrePhenomene genre;
    const char* nom;
    const char* libelle;
};
std::span<const TNomDeType> NomsDesTypes();
// The kind a command-line name names, or none.
std::optional<astro::TGenrePhenomene> TypeNomme(std::string_view nom);

struct TDemande {
    astro::TLieu lieu;               // with its horizon and time zone
    int heureEte = 0;                // the summer hour, for a site without a zone name
    double debut = 0, fin = 0;       // UTC Julian Days; events in [debut, fin)
    std::vector<astro::TGenrePhenomene> types;  // empty: every kind
    double separationMaximale = 5;   // degrees, close approaches
    double magnitudeMaximale = 4;    // occulted stars
    bool visiblesSeulement = false;
    // The list of places that names the nearest place to where an eclipse
    // the site does not see is greatest; none: the coordinates alone.
    const astro::TLocalites* localites = nullptr;
};

// Visible: every body of the event (Objets) above the site's horizon
// profile (0 degrees without one), topocentric and without refraction, and
// the Sun below -6 degrees unless it is one of them. So a phase, a perigee
// or an apogee is visible when the Moon is up in the night, an equinox or
// a solstice when the Sun is up; a solar eclipse seen from the site when
// the Sun is up, one it does not see never; a meteor shower when its
// radiant rises above the horizon in the dark hours of the peak's night
// (HauteurRadiant > 0), wherever the peak's instant falls. An event whose
// finder names no body counts the one its kind concerns: the Moon for the
// phases, the perigees, the apogees and the lunar eclipses, the Sun for the
// seasons and the solar eclipses.
struct TPhenomene {
    astro::TEvenement evenement;
    bool visible = false;        // as above
    double hauteur = NAN;        // the first body's altitude at the instant, degrees, no refraction
                                 // (a shower: its radiant's); NaN for none
    // The CSV's texts, as the window shows them too.
    std::string tu;              // "2026-08-12T17:46:03Z"
    std::string date;            // "12-08-2026", legal, the instant rounded to the minute
    std::string heure;           // "19:46", the same
    std::string decalage;        // "TU+2"
    std::string type;            // "eclipse_solaire_maximum"
    std::string objets;          // "Lune – Régulus"
    std::string details;         // plain French: "éclipse partielle ici, magnitude 0,912, …"
    double magnitude = NAN;      // the eclipse's magnitude for an eclipse, else the first body's
};

// Phenomene(evenement, demande): one event's visibility from the site of
// the demand, its first body's altitude and magnitude, and its texts.
TPhenomene Phenomene(const astro::TEvenement& evenement, const TDemande& demande);

// Every event of the asked kinds in the span, in time order (equal
// instants by kind's order). Ten years of every kind in about a second.
std::vector<TPhenomene> Phenomenes(const TDemande& demande, const astro::TCatalogue& catalogue);

// The CSV's columns, in order: tu, date, heure, decalage, type, objets,
// details, visible (oui, non), hauteur (degrees, one decimal), separation
// (degrees, three decimals, empty for an event without one), magnitude
// (three decimals for an eclipse, one for a body; empty when unknown).
// Numbers with a decimal point.
std::span<const char* const> Colonnes();
std::vector<std::string> Textes(const TPhenomene& phenomene);

// The events as an iCalendar file (RFC 5545): one VEVENT each, DTSTART in
// UT, a UID stable from one run to the next (the kind, the instant to the
// minute, the bodies), French SUMMARY and DESCRIPTION; lines folded at 75
// octets, CRLF ends.
std::string EnICalendar(const std::vector<TPhenomene>& phenomenes, const astro::TLieu& lieu);

} // namespace calculs::phenomenes

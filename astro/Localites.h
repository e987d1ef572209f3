// The list of places an observer picks a site from (data/lieux.tsv, read
// whole on first use): towns, cities and observing sites with their
// coordinates, elevation, IANA time zone, population, country and other
// names, and the search over their names.
//
// Every text here is UTF-8, as in the file; LieuDeLocalite gives the site
// record in the program's code page.
#pragma once

#include "astro/FichierTsv.h"
#include "astro/Lieu.h"
#include "astro/RechercheNoms.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace astro {

struct TLocalite {
    std::string Nom;       // UTF-8, "Saint-Étienne"
    std::string Region;    // "Auvergne-Rhône-Alpes", "" when unknown
    std::string Pays;      // "France"
    double Latitude = 0;   // degrees, positive north
    double Longitude = 0;  // degrees, positive EAST (as the sources give it)
    double Altitude = 0;   // metres, 0 when unknown
    std::string Fuseau;    // IANA zone name, "" when unknown
    long Population = 0;   // 0 when unknown
    std::string CodePays;  // ISO 3166 code, "FR"; "" when unknown
    bool Capitale = false; // its country's capital
    std::vector<std::string> AutresNoms;  // found as its name is: "Londres" for London
};

class TLocalites {
public:
    // Reads nothing until first use. Among equal matches, the places of
    // `territoire` come first (RangDeLocalite, astro/PreferenceLieux.h);
    // without it, those of the user's locale (platform::TerritoireDeLaLangue).
    explicit TLocalites(std::string chemin);
    TLocalites(std::string chemin, std::string territoire);
    TLocalites(const TLocalites&) = delete;
    TLocalites& operator=(const TLocalites&) = delete;

    const std::string& Chemin() const { return chemin_; }

    const std::string& Erreur() const;        // "" or "Liste des lieux introuvable : PATH"
    // The lines refused, left out of the list; each as "Liste des lieux,
    // ligne N : MOTIF" by TexteRefus.
    const std::vector<TRefus>& Refus() const;
    std::string TexteRefus(const TRefus& refus) const;

    // Every place, in the file's order.
    const std::vector<TLocalite>& Localites() const;

    // Places whose name or other name (alone, or followed by region or
    // country) matches the query, by the object search's folding and
    // ranking (CleDeRecherche and TRechercheNoms, astro/RechercheNoms.h:
    // case, accents, blanks, hyphens, apostrophes), "St" and "Ste" read as
    // "Saint" and "Sainte" on both sides (a last word being typed also as
    // it stands): the whole name, then a name's beginning, then a word's
    // beginning; among equals by RangDeLocalite: the user's country, then
    // capitals, then the most populous. At most `maximum`.
    std::vector<const TLocalite*> Chercher(std::string_view requete, std::size_t maximum) const;

    // The places whose name or other name (alone, or followed by region or
    // country) is the whole query, ranked as Chercher ranks equals: what a
    // site name typed in full stands for. At most `maximum`.
    std::vector<const TLocalite*> ChercherNomEntier(std::string_view requete, std::size_t maximum) const;

private:
    void Charger() const;
    void LireLigne(std::string_view ligne, std::size_t numero) const;
    std::vector<const TLocalite*> Trouver(std::string_view requete, std::size_t maximum, bool nomEntier) const;

    std::string chemin_;
    std::string territoire_;
    mutable std::once_flag charge_;
    mutable std::string erreur_;
    mutable std::vector<TRefus> refus_;
    mutable std::vector<TLocalite> localites_;
    // An entry per place, in localites_' order: its name's and its other
    // names' keys, each followed by its region's or its country's.
    mutable TRechercheNoms noms_;
};

// The site record of a place: Nom; LatTexte "+DD:MM" and LonTexte "+DDD:MM"
// rounded to the minute (longitude positive WEST, as TLieu counts it);
// ZoneTexte the zone's standard offset in whole hours ("+1"), Zone; Fuseau;
// Altitude; Latitude and Longitude as LireCoordLieu reads those texts.
//
// The texts are in Windows-1252, as every TLieu's ('?' for a character the
// code page lacks). The standard offset is the smaller of the zone's
// offsets now and half a year from now (the summer hour is added to it),
// rounded to the nearest hour, halves away from zero (India's +5:30 gives
// +6), and kept within -12 to +12 as a site's zone must. A place without a
// zone, or with one the tz database lacks, gets Fuseau "" and its
// longitude's nearest hour.
TLieu LieuDeLocalite(const TLocalite& localite);

// The place of the list nearest to a point that names a time zone, and how
// far it is: what a site without a zone name most likely keeps its clocks
// by.
struct TPlusProche {
    const TLocalite* Localite = nullptr;  // nullptr when no place names a zone
    double DistanceKm = 0;
};

// LocaliteLaPlusProche(localites, latitude, longitude): the place with a
// zone name (not checked against the tz database) at the least
// great-circle distance from the point. Latitude in degrees, positive
// north; longitude in degrees, positive EAST, as the places'. The Earth is
// a sphere of 6371 km (the mean radius); the haversine form keeps short
// distances exact. Ties go to the first in the file's order.
TPlusProche LocaliteLaPlusProche(const TLocalites& localites, double latitude, double longitude);

} // namespace astro

// What to observe in a night: the night computed once for a date and a site
// (the Sun, the Moon, darkness, every catalogue object's place of date), then
// as many tables as the criteria ask, each without recomputing the night, and
// each object's stretch computed once per minimum altitude and choice of
// darkness (with or without the Moon), so that a change of any other filter
// only filters and sorts. Texts are UTF-8, as the catalogue's.
#pragma once

#include "astro/AgeLune.h"
#include "astro/Catalogue.h"
#include "astro/Lieu.h"
#include "astro/Nuit.h"
#include "astro/SystemeSolaire.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace calculs::nuit {

// The object types the planner filters on; Autre gathers the catalogue's
// types that fit none (and passes only when every type is asked).
enum class TGenre : std::uint8_t {
    Etoile, EtoileMultiple, AmasOuvert, AmasGlobulaire, Nebuleuse, NebuleusePlanetaire, Galaxie, SystemeSolaire,
    Autre
};
using TGenres = std::uint16_t;  // one bit per TGenre
constexpr TGenres Bit(TGenre genre) { return TGenres(1u << unsigned(genre)); }
inline constexpr TGenres TousLesGenres = 0x1FF;

struct TNomDeGenre {
    TGenre genre;
    const char* nom;      // the command line's name: "amas-ouverts"
    const char* libelle;  // the caption: "Amas ouverts"
};
// The eight named types, in the order of the check boxes.
std::span<const TNomDeGenre> NomsDesGenres();
// The catalogue's type in the planner's: a cluster of galaxies is counted
// with the galaxies, an asterism with the open clusters, a dark nebula and
// a supernova remnant with the nebulae.
TGenre GenreDe(const astro::TObjet& objet);

// The night the planner opens on at a UTC instant, by its evening's date:
// last night while it lasts, that is before its sunrise at the site (the
// summary's, the Sun's upper limb on the level horizon), else tonight.
// Sunrise rather than the end of darkness: a summer night without darkness
// still ends, and before sunrise the sky is still last night's. A night
// without a sunrise (polar night, midnight sun) lasts to its end at 12:00
// civil time. The site's civil time gives the dates.
void NuitDeLInstant(double maintenant, const astro::TSiteNuit& site, const astro::THeureLegale& heure, int& annee,
                    int& mois, int& jour);
// The same now (platform::MaintenantTU) from a site, with the summer hour
// for a site without a zone name.
void CetteNuit(const astro::TLieu& lieu, int heureEte, int& annee, int& mois, int& jour);

// What the night depends on.
struct TDemande {
    int annee = 2000, mois = 1, jour = 1;  // the evening's date
    astro::TSiteNuit site;
    astro::THeureLegale heure;
};

// The night of a date from a site: its place, and its civil time (its
// zone's rules when it names one, else its fixed zone plus heureEte).
TDemande DemandeDuLieu(int annee, int mois, int jour, const astro::TLieu& lieu, int heureEte);

// The planner's place of a catalogue object that is no body: its J2000
// place and proper motion carried to the true equator and equinox of the
// middle of the night (precession made by PrecessionDeLaNuit): a star's
// proper motion and the precession move it by well under an arcsecond in
// half a day. Night curves of the planner's objects take the same.
astro::TPrecessionEtoiles PrecessionDeLaNuit(double debut);  // debut: the night's 12:00 civil time, UTC JD
astro::TPlaceFixe PlaceDeLaNuit(const astro::TObjet& objet, const astro::TPrecessionEtoiles& precession);

// The filters: changing them recomputes no night.
struct TCriteres {
    double hauteurMinimale = 30;         // degrees, no refraction
    double dureeMinimale = 30;           // minutes; 0 lists any time above the minimum
    double magnitudeMaximale = NAN;      // NaN: no limit; with one, an object without magnitude
    bool sansMagnitude = false;          // fails unless this asks for them
    TGenres genres = TousLesGenres;
    double tailleMinimale = NAN;         // arcminutes on the major axis; NaN: no bound;
    double tailleMaximale = NAN;         // with a bound, an object without size fails
    std::string constellation;           // IAU abbreviation, any case; empty: all
    std::string texte;                   // a search over the names, as the catalogue's; empty: all
    double distanceLune = 0;             // degrees, while the Moon is up during the stretch
    bool luneCouchee = false;            // count only the darkness without the Moon
    bool seulementListe = false;         // only the objects of liste
    std::vector<const astro::TObjet*> liste;
    // Only the objects whose best months of the year (the year window's,
    // for the night's site and year at hauteurMinimale) hold the night's
    // month, by meilleursMois: each catalogue object's months, one bit a
    // month, January's the lowest (saison::MeilleursMois); a body has none.
    // Without meilleursMois the filter waits: nothing is left out.
    bool auMieuxCeMois = false;
    std::shared_ptr<const std::vector<std::uint16_t>> meilleursMois;
    // Only the objects whose major axis is at most champ, the smaller side
    // of the chosen camera's field in arcminutes (PetitCoteDuChamp); an
    // object without size fails, as with the size bounds. Without a camera
    // (champ NaN) the filter waits: nothing is left out.
    bool tientDansLeChamp = false;
    double champ = NAN;
};

struct TLigne {
    const astro::TObjet* objet;
    astro::TPassage passage;
    double duree;           // minutes
    long minutes;           // the same, rounded as shown
    double magnitude;       // the catalogue's, or a body's of the night; NaN when unknown
    double separationLune;  // the smallest during the stretch, degrees
    double minutesLune;     // of the stretch with the Moon up
};

// A phenomenon of the night as the summary names it: its instant (UTC
// Julian Day) and what it is: "Rapprochement (Lune – Jupiter)"
// (calculations/PhenomenesDuSoir.h makes them from the calendar's).
struct TPhenomeneDuSoir {
    double jj;
    std::string texte;
};

class TNuit {
public:
    // Computes the night: about 4 ms for the whole catalogue on one core;
    // the objects are shared by a few threads, as in Tableau.
    TNuit(const astro::TCatalogue& catalogue, const TDemande& demande);

    const TDemande& Demande() const { return demande_; }
    const astro::TCielNuit& Ciel() const { return ciel_; }
    const astro::TCatalogue& Catalogue() const { return catalogue_; }

    // The rows that meet the criteria, longest time first, then brightest,
    // then by name. An object's passage, its Moon-up minutes and its
    // distance from the Moon are computed the first time a table needs them
    // for its minimum altitude and its luneCouchee, then kept: the first
    // table of a minimum costs the stretches (the whole catalogue with
    // the night: about 8 ms; 23 ms from a site with the benchmark's
    // horizon at 30°), the next ones with other filters about 1.3 ms,
    // horizon or not. Not safe to call from two threads at once.
    std::vector<TLigne> Tableau(const TCriteres& criteres) const;

    // The night's summary, caption and text: sunset, end of twilight,
    // start of twilight, sunrise, the Moon, the darkness without the Moon;
    // for a site without a zone name, last, the fixed offset its times are
    // given in ("Heure légale", "TU+1, lieu sans fuseau horaire"). A night
    // with neither sunset nor sunrise has one "Soleil" line in place of
    // both: the Sun does not set (midnight sun) or does not rise (polar
    // night).
    // The Moon's line says whether it waxes or wanes and its age at the
    // middle of the night ("croissante, âgée de 9,3 jours"); with
    // phenomena, a "Phénomènes" line names them in time order, before the
    // fixed offset's note.
    std::vector<std::pair<std::string, std::string>> Resume(const std::vector<TPhenomeneDuSoir>& phenomenes = {}) const;
    // The Moon's age at the middle of the night, where its illuminated
    // fraction is taken (astro::TCielNuit::FractionEclairee).
    const astro::TAgeLune& AgeLune() const { return ageLune_; }
    // "Nuit du 25-12-2026 au 26-12-2026"
    std::string Titre() const;
    // "HH:MM" civil time, followed by " (JJ-MM-AAAA)" when not the
    // evening's date; on a night in which the civil time changes, the
    // offset of that instant follows the time: "01:30 TU+2".
    std::string Heure(double jj) const;
    // The change of civil time within the night, by its zone's rules: the
    // UT instant, NaN when none.
    double Changement() const { return changement_; }

private:
    const astro::TCatalogue& catalogue_;
    TDemande demande_;
    astro::TCielNuit ciel_;
    std::vector<astro::TPlaceFixe> places_;   // each object's that is no body
    std::vector<astro::TTrajectoire> corps_;  // each object's that is a body
    std::vector<TGenre> genres_;
    // An object's stretch for one minimum altitude and darkness, what the
    // criteria do not change.
    struct TEtape {
        astro::TPassage passage;
        double minutesLune = NAN;     // NaN until the passage is computed
        double separationLune = NAN;  // computed when first asked (a stretch that lasts)
    };
    struct TEtapes {
        double hauteurMinimale;
        bool luneCouchee;
        // One per catalogue object; in blocks, not one array of a
        // megabyte: the allocator hands such an array fresh pages for
        // each night, which cost more than filling them.
        std::deque<TEtape> etapes;
        bool premiere = true;  // no table made from them yet
    };
    // A cache, not the night's state: Tableau is const, and the same
    // criteria give the same rows whether an entry was there or not. The
    // most recently used first, a few kept (a spin box's last values).
    mutable std::vector<TEtapes> etapes_;
    TEtapes& EtapesPour(double hauteurMinimale, bool luneCouchee) const;
    // The phenomena's line: "… à 22:10 ; … à 01:23 (26-12-2026)".
    std::string TextePhenomenes(std::vector<TPhenomeneDuSoir> phenomenes) const;
    astro::TAgeLune ageLune_;
    double changement_ = NAN;
    int avant_ = 0, apres_ = 0; // the civil offsets before and after it, minutes east
};

// When nothing meets the criteria.
inline constexpr const char* AucunObjet = "Aucun objet ne r\xC3\xA9pond \xC3\xA0 ces crit\xC3\xA8res";

// The table's columns as the command line names them, and a row's texts:
// times "HH:MM" civil, the stretch's date "JJ-MM-AAAA", decimals with the
// given separator, the size as the object calculation writes it
// (objets::TexteTaille). With decalages, on a night in which the civil time
// changes, each time is followed by its offset ("02:30 TU+1"), as a window
// shows it; the export and the command line keep "HH:MM".
std::span<const char* const> Colonnes();
// A decimal rounded to `decimales` digits after the separator, trailing
// zeros dropped but one: Decimal(121.46, 1, '.') is "121.5", 3 is "3.0".
std::string Decimal(double x, int decimales, char separateur);
std::vector<std::string> Textes(const TNuit& nuit, const TLigne& ligne, char separateur, bool decalages = false);

} // namespace calculs::nuit

// The year of one catalogue object from a site: for each night, the minutes
// of astronomical darkness with the object above a minimum altitude and the
// site's horizon profile, if any, each month's total, and the best months
// named in a sentence. Texts are UTF-8.
#pragma once

#include "astro/Annee.h"
#include "astro/Catalogue.h"
#include "astro/SystemeSolaire.h"

#include <array>
#include <string>
#include <vector>

namespace calculs::annee {

// A month is among the best when its nights give on average at least this
// part of the best month's.
inline constexpr double PartDesMeilleurs = 0.8;

struct TAnnee {
    int annee = 0;
    // Each night's minutes, the night beginning on each date from 1 January.
    std::vector<double> minutes;
    std::array<int, 12> nuits{};        // the month's nights (its days)
    std::array<double, 12> totaux{};    // the month's nights summed, minutes
    std::array<double, 12> moyennes{};  // per night, minutes
    std::array<bool, 12> meilleurs{};
    std::string phrase;                 // "Meilleurs mois : novembre à janvier"
    bool horizonLocal = false;          // the site's horizon profile was counted

    double Maximum() const;  // the best night's minutes
};

struct TResultatAnnee {
    std::string refus;  // why nothing was computed; empty when it was
    TAnnee annee;
};

// What the years of every object seen from one site share: the year's
// nights (astro::TCielAnnee) and the precession to the true equator of
// mid-year, computed once (about 4 ms; with sansLune, the Moon's rises
// and sets too, about 0.1 s).
class TAnneeDuSite {
public:
    // The year from 1000 to 3000 (Calculer refuses the others); with
    // sansLune only the darkness with the Moon down counts.
    TAnneeDuSite(const astro::TSiteNuit& site, const astro::THeureLegale& heure, int annee, bool sansLune = false);

    const astro::TCielAnnee& Ciel() const { return ciel_; }
    const astro::TPrecessionEtoiles& Precession() const { return precession_; }

private:
    astro::TCielAnnee ciel_;
    // The place of mid-year: the precession moves it by under 30" in half
    // a year, which changes a night's time by a few seconds.
    astro::TPrecessionEtoiles precession_;
};

// Calculer(objet, anneeDuSite, minimum): the object's year from a site's.
//   takes   a catalogue object; the site's year; the minimum altitude,
//           degrees (0 to 90)
//   gives   the nights from astro::VisibiliteDansLAnnee, the object's J2000
//           place carried by its proper motion and the precession to the
//           true equator of mid-year; the months and the sentence from them
//           (at a site with a profile, a year without any time says the
//           local horizon is counted). Some microseconds for a fixed
//           object from a site without profile: the whole catalogue's year
//           is a few tenths of a second
//   edge    a body of the Solar System moves over the year by far more than
//           a fixed place allows: it is refused, as a minimum out of range
//           is, with a French message
TResultatAnnee Calculer(const astro::TObjet& objet, const TAnneeDuSite& anneeDuSite, double minimum);

// Calculer(objet, site, heure, annee, minimum): the same, the site's year
// made for it, or taken from the previous call when it asked for the same
// site, civil time and year (the year window, opened for one object after
// another: each then costs its own nights alone). Safe from several
// threads. A year out of 1000 to 3000 is refused.
TResultatAnnee Calculer(const astro::TObjet& objet, const astro::TSiteNuit& site, const astro::THeureLegale& heure,
                        int annee, double minimum);

// The proleptic Gregorian calendar, as astro::DebutDeNuit counts the
// nights: the days of a month (1 to 12).
int JoursDuMois(int annee, int mois);

// The months whose average is at least PartDesMeilleurs of the best; none
// when no night has any time.
std::array<bool, 12> MeilleursMois(const std::array<double, 12>& moyennes);
// "Meilleurs mois : novembre à janvier", "Meilleur mois : mars",
// "Meilleurs mois : mars et avril, octobre à décembre", "Meilleurs mois :
// toute l'année"; a run of months may pass from December to January. No
// month: the object is never above the minimum in darkness.
std::string PhraseDesMeilleursMois(const std::array<bool, 12>& meilleurs);
// The months of that sentence alone: "novembre à janvier", "toute
// l'année"; empty for none.
std::string MoisDesMeilleurs(const std::array<bool, 12>& meilleurs);

// "janvier", … "décembre"; numero from 1 to 12.
const char* NomDuMois(int numero);
// Minutes as "3 h 05".
std::string HeuresMinutes(double minutes);
// The text alternative of the picture: one line per month, "janvier :
// 93 h 20 en tout, 3 h 01 par nuit en moyenne".
std::vector<std::string> LignesDesMois(const TAnnee& annee);

} // namespace calculs::annee

// The year of one catalogue object from a site: for each night, the minutes
// of astronomical darkness with the object above a minimum altitude and the
// site's horizon profile, if any, each month's total, and the best months
// named in a sentence. Texts are UTF-8.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Nuit.h"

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

// Calculer(objet, site, heure, annee, minimum): the object's year.
//   takes   a catalogue object; the site and its civil time, as the night
//           planner's; the year (1000 to 3000); the minimum altitude,
//           degrees (0 to 90)
//   gives   the nights from astro::VisibiliteDansLAnnee, the object's J2000
//           place carried by its proper motion and the precession to the
//           true equator of mid-year; the months and the sentence from them
//           (at a site with a profile, a year without any time says the
//           local horizon is counted)
//   edge    a body of the Solar System moves over the year by far more than
//           a fixed place allows: it is refused, as a minimum or a year out
//           of range is, with a French message
TResultatAnnee Calculer(const astro::TObjet& objet, const astro::TSiteNuit& site, const astro::THeureLegale& heure,
                        int annee, double minimum);

// The months whose average is at least PartDesMeilleurs of the best; none
// when no night has any time.
std::array<bool, 12> MeilleursMois(const std::array<double, 12>& moyennes);
// "Meilleurs mois : novembre à janvier", "Meilleur mois : mars",
// "Meilleurs mois : mars et avril, octobre à décembre", "Meilleurs mois :
// toute l'année"; a run of months may pass from December to January. No
// month: the object is never above the minimum in darkness.
std::string PhraseDesMeilleursMois(const std::array<bool, 12>& meilleurs);

// "janvier", … "décembre"; numero from 1 to 12.
const char* NomDuMois(int numero);
// Minutes as "3 h 05".
std::string HeuresMinutes(double minutes);
// The text alternative of the picture: one line per month, "janvier :
// 93 h 20 en tout, 3 h 01 par nuit en moyenne".
std::vector<std::string> LignesDesMois(const TAnnee& annee);

} // namespace calculs::annee

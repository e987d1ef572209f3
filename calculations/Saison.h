// The season of a whole catalogue from one site: each fixed object's year
// (calculs::annee, the year window's computation) from one year of nights
// computed for the site, then its months' hours, best months, best night
// and useful nights, as the command line's table writes them. A window
// may call it too: no Qt. Texts are UTF-8.
#pragma once

#include "calculations/Annee.h"
#include "calculations/Nuit.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace calculs::saison {

struct TCriteres {
    double hauteurMinimale = 30;     // degrees, no refraction
    double dureeMinimale = 30;       // minutes a night for a useful one; 0: any time
    double magnitudeMaximale = NAN;  // NaN: no limit
    bool sansMagnitude = false;      // with a limit, objects without a magnitude fail unless this asks for them
    nuit::TGenres genres = nuit::TousLesGenres;
    bool seulementListe = false;     // only the objects of liste
    std::vector<const astro::TObjet*> liste;
};

struct TLigne {
    const astro::TObjet* objet;
    annee::TAnnee annee;   // its nights and months
    double minutesAnnee;   // the year's sum
    int meilleureNuit;     // the night (0 for the one of 1 January) with the most time, the first of equals to the second
    int nuitsUtiles;       // nights with at least dureeMinimale minutes (and some time)
};

// Tableau(catalogue, anneeDuSite, criteres): the rows of the fixed
// objects (stars, deep sky) that pass the criteria and have at least one
// useful night, most hours in the year first, then brightest, then by
// name.
//   gives   each object's year by annee::Calculer over the site's year
//           (about 10 µs an object without profile: the whole catalogue in
//           about 0.1 s beside the site's year)
//   edge    a body of the Solar System is left out: one fixed place cannot
//           stand for it over a year; an object of type "Autre" passes only
//           when every type is asked, as in the night planner
std::vector<TLigne> Tableau(const astro::TCatalogue& catalogue, const annee::TAnneeDuSite& anneeDuSite,
                            const TCriteres& criteres);

// A row of the year of one object, its months' totals already made.
TLigne Ligne(const astro::TObjet& objet, annee::TAnnee annee, double dureeMinimale);

// The table's columns, and a row's texts: hours as decimals to a tenth
// with the given separator, the best night "JJ-MM-AAAA" (empty when no
// night has any time), the best months as the year window names them
// ("novembre à janvier"; empty for none).
std::span<const char* const> Colonnes();
std::vector<std::string> Textes(const TLigne& ligne, char separateur);

// Each month as a bit, January's the lowest: a year's best months.
using TMoisDuMasque = std::uint16_t;
TMoisDuMasque Masque(const std::array<bool, 12>& mois);
// The months of a mask as the year window names them ("novembre à
// janvier"; empty for none).
std::string TexteDesMois(TMoisDuMasque mois);
// Whether mois (1 to 12) is among them.
constexpr bool Contient(TMoisDuMasque masque, int mois) { return (masque >> (mois - 1)) & 1u; }

// MeilleursMois(catalogue, anneeDuSite, hauteurMinimale, arret): every
// catalogue object's best months, by its index in catalogue.Objets().
//   gives   the months of annee::Calculer, the year window's (about 0.15 s
//           for the whole catalogue); none for a body of the Solar System,
//           an object never above the minimum in darkness, a refused minimum
//   edge    once arret is asked to stop, returns at the next object with
//           the months computed so far: the caller drops such a result
std::vector<TMoisDuMasque> MeilleursMois(const astro::TCatalogue& catalogue, const annee::TAnneeDuSite& anneeDuSite,
                                         double hauteurMinimale, std::stop_token arret = {});

} // namespace calculs::saison

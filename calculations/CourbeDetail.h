// The parts of the night curve's calculation (calculations/Courbe.h).
#pragma once

#include "astro/LectureChamps.h"
#include "calculations/Coordonnees.h"
#include "calculations/Courbe.h"

#include <functional>
#include <string>
#include <vector>

namespace calculs::courbe::detail {

// "HH:MM" of a civil time in whole minutes from 0 h of the window's date.
std::string HeureCivile(int minutes);

// The rise, transit and set times the local coordinates window gives for
// the star on the UT day of the date and the days before and after, each
// moved to the curve's time and to civil time by the curve's offsets, those
// on the curve (courbe.fin and courbe.decalages set); their altitudes are
// left to the caller.
std::vector<TMarque> Marques(const astro::DateSaisie& date, astro::Reel FractionJour,
                             const coordonnees::Etoile& etoile, const astro::TLieu& lieu,
                             const TCourbe& courbe);

using Altitudes = std::function<TPoint(double heure)>;

// The time between a and b, to a few milliseconds, where condition changes
// (it differs at a and b).
double Bascule(double a, double b, const std::function<bool(const TPoint&)>& condition,
               const Altitudes& altitudes);

// The sky's bands from the Sun's altitude at the points.
std::vector<TBande> Bandes(const std::vector<TPoint>& points, const Altitudes& altitudes);

// A stretch of the curve, in curve hours.
struct TEtendue {
    double debut, fin;
};

// Within stretches where the star stands at or above the minimum, those
// where it also stands above the site's horizon profile.
using DessusDuProfil = std::function<std::vector<TEtendue>(const std::vector<TEtendue>&)>;

// The sentence that says when the star stands at or above minimum degrees
// while the Sun is 18 degrees or more below the horizon, in civil time;
// with profil (a site with a horizon profile), also above the profile, and
// the sentence names the local horizon.
std::string Plan(const TCourbe& courbe, const Altitudes& altitudes, int minimum,
                 const DessusDuProfil& profil = {});

} // namespace calculs::courbe::detail

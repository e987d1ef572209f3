// The night curve told in words, for a screen reader: the sky's day,
// twilights and night with the times each begins and ends, the other
// objects drawn, the Moon and the local horizon (when the star passes
// behind it and comes out).
#pragma once

#include "calculations/Courbe.h"

#include <QString>

// "Ciel : jour de 12:00 à 16:58, crépuscule civil de 16:58 à 17:36, …"
// (civil time, to the nearest minute).
QString DescriptionDuCiel(const calculs::courbe::TCourbe& courbe);

// "Mars : lever 18:02, passage 23:10, coucher 04:20." for an object drawn
// beyond the curve's own; "Mars : levé toute la nuit." without rise or set.
QString DescriptionDeLObjet(const QString& nom, const calculs::courbe::TSerie& serie);

// "Lune éclairée à 43 % : levée de 22:30 à 12:00." (the points' times, every
// Pas); empty when the curve has no Moon.
QString DescriptionDeLaLune(const calculs::courbe::TCourbe& courbe);

// "Horizon local : Mars y est caché de 20:05 à 21:30." (the times it
// passes behind the profile and comes out, to the minute, and the curve's
// ends; "l'astre" when nom is empty); empty for a site without a profile.
QString DescriptionDeLHorizon(const calculs::courbe::TCourbe& courbe, const QString& nom);

// "Horizon local : disparition 20:05, réapparition 21:30", the events line's
// end; empty when the star never crosses the profile or there is none.
QString EvenementsDeLHorizon(const calculs::courbe::TCourbe& courbe);

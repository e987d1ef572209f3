// The night curve told in words, for a screen reader: the sky's day,
// twilights and night with the times each begins and ends.
#pragma once

#include "calculations/Courbe.h"

#include <QString>

// "Ciel : jour de 12:00 à 16:58, crépuscule civil de 16:58 à 17:36, …"
// (civil time, to the nearest minute).
QString DescriptionDuCiel(const calculs::courbe::TCourbe& courbe);

// The exposure times window's calculation: the exposure for a bright or
// extended object at the prime focus, with an optional Barlow lens, or by
// eyepiece projection; the resulting focal length, and whether the exposure
// is possible without tracking.
#pragma once

#include "astro/Reel.h"
#include "calculations/Resultat.h"

#include <optional>
#include <span>
#include <string>

namespace calculs::poses {

// Inputs, in the window's order of fields, then the object's name.
enum Entree { Foc, Ouv, Bar, Ocu, Dis, Asa, Objet };
// Results: the resulting focal length, the tracking verdict, the exposure
// and its unit.
enum Sortie { FRes, Verdict, Pose, Unite };
// The two texts of the unit.
inline constexpr const char* UniteSecondes = "seconde(s)";
inline constexpr const char* UniteMinutes = "minute(s)";

struct TObjet {
    const char* nom;     // Windows-1252, trailing blanks included
    double luminosite;   // brightness constant of the exposure rule
    double diametre;     // apparent diameter, arc-seconds
};

// The window's object list, in its order.
std::span<const TObjet> Objets();
// The object whose name is `nom` (trailing blanks ignored).
std::optional<std::size_t> ObjetNomme(const std::string& nom);

// The window's design texts (prime focus, the first object).
inline const TTextes Modele = {"800", "100", "2", "18", "100", "400", "Pleine Lune"};

// auFoyer: the prime focus (the eyepiece and distance are not read). The
// unit is written "seconde(s)" first, as the window resets it. focale
// receives the resulting focal length once it is known, even when a later
// field is refused. An unknown object is refused on its field.
TResultat Calculer(bool auFoyer, const TTextes& entrees, astro::Reel* focale = nullptr);

// The widest text of the exposure field.
std::string TextePoseLePlusLarge();

} // namespace calculs::poses

// The limiting magnitude window's calculation: the faintest star a
// photograph at the prime focus records, from focal length, aperture ratio,
// film speed and exposure; or the exposure that reaches a given magnitude.
// The texts of its linked fields are here too, for the window's handlers.
#pragma once

#include "astro/Reel.h"
#include "calculations/Resultat.h"

#include <string>

namespace calculs::magnitude {

// Inputs and results, in the window's order; Verdict is the tracking label.
enum Champ { Foc, Ouv, Diam, Asa, Min, Sec1, Sec2, Mag, Verdict };

// The window's design texts (the diameter, fraction and magnitude empty).
inline const TTextes Modele = {"200", "4.5", "", "400", "0.0167", "1", "", ""};

// Pose: the exposure from the magnitude, else the magnitude from the first
// usable exposure field, minutes first. The diameter is always derived from
// the focal length and the ratio. A refusal names the input that caused it
// and leaves the focus to the window.
TResultat Calculer(bool pose, const TTextes& champs);

// Marks of a value too small or too large for its field.
inline const std::string Petit = "<<<<";
inline const std::string Grand = ">>>>";
bool EstMarque(const std::string& texte);

// Below these, minutes typed as seconds or as a fraction show Petit.
inline constexpr astro::Etendu SeuilMinutes = 0.01L;
inline constexpr astro::Etendu SeuilMinutesFraction = 0.001L;
inline constexpr float Minute = 60.0f;

std::string TexteDiametre(astro::Etendu d);
std::string TexteRapport(astro::Etendu r);
std::string TexteSecondes(astro::Etendu s);
// The fraction field: 1/n under one second, Grand from one second on,
// Petit where n would need more than twelve digits.
std::string TexteSousSeconde(astro::Etendu secondes);
// The widest text of the fraction field.
std::string TexteFractionLaPlusLarge();
// Whole seconds (Grand above an hour, Petit under a second), then the
// fraction: the texts of Sec1 and Sec2.
void EcrireSecondes(TResultat& r, astro::Reel secondes);

} // namespace calculs::magnitude

// The planner's criteria as texts: what Ce soir's fields and the options of
// orvalis-calcul nuit accept, the range of each number and the message that
// says why a text is refused, in one table that both read.
#pragma once

#include "calculations/Nuit.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace calculs::nuit {

enum class TCle : std::uint8_t {
    Hauteur, Duree, Magnitude, DistanceLune, TailleMinimale, TailleMaximale, Constellation, Types
};

struct TCritere {
    TCle cle;
    const char* option;   // the command line's: "--hauteur"
    const char* message;  // why a text is refused: "Hauteur incorrecte : de 0 à 90°"
    // A number's range (inclusive) and the value of an empty text (NaN: no
    // bound); the field of TCriteres it goes to, nullptr for a text.
    double min, max, vide;
    double TCriteres::*nombre;
};

// Every criterion that is read from a text, in the window's reading order.
std::span<const TCritere> Criteres();
const TCritere& Critere(TCle cle);

// The criteria that are a yes or a no: a check box of the window, an option
// without a value of the command line.
struct TCase {
    const char* option;   // "--sans-magnitude"
    const char* libelle;  // the check box's caption
    const char* nom;      // the check box's object name
    bool TCriteres::*oui;
};
std::span<const TCase> Cases();

// Reads texte into criteres for critere: a number with blanks around, a
// comma read as a point, within the range (empty: the empty value); a
// constellation as one of the 88 IAU abbreviations in any case (empty:
// all); types as the command line's names between commas
// (NomsDesGenres). False, criteres unchanged, when it is refused: the
// message then says why.
bool LireCritere(const TCritere& critere, std::string_view texte, TCriteres& criteres);

// The command line's refusal of texte for critere: the message, then the
// option and the text.
std::string MessageDeRefus(const TCritere& critere, std::string_view texte);

// The smaller side of a camera's field, arcminutes: each side of the
// sensor (largeur, hauteur, mm) at the focal length focale (mm) times
// facteur (a Barlow's or a reducer's, 1 without one), by
// astro::ChampCapteur, the field window's formula. Positive finite inputs.
double PetitCoteDuChamp(double focale, double facteur, double largeur, double hauteur);

// The size-over-field column, after the command line's others when a
// camera is chosen: the object's major axis over the field's smaller side
// (petitCote, arcminutes), percent, one decimal with separateur; empty for
// an object without size or without a field (petitCote NaN).
inline constexpr const char* ColonneTailleChamp = "taille_champ";
std::string TexteTailleSurChamp(const astro::TObjet& objet, double petitCote, char separateur);

} // namespace calculs::nuit

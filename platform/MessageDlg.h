// Modal message boxes of the three kinds, with the platform's French
// captions ("Avertissement", "Erreur", "Information") and buttons
// "&OK" / "&Annuler", or "&Oui" / "&Non" for a question (Non the default
// button there: a question comes before what cannot be undone).
//
// Qt-free so that the program state can report its messages too. The
// shown box is a replaceable function: the program installs the real Qt
// box at start-up, the scenario runner and unit tests install a recorder.
// Texts are UTF-8 and shown with their line breaks exactly as given.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class TypeMessage { Avertissement, Erreur, Information };
enum class Boutons { OK, OKAnnuler, OuiNon };
enum class Bouton { OK, Annuler, Oui, Non };

using AfficheurMessage = std::function<Bouton(TypeMessage, const std::string&, Boutons)>;

// Shows a message box and returns the button pressed (Annuler, or Non for a
// question, also when the box is closed without a choice).
Bouton MessageDlg(TypeMessage type, const std::string& texte, Boutons boutons = Boutons::OK);

// Replaces the function that shows message boxes; returns the previous one.
AfficheurMessage DefinirAfficheurMessage(AfficheurMessage afficheur);

// The French caption of a kind of box.
const char* TitreMessage(TypeMessage type);

} // namespace platform

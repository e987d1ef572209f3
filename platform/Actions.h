// What one user action runs, handler by handler, in the platform's order.
// Used by the controls for real mouse and keyboard events and by the
// scenario runner, so that both run exactly the same handlers.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class Button;
class ComboBox;
class RadioButton;

// A push of a button without moving the focus (Enter, Escape): the button's
// modal result goes to its form, then its click handler runs.
void ActiverBouton(Button* bouton);

// A mouse click: a focusable control takes the focus (enter handler), a
// radio button becomes checked or a check box toggles, then the click
// handler, then the mouse-up handler.
void CliquerSouris(QWidget* controle);

// A radio button checked from the keyboard: focus, check, click handler.
void CocherClavier(RadioButton* bouton);

// The focus moved to a control by the keyboard (Tab): enter handler only.
void FocusClavier(QWidget* controle);

// The user replaces the whole text of an edit or of a combo box's edit
// part (one change).
void Remplacer(QWidget* controle, const QString& texte);

// The user types text at the end, one change per character.
void Taper(QWidget* controle, const QString& texte);

// The user deletes the last n characters, one change each.
void Effacer(QWidget* controle, int n);

// The user picks an item from a combo box's list; false when absent.
bool Choisir(ComboBox* combo, const QString& element);

// The user picks, with the arrow keys and Enter, the entry shown as element
// in the completion list that a control's text opened; false when the
// control has no such list or the list holds no such entry.
bool ChoisirCompletion(QWidget* controle, const QString& element);

} // namespace platform

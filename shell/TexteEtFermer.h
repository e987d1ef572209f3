// The layout the help page and the About box share: their text above a
// centred "Fermer" button that closes the dialog on Enter or Escape.
#pragma once

class QWidget;

namespace platform { class Button; class Form; }

// Makes fermer the dialog's default and cancel button, closing it with
// mrOk, and lays texte out above it in one column.
void DisposerTexteEtFermer(platform::Form& dialogue, QWidget* texte, platform::Button* fermer);

// Where a window that opens over another goes: message boxes and modal
// dialogs open centred over the window that raised them, whole on its
// screen, wherever a window manager would have put them.
#pragma once

class QWidget;

namespace platform {

// The window a message or a dialog opens from: the form that holds the
// focus, by its frame (a calculator window inside the main window, or a
// dialog), else the active window; null when there is none.
QWidget* FenetreOrigine();

// Moves a top-level window whose size is settled so that it is centred
// over origine, then back inside origine's screen where it runs beyond.
void CentrerSur(QWidget* fenetre, const QWidget* origine);

} // namespace platform

// "Édition › Calculer" (Ctrl+Entrée, and F9): the keyboard's way to the
// "Calcul" button of the calculator window in front, which most windows
// keep out of the Tab order and off the Enter key. It clicks the button as
// the mouse does, so the same handlers run in the same order.
#pragma once

#include <QString>

class QAction;
class QMdiArea;

// The command, enabled while the frame's current child is a calculator
// window with a "Calcul" button.
QAction* CreerCommandeCalculer(QMdiArea* zone);

// "Ctrl+Entrée ou F9", for the buttons' tooltips.
QString RaccourcisCalculer();

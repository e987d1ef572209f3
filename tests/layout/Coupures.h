// The check that every visible control of a window shows all of itself:
// as large as its minimum size hint or its text, inside its parent.
#pragma once

class QWidget;

void VerifierControles(const QWidget* fenetre);

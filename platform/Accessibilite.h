// What a screen reader is told about the platform's own kinds of control,
// beyond what Qt's widgets tell it by themselves: a form shown as a dialog
// has the dialog role, a clickable label that takes the focus is a button
// that can be pressed, a drawing surface is a static text holding the texts
// drawn on it, one line each, top to bottom, a label named for the result
// it shows and selectable from the keyboard is read-only text holding its
// text, and a menu item made of hyphens is a separator without a name.
#pragma once

class QWidget;

namespace platform {

// Installs the descriptions above once; every form, clickable label and
// surface calls it when it is created.
void PreparerAccessibilite();

// Tells a screen reader that the texts a widget exposes changed (its
// description, its text), when one listens.
void SignalerTexteChange(QWidget* w);

// Tells a screen reader that the region w shows new results, read out
// whatever has the focus: its texts changed and its text replaced whole.
void Annoncer(QWidget* w);

} // namespace platform

// Choosing a menu command of the main window by its captions.
#pragma once

#include <QStringList>

class Appel;

// Each submenu is told it is about to show before its items are read, as
// the window list under "Fenêtre" is rebuilt then.
void ChoisirMenu(const Appel& appel, const QStringList& legendes);

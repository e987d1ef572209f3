// The pages of the "Aide" menu (windows/Registre.h): those of the table's
// windows, which their rows name, and those of the controls and dialogs
// that live inside the windows.
#pragma once

#include <span>

struct PageAide;

namespace aides {
extern const PageAide Soir;
extern const PageAide Courbe;
extern const PageAide Phenomenes;
extern const PageAide CarteCiel;
extern const PageAide CarteRecherche;
extern const PageAide Champ;
// The object boxes, the list of places, the horizon and the year window.
std::span<const PageAide> DansLesFenetres();
} // namespace aides

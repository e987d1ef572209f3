// The table of the windows as the shell-script tests read it: one line per
// row, in the table's order, its fields separated by tabs (empty when the
// row has none): number, class, menu caption, submenu caption, command's
// object name, calculation, picture. The manual-page check takes its
// windows from here, so that a new row is checked without being listed
// twice.
#include "windows/Registre.h"

#include <cstdio>

namespace {

const char* Texte(const char* champ)
{
    return champ ? champ : "";
}

} // namespace

int main()
{
    for (const DescriptionFenetre& d : Fenetres())
        std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%s\n", d.numero, d.Classe(), Texte(d.titreMenu),
                    d.sousMenu ? d.sousMenu->titre : "", Texte(d.action), Texte(d.calcul), Texte(d.image));
    return 0;
}

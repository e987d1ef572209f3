// The table of the windows as the shell-script tests read it: one line per
// row, in the table's order, its fields separated by tabs (empty when the
// row has none): number, class, menu caption, submenu caption, command's
// object name, calculation, picture. With --aide, the captions of the
// "Aide" menu's pages instead, one a line. The manual-page check takes its
// windows and pages from here, so that a new row is checked without being
// listed twice.
#include "windows/Registre.h"

#include <cstdio>
#include <cstring>

namespace {

const char* Texte(const char* champ)
{
    return champ ? champ : "";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--aide") == 0) {
        for (const PageAide* page : PagesAide())
            std::printf("%s\n", page->titre);
        return 0;
    }
    for (const DescriptionFenetre& d : Fenetres())
        std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%s\n", d.numero, d.Classe(), Texte(d.titreMenu),
                    d.sousMenu ? d.sousMenu->titre : "", Texte(d.action), Texte(d.calcul), Texte(d.image));
    return 0;
}

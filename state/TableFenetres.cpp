/*
 * Defines the window table's storage; the reset fills entries 1 to 14, leaving index 0 and the
 * positions alone.
 */
#include "state/TableFenetres.h"

bool FenOuverte[NombreFenetres + 1];
bool FenPremiere[NombreFenetres + 1];
std::int16_t FenTop[NombreFenetres + 1];
std::int16_t FenLeft[NombreFenetres + 1];
std::uint8_t SujetConseil = 0;

void InitialiserTableFenetres()
{
    for (int n = 1; n <= NombreFenetres; ++n) {
        FenOuverte[n] = false;
        FenPremiere[n] = true;
    }
}

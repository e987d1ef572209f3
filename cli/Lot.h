// A whole batch: the CSV input read row by row, each row computed on its
// own and written at once, so that memory does not grow with the rows.
#pragma once

#include "calculations/Calculateurs.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace cli {

struct TBilan {
    std::int64_t calculees = 0;
    std::int64_t refusees = 0;
};

// The output: the header as read, the result columns, then "erreur"; each
// row as read (cut rows completed with empty fields), its results (empty
// when refused) and its error: the window's message, line breaks made
// blanks, and the refused column in parentheses. Row columns latitude,
// longitude and zone replace the site's texts for that row. A row longer
// than the header is cut to it and refused. False, with
// nothing written, when the input has no header.
bool CalculerLot(const calculs::TCalculateur& calcul, const calculs::TContexte& contexte, std::istream& entree,
                 std::ostream& sortie, TBilan& bilan);

} // namespace cli

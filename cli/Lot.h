// A whole batch: the CSV input read row by row, each row computed on its
// own and written at once, so that memory does not grow with the rows.
#pragma once

#include "calculations/Calculateurs.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace cli {

struct TBilan {
    std::int64_t calculees = 0;
    std::int64_t refusees = 0;
};

// What CalculerLot gives when the output refused a write.
inline constexpr const char* EcritureImpossible = "\xC3\xA9" "criture impossible";

// The output column of a result: its name, followed by "_resultat" when
// one of the calculation's inputs bears that name.
std::string NomDeSortie(const calculs::TCalculateur& calcul, const calculs::TColonneResultat& colonne);

// The header's names are matched to the calculation's columns ignoring
// case, accents and the blanks around them. The output: the header as
// read, the result columns, then "erreur"; a result that bears the name of
// one of the calculation's inputs is written NAME_resultat, and a column
// of the file named as a result or "erreur" (an earlier run's) is not
// copied, the new one taking its place. Each row as read (cut rows
// completed with empty fields), its results (empty when refused) and its
// error: the window's message, line breaks made blanks, and the refused
// column in parentheses. Row columns latitude, longitude and zone replace
// the site's texts for that row. A row longer than the header is cut to it
// and refused. In the input columns but objet and mode a decimal comma is
// read as a point; a declination or latitude without a sign is positive.
// The date and time columns (date, date1, date2, heure, heure1, heure2)
// are read as a spreadsheet writes them back (calculs::tableur::LireDate
// and LireHeure): a year of two digits refuses the row, a time's seconds
// go to the calculation.
// The calculator's object columns (UTF-8) go to its filling before the
// calculation: with one in the header, the inputs it fills are written
// with the texts computed from, in the file's column or in one added after
// the row's columns; a name found nowhere refuses the row. The catalogue
// is read at the first row that names an object; what kept it from being
// read (and its refused lines) is said on avis once. With tableur, every
// text the program writes (results, filled inputs) is written as the
// clipboard's table writes it (calculs::tableur), the regional separator of
// the context; the row's own fields are copied as read.
//
// Empty when every row was read and written; else the French message of
// what stopped the batch: no header, a name given twice, none of the
// calculation's input columns (nothing written for these), a quote left
// open, or EcritureImpossible. The absent input columns, the columns
// replaced and a file read as Windows-1252 are said on avis, a line each.
std::string CalculerLot(const calculs::TCalculateur& calcul, const calculs::TContexte& contexte, std::istream& entree,
                        std::ostream& sortie, std::ostream& avis, TBilan& bilan, bool tableur = false);

} // namespace cli

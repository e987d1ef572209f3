// Spreadsheets both ways, without Qt. Read: the date and time texts a
// French spreadsheet writes back into a CSV file ("01/01/1998",
// "00:00:00"), made the windows' forms for the batch's columns. Written:
// the texts the windows show, as a spreadsheet reads their values (the
// clipboard's table, orvalis-calcul --tableur). Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calculs::tableur {

enum class Lecture { Lue, AnneeCourte, Incorrecte };

// The row's refusal of a year of one or two digits (UTF-8).
inline constexpr const char* MessageAnneeCourte =
    "Ann\xC3\xA9" "e \xC3\xA0 deux chiffres : donnez l'ann\xC3\xA9" "e sur quatre chiffres";

// LireDate(texte): a date column's text.
//   reads   D/M/Y or D-M-Y: a day and a month of one or two digits, the same
//           separator twice, the year's digits, then anything (the "<" of a
//           year before Christ)
//   gives   texte made "JJ-MM-" + year + the rest; any other text is left
//           for the calculation's own rules
//   refuses AnneeCourte for a year of one or two digits ("01/01/98"), which
//           a spreadsheet writes for its short year and the windows would
//           take as a year of the first century
Lecture LireDate(std::string& texte);

// LireHeure(texte): a time column's text.
//   reads   H:MM or H:MM:SS, the hour of one or two digits, nothing else
//   gives   texte with the hour's two digits ("9:05:00" gives "09:05:00");
//           any other text is left for the calculation's own rules
//   refuses Incorrecte for seconds past 59
Lecture LireHeure(std::string& texte);

// LireColonne(colonne, texte): a batch column's text read by LireDate when
// the column is date, date1 or date2, by LireHeure when heure, heure1 or
// heure2; any other column's is left as it is. Gives the row's error of a
// refused text (UTF-8: the message, then the column in parentheses), else
// empty.
std::string LireColonne(std::string_view colonne, std::string& texte);

// SeparerSecondes(heure): an "HH:MM:SS" text becomes the windows'
// "HH:MM"; gives its seconds. Any other text is left as it is: 0.
int SeparerSecondes(std::string& heure);

// Cellule(texte, separateur): what a spreadsheet reads as the value a
// window shows, under the regional decimal separator:
// - a number, its digits perhaps grouped by blanks ("9 460 730"), a
//   decimal point or the separator, perhaps a unit "mm" or "°": the digits
//   alone, with the separator ("  0.58 mm" gives "0,58"); a decimal mark of
//   the other kind leaves the text as it is;
// - an angle in degrees, signed sexagesimal ("+48:50", "-002:20:15") or
//   with its units ("  4° 30' 20\""): decimal degrees, six decimals (a
//   second of arc) when it has minutes, which a spreadsheet would take for
//   hours otherwise; a time is never signed, which tells them apart;
// - a time ("20:30", "03:06:19.0"): as it is, the separator in its seconds;
// - any other text as it is, blanks included.
std::string Cellule(std::string_view texte, char separateur);

// A row of named texts as a spreadsheet's columns. Each text is a Cellule,
// but the day's events ("evenements", the labels' line of six slots of 5
// characters) followed by their times ("heures", "HH:MM" or "*****" apart
// by "_") make one column per label and per time, an empty slot empty
// (evenement_1, heure_evenement_1 ... heure_evenement_6); and a size
// ("taille", "A x B") makes its two axes (grand_axe, petit_axe).
std::vector<std::string> Entete(const std::vector<std::string>& noms);
// The cells of the texts under noms, into cellules (cleared first).
void Ligne(const std::vector<std::string>& noms, const std::vector<std::string>& textes, char separateur,
           std::vector<std::string>& cellules);

} // namespace calculs::tableur

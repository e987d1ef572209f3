// CSV as French spreadsheets write it: ";" between fields, RFC 4180 quoting
// (a field in double quotes may hold ";", line ends and doubled quotes),
// LF or CR LF line ends, UTF-8 with or without a byte order mark. Fields
// are kept as bytes; nothing is converted.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

class LecteurCsv {
public:
    explicit LecteurCsv(std::istream& entree);

    // The next record into champs; false at the end of the input. A quote
    // left open runs to the end of the input; a quote inside an unquoted
    // field is kept as a character.
    bool Lire(std::vector<std::string>& champs);

private:
    int Suivant();
    int Regarder();

    std::streambuf& entree_; // read without a stream sentry for each byte
    std::string attente_; // bytes read at the start that were no byte order mark
};

// Writes one record, quoting the fields that need it, ended by CR LF.
void EcrireCsv(std::ostream& sortie, const std::vector<std::string>& champs);

} // namespace cli

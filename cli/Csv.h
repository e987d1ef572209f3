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
    // field is kept as a character. The strings of champs are reused.
    bool Lire(std::vector<std::string>& champs);

private:
    // Reads what the stream holds now (at least one byte, unless it ends)
    // after the bytes not yet taken; false at the end of the input.
    bool Remplir();
    int Suivant();
    int Regarder();

    std::streambuf& entree_; // read in pieces, without a stream sentry
    std::vector<char> tampon_;
    const char* lu_;         // the next byte of tampon_ to take
    const char* fin_;        // the end of the bytes read into tampon_
};

// Writes one record, quoting the fields that need it, ended by CR LF.
void EcrireCsv(std::ostream& sortie, const std::vector<std::string>& champs);

} // namespace cli

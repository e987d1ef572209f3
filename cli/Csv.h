// CSV as French spreadsheets write it: ";" between fields, RFC 4180 quoting
// (a field in double quotes may hold ";", line ends and doubled quotes),
// LF, CR LF or CR line ends. Records come out as UTF-8: a file in UTF-8
// (with or without a byte order mark) as it is, and from the first record
// that is not valid UTF-8 on, every field read as Windows-1252, what a
// French spreadsheet writes by default.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

class LecteurCsv {
public:
    explicit LecteurCsv(std::istream& entree);

    // The next record into champs; false at the end of the input, or when
    // a quote is left open at the end (Erreur() then says where). A quote
    // inside an unquoted field is kept as a character. The strings of
    // champs are reused.
    bool Lire(std::vector<std::string>& champs);

    // The French message of the fault that ended the reading, else empty.
    const std::string& Erreur() const { return erreur_; }
    // The line, from 1, where the last record read starts.
    std::int64_t Ligne() const { return debutEnregistrement_; }
    // The line from which the input is read as Windows-1252; 0 while it is
    // read as UTF-8.
    std::int64_t LigneWindows1252() const { return ligneWindows1252_; }

private:
    // Reads what the stream holds now (at least one byte, unless it ends)
    // after the bytes not yet taken; false at the end of the input.
    bool Remplir();
    int Suivant();
    int Regarder();
    // The record's fields as UTF-8, switching to Windows-1252 at the first
    // one that is not valid UTF-8.
    void Decoder(std::vector<std::string>& champs);

    std::streambuf& entree_; // read in pieces, without a stream sentry
    std::vector<char> tampon_;
    const char* lu_;         // the next byte of tampon_ to take
    const char* fin_;        // the end of the bytes read into tampon_
    std::int64_t ligne_ = 1; // the line of the next byte
    std::int64_t debutEnregistrement_ = 0;
    std::int64_t ligneWindows1252_ = 0;
    std::string erreur_;
    std::string converti_;
};

// Writes one record, quoting the fields that need it, ended by CR LF.
void EcrireCsv(std::ostream& sortie, const std::vector<std::string>& champs);

} // namespace cli

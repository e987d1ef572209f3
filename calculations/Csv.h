// CSV as French spreadsheets write it: ";" between fields, RFC 4180 quoting
// (a field in double quotes may hold ";", line ends and doubled quotes),
// LF, CR LF or CR line ends. Records come out as UTF-8: a file in UTF-8
// (with or without a byte order mark) as it is, and from the first record
// that is not valid UTF-8 on, every field read as Windows-1252, what a
// French spreadsheet writes by default. The batch of the command line, the
// observer's list and the planner's exports all read and write it here.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace calculs {

// Where an opening quote may stand: first in its field (RFC 4180), or
// after blanks too (spaces and tabs, dropped), as hand-made lists have it.
enum class TGuillemets : std::uint8_t { EnTete, ApresBlancs };

class LecteurCsv {
public:
    // Reads the stream in pieces, as it comes (a pipe's rows as they arrive).
    explicit LecteurCsv(std::istream& entree, TGuillemets guillemets = TGuillemets::EnTete);
    // Reads a text held in memory, in place; texte must outlive the reader.
    explicit LecteurCsv(std::string_view texte, TGuillemets guillemets = TGuillemets::EnTete);
    LecteurCsv(const LecteurCsv&) = delete;
    LecteurCsv& operator=(const LecteurCsv&) = delete;

    // The next record into champs; false at the end of the input, or when
    // a quote is left open at the end (Erreur() then says where). A quote
    // inside an unquoted field is kept as a character. The strings of
    // champs are reused. Linear in the record's bytes.
    bool Lire(std::vector<std::string>& champs);

    // The French message of the fault that ended the reading, else empty.
    const std::string& Erreur() const { return erreur_; }
    // The line of that fault (where the quote left open stands), else 0.
    std::int64_t LigneErreur() const { return ligneErreur_; }
    // The line, from 1, where the last record read starts.
    std::int64_t Ligne() const { return debutEnregistrement_; }
    // The line from which the input is read as Windows-1252; 0 while it is
    // read as UTF-8.
    std::int64_t LigneWindows1252() const { return ligneWindows1252_; }

private:
    void SauterBom();
    // Reads what the stream holds now (at least one byte, unless it ends)
    // after the bytes not yet taken; false at the end of the input.
    bool Remplir();
    int Suivant();
    int Regarder();
    // The record's fields as UTF-8, switching to Windows-1252 at the first
    // one that is not valid UTF-8.
    void Decoder(std::vector<std::string>& champs);

    std::streambuf* entree_; // read in pieces, without a stream sentry; nullptr for a text in memory
    std::vector<char> tampon_;
    const char* lu_;         // the next byte to take
    const char* fin_;        // the end of the bytes read
    TGuillemets guillemets_;
    std::int64_t ligne_ = 1; // the line of the next byte
    std::int64_t debutEnregistrement_ = 0;
    std::int64_t ligneWindows1252_ = 0;
    std::int64_t ligneErreur_ = 0;
    std::string erreur_;
    std::string converti_;
};

// Appends one record to texte, quoting the fields that need it, ended by
// CR LF.
void AjouterCsv(std::string& texte, const std::vector<std::string>& champs);
// Writes one record as AjouterCsv puts it, in one write.
void EcrireCsv(std::ostream& sortie, const std::vector<std::string>& champs);

} // namespace calculs

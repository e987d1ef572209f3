// orvalis-calcul nuit: what of the whole catalogue stands above a minimum
// altitude in the darkness of one night at a site, as a CSV table.
#pragma once

#include "state/ChampCarte.h"

#include "astro/Lieu.h"
#include "calculations/CriteresNuit.h"
#include "calculations/ListeObservateur.h"
#include "calculations/Nuit.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cli {

struct TOptionsNuit {
    bool aide = false;
    std::optional<std::string> lieu;
    bool heureEte = false;
    std::optional<std::string> date;  // "JJ-MM-AAAA"; none: tonight, or last night before 12:00
    std::string liste;                // empty: none
    std::string sortie;               // empty: standard output
    std::string dossier;              // the night's folder as PDF; empty: none
    // The instruments of instruments.ini: the camera's field for the
    // criterion "tient dans le champ" and the column taille_champ, and the
    // folder's finder charts' field.
    TChoixInstruments instruments;
    bool tableur = false;             // the table as a spreadsheet reads it
    calculs::nuit::TCriteres criteres;
};

struct TLectureNuit {
    TOptionsNuit options;
    std::string erreur;  // the French message of a usage error
};

// The arguments after "nuit". Refused here: an unknown option, a number
// that does not read or is out of range, an unknown type.
TLectureNuit LireOptionsNuit(const std::vector<std::string>& arguments);

// Reads "JJ-MM-AAAA" (a date of the years 1000 to 3000 that exists);
// false otherwise.
bool LireDateNuit(const std::string& texte, int& annee, int& mois, int& jour);

std::string AideNuit();

// The help's last lines: the planner's types (the Solar System's with
// systemeSolaire) and the command's columns.
std::string TypesEtColonnes(std::span<const char* const> colonnes, bool systemeSolaire);

// The criterion an option sets ("--hauteur"), nullptr for another option.
const calculs::nuit::TCritere* CritereDeLOption(const std::string& option);

// The observer's list of --liste read and resolved against the catalogue
// (UTF-8, or Windows-1252 from a line on, which the error output says);
// the message of why it cannot be (a file that does not read, a damaged
// line, the output -o naming the same file), else empty.
std::string ListeDeLaCommande(const astro::TCatalogue& catalogue, const std::string& chemin, const std::string& sortie,
                              calculs::nuit::TListeResolue& resolue);

// The start shared by the catalogue's commands: the state of the program
// in `dossier` (its settings file), --heure-ete, the site of --lieu and
// the catalogue beside the program, whose refused lines go to the error
// output; the message of a usage error, else empty.
std::string DemarrerCommande(const std::string& dossier, bool heureEte, const std::optional<std::string>& nomDuLieu,
                             astro::TLieu& lieu, const astro::TCatalogue*& catalogue);

// A table of `nombre` lines (textes(i), the cells of line i) written as
// CSV into the file `chemin`, replaced at once, or to the standard output
// when `chemin` is empty; with tableur, in the spreadsheet's cells. The
// message of a refused write, else empty.
std::string EcrireTableau(const std::string& chemin, std::span<const char* const> colonnes, std::size_t nombre,
                          const std::function<std::vector<std::string>(std::size_t)>& textes, char separateur,
                          bool tableur);

// The end of a catalogue command's summary on the error output: the list's
// names the catalogue does not know, then how many objects the table holds.
void EcrireBilan(const std::vector<std::string>& inconnus, std::size_t nombre);

// The whole command: the settings file of the program in `dossier`, the
// catalogue beside it; the exit status (0, 1 when the list holds names the
// catalogue does not know, 2 for a usage error or a refused write, with no
// output file written).
int CommandeNuit(const std::vector<std::string>& arguments, const std::string& dossier, char separateur);

} // namespace cli

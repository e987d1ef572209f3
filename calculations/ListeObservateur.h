// The observer's list: a CSV file of object names (calculations/Csv.h:
// ";" between fields, quotes as spreadsheets write them, UTF-8 with or
// without a byte order mark), the names under a header column "objet", or one a line in the
// first column of a file without that header; a column "designation"
// beside it tells apart objects that share a name. The planner's exported
// table is such a file. A name the catalogue does not know stays in the
// list.
#pragma once

#include "astro/Catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calculs::nuit {

struct TEntreeListe {
    std::string nom;
    std::string designation;  // empty when the file has none
    bool operator==(const TEntreeListe&) const = default;
};

// A list file is a few kilobytes; anything past this is not one, and is
// not read further (a device that never ends, a file picked by mistake).
inline constexpr std::size_t TailleMaximaleListe = 16 * 1024 * 1024;
inline constexpr const char* ListeTropGrande = "fichier trop grand pour une liste (plus de 16 Mo)";

// How the bytes of a list are taken: UTF-8 only (the program's own file),
// or as the command line's batch takes them, from the first record that is
// not UTF-8 on as Windows-1252 (what a French spreadsheet writes).
enum class TEncodageListe : std::uint8_t { Utf8, Utf8OuWindows1252 };

struct TListeLue {
    std::vector<TEntreeListe> entrees;  // in the file's order, blanks around removed, empty names left out
    std::size_t ligne = 0;          // the damaged line, from 1; 0 when the whole file was read
    std::string erreur;             // "Liste, ligne N : MOTIF"; empty when read
    std::size_t ligneWindows1252 = 0;  // the line from which it was read as Windows-1252; 0: none
};

// The whole file's text: a damaged line (a NUL byte, a quote left open, in
// UTF-8 only a byte that is not UTF-8) refuses the file, with its line: no
// name read. A quote may open a field after blanks. Linear in the text.
TListeLue LireListe(std::string_view texte, TEncodageListe encodage = TEncodageListe::Utf8);

// The list as LireListe reads it back: a byte order mark, the header
// "objet;designation", an object a line, CR LF.
std::string EcrireListe(const std::vector<TEntreeListe>& entrees);

struct TListeResolue {
    std::vector<const astro::TObjet*> objets;  // the names found, in order
    std::vector<std::string> inconnus;         // the names the catalogue does not know, in order
};

// Each entry looked up by its exact name and main designation (a row of the
// planner's table), else by its designation, else by its name, as a whole
// name of an object (a name, a designation or another name) as the
// catalogue's search reads it. Each distinct name and designation is
// searched once, however often the list repeats it.
TListeResolue Resoudre(const astro::TCatalogue& catalogue, const std::vector<TEntreeListe>& entrees);

// The same search entry by entry: each entry's object, nullptr for a name
// the catalogue does not know.
std::vector<const astro::TObjet*> ObjetsDesEntrees(const astro::TCatalogue& catalogue,
                                                   const std::vector<TEntreeListe>& entrees);

// A change of the list as a window asks it: made on the file as it is when
// written rather than on what the window read, so that the changes another
// running program made meanwhile stay.
struct TChangementListe {
    enum class TGenre { Ajouter, Retirer, Remplacer };
    TGenre genre = TGenre::Ajouter;
    std::vector<TEntreeListe> entrees;
};

// The list `actuelle` with the change made. Two entries are one when the
// catalogue gives both the same object (ObjetsDesEntrees), two names it does
// not know one when their names and designations are the same. Ajouter:
// the entries not yet in the list go at its end, in their order, each once.
// Retirer: every entry of the list that is one of the given ones goes; one
// already gone is no failure. Remplacer: the given entries, each once.
// Otherwise the list keeps its entries and their order.
std::vector<TEntreeListe> Appliquer(const astro::TCatalogue& catalogue, const std::vector<TEntreeListe>& actuelle,
                                    const TChangementListe& changement);

} // namespace calculs::nuit

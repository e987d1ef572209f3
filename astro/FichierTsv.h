// The data files the program ships (the catalogue of objects, the list of
// places): UTF-8 text, a header line naming the columns, then one record a
// line, its fields separated by tabs; LF or CR LF line ends.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace astro {

// A line of a data file left out, and why.
struct TRefus {
    std::size_t Ligne;   // 1 is the header line
    std::string Motif;   // "colonne manquante", "nombre incorrect (dec)", …
};

// LireFichierEntier(chemin, texte): the whole file into texte; false, texte
// empty, when it cannot be opened or read.
bool LireFichierEntier(const std::string& chemin, std::string& texte);

// ParcourirTsv(texte, enTete, refus, ligne): ligne(record, number) for each
// line after the header, the header being line 1, a final CR removed. A
// header other than enTete (an empty text too) is refused at line 1 and no
// record is read: columns of unknown meaning would be misread.
void ParcourirTsv(std::string_view texte, std::string_view enTete, std::vector<TRefus>& refus,
                  const std::function<void(std::string_view, std::size_t)>& ligne);

// CouperTsv(ligne, champs): the record's fields into champs, which must be
// exactly as many; nullptr, or the refusal's motif ("colonne en trop",
// "colonne manquante").
const char* CouperTsv(std::string_view ligne, std::span<std::string_view> champs);

} // namespace astro

// Every calculator by name, as the command line and the windows' copies
// name it: its input and result columns and how a row of inputs becomes a
// call of its calculation. orvalis-calcul --aide prints this same table.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Lieu.h"
#include "calculations/Resultat.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calculs {

// What a row gives a calculation beyond its inputs.
struct TContexte {
    astro::TLieu lieu;     // the site of the row
    char separateur = '.'; // the regional decimal separator
    // Where objects are found by name; none: no name is known.
    const astro::TCatalogue* catalogue = nullptr;
    // The computer's UT date "JJ-MM-AAAA" and time "HH:MM", for the
    // separation of objects named without a date.
    std::string dateTU = {}, heureTU = {};
};

// A row's inputs, in the calculation's order: the texts (Windows-1252; a
// missing column holds its design text) and whether the row gave each one
// non-empty (the calculators whose input is a choice look at that). A
// time may be "HH:MM:SS", which a spreadsheet writes: the calculations
// take its seconds past the windows' "HH:MM".
struct TEntrees {
    TTextes textes;
    std::vector<bool> donnes;
    // The texts of the calculator's object columns (UTF-8; empty when the
    // row gives none), and the objects they name once its filling found
    // them (null for an empty name).
    std::vector<std::string> objets;
    std::vector<const astro::TObjet*> choisis;
};

struct TColonneResultat {
    const char* nom;
    int sortie;
    // The input field the window shows this result in, when the
    // calculation leaves it as it is (-1: none).
    int champ = -1;
    bool sansBlancsFinaux = false; // the picture lines of local coordinates
};

struct TCalculateur {
    const char* nom;
    const char* titre;                        // what it computes, for --aide (UTF-8)
    std::vector<const char*> entrees;         // the column of each input
    TTextes modele;                  // design texts of the inputs
    std::vector<TColonneResultat> resultats;  // the result columns, in order
    bool lieu = false;                        // reads the site
    std::function<TResultat(const TEntrees&, const TContexte&)> calculer;
    // Columns beside the inputs that name objects, UTF-8 ("objet"; for the
    // separation "objet1", "objet2" and the instant of their places,
    // "date" and "heure"): before the calculation, `remplir` finds the
    // objects and writes their coordinates into the inputs they fill, as
    // the window fills its fields; it gives the row's error (UTF-8) when a
    // name is found nowhere. `remplies`: the inputs it may write.
    std::vector<const char*> colonnesObjets = {};
    std::vector<int> remplies = {};
    std::function<std::optional<std::string>(TEntrees&, const TContexte&)> remplir = {};
    // Its inputs and results are UTF-8 rather than Windows-1252 (the
    // object calculation: its names hold Greek letters).
    bool utf8 = false;
};

std::span<const TCalculateur> Calculateurs();
const TCalculateur* CalculateurNomme(const std::string& nom);

// What the window shows in a result's field after the calculation r of the
// inputs e: the last text written there, or the input still there
// (Windows-1252), its trailing blanks removed where the column says so.
// The text stays in r or e.
std::string_view TexteResultat(const TResultat& r, const TColonneResultat& colonne, const TEntrees& e);

} // namespace calculs

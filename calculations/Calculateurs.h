// Every calculator by name, as the command line and the windows' copies
// name it: its input and result columns and how a row of inputs becomes a
// call of its calculation. orvalis-calcul --aide prints this same table.
#pragma once

#include "astro/Lieu.h"
#include "calculations/Resultat.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calculs {

// What a row gives a calculation beyond its inputs.
struct TContexte {
    astro::TLieu lieu;     // the site of the row
    char separateur = '.'; // the regional decimal separator
};

// A row's inputs, in the calculation's order: the texts (Windows-1252; a
// missing column holds its design text) and whether the row gave each one
// non-empty (the calculators whose input is a choice look at that).
struct TEntrees {
    TTextes textes;
    std::vector<bool> donnes;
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
};

std::span<const TCalculateur> Calculateurs();
const TCalculateur* CalculateurNomme(const std::string& nom);

// What the window shows in a result's field after the calculation r of the
// inputs e: the last text written there, or the input still there
// (Windows-1252), its trailing blanks removed where the column says so.
// The text stays in r or e.
std::string_view TexteResultat(const TResultat& r, const TColonneResultat& colonne, const TEntrees& e);

} // namespace calculs

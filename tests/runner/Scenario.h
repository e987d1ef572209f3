// A scenario file once read: its scenarios, each a list of commands ready to
// run (the file's prelude is copied at the head of every scenario).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Forme;

// A word of a command line. A quoted word is always taken literally.
struct Mot {
    std::string texte;
    bool cite = false;
};

struct Commande {
    std::string fichier;
    int ligne = 0;
    std::string source;             // the line as written, for --verbose
    std::vector<Mot> mots;
    std::string contenu;            // settings block: the lines, each ended by CR LF
    const Forme* forme = nullptr;   // what the command is
    std::size_t debutArguments = 0; // its first argument in mots
};

struct Scenario {
    std::string nom;
    std::string fichier;
    int ligne = 0;
    std::vector<Commande> commandes;
};

// "FILE:LINE"
inline std::string Lieu(const std::string& fichier, int ligne)
{
    return fichier + ':' + std::to_string(ligne);
}

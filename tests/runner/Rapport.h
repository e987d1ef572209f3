// What a scenario's process tells the runner through its pipe: records of a
// type letter, a length and bytes, so that whatever arrived before a crash
// can still be read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TypeRecord : char {
    Sortie = 'O',   // text for standard output (--verbose echo, print)
    Commande = 'C', // "FILE:LINE" of the command starting
    Reussite = 'P', // the scenario passed
    Echec = 'F',    // the scenario failed; the bytes say why
};

void Envoyer(int descripteur, TypeRecord type, std::string_view octets);

struct Releve {
    std::string sortie;
    std::string derniereCommande;    // empty when no command started
    std::optional<bool> reussi;      // nothing when the process ended without verdict
    std::string message;
};

// Reads all the records received; an incomplete last one is dropped.
Releve Decoder(std::string_view recu);

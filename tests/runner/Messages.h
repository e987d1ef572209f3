// The message boxes shown during a scenario, in order, and which of them the
// scenario has checked.
#pragma once

#include "platform/MessageDlg.h"
#include "tests/runner/Scenario.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct Boite {
    platform::TypeMessage type;
    std::string texte; // UTF-8
    platform::Boutons boutons;
    const Commande* commande; // the command during which it was shown
};

// "error "Données incorrectes"", as the checks name kinds.
QString Decrire(const Boite& boite);
// The scenario format's name of a kind: warning, error, information.
QString NomType(platform::TypeMessage type);
// The button captions of a box, first the one chosen without an answer.
std::vector<QString> Legendes(platform::Boutons boutons);

class Journal {
public:
    void Noter(Boite boite) { boites_.push_back(std::move(boite)); }
    // The oldest box not yet checked, or null.
    const Boite* PlusAncienNonVu() const;
    void MarquerVu() { ++vues_; }
    void ToutMarquerVu() { vues_ = boites_.size(); }

    // The button that the next box will be answered with (`answer`).
    std::optional<QString> reponse;

private:
    std::vector<Boite> boites_;
    std::size_t vues_ = 0;
};

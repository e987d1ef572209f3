// One command being run: its arguments read as the scenario format says, and
// its failure.
#pragma once

#include "tests/runner/Scene.h"

#include <QString>

#include <span>
#include <string_view>

class Appel {
public:
    Appel(Scene& scene, const Commande& commande);

    Scene& scene;
    const Commande& commande;

    std::size_t NombreArguments() const { return arguments_.size(); }
    // A quoted argument has $PROGRAM_FOLDER replaced by the program's folder.
    QString Texte(std::size_t i) const;
    int Entier(std::size_t i) const;
    // True when argument i is that keyword, unquoted.
    bool MotCle(std::size_t i, std::string_view mot) const;

    [[noreturn]] void Echouer(const QString& attendu, const QString& vu) const;

private:
    std::span<const Mot> arguments_;
};

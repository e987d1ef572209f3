// The state of the scenario running in this process: its folder, where it
// has got to, the modal dialogs open, the message boxes shown and what the
// stage commands prepared. Ends the process with the verdict.
#pragma once

#include "tests/runner/Messages.h"
#include "tests/runner/Scenario.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>

#include <optional>
#include <string>
#include <vector>

namespace platform { class Form; }

class Scene {
public:
    Scene(std::string dossier, int descripteur, bool verbeux);

    // The program's folder, with its trailing '/'.
    const std::string& Dossier() const { return dossier_; }
    std::string FichierIni() const { return dossier_ + "orvalis.ini"; }

    // Tells the runner that a command starts (and echoes it under --verbose).
    void Commencer(const Commande& commande);
    const Commande* Courante() const { return courante_; }
    void Imprimer(const std::string& texte);
    [[noreturn]] void Echouer(const Commande& commande, const QString& attendu, const QString& vu);
    [[noreturn]] void Reussir();

    // Modal dialogs: each opens a level whose commands act on it until an
    // `in` names another window; closing it gives back the level below.
    void OuvrirDialogue(platform::Form* dialogue);
    void FermerDialogue();
    platform::Form* DialogueOuvert() const { return niveaux_.back().dialogue; }
    // The window named by the last `in` of the current level.
    std::optional<QString>& FenetreNommee() { return niveaux_.back().fenetreNommee; }

    Journal messages;
    bool lectureSeule = false;                  // settings-readonly
    std::optional<std::string> zoneOrdinateur;  // computer-zone; else the default site's
    std::optional<std::string> iniAuDemarrage;  // the settings file's bytes at start
    bool demarre = false;
    bool termine = false;                       // Principale closed: the program ended

    // The places of a window's visible controls at its last `mark layout`,
    // relative to the window.
    struct Place {
        QPointer<QWidget> controle;
        QRect geometrie;
    };
    std::map<QWidget*, std::vector<Place>> reperes;

private:
    [[noreturn]] void Conclure(bool reussi, const std::string& message);

    struct Niveau {
        platform::Form* dialogue;
        std::optional<QString> fenetreNommee;
    };

    std::string dossier_;
    int descripteur_;
    bool verbeux_;
    const Commande* courante_ = nullptr;
    std::vector<Niveau> niveaux_{{nullptr, {}}};
};

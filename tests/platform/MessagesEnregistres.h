// The message boxes' texts recorded in place of showing them, each answered
// OK, for as long as the recorder lives; the earlier display back after it.
#pragma once

#include "platform/MessageDlg.h"

#include <string>
#include <vector>

class MessagesEnregistres {
public:
    MessagesEnregistres()
        : precedent_(platform::DefinirAfficheurMessage(
              [this](platform::TypeMessage, const std::string& texte, platform::Boutons) {
                  textes.push_back(texte);
                  return platform::Bouton::OK;
              }))
    {
    }
    ~MessagesEnregistres() { platform::DefinirAfficheurMessage(precedent_); }
    MessagesEnregistres(const MessagesEnregistres&) = delete;
    MessagesEnregistres& operator=(const MessagesEnregistres&) = delete;

    std::vector<std::string> textes;

private:
    platform::AfficheurMessage precedent_;
};

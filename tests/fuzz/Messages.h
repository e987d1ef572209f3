// Counts the message boxes shown instead of showing them.
#pragma once

#include "platform/MessageDlg.h"

#include <string>
#include <vector>

struct MessagesVus {
    std::vector<std::string> textes;

    MessagesVus()
    {
        // The lambda captures this object's address, so the object must stay in place while
        // installed; a copy's destructor would also unset the handler.
        platform::DefinirAfficheurMessage(
            [this](platform::TypeMessage, const std::string& texte, platform::Boutons) {
                textes.push_back(texte);
                return platform::Bouton::OK;
            });
    }
    // Replaces the lambda before textes is destroyed.
    ~MessagesVus() { platform::DefinirAfficheurMessage(nullptr); }
};

/*
 * Passes each message to one replaceable function shared by the whole process. Until
 * DefinirAfficheurMessage installs another, nothing is shown and the answer is OK, even to an
 * OuiNon question.
 */
#include "platform/MessageDlg.h"

#include <utility>

namespace platform {

namespace {
AfficheurMessage& Afficheur()
{
    static AfficheurMessage afficheur = [](TypeMessage, const std::string&, Boutons) {
        return Bouton::OK;
    };
    return afficheur;
}
} // namespace

Bouton MessageDlg(TypeMessage type, const std::string& texte, Boutons boutons)
{
    return Afficheur()(type, texte, boutons);
}

AfficheurMessage DefinirAfficheurMessage(AfficheurMessage afficheur)
{
    // The previous function is handed back so that the caller can restore it.
    return std::exchange(Afficheur(), std::move(afficheur));
}

const char* TitreMessage(TypeMessage type)
{
    switch (type) {
    case TypeMessage::Avertissement: return "Avertissement";
    case TypeMessage::Erreur: return "Erreur";
    case TypeMessage::Information: return "Information";
    }
    return "";
}

} // namespace platform

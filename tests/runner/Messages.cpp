/*
 * Puts message boxes into the words that scenarios use, and finds the oldest box still to be
 * checked.
 */
#include "tests/runner/Messages.h"

#include "tests/runner/Textes.h"

QString NomType(platform::TypeMessage type)
{
    switch (type) {
    case platform::TypeMessage::Avertissement: return QStringLiteral("warning");
    case platform::TypeMessage::Erreur: return QStringLiteral("error");
    case platform::TypeMessage::Information: return QStringLiteral("information");
    }
    return {};
}

QString Decrire(const Boite& boite)
{
    return NomType(boite.type) + QStringLiteral(" box ") +
           Citer(QString::fromUtf8(platform::TitreMessage(boite.type))) + QLatin1Char(' ') +
           Citer(DepuisUtf8(boite.texte));
}

std::vector<QString> Legendes(platform::Boutons boutons)
{
    if (boutons == platform::Boutons::OKAnnuler)
        return {QStringLiteral("&OK"), QStringLiteral("&Annuler")};
    if (boutons == platform::Boutons::OuiNon)
        return {QStringLiteral("&Oui"), QStringLiteral("&Non")};
    // Any other value of boutons is treated as a single OK.
    return {QStringLiteral("&OK")};
}

// vues_ counts the boxes checked from the front: with 3 boxes and vues_ at 1, this is the second.
// The pointer holds until the next Noter, which can move the boxes.
const Boite* Journal::PlusAncienNonVu() const
{
    return vues_ < boites_.size() ? &boites_[vues_] : nullptr;
}

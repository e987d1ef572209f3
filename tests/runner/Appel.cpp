/*
 * Gives a command's handler its arguments by index, as text, number or keyword, through a view
 * over the command's own words, so the command must outlive the Appel.
 */
#include "tests/runner/Appel.h"

#include "tests/runner/Textes.h"

Appel::Appel(Scene& scene_, const Commande& commande_)
    : scene(scene_), commande(commande_),
      arguments_(commande_.mots.begin() + std::ptrdiff_t(commande_.debutArguments), commande_.mots.end())
{
}

QString Appel::Texte(std::size_t i) const
{
    QString texte = DepuisUtf8(arguments_[i].texte);
    if (arguments_[i].cite)
        texte.replace(QStringLiteral("$PROGRAM_FOLDER"), DepuisUtf8(scene.Dossier()));
    return texte;
}

int Appel::Entier(std::size_t i) const
{
    return std::stoi(arguments_[i].texte);
}

bool Appel::MotCle(std::size_t i, std::string_view mot) const
{
    // The bound is tested first, so asking about an optional argument that was left out is false.
    return i < arguments_.size() && !arguments_[i].cite && arguments_[i].texte == mot;
}

void Appel::Echouer(const QString& attendu, const QString& vu) const
{
    scene.Echouer(commande, attendu, vu);
}

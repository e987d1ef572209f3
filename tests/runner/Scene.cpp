/*
 * Tells the runner how the scenario advances and ends the process with its verdict. Commencer
 * announces a command before it runs, so a crash can be blamed on it. Reussir and Echouer both
 * finish in Conclure, which does not return.
 */
#include "tests/runner/Scene.h"

#include "tests/runner/Rapport.h"

#include <unistd.h>

Scene::Scene(std::string dossier, int descripteur, bool verbeux)
    : dossier_(std::move(dossier) + '/'), descripteur_(descripteur), verbeux_(verbeux)
{
}

void Scene::Commencer(const Commande& commande)
{
    // Only the address is kept, so the command must outlive its use through Courante.
    courante_ = &commande;
    const std::string lieu = Lieu(commande.fichier, commande.ligne);
    Envoyer(descripteur_, TypeRecord::Commande, lieu);
    if (verbeux_)
        Imprimer(lieu + ": " + commande.source + '\n');
}

void Scene::Imprimer(const std::string& texte)
{
    Envoyer(descripteur_, TypeRecord::Sortie, texte);
}

void Scene::Echouer(const Commande& commande, const QString& attendu, const QString& vu)
{
    Conclure(false, Lieu(commande.fichier, commande.ligne) + ": expected " + attendu.toStdString() +
                        ", seen " + vu.toStdString());
}

void Scene::Reussir()
{
    Conclure(true, {});
}

// The process ends here, whatever is on its stack: nothing of the program
// needs to run after the verdict.
void Scene::Conclure(bool reussi, const std::string& message)
{
    Envoyer(descripteur_, reussi ? TypeRecord::Reussite : TypeRecord::Echec, message);
    close(descripteur_);
    // The status is 0 even for a failure: the runner goes by the record just sent and looks at the
    // status only when no verdict came.
    _exit(0);
}

void Scene::OuvrirDialogue(platform::Form* dialogue)
{
    niveaux_.push_back({dialogue, {}});
}

void Scene::FermerDialogue()
{
    // Each call must match an OuvrirDialogue. The bottom level, which has no dialog, has to stay,
    // since DialogueOuvert and FenetreNommee read the last one.
    niveaux_.pop_back();
}

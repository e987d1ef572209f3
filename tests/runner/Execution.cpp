/*
 * Steps through the commands with one index shared by the main loop and the loops of modal
 * dialogs, so a dialog opened inside a handler consumes the commands that follow. After each
 * command, pending events are processed before the next one looks for its windows.
 */
#include "tests/runner/Execution.h"

#include "platform/Form.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Grammaire.h"
#include "tests/runner/Scene.h"

#include <QCoreApplication>
#include <QEvent>

void TraiterEvenements()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Executeur::Executer()
{
    while (suivante_ < scenario_.commandes.size())
        ExecuterSuivante();
    Finir();
}

void Executeur::PoursuivreJusquaFermeture(platform::Form* dialogue)
{
    scene_.OuvrirDialogue(dialogue);
    while (dialogue->ModalResult() == platform::mrNone) {
        if (suivante_ == scenario_.commandes.size())
            Finir();
        ExecuterSuivante();
    }
    scene_.FermerDialogue();
}

void Executeur::ExecuterSuivante()
{
    // The index moves on before the command runs: if command 3 opens a dialog, the nested loop
    // must go on with 4 and not run 3 again.
    const Commande& commande = scenario_.commandes[suivante_++];
    scene_.Commencer(commande);
    commande.forme->executer(Appel(scene_, commande));
    TraiterEvenements();
}

// Every message box shown must have been checked.
void Executeur::Finir()
{
    if (const Boite* boite = scene_.messages.PlusAncienNonVu())
        scene_.Echouer(*boite->commande, QStringLiteral("every message box checked"),
                       QStringLiteral("an unchecked ") + Decrire(*boite) + QStringLiteral(" shown here"));
    scene_.Reussir();
}

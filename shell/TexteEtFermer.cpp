/*
 * Sets the button's modal result and both its dialog roles, then builds the column on the dialog,
 * which owns it.
 */
#include "shell/TexteEtFermer.h"

#include "platform/Controles.h"
#include "platform/Form.h"

#include <QVBoxLayout>

void DisposerTexteEtFermer(platform::Form& dialogue, QWidget* texte, platform::Button* fermer)
{
    fermer->ResultatModal = platform::mrOk;
    dialogue.BoutonDefaut = fermer;
    dialogue.BoutonAnnuler = fermer;
    auto* colonne = new QVBoxLayout(&dialogue);
    colonne->addWidget(texte);
    colonne->addWidget(fermer, 0, Qt::AlignHCenter);
}

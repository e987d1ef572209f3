/*
 * Creates and destroys the windows that last the whole run. The frame comes first, since the
 * summary page becomes its child, and is deleted last.
 */
#include "shell/Programme.h"

#include "platform/Icone.h"
#include "platform/Systeme.h"
#include "state/Catalogues.h"
#include "windows/FormDap.h"
#include "windows/FormCons.h"
#include "shell/FormSomm.h"
#include "shell/Principale.h"
#include "sites/ChangeLieu.h"
#include "sites/NouLieu.h"

#include <QMdiSubWindow>
#include <QScreen>

TPrincipale* Principale = nullptr;
TFormSomm* FormSomm = nullptr;

void Demarrer()
{
    platform::ChargementIcone icone;
    // The data files lie beside the program file, or the one imposed.
    DefinirProgrammeDesDonnees(platform::CheminProgramme);
    Principale = new TPrincipale;
    // Without a window manager "maximised" alone would keep the default size.
    Principale->setGeometry(Principale->screen()->availableGeometry());
    Principale->showMaximized();
    FormSomm = new TFormSomm;
    // false leaves out deletion on close, so the global pointer stays valid as long as the frame
    // does.
    Principale->AjouterEnfant(FormSomm, false)->show();
    Principale->ActiverEnfant(FormSomm);
    FormCons = new TFormCons;
    FormDap = new TFormDap;
    ChangeLieu = new TChangeLieu;
    NouLieu = new TNouLieu;
    icone.Poser();
}

void Terminer()
{
    delete NouLieu;
    delete ChangeLieu;
    delete FormDap;
    delete FormCons;
    // Takes the summary page with it, as a child of its window area: FormSomm must not be deleted
    // separately.
    delete Principale;
    NouLieu = nullptr;
    ChangeLieu = nullptr;
    FormDap = nullptr;
    FormCons = nullptr;
    FormSomm = nullptr;
    Principale = nullptr;
}

// Apparent diameter dialog: the size of an object's image on a 24x36
// negative and on a 10x15 cm print, for the resulting focal length of the
// exposure window. One instance lives for the whole run and is shown
// modally from the exposure window.
#pragma once

#include "astro/Reel.h"
#include "platform/Controles.h"
#include "platform/Form.h"

// Handed over by the exposure window: the resulting focal length (mm) of
// its last calculation, and the apparent diameter (arc-seconds) of its
// object, which the dialog replaces by the diameter it computes with.
extern astro::Reel FocaleResultante;
extern astro::Reel DiametreApparentObjet;

class TFormDap : public platform::Form {
    Q_OBJECT
public:
    TFormDap();

    void FormActivate() override;
    // Its focal length, diameter and image sizes to the clipboard; the
    // dialog's context menu offers it, with its shortcut.
    void CopierResultats() const;

    platform::Label* Label1;
    platform::Edit* ResEdit;
    platform::Label* Label2;
    platform::RadioButton* RadioButton1;
    platform::Edit* DapEdit;
    platform::Button* CalculBtn;
    platform::Label* Label4;
    platform::Label* Label3;
    platform::Label* DFilmLbl;
    platform::Edit* DFilmEdit;
    platform::Label* DAgrLabel;
    platform::Edit* DAgrEdit;
    platform::Button* Fermer;

    void CalculBtnClick();
    void DapEditChange();

private:
    void Disposer();
};

// The apparent diameter dialog, created hidden at start-up by the shell.
extern TFormDap* FormDap;

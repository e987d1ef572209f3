// The site change dialog: changes the current site among the registered
// ones, makes it the default, registers new sites, edits or deletes the
// chosen one and its horizon profile, and holds the two options (summer
// time, save at exit). Its changes take effect at once, whichever button
// closes it: the summer-time box as soon as it is ticked.
#pragma once

#include "platform/Controles.h"
#include "platform/Form.h"

class TChangeLieu : public platform::Form {
    Q_OBJECT
public:
    TChangeLieu();
    void FormActivate() override;

    platform::Label* Label2;
    platform::Label* Label1;
    platform::Label* Label5;
    platform::ComboBox* ComboBox1;
    platform::Label* Label6;
    platform::Button* OuiBtn;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Button* RetDefBtn;
    platform::Button* DefaultBtn;
    platform::Button* NlieuBtn;
    platform::Button* ModifierBtn;
    platform::Button* SupprimerBtn;
    platform::Button* HorizonBtn;
    platform::Button* BitBtn1;
    platform::Button* BitBtn2;
    platform::Panel* Panel1;
    platform::CheckBox* HEteCheckBox;
    platform::CheckBox* OSCheckBox;

private:
    void FormCreate();
    void OuiBtnClick();
    void DefaultBtnClick();
    void RetDefBtnClick();
    void Button1Click();
    void ModifierBtnClick();
    void SupprimerBtnClick();
    void HorizonBtnClick();
    // The chosen site's name when it is listed; else a message and "".
    std::string LieuChoisiListe();
    void RemplirListe();
    void AfficherLieuCourant();
    void Disposer();
    void ReserverPlaceDesNoms();
};

// The site dialog, created hidden at start-up by the shell.
extern TChangeLieu* ChangeLieu;

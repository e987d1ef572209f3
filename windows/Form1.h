// The interval window: the time between two moments (date and time), or the
// moment reached from Date 1 plus an interval typed in days, hours, minutes
// or seconds. The interval is shown in days, decomposed on a mean year and
// a mean month, and as totals in every unit.
#pragma once

#include "windows/FenetreCalcul.h"

#include <array>
#include <cstdint>
#include <string>

// The input of the next calculation: 1 to 4 the date or time of Date 1 or
// Date 2 (the interval between the two moments), 5 to 8 an interval in
// days, hours, minutes or seconds (Date 2 from Date 1).
extern std::uint8_t ChampSaisieIntervalle;

class TForm1 : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TForm1(const DescriptionFenetre& fenetre);

    void FormCreate();
    void FormActivate() override;
    void BtnCalculClick();
    void HOrdiBtnMouseUp();
    void Button1Click();
    // Selectors: the mouse release makes the field the input and focuses it.
    void RBtnDate1MouseUp();
    void RBtnHeure1MouseUp();
    void RBtnDate2MouseUp();
    void RBtnHeure2MouseUp();
    void RbtnJour1MouseUp();
    void RBtnHe3MouseUp();
    void RBtnMi3MouseUp();
    void RBtnSec3MouseUp();
    // Clicking a field makes it the input, checks its selector and shows
    // the stale-result label.
    void EditDate1Click();
    void EditHeure1Click();
    void EditDate2Click();
    void EditHeure2Click();
    void EditJour1Click();
    void EditHe3Click();
    void EditMi3Click();
    void EditSec3Click();
    // Editing a moment or the days shows the stale-result label only.
    void EditChange();

    platform::Label* Label2;
    platform::RadioButton* RBtnDate1;
    platform::Edit* EditDate1;
    platform::RadioButton* RBtnHeure1;
    platform::Edit* EditHeure1;
    platform::Button* HOrdiBtn;
    platform::Button* Button1;
    platform::Label* Label4;
    platform::RadioButton* RbtnJour1;
    platform::Edit* EditJour1;
    platform::Label* Label11;
    platform::Label* Label16;
    platform::Edit* EditAn2;
    platform::Edit* EditMois2;
    platform::Edit* EditJour2;
    platform::Edit* EditHe2;
    platform::Edit* EditMi2;
    platform::Label* Label24;
    platform::Label* Label25;
    platform::Label* Label26;
    platform::Label* Label27;
    platform::Label* Label28;
    platform::Label* Label5;
    platform::Label* Label6;
    platform::Label* Label7;
    platform::Label* Label8;
    platform::Edit* EditAn3;
    platform::Edit* EditMois3;
    platform::Edit* EditJour3;
    platform::Label* Label13;
    platform::Label* Label14;
    platform::Label* Label19;
    platform::Label* Label12;
    platform::Label* Label15;
    platform::RadioButton* RBtnHe3;
    platform::RadioButton* RBtnMi3;
    platform::RadioButton* RBtnSec3;
    platform::Edit* EditHe3;
    platform::Edit* EditMi3;
    platform::Edit* EditSec3;
    platform::Label* Label17;
    platform::Label* Label20;
    platform::Label* Label22;
    platform::Label* Label18;
    platform::Label* Label21;
    platform::Label* Label23;
    platform::Label* Label3;
    platform::RadioButton* RBtnDate2;
    platform::Edit* EditDate2;
    platform::RadioButton* RBtnHeure2;
    platform::Edit* EditHeure2;
    platform::Button* BtnCalcul;
    platform::Label* Label1;
    platform::Panel* Panel1;
    platform::Panel* Panel2;
    platform::Panel* Panel3;
    platform::Panel* Panel4;

private:
    void CreerControles();
    void Disposer();
    void Relier();
    void ChoisirParBouton(int mode);
    void ChoisirParEdit(int mode);

    std::array<platform::RadioButton*, 8> selecteurs_;
    std::array<platform::Edit*, 8> champs_;
};

// The distance window: one distance in light-years, light-days, light-hours,
// light-minutes, light-seconds, astronomical units or millions of
// kilometres, converted into the six other units. The field last chosen is
// the input of the calculation.
#pragma once

#include "windows/FenetreCalcul.h"

#include <array>
#include <cstdint>
#include <string>

// The input field: 1 light-years ... 7 millions of kilometres; 0 until the
// window is first activated.
extern std::uint8_t ChampSaisieDis;

class TFormDis : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormDis(const DescriptionFenetre& fenetre);

    void FormActivate() override;
    void CalculBtnClick();

    // Selectors: mouse release makes the field the input and focuses it.
    void RBtnALMouseUp();
    void RBtnJLMouseUp();
    void RbtnHLMouseUp();
    void RBtnMLMouseUp();
    void RBtnSLMouseUp();
    void RBtnUAMouseUp();
    void RBtnMkmMouseUp();
    // Entering an edit checks its selector and makes it the input.
    void EditALEnter();
    void EditJLEnter();
    void EditHLEnter();
    void EditMLEnter();
    void EditSLEnter();
    void EditUAEnter();
    void EditMkmEnter();
    // Clicking a selector or editing a field makes the results stale.
    void RBtnClick();
    void EditChange();

    platform::RadioButton* RBtnAL;
    platform::Edit* EditAL;
    platform::RadioButton* RBtnJL;
    platform::Edit* EditJL;
    platform::RadioButton* RbtnHL;
    platform::Edit* EditHL;
    platform::RadioButton* RBtnML;
    platform::Edit* EditML;
    platform::RadioButton* RBtnSL;
    platform::Edit* EditSL;
    platform::RadioButton* RBtnUA;
    platform::Edit* EditUA;
    platform::RadioButton* RBtnMkm;
    platform::Edit* EditMkm;
    platform::Button* CalculBtn;
    platform::Label* Label5;
    platform::Label* Label6;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Panel* Panel1;
    platform::Panel* Panel2;
    platform::Panel* Panel3;

private:
    void Disposer();
    void Relier();
    void ChoisirParBouton(int champ);
    void ChoisirParEdit(int champ);

    std::array<platform::RadioButton*, 7> selecteurs_;
    std::array<platform::Edit*, 7> champs_;
};


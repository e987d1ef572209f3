// Exposure times window: the exposure for a bright or extended object
// (Moon phases, eclipses, planets, nebulae, a galaxy, the Sun through a
// filter) at the prime focus, with an optional Barlow lens, or by eyepiece
// projection; the resulting focal length, and whether the exposure is
// possible without tracking. Hands the focal length and the object's
// apparent diameter to the apparent diameter dialog.
#pragma once

#include "windows/FenetreCalcul.h"

#include <cstdint>

// True for photography at the prime focus, false for eyepiece projection.
extern bool PhotoAuFoyer;
// The field focused again after a calculation: 1 focal length, 2 aperture,
// 3 Barlow, 4 eyepiece, 5 distance, 6 sensitivity; 0 leaves the focus.
extern std::int16_t ChampActifPho;

class TFormPho : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormPho(const DescriptionFenetre& fenetre);

    void FormActivate() override;
    // The instrument's focal length and aperture, and the Barlow's factor
    // when one is chosen (a reducer too: the field takes any factor).
    bool PrendInstrument() const override { return true; }
    void PrendreInstrument(const TMesuresInstrument& mesures) override;

    platform::Panel* Panel1;
    platform::CheckBox* CBoxFoy;
    platform::CheckBox* CBoxOcu;
    platform::RadioButton* RBtnFoc;
    platform::Edit* EditFoc;
    platform::RadioButton* RBtnOuv;
    platform::Edit* EditOuv;
    platform::RadioButton* RBtnBar;
    platform::Edit* EditBar;
    platform::RadioButton* RBtnOcu;
    platform::Edit* EditOcu;
    platform::RadioButton* RbtnDis;
    platform::Edit* EditDis;
    platform::Label* Label1;
    platform::Edit* EditFRes;
    platform::Label* Label3;
    platform::ComboBox* CombObj;
    platform::RadioButton* RBtnASA;
    platform::ComboBox* CombASA;
    platform::Label* Label4;
    platform::Edit* EditPose;
    platform::Label* Label5;
    platform::Label* Label7;
    platform::Label* Label6;
    platform::Button* CalculBtn;
    platform::Button* ConsBtn;
    platform::Button* DABtn;

    void CBoxFoyMouseUp();
    void CBoxOcuMouseUp();

    void RBtnFocMouseUp() { ChoisirChamp(1); }
    void RBtnOuvMouseUp() { ChoisirChamp(2); }
    void RBtnBarMouseUp() { ChoisirChamp(3); }
    void RBtnOcuMouseUp() { ChoisirChamp(4); }
    void RbtnDisMouseUp() { ChoisirChamp(5); }

    void EditFocChange() { ChangerChamp(1); }
    void EditOuvChange() { ChangerChamp(2); }
    void EditBarChange() { ChangerChamp(3); }
    void EditOcuChange() { ChangerChamp(4); }
    void EditDisChange() { ChangerChamp(5); }
    void CombASAChange() { ChangerChamp(6); }
    void CombObjChange();

    void CalculBtnClick();
    void ConsBtnClick();
    void DABtnClick();

private:
    void FormCreate();
    void Disposer();
    void ReserverPlaceDesLibelles();
    void Brancher();

    // Field k's radio button and the control it marks.
    platform::RadioButton* Radio(int champ) const;
    QWidget* Saisie(int champ) const;
    std::string TexteChamp(int champ) const;
    // Radio button released: focus to its field, which becomes the active one.
    void ChoisirChamp(int champ);
    // Field k edited: the result is stale, field k becomes the active one.
    void ChangerChamp(int champ);
    // Prime focus or eyepiece projection: PhotoAuFoyer, the two boxes as a
    // pair, and the eyepiece controls enabled only in projection.
    void ChoisirMode(bool auFoyer);

    // A refused field becomes the active one.
    bool Calculer();
    // The exposure mode, the one input no field holds: "foyer" or
    // "oculaire", as orvalis-calcul reads it.
    QString TexteEntree(int entree) const override;
};

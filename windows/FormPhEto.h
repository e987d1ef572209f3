// Limiting magnitude window: the faintest star a photograph at the prime
// focus records, from focal length, aperture ratio, film sensitivity and
// exposure; or the exposure that reaches a given magnitude. Linked fields
// keep the ratio and the diameter, and the three forms of the exposure, in
// step while the user types.
#pragma once

#include "windows/FenetreCalcul.h"

#include <cstdint>

// The film sensitivity list of the photography windows (ASA): fills it and
// sets it to "400", the ninth item; sets it back to "400" at an activation.
void PreparerSensibilites(platform::ComboBox* liste);
void RemettreSensibilite(platform::ComboBox* liste);

// The field last selected: 1 focal length, 2 ratio, 3 diameter,
// 4 sensitivity, 5 minutes, 6 seconds, 7 fraction of a second, 8 limiting
// magnitude. 8 makes the calculation find the exposure, any other value the
// magnitude; a linked field is only rewritten from the selected one.
extern std::uint8_t ChampSaisieEto;

class TFormPhEto : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormPhEto(const DescriptionFenetre& fenetre);

    void FormActivate() override;
    // The focal length (with its Barlow or reducer), the f-ratio and the
    // aperture; the window keeps the ratio and the diameter in step.
    bool PrendInstrument() const override { return true; }
    void PrendreInstrument(const TMesuresInstrument& mesures) override;

    platform::RadioButton* RBtnFoc;
    platform::Edit* EditFoc;
    platform::RadioButton* RBtnOuv;
    platform::Edit* EditOuv;
    platform::RadioButton* RBtnDiam;
    platform::Edit* EditDiam;
    platform::RadioButton* RBtnASA;
    platform::ComboBox* CombASA;
    platform::RadioButton* RBtnMin;
    platform::Edit* EditMin;
    platform::RadioButton* RBtnSec1;
    platform::Edit* EditSec1;
    platform::Label* Label3;
    platform::Label* Label1;
    platform::RadioButton* RBtnSec2;
    platform::Edit* EditSec2;
    platform::Label* Label4;
    platform::RadioButton* RBtnMag;
    platform::Edit* EditMag;
    platform::Label* Label5;
    platform::Button* CalculBtn;
    platform::Label* Label2;
    platform::Button* Button1;
    platform::Panel* Panel1;
    platform::Panel* Panel2;
    platform::Panel* Panel3;

    void CalculBtnClick();
    void Button1Click();

    void RBtnFocMouseUp() { ChoisirChamp(1); }
    void RBtnOuvMouseUp() { ChoisirChamp(2); }
    void RBtnDiamMouseUp() { ChoisirChamp(3); }
    void RBtnASAMouseUp() { ChoisirChamp(4); }
    void RBtnMinMouseUp() { ChoisirChamp(5); }
    void RBtnSec1MouseUp() { ChoisirChamp(6); }
    void RBtnSec2MouseUp() { ChoisirChamp(7); }
    void RBtnMagMouseUp() { ChoisirChamp(8); }

    void EditOuvEnter() { EntrerChamp(2); }
    void EditDiamEnter() { EntrerChamp(3); }
    void EditMinEnter() { EntrerChamp(5); }
    void EditSec1Enter() { EntrerChamp(6); }
    void EditSec2Enter() { EntrerChamp(7); }
    void EditMagEnter() { EntrerChamp(8); }

    void EditFocChange();
    void CombASAChange();
    void EditOuvChange();
    void EditDiamChange();
    void EditMinChange();
    void EditSec1Change();
    void EditSec2Change();
    void EditMagChange();

private:
    void Disposer();
    void Brancher();

    // Field k's radio button and the control it selects.
    platform::RadioButton* Radio(int champ) const;
    QWidget* Saisie(int champ) const;
    // Radio button released: field k selected, focus to its control.
    void ChoisirChamp(int champ);
    // Field k entered: its radio button checked, field k selected.
    void EntrerChamp(int champ);
    bool ChampChoisi() const;

    bool Calculer();

    // Shows the error; false, for the caller to return.
    static bool Refuser();
    // Reads a field into v; shows the error and returns false when it is
    // not a number.
    bool Lire(const std::string& texte, astro::Reel& v);
    // As Lire, and the value must also be above zero.
    bool LirePositif(const std::string& texte, astro::Reel& v);
    // A linked field of the ratio and diameter pair with the focal length:
    // false with the error when either is refused, silently when the field
    // is empty.
    bool LireAvecFocale(const QLineEdit* edit, astro::Reel& F, astro::Reel& v);
    // A linked exposure field: false, silently, while it is empty, a mark or
    // zero; with the error when it is not a number or negative.
    bool LireDureeTapee(const QLineEdit* edit, astro::Reel& v);
    void MontrerPerime();
};

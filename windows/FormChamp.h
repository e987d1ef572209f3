// The field and sampling window: what an instrument shows through an
// eyepiece and records on a sensor, its sampling against the seeing, the
// longest untracked exposure (NPF rule) and the critical focus zone. The
// user's instruments (state/Instruments.h) fill the inputs when chosen in
// its four lists, which are read again at each activation.
#pragma once

#include "state/Instruments.h"
#include "windows/FenetreCalcul.h"

#include <array>

class QGroupBox;

class TFormChamp : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormChamp(const DescriptionFenetre& fenetre);

    void FormActivate() override;
    void CalculBtnClick();

    platform::ComboBox* ChoixTelescope;
    platform::ComboBox* ChoixMultiplicateur;
    platform::ComboBox* ChoixOculaire;
    platform::ComboBox* ChoixCamera;
    std::array<platform::Edit*, 10> Entrees;
    std::array<platform::Edit*, 9> Resultats;
    platform::Button* CalculBtn;
    platform::Label* Perime;
    QGroupBox* CadreResultats;

private:
    void Disposer();
    // The lists of the user's instruments, the choice kept by name.
    void RemplirChoix();
    // An instrument chosen: its measures into the inputs it gives.
    void Choisir(platform::ComboBox* liste);

    TInstruments instruments_;
};

// The separation window: the angular distance between two objects given by
// their right ascensions and declinations, as degrees-minutes-seconds and as
// decimal degrees, minutes and seconds of arc. An object chosen by its name
// fills its star's fields with its place at the computer's date and time.
#pragma once

#include "windows/FenetreCalcul.h"

class ChoixObjet;

class TFormSep : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormSep(const DescriptionFenetre& fenetre);

    void FormActivate() override;
    void CalculBtnClick();
    void EditChange();

    platform::Label* Label1;
    ChoixObjet* ComboObjet1;
    ChoixObjet* ComboObjet2;
    platform::Label* Label2;
    platform::Edit* EditAD1;
    platform::Label* Label3;
    platform::Edit* EditDE1;
    platform::Label* Label4;
    platform::Label* Label5;
    platform::Edit* EditAD2;
    platform::Label* Label6;
    platform::Edit* EditDE2;
    platform::Button* CalculBtn;
    platform::Label* Label12;
    platform::Label* Label7;
    platform::Edit* EditSep;
    platform::Label* Label8;
    platform::Edit* EditDeg;
    platform::Label* Label9;
    platform::Edit* EditMin;
    platform::Label* Label10;
    platform::Edit* EditSec;
    platform::Label* Label11;
    platform::Label* Label13;
    platform::Label* Label14;
    platform::Label* Label15;
    platform::Panel* Panel1;
    platform::Panel* Panel2;
    platform::Panel* Panel3;

private:
    void Disposer();
    // numero: 1 or 2.
    void RemplirAstre(int numero);
    void AstreChange(int numero);
};

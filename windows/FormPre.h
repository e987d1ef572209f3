// Precession window: a star's catalogue position for the mean equinox of a
// reference year, moved by its proper motion and brought by the rigorous
// precession rotation to the mean equinox of a date at 0 h UT. An object
// chosen by its name fills the J2000 place and proper motion.
#pragma once

#include "windows/FenetreCalcul.h"

class ChoixObjet;
namespace astro { struct TObjet; }

class TFormPre : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormPre(const DescriptionFenetre& fenetre);

    platform::Label* LabelObjet;
    ChoixObjet* ComboObjet;
    platform::Label* Label1;
    platform::ComboBox* ComboEqRef;
    platform::Edit* EditADHR;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Edit* EditADMR;
    platform::Label* Label4;
    platform::Edit* EditADSR;
    platform::Label* Label5;
    platform::Edit* EditDEDR;
    platform::Label* Label6;
    platform::Label* Label7;
    platform::Edit* EditDEMR;
    platform::Label* Label8;
    platform::Edit* EditDESR;
    platform::Label* Label9;
    platform::Edit* EditADMU;
    platform::Label* Label10;
    platform::Edit* EditDEMU;
    platform::Label* Label11;
    platform::Panel* Panel1;
    platform::Edit* DateEdit;
    platform::Label* Label12;
    platform::Label* Label18;
    platform::Label* Label13;
    platform::Label* Label14;
    platform::Label* Label15;
    platform::Edit* EditADC;
    platform::Label* Label16;
    platform::Edit* EditDEC;
    platform::Button* CalculBtn;
    platform::Label* Label17;

private:
    void CreerControles();
    void Disposer();
    void FormCreate();
    void CalculBtnClick();
    void EntreeChange();
    void EtoileChange();
    void RemplirEtoile(const astro::TObjet& objet);
    void Actu();
};

// Local coordinates window: for a fixed star seen from the current site at
// a UT date and time, the Julian Day, the local sidereal time, the azimuth
// and altitude, and the times of the star's rise, transit and set that day.
// An object chosen by its name fills the star's fields for that instant.
// The site can be changed here, for the whole program.
#pragma once

#include "astro/Reel.h"
#include "windows/FenetreCalcul.h"

class ChoixObjet;

namespace platform { class Surface; }

class TFormAzt : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormAzt(const DescriptionFenetre& fenetre);
    void FormActivate() override;

    platform::Label* Label17;
    platform::Label* LieuLabel;
    platform::Label* Label25;
    platform::Button* LieuDefBtn;
    platform::Label* Panel1;
    platform::Label* Label1;
    platform::Edit* DateEdit;
    platform::Label* Label2;
    platform::Label* Label23;
    platform::Edit* HeureEdit;
    platform::Label* Label3;
    platform::Label* Label24;
    platform::Label* Label4;
    platform::Button* SpeedButton1;
    platform::Label* Label10;
    platform::Edit* JDEdit;
    platform::Label* Label16;
    platform::Edit* TSEdit;
    platform::Label* Label14;
    platform::Label* LabelObjet;
    ChoixObjet* ComboObjet;
    platform::Edit* AdhEdit;
    platform::Label* Label5;
    platform::Label* Label6;
    platform::Edit* AdmEdit;
    platform::Label* Label7;
    platform::Label* Label19;
    platform::Label* Label20;
    platform::Edit* DedEdit;
    platform::Label* Label8;
    platform::Label* Label9;
    platform::Edit* DemEdit;
    platform::Label* Label15;
    platform::Label* Label21;
    platform::Label* Label22;
    platform::Panel* GroupBox1;
    platform::Label* Label18;
    platform::Button* CalculBtn;
    platform::Button* CourbeBtn;
    platform::Button* NotaBtn;
    platform::Label* Label11;
    platform::Edit* AzEdit;
    platform::Label* Label12;
    platform::Edit* HtEdit;
    platform::Label* Label13;
    platform::Surface* Image1;

private:
    void CreerControles();
    void CreerSaisies();
    void CreerResultats();
    void Disposer();
    void FormCreate();
    // True when nothing was refused.
    bool CalculBtnClick();
    void CourbeBtnClick();
    void SpeedButton1Click();
    void Panel1Click();
    void LieuDefBtnClick();
    void NotaBtnClick();
    void EditClick(QLineEdit* edit);
    void EntreeChange();
    void AstreChange();
    // The chosen object's place at the date and time of the fields; false,
    // a refusal shown, when they are refused.
    bool RemplirAstre();

    bool HorlogeEnTU();
    void AfficherLieu(const char* separateurZone);
};

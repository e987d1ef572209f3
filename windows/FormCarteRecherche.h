// "Carte de recherche": the finder chart around an object (gnomonic, north
// up, east on the left; "Vue inversée" mirrors it as a diagonal shows it),
// a field of 0.5° to 60°, the Telrad's 0.5°, 2° and 4° circles, an
// eyepiece's true field as a circle and a camera's field as a rectangle
// turned by its angle, all in degrees, and a scale bar. The user's
// telescope, eyepiece and camera, when chosen, fill those degree fields.
// The instant is UT, now by default.
#pragma once

#include "astro/Catalogue.h"
#include "state/Instruments.h"
#include "windows/FenetreCalcul.h"

class ChoixObjet;
class QCheckBox;
class TVueCarte;

class TFormCarteRecherche : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormCarteRecherche(const DescriptionFenetre& fenetre);

    // Draws the chart of the object chosen with the fields typed; false,
    // said, when there is no object or a field is refused.
    bool Dessiner();
    void FormActivate() override;

    ChoixObjet* ObjetBox;
    platform::Edit* ChampEdit;
    platform::Edit* DateEdit;
    platform::Edit* HeureEdit;
    platform::Edit* OculaireEdit;
    platform::Edit* CapteurLargeurEdit;
    platform::Edit* CapteurHauteurEdit;
    platform::Edit* RotationEdit;
    platform::ComboBox* ChoixTelescope;
    platform::ComboBox* ChoixOculaire;
    platform::ComboBox* ChoixCamera;
    QCheckBox* InverseeBox;
    QCheckBox* TelradBox;
    QCheckBox* NuitBox;
    platform::Button* CalculBtn;
    platform::Label* MessageLabel;
    platform::Label* SurvolLabel;
    TVueCarte* Vue;

private:
    void RemplirChoix();
    void Choisir(platform::ComboBox* liste);

    double jj_ = 0;
    TInstruments instruments_;
    friend void OuvrirCarteDeRecherche(const astro::TObjet&, double);
};

// Brings the finder chart to the front (opened if need be) centred on
// objet at the instant jj (UTC Julian Day).
void OuvrirCarteDeRecherche(const astro::TObjet& objet, double jj);

// The night curve window: the altitude of the local coordinates window's
// star from 12:00 of its date to 12:00 the next day in civil time, with the
// Sun's, the sky's twilights, the star's rise, transit and set, and when it
// stands above a minimum altitude in astronomical night, its title naming
// the object chosen by its name, if any. It draws the star,
// date and site that "Calcul" last accepted in the local coordinates window
// and follows each new one.
#pragma once

#include "calculations/Resultat.h"
#include "windows/FenetreCalcul.h"

#include <functional>

class Graphique;

class TFormCourbe : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormCourbe(const DescriptionFenetre& fenetre);

    // Draws the inputs last accepted with the minimum altitude typed; false,
    // the curve left as it was, when that minimum is refused.
    bool Tracer();

    platform::Label* Label1;
    platform::Edit* MinimumEdit;
    platform::Label* Label2;
    platform::Button* TracerBtn;
    platform::Button* EnregistrerBtn;
    Graphique* Courbe;
    platform::Label* EvenementsLabel;
    platform::Label* PlanLabel;

private:
    void Disposer();
    void TracerBtnClick();
    void EnregistrerBtnClick();
};

namespace courbe {

// Takes the local coordinates inputs (date, time, star) that "Calcul" just
// accepted, with the current site and summer hour and the name of the
// object chosen there (empty: none), for the curve; redraws the curve
// window if it is open and they changed.
void Suivre(const calculs::TTextes& coordonnees, const QString& objet = {});
// Brings the curve window to the front, opened if need be, drawn for the
// inputs last taken.
void Montrer();

// How the frame opens window n or brings it to the front (set by the shell).
extern std::function<void(int numero)> ActiverFenetre;

} // namespace courbe

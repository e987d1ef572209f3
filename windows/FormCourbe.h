// The night curve window: the altitude of the local coordinates window's
// star from 12:00 of its date to 12:00 the next day in civil time, with the
// Sun's, the sky's twilights, the star's rise, transit and set, and when it
// stands above a minimum altitude (and the site's horizon profile, if any)
// in astronomical night, its title naming the object chosen by its name, if
// any; the Moon's altitude, the site's local horizon with the times the
// star passes behind it and comes out, and up to ObjetsAuPlus objects of the "Ce soir" window at
// once. It draws the star, date and site that "Calcul" last accepted in the
// local coordinates window and follows each new one, or the objects "Ce
// soir" gave, which stay until "Ce soir" or the local coordinates window's
// "Courbe" asks for another curve.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Corps.h"
#include "calculations/Resultat.h"
#include "state/HeureEte.h"
#include "windows/FenetreCalcul.h"

#include <functional>
#include <vector>

class Graphique;

class TFormCourbe : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormCourbe(const DescriptionFenetre& fenetre);

    // Draws the inputs last accepted with the minimum altitude typed; false,
    // the curve left as it was, when that minimum is refused.
    bool Tracer();
    // The curve as PNG, or as SVG when the name ends in ".svg"; false, with
    // the message shown, when the file cannot be written.
    bool Enregistrer(const QString& fichier);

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
    // "Imprimer…" (Ctrl+P) and the drawing's menu: the night's sky chart.
    void AjouterCommandes();
    void TracerBtnClick();
    void EnregistrerBtnClick();
    // The summer-time box changed: the curve again in the new civil time.
    void HeureEteChangee();

    TSuiviHeureEte suiviHeureEte_{[this] { HeureEteChangee(); }};
};

namespace courbe {

// One object of the curve: the six local coordinates inputs (date, time,
// star), its name (empty: typed coordinates) and, for the Sun, the Moon or
// a planet, the body, which the curve moves along the night; for an object
// of "Ce soir" its catalogue entry, placed as the night planner places it
// (the star's inputs then only give the date).
struct TObjetCourbe {
    calculs::TTextes coordonnees;
    QString nom;
    astro::TCorps corps = astro::TCorps::Aucun;
    const astro::TObjet* objet = nullptr;
    bool operator==(const TObjetCourbe&) const = default;
};

// The curve's object for a catalogue entry: the entry itself, which the
// curve places as the night planner does (a body along the night), and the
// local coordinates inputs of the night's evening, whose star it replaces.
TObjetCourbe ObjetDuCatalogue(const astro::TObjet& objet, int annee, int mois, int jour);

// The most objects drawn together.
inline constexpr int ObjetsAuPlus = 8;

// Takes the local coordinates inputs (date, time, star) that "Calcul" just
// accepted, with the current site and summer hour and the name of the
// object chosen there (empty: none) and its body, for the curve; redraws
// the curve window if it is open and they changed. A curve that "Ce soir"
// opened stays as it is while it is open: the local coordinates window
// recomputes on its every activation, which must not replace it.
void Suivre(const calculs::TTextes& coordonnees, const QString& objet = {},
            astro::TCorps corps = astro::TCorps::Aucun);
// Brings the curve window to the front, opened if need be, drawn for the
// local coordinates inputs last taken.
void Montrer();
// The same for objects of "Ce soir" of one date drawn together, the first
// one with its marks' times and the sentence (1 to ObjetsAuPlus of them),
// from the current site and summer hour.
void MontrerObjets(std::vector<TObjetCourbe> objets);

// How the frame opens window n or brings it to the front (set by the shell).
extern std::function<void(int numero)> ActiverFenetre;

} // namespace courbe

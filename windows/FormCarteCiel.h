// "Carte du ciel": the current site's whole sky at an instant (UT, now by
// default), stars to a magnitude limit; the objects of "Ma liste" and of
// the selection it was opened with ringed. An object's menu opens its
// night curve, its year and its finder chart. "Ce soir" and the curve open
// it at their instant.
#pragma once

#include "astro/Catalogue.h"
#include "windows/FenetreCalcul.h"

#include <functional>
#include <vector>

class QCheckBox;
class QMenu;
class TVueCarte;

class TFormCarteCiel : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormCarteCiel(const DescriptionFenetre& fenetre);

    // Draws the sky of the fields typed; false, said beside the field,
    // when one is refused.
    bool Dessiner();
    // The instant drawn, a UTC Julian Day.
    double Instant() const { return jj_; }

    platform::Edit* DateEdit;
    platform::Edit* HeureEdit;
    platform::Edit* MagnitudeEdit;
    QCheckBox* NuitBox;
    platform::Button* CalculBtn;
    platform::Label* MessageLabel;
    platform::Label* SurvolLabel;
    TVueCarte* Vue;

private:
    std::vector<const astro::TObjet*> marques_;
    double jj_ = 0;
    friend void OuvrirCarteDuCiel(double, std::vector<const astro::TObjet*>);
};

// Brings the sky chart to the front (opened if need be) drawn at the
// instant jj (UTC Julian Day), the objects marques ringed.
void OuvrirCarteDuCiel(double jj, std::vector<const astro::TObjet*> marques = {});

namespace cartes {

// "JJ-MM-AAAA" and "HH:MM" in UT as a Julian Day; false when either is
// refused (1800 to 2199), the message in refus.
bool JourJulienTU(const QString& date, const QString& heure, double& jj, QString& refus);
// The same instant's texts.
void TextesTU(double jj, QString& date, QString& heure);
// The menu of a chart's object: its curve, its year (from the site's
// night of the instant jj) and, unless recherche is false, its finder
// chart; for an object of the catalogue or the Solar System.
void RemplirMenu(QMenu& menu, QWidget* fenetre, const astro::TObjet* objet, double jj, bool recherche = true);
// Enter on an object: its night curve.
void OuvrirCourbe(const astro::TObjet* objet, double jj);
// A chart window's view tied to its object: Enter opens its curve, the
// menu key its menu (RemplirMenu), the pointer names it in survol; *jj is
// the instant the window shows, read when used.
void RelierVue(QWidget* fenetre, TVueCarte* vue, QLabel* survol, const double* jj);
// "Imprimer…" (Ctrl+P) in fenetre: the view's chart, black on white, on
// one page named nom, titled by titre() at the time of printing.
void AjouterImpression(QWidget* fenetre, TVueCarte* vue, const QString& nom, std::function<QString()> titre);

} // namespace cartes

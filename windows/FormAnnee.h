// "Visibilité dans l'année": one catalogue object's year from the night
// planner's site, drawn month by day, with the months' totals in a table
// (the picture's text alternative) and its saving as PNG or SVG. Opened from
// the "Ce soir" window for the row's object, its minimum altitude and the
// year of its night.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Nuit.h"
#include "windows/DessinAnnee.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace annee {

// The picture on screen: it takes the focus, and a screen reader reads its
// title and its text alternative.
class TGrilleAnnee : public QWidget {
public:
    explicit TGrilleAnnee(QWidget* parent);
    void Montrer(TDessin dessin);
    const TDessin& Dessin() const { return dessin_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TDessin dessin_;
};

} // namespace annee

class TFormAnnee : public QDialog {
    Q_OBJECT
public:
    // The year of a fixed object (Calculer accepted it); lieu names the site
    // in the title, which says the site's horizon profile was counted, if
    // it has one.
    TFormAnnee(QWidget* parent, const astro::TObjet& objet, const calculs::annee::TAnnee& annee, double minimum,
               const QString& lieu);

    // The picture as PNG, or as SVG when the name ends in ".svg"; false,
    // with the message shown, when the file cannot be written.
    bool Enregistrer(const QString& fichier);

    QString Titre() const { return titre_; }

    annee::TGrilleAnnee* Grille;
    QTableWidget* Mois;
    QPushButton* EnregistrerBtn;
    QPushButton* FermerBtn;

private:
    // The picture's file in memory; empty when it cannot be made.
    QByteArray Image(bool svg) const;
    void EnregistrerBtnClick();

    QString titre_, description_;
};

namespace annee {

// Opens the year's window of objet over parent: the calculation's refusal
// (a body of the Solar System, a minimum out of range) shown instead, and
// nullptr. The window frees itself when closed.
TFormAnnee* Ouvrir(QWidget* parent, const astro::TObjet& objet, const astro::TSiteNuit& site,
                   const astro::THeureLegale& heure, int annee, double minimum, const QString& lieu);

} // namespace annee

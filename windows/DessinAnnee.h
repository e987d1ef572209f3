// The picture of an object's year: the months as rows, their days as
// columns, each night's cell shaded by its dark time above the minimum
// altitude, a scale under them and the best months' sentence. The picture
// is a list of shapes, so that the screen, a PNG and an SVG file draw the
// same one (the SVG written by hand: the program loads no SVG library).
#pragma once

#include "calculations/Annee.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace annee {

// A filled rectangle, or a text in its frame.
struct TForme {
    QRectF cadre;
    QColor fond;   // invalid: not filled
    QColor trait;  // invalid: no outline
    QString texte; // empty: a rectangle
    Qt::Alignment alignement = Qt::AlignCenter;
    double taille = 11;  // font size, pixels
    bool gras = false;
};

struct TDessin {
    double largeur = 0, hauteur = 0;  // pixels
    std::vector<TForme> formes;
};

// The shade of a night's minutes on a scale up to echelle minutes; a night
// without any time has its own grey, at 3:1 at least against the palest
// blue and the page.
QColor Teinte(double minutes, double echelle);

// The page under the picture, and the outline of each night's cell, at 3:1
// at least against the page, so that the palest cells still show.
inline constexpr QRgb Page = 0xffffff, ContourCellule = 0x767676;

// The picture of annee under titre.
TDessin Dessiner(const calculs::annee::TAnnee& annee, const QString& titre);

void Peindre(QPainter& peintre, const TDessin& dessin);
// The SVG document, with titre and description as its title and desc.
QByteArray EnSvg(const TDessin& dessin, const QString& titre, const QString& description);

} // namespace annee

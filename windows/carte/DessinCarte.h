// The drawing of a chart (calculations/Carte.h) with QPainter onto any
// paint device: the windows, PNG, SVG, the printer and PDF all go through
// Dessiner, so what is printed is what is shown. It lives in the module
// orvalis-carte.so with the printing, loaded at the first chart or print
// (windows/carte/ModuleCarte.h), so that start-up loads neither Qt SVG nor
// Qt Print Support. The placement from the chart's plane to the picture is
// inline here: the windows find the object under the mouse with it.
#pragma once

#include "calculations/Carte.h"

#include <QPointF>
#include <QRectF>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

class QPainter;

namespace carte {

enum class TPalette {
    Papier,  // black on white: files and printing
    Nuit     // red on black, for the eyes at night (screen only)
};

struct TOptionsDessin {
    TPalette palette = TPalette::Papier;
    // Finder chart: east drawn on the right, as a diagonal mirror shows it.
    bool inversee = false;
    // Magnification from the whole chart (1) and the plane's point at the
    // picture's centre, in the chart's plane units.
    double zoom = 1, centreX = 0, centreY = 0;
    // Finder chart: the Telrad-like 0.5°, 2° and 4° circles at the centre.
    bool telrad = false;
    // Finder chart, degrees; 0: not drawn. The eyepiece's true field
    // (diameter) and the camera's field (width, height), its rotation from
    // north through east.
    double oculaire = 0;
    double cameraLargeur = 0, cameraHauteur = 0, rotationCamera = 0;
    // The object the keyboard chose (an index of objets), ringed; -1: none.
    int choisi = -1;
    // Above the chart, and the scale bar of a finder chart.
    QString titre;
};

// Pixels per plane unit: whole sky, the horizon's radius fills 46 % of the
// picture's smaller side; finder chart, the field fills its width.
inline double Echelle(const calculs::carte::TCarte& carte, const TOptionsDessin& options, const QRectF& cadre)
{
    const double base = carte.projection == calculs::carte::TProjection::Stereographique
                            ? 0.46 * std::min(cadre.width(), cadre.height())
                            : std::min(cadre.width(), cadre.height()) / std::max(carte.champ, 1e-6);
    return base * options.zoom;
}

// Whole sky: the plane's east (-x) is already on the left. Finder chart:
// east (+xi) on the left, on the right when reversed. North up in both.
inline double SensX(const calculs::carte::TCarte& carte, const TOptionsDessin& options)
{
    return carte.projection == calculs::carte::TProjection::Gnomonique && !options.inversee ? -1 : 1;
}

inline QPointF VersImage(const calculs::carte::TCarte& carte, const TOptionsDessin& options, const QRectF& cadre,
                         double x, double y)
{
    const double e = Echelle(carte, options, cadre);
    return {cadre.center().x() + SensX(carte, options) * (x - options.centreX) * e,
            cadre.center().y() - (y - options.centreY) * e};
}

// The object drawn nearest to point within rayon pixels; -1: none.
inline int ObjetSous(const calculs::carte::TCarte& carte, const TOptionsDessin& options, const QRectF& cadre,
                     QPointF point, double rayon = 8)
{
    int proche = -1;
    double meilleure = rayon * rayon;
    for (std::size_t i = 0; i < carte.objets.size(); ++i) {
        const QPointF p = VersImage(carte, options, cadre, carte.objets[i].x, carte.objets[i].y) - point;
        if (const double d = p.x() * p.x() + p.y() * p.y(); d <= meilleure) {
            meilleure = d;
            proche = static_cast<int>(i);
        }
    }
    return proche;
}

// Draws the chart into cadre, its background filled.
void Dessiner(QPainter& peintre, const calculs::carte::TCarte& carte, const TOptionsDessin& options,
              const QRectF& cadre);

// One line of the chart's text alternative for a screen reader: name,
// type, magnitude, place ("Véga, Étoile, magnitude 0,0, azimut 45,2°,
// hauteur 60,1°"; a finder chart gives the right ascension and
// declination of date). Inline: the module calls nothing of calculations/.
inline QString LigneAlternative(const calculs::carte::TCarte& carte, const calculs::carte::TObjetDessine& objet)
{
    const QLocale francais(QLocale::French, QLocale::France);
    QStringList cellules{QString::fromStdString(objet.nom)};
    if (!objet.type.empty())
        cellules << QString::fromStdString(objet.type);
    if (!std::isnan(objet.magnitude))
        cellules << QStringLiteral("magnitude ") + francais.toString(objet.magnitude, 'f', 1);
    const bool ciel = carte.projection == calculs::carte::TProjection::Stereographique;
    cellules << (ciel ? QStringLiteral("azimut ") : QStringLiteral("ascension droite "))
                    + francais.toString(objet.a, 'f', 1) + QStringLiteral("°")
             << (ciel ? QStringLiteral("hauteur ") : QStringLiteral("déclinaison "))
                    + francais.toString(objet.b, 'f', 1) + QStringLiteral("°");
    return cellules.join(QStringLiteral(", "));
}

// The chart's text alternative: one line per object drawn, brightest first.
inline QString TexteAlternatif(const calculs::carte::TCarte& carte)
{
    QStringList lignes;
    for (const calculs::carte::TObjetDessine& objet : carte.objets)
        lignes << LigneAlternative(carte, objet);
    return lignes.join(QLatin1Char('\n'));
}

} // namespace carte

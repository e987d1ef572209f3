/*
 * Draws the pages through a callback: PagesDuDossier returns it, and a printing loop calls it with
 * page numbers from 0, stopping once it returns false. Page 0 goes to PageResume, the others to
 * PageObjet. Both work down the page by adding to y the height that each Paragraphe call returns,
 * so the order of the calls is the layout. DessinerCourbeImprimee works alone in the frame it is
 * given and puts the painter's state back when it ends.
 */
#include "windows/carte/DessinDossier.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <memory>

namespace carte {

namespace {

namespace c = calculs::courbe;
namespace d = calculs::dossier;

// On a page 2197 pixels wide, 11 points give 11 * 2197 / 510, so 47 pixels. The floor of 6 keeps
// the size positive, as setPixelSize requires, on a very narrow page.
QFont Police(const QRectF& page, double points, bool gras = false)
{
    QFont police(QStringLiteral("Liberation Sans"));
    // Sized from the page's width: a point of a 180 mm wide text.
    police.setPixelSize(std::max(6, int(std::lround(points * page.width() / 510))));
    police.setBold(gras);
    return police;
}

// Writes a paragraph at y and returns the height it took.
double Paragraphe(QPainter& peintre, const QRectF& page, double y, const QString& texte, double points,
                  bool gras = false)
{
    peintre.setFont(Police(page, points, gras));
    peintre.setPen(Qt::black);
    const QRectF boite(page.left(), y, page.width(), page.bottom() - y);
    // Measured with the font, box and flags of the drawing below, so that the height returned
    // counts the same wrapped lines; the font must be set before.
    const QRectF prise = peintre.boundingRect(boite, Qt::TextWordWrap, texte);
    peintre.drawText(boite, Qt::TextWordWrap, texte);
    // The gap under the paragraph is 0.4 of its nominal size, so it grows with the text and the
    // page.
    return prise.height() + points * page.width() / 510 * 0.4;
}

QString Utf8(const std::string& texte)
{
    return QString::fromStdString(texte);
}

void PageResume(QPainter& peintre, const QRectF& page, const d::TDossierNuit& dossier)
{
    double y = page.top();
    y += Paragraphe(peintre, page, y, QStringLiteral("Dossier de nuit — ") + Utf8(dossier.titre), 18, true);
    y += Paragraphe(peintre, page, y, QStringLiteral("Lieu : ") + Utf8(dossier.lieu), 11);
    for (const auto& [libelle, texte] : dossier.resume)
        y += Paragraphe(peintre, page, y, Utf8(libelle) + QStringLiteral(" : ") + Utf8(texte), 11);
    // The 10 pixels above the heading are added twice: to the y it is drawn at, and to the sum,
    // since Paragraphe returns only its own height.
    y += Paragraphe(peintre, page, y + 10, QStringLiteral("Ma liste"), 14, true) + 10;
    if (dossier.objets.empty())
        Paragraphe(peintre, page, y, QStringLiteral("La liste est vide."), 11);
    for (const d::TObjetDuDossier& objet : dossier.objets)
        y += Paragraphe(peintre, page, y, Utf8(objet.nom) + QStringLiteral(" — ") + Utf8(objet.plage), 11);
}

void PageObjet(QPainter& peintre, const QRectF& page, const d::TObjetDuDossier& objet, const d::TDossierNuit& dossier)
{
    double y = page.top();
    y += Paragraphe(peintre, page, y, Utf8(objet.nom), 16, true);
    y += Paragraphe(peintre, page, y, Utf8(objet.plage), 11);
    const double hauteurCourbe = page.height() * 0.33;
    if (!objet.courbe.points.empty())
        DessinerCourbeImprimee(peintre, objet.courbe, Utf8(objet.nom), QRectF(page.left(), y, page.width(), hauteurCourbe));
    // The curve's third of the page is skipped even when there are no points to draw, so the chart
    // keeps its place from one object to the next.
    y += hauteurCourbe + page.height() * 0.02;
    y += Paragraphe(peintre, page, y,
                    QStringLiteral("Carte de recherche, champ de %1°").arg(QLocale(QLocale::French).toString(dossier.champ, 'g', 3)),
                    11, true);
    // The chart is a square fitted to the width or to the height left, whichever is less, then
    // centred: with 2200 pixels across and 1800 left, its side is 1800 and it starts 200 from the
    // left.
    const double cote = std::min(page.width(), page.bottom() - y);
    TOptionsDessin options;
    options.telrad = true;
    options.oculaire = dossier.oculaire;
    options.cameraLargeur = dossier.cameraLargeur;
    options.cameraHauteur = dossier.cameraHauteur;
    Dessiner(peintre, objet.carte, options, QRectF(page.left() + (page.width() - cote) / 2, y, cote, cote));
}

} // namespace

TPages PagesDuDossier(const d::TDossierNuit& dossier)
{
    // Held by reference: the dossier must outlive the returned function and keep its objects
    // meanwhile.
    return [&dossier](QPainter& peintre, const QRectF& cadre, int page) {
        if (page == 0)
            PageResume(peintre, cadre, dossier);
        else
            PageObjet(peintre, cadre, dossier.objets[std::size_t(page - 1)], dossier);
        // With three objects, pages 0 to 2 return true and page 3 false; with none, the summary is
        // the only page. The index above is not checked, so a caller must stop at false.
        return std::size_t(page) < dossier.objets.size();
    };
}

void DessinerCourbeImprimee(QPainter& peintre, const c::TCourbe& courbe, const QString& nom, const QRectF& cadre)
{
    // The pen, brush, font, clip and antialiasing set below are undone by the restore at the end.
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    const double marge = cadre.height() * 0.12;
    // The wide margins, left and below, hold the labels; the other two are 0.3 of them.
    const QRectF trace = cadre.adjusted(marge, marge * 0.3, -marge * 0.3, -marge);
    const auto X = [&](double heure) { return trace.left() + (heure - c::Debut) / (courbe.fin - c::Debut) * trace.width(); };
    // The scale runs from -20° to 90°, 110° in all: 35° falls at mid-height. Lower altitudes are
    // held at -20, so a deep Sun runs along the bottom edge.
    const auto Y = [&](double hauteur) { return trace.bottom() - (std::clamp(hauteur, -20.0, 90.0) + 20) / 110 * trace.height(); };
    const double trait = std::max(1.0, cadre.height() / 300);
    peintre.setPen(QPen(Qt::black, trait));
    // Without a brush the frame stays unfilled, and so do the two paths, which drawPath would
    // otherwise close and fill.
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(trace);
    peintre.setFont(Police(cadre, 8));
    // Hours under the axis every two hours, altitudes every 30°.
    for (int h = int(c::Debut); h <= int(courbe.fin); h += 2) {
        // The position uses the curve's hour, the label the civil one; the modulo turns 24 into 0
        // after rounding.
        const int civile = int(std::lround(c::HeureCivile(courbe, h))) % 24;
        peintre.drawLine(QPointF(X(h), trace.bottom()), QPointF(X(h), trace.bottom() + marge * 0.15));
        peintre.drawText(QRectF(X(h) - marge, trace.bottom() + marge * 0.2, 2 * marge, marge * 0.5), Qt::AlignCenter,
                         QStringLiteral("%1 h").arg(civile));
    }
    for (int a = 0; a <= 90; a += 30)
        peintre.drawText(QRectF(cadre.left(), Y(a) - marge * 0.25, marge * 0.9, marge * 0.5),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1°").arg(a));
    peintre.drawText(QRectF(trace.left(), trace.bottom() + marge * 0.6, trace.width(), marge * 0.4), Qt::AlignCenter,
                     QString::fromStdString(courbe.axe));
    peintre.setPen(QPen(Qt::black, trait, Qt::DashLine));
    peintre.drawLine(QPointF(trace.left(), Y(courbe.minimum)), QPointF(trace.right(), Y(courbe.minimum)));
    peintre.setPen(QPen(Qt::gray, trait));
    peintre.drawLine(QPointF(trace.left(), Y(0)), QPointF(trace.right(), Y(0)));
    QPainterPath astre, soleil;
    for (std::size_t i = 0; i < courbe.points.size(); ++i) {
        const c::TPoint& p = courbe.points[i];
        const QPointF a(X(p.heure), Y(p.astre)), s(X(p.heure), Y(p.soleil));
        // The first point moves the path's start; a lineTo there would draw a stray line from the
        // painter's origin.
        i == 0 ? astre.moveTo(a) : astre.lineTo(a);
        i == 0 ? soleil.moveTo(s) : soleil.lineTo(s);
    }
    // The clip trims the thickness of strokes that run along the frame. The Sun goes first, so the
    // object's line stays on top where they cross.
    peintre.setClipRect(trace);
    peintre.setPen(QPen(Qt::gray, trait, Qt::DotLine));
    peintre.drawPath(soleil);
    peintre.setPen(QPen(Qt::black, 2 * trait));
    peintre.drawPath(astre);
    peintre.setClipping(false);
    peintre.drawText(trace.adjusted(trait * 4, trait * 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     nom + QStringLiteral(" (trait plein), Soleil (pointillé)"));
    peintre.restore();
}

} // namespace carte

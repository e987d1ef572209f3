// The chart module's entries for the windows (Qt types): the chart's
// drawing, and printing any window's pages through a print preview
// (A4 or Letter, black on white) or into a PDF's bytes. The module
// (orvalis-carte.so, beside the curve's) is loaded at the first chart or
// print, so that start-up loads neither Qt SVG nor Qt Print Support. Its
// Qt-free entries for the command line are in calculations/DossierNuit.h.
#pragma once

#include "calculations/Courbe.h"
#include "windows/carte/DessinCarte.h"

#include <QByteArray>

#include <functional>

class QWidget;

namespace carte {

// Draws page number page (from 0) into cadre, the printable part of the
// page; true when another page follows.
using TPages = std::function<bool(QPainter& peintre, const QRectF& cadre, int page)>;

inline constexpr const char* EntreeDessiner = "OrvalisDessinerCarte";
inline constexpr const char* EntreeImprimer = "OrvalisImprimer";
inline constexpr const char* EntreePdf = "OrvalisPdf";
inline constexpr const char* EntreeDessinerCourbe = "OrvalisDessinerCourbe";
using DessinerCarte = void (*)(QPainter& peintre, const calculs::carte::TCarte& carte, const TOptionsDessin& options,
                               const QRectF& cadre);
// A night curve printed, black on white (its texts UTF-8).
using DessinerCourbe = void (*)(QPainter& peintre, const calculs::courbe::TCourbe& courbe, const QString& nom,
                                const QRectF& cadre);
// The print preview over parent, titled titre; printing from it prints pages.
using Imprimer = void (*)(QWidget* parent, const QString& titre, const TPages& pages);
// pages as a PDF on A4, titled titre; empty when it cannot be made.
using Pdf = QByteArray (*)(const QString& titre, const TPages& pages);

} // namespace carte

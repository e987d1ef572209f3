// Printing and the charts' drawing, through the chart module
// (windows/carte/ModuleCarte.h), loaded at the first use: "Imprimer…"
// (Ctrl+P) in a window opens the print preview of its pages, on A4 or
// Letter, black on white.
#pragma once

#include "windows/carte/ModuleCarte.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace impression {

// The module's drawing of a chart; null when the module is missing.
carte::DessinerCarte Dessin();

// Gives fenetre the command "Imprimer…" (Ctrl+P while the focus is in it),
// which opens the preview of the pages pages() gives then; returned for a
// button or menu to hold.
QAction* AjouterImprimer(QWidget* fenetre, const QString& titre, std::function<carte::TPages()> pages);

// The preview of pages over parent; false, said, when the module is missing.
bool Imprimer(QWidget* parent, const QString& titre, const carte::TPages& pages);

// The pages as a PDF; empty when the module is missing.
QByteArray EnPdf(const QString& titre, const carte::TPages& pages);

// One page holding a picture that draws itself into any rectangle, scaled
// to the page's width and kept in proportion (hauteurSurLargeur), with a
// title above.
carte::TPages UnePage(const QString& titre, double hauteurSurLargeur,
                      std::function<void(QPainter&, const QRectF&)> dessiner);

// Pages of a table: the title and lines of text above, then the rows
// (the first one the header), as many pages as they take.
carte::TPages PagesDeTableau(const QString& titre, const QStringList& lignes,
                             std::vector<QStringList> rangees);

} // namespace impression

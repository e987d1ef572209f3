// A chart on screen (whole sky or finder chart), drawn by the chart module:
// the mouse names the object under it and opens its menu; from the
// keyboard the arrows pan, + and − zoom, Tab and Shift+Tab go through the
// drawn objects by brightness (Ctrl+Tab leaves the chart), Enter opens the
// chosen one, the Menu key or Shift+F10 its menu. A screen reader gets the
// chart's name with the chosen object and, as its description, a line per
// object drawn.
#pragma once

#include "windows/carte/DessinCarte.h"

#include <QWidget>

#include <functional>
#include <vector>

class QMenu;

class TVueCarte : public QWidget {
    Q_OBJECT
public:
    TVueCarte(QWidget* parent, const QString& nom);

    void Montrer(calculs::carte::TCarte carte);
    const calculs::carte::TCarte& Carte() const { return carte_; }
    carte::TOptionsDessin& Options() { return options_; }
    // Redraws after a change of Options().
    void Redessiner() { update(); }

    // The object chosen (an index of Carte().objets), -1 for none.
    int Choisi() const { return options_.choisi; }
    void Choisir(int index);
    // The indices of the objects in the keyboard's order: the brightest
    // first, those without magnitude last.
    const std::vector<int>& OrdreClavier() const { return ordre_; }
    // Where an object is drawn on the widget.
    QPointF Place(int index) const;

    // Enter on the chosen object, or a double click on one.
    std::function<void(int index)> OnOuvrir;
    // Fills the menu of an object (the right click, the Menu key).
    std::function<void(QMenu& menu, int index)> OnMenu;
    // The object under the mouse, -1 when it leaves them; for a label that
    // names it.
    std::function<void(int index)> OnSurvol;

    QSize sizeHint() const override { return {560, 560}; }
    QSize minimumSizeHint() const override { return {320, 320}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool focusNextPrevChild(bool suivant) override;

private:
    QRectF Cadre() const { return QRectF(rect()); }
    void Deplacer(double dx, double dy);
    void Zoomer(double facteur);
    void Annoncer();
    void OuvrirMenu(int index, QPoint global);

    QString nom_;
    calculs::carte::TCarte carte_;
    carte::TOptionsDessin options_;
    std::vector<int> ordre_;
};

namespace platform {
class Label;
}

// A chart window's text that comes and goes under its fields and chart
// (a refusal, the object under the pointer), in room kept for it so that
// nothing moves.
platform::Label* LibellePassager(QWidget* parent, const char* nom);

// The drawing of the night curve. It is built by a module loaded when the
// curve window first opens (ModuleGraphique), so that the program's start-up
// does not load the chart library.
#pragma once

#include "calculations/Courbe.h"

#include <QByteArray>
#include <QWidget>

#include <vector>

// An object drawn beyond the curve's own, in its colour, named in the legend.
struct TAutreObjet {
    QString nom;
    calculs::courbe::TSerie serie;
};

class Graphique : public QWidget {
public:
    using QWidget::QWidget;
    // Draws the curve; titre above it, axe under the time axis; nom names
    // the curve's object in the legend ("Astre" when empty), autres are
    // drawn with it.
    virtual void Tracer(const calculs::courbe::TCourbe& courbe, const QString& titre, const QString& axe,
                        const QString& nom = {}, const std::vector<TAutreObjet>& autres = {}) = 0;
    // What a screen reader says of the drawing that takes the focus: its
    // name and its text alternative.
    virtual void Decrire(const QString& titre, const QString& texte) = 0;
    // The picture's file in memory, PNG or SVG (the window writes it);
    // empty when it cannot be made.
    virtual QByteArray Image(bool svg) = 0;
};

// The module and its entry point: a new drawing inside parent.
inline constexpr const char* ModuleGraphique = "orvalis-courbe.so";
inline constexpr const char* EntreeGraphique = "OrvalisCreerGraphique";
using CreerGraphique = Graphique* (*)(QWidget* parent);

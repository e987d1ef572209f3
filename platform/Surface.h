// A drawing surface: an image control, or a window's own surface. What is
// drawn stays and is repainted when the window is uncovered: the surface
// keeps the drawings since it was last cleared, in order, and draws them
// again at each paint (a few texts and frames: a bitmap of the summary page
// was over a megabyte of start-up memory), a drawing that a later opaque one
// covers whole being dropped. It also keeps a record of the texts drawn
// since it was last cleared (top-left corner -> latest text) for the
// scenario checks. Until something is drawn the surface shows white, as a
// cleared one does. A screen reader reads the record as text
// (platform/Accessibilite.h).
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QPainter;

namespace platform {

struct Police {
    QString nom = QStringLiteral("Arial");
    int pixels = 13;
    bool gras = false;
    bool souligne = false;
    QColor couleur = Qt::black;
};

class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(QWidget* parent, const char* nom);

    // Sizes the surface (what was drawn is dropped) and clears the record.
    void Dimensionner(int largeur, int hauteur);
    // White picture, empty record.
    void Effacer();
    // A rectangle with a thin black pen, filled white.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y), on an opaque white background.
    void TextOut(int x, int y, const QString& texte);

    Police police;

    using Releve = std::map<std::pair<int, int>, QString>;
    const Releve& Textes() const { return textes_; }
    // What a screen reader reads: the texts of the record, one line per
    // height from the top, those of one line from left to right.
    QString TexteLisible() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // A frame filled white, or a text on its white background.
    struct Trace {
        QRect zone;     // where it paints opaque: whatever lay below is hidden
        QRect etendue;  // all it may touch, a text's glyphs past its zone too
        bool cadre;
        QString texte;
        Police police;
    };
    void Ajouter(Trace trace);
    static void Dessiner(QPainter& p, const Trace& trace);

    std::vector<Trace> traces_;
    Releve textes_;
};

} // namespace platform

// A drawing surface: an image control, or a window's own surface. It holds
// its picture in a bitmap, so that what is drawn stays and is repainted when
// the window is uncovered, and it keeps a record of the texts drawn since it
// was last cleared (top-left corner -> latest text) for the scenario checks.
// The bitmap is allocated at the first drawing: until then the surface shows
// white, as a cleared one does, and a window created hidden at start-up
// costs no picture memory before it is shown. A screen reader reads the
// record as text (platform/Accessibilite.h).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <map>
#include <utility>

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

    // Sizes the bitmap (its content is lost) and clears the record.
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
    QImage& Bitmap();

    QSize taille_;
    QImage image_;
    Releve textes_;
};

} // namespace platform

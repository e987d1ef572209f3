// A drawing surface shows white until something is drawn on it and keeps
// what was drawn: the picture it paints again is the one its drawings make
// on a bitmap, one over the other in their order.
#include "tests/platform/Application.h"

#include "platform/Surface.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Compares the whole 32-bit value, alpha included, so the image must be opaque, which the RGB32
// conversion in Rendu ensures. An image with no pixels counts as white, hence the separate size
// checks in the tests.
bool ToutBlanc(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// grab() paints the widget into a pixmap, so the tests need not show it on screen.
QImage Rendu(platform::Surface& surface)
{
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Surface, ShowsWhiteBeforeAndAfterClearing)
{
    // Must come first: Qt needs its application object before a widget is built.
    Application();
    platform::Surface surface(nullptr, "Image1");
    surface.Dimensionner(40, 20);
    EXPECT_EQ(surface.size(), QSize(40, 20));
    EXPECT_TRUE(ToutBlanc(Rendu(surface)));

    surface.TextOut(2, 2, QStringLiteral("Wg"));
    EXPECT_FALSE(ToutBlanc(Rendu(surface)));
    EXPECT_EQ(surface.Textes().at({2, 2}), QStringLiteral("Wg"));

    surface.Effacer();
    EXPECT_TRUE(ToutBlanc(Rendu(surface)));
    EXPECT_TRUE(surface.Textes().empty());
}

TEST(Surface, ResizingDropsThePicture)
{
    Application();
    platform::Surface surface(nullptr, "Image1");
    surface.Dimensionner(40, 20);
    surface.Rectangle(0, 0, 40, 20);
    surface.TextOut(2, 2, QStringLiteral("Wg"));
    // Text drawn at (2, 2) still fits in 60 by 30, so a picture carried over would leave non-white
    // pixels.
    surface.Dimensionner(60, 30);
    EXPECT_EQ(surface.size(), QSize(60, 30));
    EXPECT_TRUE(ToutBlanc(Rendu(surface)));
    EXPECT_TRUE(surface.Textes().empty());
}

// One drawing, made on the surface or, as the reference, on a bitmap.
struct TDessin {
    int x1, y1, x2, y2;  // a frame; a text at (x1, y1) when texte is set
    const char* texte;
    bool gras;
};

void SurLaSurface(platform::Surface& surface, const TDessin& d)
{
    surface.police.gras = d.gras;
    if (d.texte)
        surface.TextOut(d.x1, d.y1, QString::fromUtf8(d.texte));
    else
        surface.Rectangle(d.x1, d.y1, d.x2, d.y2);
}

void SurLeBitmap(QImage& image, const TDessin& d)
{
    QPainter p(&image);
    if (!d.texte) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(d.x1, d.y1, d.x2 - d.x1 - 1, d.y2 - d.y1 - 1);
        return;
    }
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(d.gras);
    p.setFont(f);
    const QString texte = QString::fromUtf8(d.texte);
    const QRect zone(d.x1, d.y1, QFontMetrics(f).horizontalAdvance(texte), QFontMetrics(f).height());
    p.fillRect(zone, Qt::white);
    p.setPen(Qt::black);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignTop, texte);
}

TEST(Surface, PaintsWhatItsDrawingsMakeOnABitmap)
{
    Application();
    const std::vector<std::vector<TDessin>> cas = {
        {{0, 0, 120, 40, nullptr, false}, {5, 5, 0, 0, "Lever 06:12", true}, {5, 22, 0, 0, "Coucher", false}},
        // Drawn again over itself: a window's frame and texts at each result.
        {{0, 0, 120, 40, nullptr, false}, {5, 5, 0, 0, "Wg premier", false}, {0, 0, 120, 40, nullptr, false},
         {5, 5, 0, 0, "Wg", false}},
        // A text over part of another, a frame over part of a text.
        {{5, 5, 0, 0, "Longue ligne", true}, {20, 8, 0, 0, "gy", false}, {60, 0, 100, 12, nullptr, false}},
        // Past the edges.
        {{-5, -5, 200, 60, nullptr, false}, {90, 30, 0, 0, "Tronqu\xC3\xA9", false}},
    };
    for (std::size_t k = 0; k < cas.size(); ++k) {
        platform::Surface surface(nullptr, "Image1");
        surface.Dimensionner(120, 40);
        QImage attendue(120, 40, QImage::Format_RGB32);
        attendue.fill(Qt::white);
        // The same drawings many times over keep showing the same picture.
        for (int fois = 0; fois < (k == 1 ? 50 : 1); ++fois)
            for (const TDessin& d : cas[k]) {
                SurLaSurface(surface, d);
                SurLeBitmap(attendue, d);
            }
        EXPECT_EQ(Rendu(surface), attendue) << k;
    }
}

} // namespace

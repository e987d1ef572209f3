// A drawing surface shows white until something is drawn on it, whether or
// not its bitmap exists yet, and keeps what was drawn.
#include "tests/platform/Application.h"

#include "platform/Surface.h"

#include <QImage>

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

} // namespace

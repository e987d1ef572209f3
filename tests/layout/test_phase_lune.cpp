// The Moon's phase beside Ce soir's summary: the lit part's area is the
// illuminated fraction, on the side the sky shows it (waxing on the right
// from the north, mirrored from the south), its description says as much,
// and the disc shows on the window's background. And the night Ce soir
// opens on by the computer's clock: last night until sunrise, then tonight.
#include "tests/layout/Communs.h"

#include "platform/Horloge.h"
#include "state/Parametres.h"
#include "windows/PhaseLune.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The lit part drawn on a disc of radius r: the share of the disc's pixels
// lit, and whether the points at 90 % of the radius right and left are.
struct TDessin {
    double part;
    bool droite, gauche;
};

TDessin Dessiner(double fraction, bool aDroite)
{
    constexpr int r = 200;
    QImage image(2 * r, 2 * r, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.translate(r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(QTransform::fromScale(r, r).map(phase::PartieEclairee(fraction, aDroite)));
    }
    long disque = 0, eclaires = 0;
    for (int y = 0; y < 2 * r; ++y)
        for (int x = 0; x < 2 * r; ++x) {
            const double dx = x + 0.5 - r, dy = y + 0.5 - r;
            if (dx * dx + dy * dy > double(r) * r)
                continue;
            ++disque;
            eclaires += qRed(image.pixel(x, y)) > 127;
        }
    const auto eclaire = [&](int x) { return qRed(image.pixel(x, r)) > 127; };
    return {double(eclaires) / double(disque), eclaire(r + r * 9 / 10), eclaire(r - r * 9 / 10)};
}

TEST(PhaseLune, LaPartieEclaireeEstLaFraction)
{
    for (const double fraction : {0.0, 0.03, 0.25, 0.5, 0.72, 0.97, 1.0})
        for (const bool aDroite : {true, false}) {
            SCOPED_TRACE(::testing::Message() << fraction << (aDroite ? " right" : " left"));
            const TDessin d = Dessiner(fraction, aDroite);
            EXPECT_NEAR(d.part, fraction, 0.01);
            if (fraction >= 0.25 && fraction <= 0.75) {
                EXPECT_EQ(d.droite, aDroite);
                EXPECT_EQ(d.gauche, !aDroite);
            }
        }
}

// Waxing lights the right side from the north, the left from the south;
// waning the other way.
TEST(PhaseLune, LeCoteEclaireEtSaDescription)
{
    const struct {
        bool croissante, sud, aDroite;
        const char* description;
    } cas[] = {
        {true, false, true, "Lune croissante, éclairée à 30 %, la partie éclairée à droite"},
        {true, true, false, "Lune croissante, éclairée à 30 %, la partie éclairée à gauche"},
        {false, false, false, "Lune décroissante, éclairée à 30 %, la partie éclairée à gauche"},
        {false, true, true, "Lune décroissante, éclairée à 30 %, la partie éclairée à droite"},
    };
    QWidget fenetre;
    TPhaseLune lune(&fenetre);
    for (const auto& c : cas) {
        lune.Definir(0.3, c.croissante, c.sud);
        EXPECT_EQ(lune.EclaireeADroite(), c.aDroite);
        EXPECT_EQ(lune.accessibleDescription(), QString::fromUtf8(c.description));
        // As drawn on screen: the lit limb is pale, the other dark.
        const QImage image = lune.grab().toImage();
        const int y = image.height() / 2, marge = image.width() / 6;
        const QColor droite = image.pixelColor(image.width() - 1 - marge, y), gauche = image.pixelColor(marge, y);
        EXPECT_EQ(droite.lightness() > gauche.lightness(), c.aDroite) << c.description;
    }
    EXPECT_EQ(lune.accessibleName(), QStringLiteral("Phase de la Lune"));
}

TEST(PhaseLune, LeDisqueSeVoitSurLaFenetre)
{
    QWidget fenetre;
    const QColor fond = fenetre.palette().color(QPalette::Window);
    EXPECT_GE(essais::Contraste(QColor(phase::Eclairee), QColor(phase::Ombre)), 3.0);
    EXPECT_GE(essais::Contraste(QColor(phase::Contour), fond), 3.0) << fond.name().toStdString();
    EXPECT_GE(essais::Contraste(QColor(phase::Ombre), fond), 3.0) << fond.name().toStdString();
}

// Ce soir draws the night's Moon: 25-12-2026, waning at 95 %, lit on the
// left from Paris and on the right from a southern site.
TEST(PhaseLune, CeSoirDessineLaLuneDeLaNuit)
{
    QMdiSubWindow* cadre = nullptr;
    TFormSoir* soir = nullptr;
    ASSERT_NO_FATAL_FAILURE(essais::OuvrirCeSoir(cadre, soir));
    ASSERT_NE(soir->PhaseLune, nullptr);
    EXPECT_TRUE(soir->PhaseLune->isVisibleTo(soir));
    EXPECT_EQ(soir->PhaseLune->accessibleDescription(),
              QStringLiteral("Lune décroissante, éclairée à 95 %, la partie éclairée à gauche"));
    const astro::TLieu lieu = LieuCourant;
    LieuCourant.Latitude = -LieuCourant.Latitude;
    soir->CalculBtn->OnClick();
    EXPECT_TRUE(soir->PhaseLune->EclaireeADroite());
    LieuCourant = lieu;
    Programme().Fermer(cadre);
}

// The computer in Paris's zone, its clock frozen on the morning of
// 26-12-2026 (sunrise 08:43 at the site): at 03:00 and 08:30 Ce soir opens
// on last night, at 09:00 on the coming one.
TEST(PhaseLune, CeSoirOuvreLaNuitPasseeJusquAuLever)
{
    const char* tz = std::getenv("TZ");
    const std::optional<std::string> zone = tz ? std::optional<std::string>(tz) : std::nullopt;
    platform::DefinirZoneOrdinateur("Europe/Paris");
    const struct {
        int heure, minute;
        const char* soir;
    } cas[] = {{3, 0, "25-12-2026"}, {8, 30, "25-12-2026"}, {9, 0, "26-12-2026"}, {20, 0, "26-12-2026"}};
    for (const auto& c : cas) {
        platform::FigerHorloge(platform::Instant{2026, 12, 26, c.heure, c.minute, 0});
        QMdiSubWindow* cadre = Programme().Ouvrir(DescriptionDuType(&TFormSoir::staticMetaObject)->numero);
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(static_cast<TFormSoir*>(cadre->widget())->DateEdit->text().toStdString(), c.soir)
            << c.heure << ":" << c.minute;
        Programme().Fermer(cadre);
    }
    platform::FigerHorloge(std::nullopt);
    if (zone)
        platform::DefinirZoneOrdinateur(*zone);
    else {
        unsetenv("TZ");
        tzset();
    }
}

} // namespace

// The night curve's module, loaded as the curve window loads it: it draws a
// curve and saves its picture as PNG and as SVG; an absent module or entry
// point gives null, not a crash.
#include "tests/platform/Application.h"

#include "astro/Lieu.h"
#include "calculations/Courbe.h"
#include "platform/Module.h"
#include "windows/Graphique.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ModuleCourbe, AbsentGivesNull)
{
    Application();
    EXPECT_EQ(platform::SymboleDuModule("orvalis-absent.so", EntreeGraphique), nullptr);
    EXPECT_EQ(platform::SymboleDuModule(ModuleGraphique, "Absente"), nullptr);
}

TEST(ModuleCourbe, EnregistreEnPngEtEnSvg)
{
    Application();
    auto creer = reinterpret_cast<CreerGraphique>(platform::SymboleDuModule(ModuleGraphique, EntreeGraphique));
    ASSERT_NE(creer, nullptr);
    std::unique_ptr<Graphique> graphique(creer(nullptr));
    graphique->resize(640, 400);
    astro::TLieu paris;
    ASSERT_TRUE(astro::LireCoordLieu("+48:50", "-002:20", true, paris.Latitude, paris.Longitude));
    paris.Zone = 1;
    const auto r = calculs::courbe::Calculer({"01-01-1998", "00:00", "06", "45.0", "-16", "43", "20"}, paris, 0);
    ASSERT_FALSE(r.refus);
    graphique->Tracer(r.courbe, QStringLiteral("Nuit"), QStringLiteral("heure légale (TU+1)"));

    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("courbe.png"));
    ASSERT_TRUE(graphique->Enregistrer(png));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(640, 400));

    const QString svg = dossier.filePath(QStringLiteral("courbe.SVG"));
    ASSERT_TRUE(graphique->Enregistrer(svg));
    QFile fichier(svg);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    EXPECT_TRUE(contenu.contains("<svg")) << contenu.left(200).constData();
    EXPECT_TRUE(contenu.contains("20:07")) << "the rise mark's time is in the picture";

    EXPECT_FALSE(graphique->Enregistrer(dossier.filePath(QStringLiteral("absent/courbe.png"))));
    EXPECT_FALSE(graphique->Enregistrer(dossier.filePath(QStringLiteral("absent/courbe.svg"))));
}

} // namespace

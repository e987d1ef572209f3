// The night curve's module, loaded as the curve window loads it: it draws a
// curve, saves its picture as PNG and as SVG, and shows the time and the
// altitudes under the mouse; an absent module or entry point gives null.
#include "tests/platform/Application.h"

#include "astro/Lieu.h"
#include "calculations/Courbe.h"
#include "platform/Module.h"
#include "windows/Graphique.h"

#include <QChartView>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The module as the build leaves it.
void PreparerModule()
{
    Application();
    platform::DefinirDossierModules(ORVALIS_DOSSIER_MODULES);
}

// Sirius from Paris on 1 January 1998, drawn by the module at 640 x 400
// with the minimum altitude given; no graphique when the module is missing.
struct TSirius {
    explicit TSirius(const char* minimum)
    {
        PreparerModule();
        astro::TLieu paris;
        EXPECT_EQ(astro::LireCoordLieu("+48:50", "-002:20", true, paris.Latitude, paris.Longitude), astro::ChampLieu::Aucun);
        paris.Zone = 1;
        r = calculs::courbe::Calculer({"01-01-1998", "00:00", "06", "45.0", "-16", "43", minimum}, paris, 0);
        EXPECT_FALSE(r.refus);
        auto creer = reinterpret_cast<CreerGraphique>(platform::SymboleDuModule(ModuleGraphique, EntreeGraphique));
        if (!creer)
            return;
        graphique.reset(creer(nullptr));
        graphique->resize(640, 400);
        graphique->Tracer(r.courbe, QStringLiteral("Nuit"), QStringLiteral("heure légale (TU+1)"));
    }
    calculs::courbe::TResultatCourbe r;
    std::unique_ptr<Graphique> graphique;
};

TEST(ModuleCourbe, AbsentGivesNull)
{
    PreparerModule();
    EXPECT_EQ(platform::SymboleDuModule("orvalis-absent.so", EntreeGraphique), nullptr);
    EXPECT_EQ(platform::SymboleDuModule(ModuleGraphique, "Absente"), nullptr);
    platform::DefinirDossierModules("/nonexistent");
    EXPECT_EQ(platform::SymboleDuModule(ModuleGraphique, EntreeGraphique), nullptr);
    platform::DefinirDossierModules(ORVALIS_DOSSIER_MODULES);
    EXPECT_NE(platform::SymboleDuModule(ModuleGraphique, EntreeGraphique), nullptr);
}

TEST(ModuleCourbe, EnregistreEnPngEtEnSvg)
{
    const TSirius sirius("20");
    ASSERT_TRUE(sirius.graphique);
    Graphique* graphique = sirius.graphique.get();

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

TEST(ModuleCourbe, InfobulleDeLHeureEtDesHauteurs)
{
    const TSirius sirius("30");
    ASSERT_TRUE(sirius.graphique);
    Graphique* graphique = sirius.graphique.get();
    const calculs::courbe::TResultatCourbe& r = sirius.r;
    graphique->show();
    auto* vue = graphique->findChild<QChartView*>();
    ASSERT_NE(vue, nullptr);
    // Midnight, at any height: the sample of 24 h, star, Sun and Moon
    // rounded.
    const QPointF minuit = vue->chart()->mapToPosition(QPointF(24, 10));
    QTest::mouseMove(vue->viewport(), minuit.toPoint());
    const calculs::courbe::TPoint& p = r.courbe.points[144];
    EXPECT_EQ(QToolTip::text(), QStringLiteral("00:00  astre %1\u00B0, Soleil %2\u00B0, Lune %3\u00B0")
                                    .arg(std::lround(p.astre))
                                    .arg(std::lround(p.soleil))
                                    .arg(std::lround(r.courbe.lune[144])));
}

} // namespace

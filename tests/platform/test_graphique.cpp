// The night curve's module, loaded as the curve window loads it: it draws a
// curve, saves its picture as PNG and as SVG, and shows the time and the
// altitudes under the mouse; an absent module or entry point gives null.
#include "tests/platform/Application.h"

#include "astro/Horizon.h"
#include "astro/Lieu.h"
#include "calculations/Courbe.h"
#include "platform/Module.h"
#include "windows/Graphique.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QImage>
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

    const QImage image = QImage::fromData(graphique->Image(false), "PNG");
    EXPECT_EQ(image.size(), QSize(640, 400));

    const QByteArray contenu = graphique->Image(true);
    EXPECT_TRUE(contenu.contains("<svg")) << contenu.left(200).constData();
    EXPECT_TRUE(contenu.contains("20:07")) << "the rise mark's time is in the picture";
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

namespace {

// The legend's visible entries.
QStringList Legende(const QChart* chart)
{
    QStringList noms;
    for (QLegendMarker* marqueur : chart->legend()->markers())
        if (marqueur->isVisible())
            noms << marqueur->label();
    return noms;
}

// Sirius behind a local horizon with Mars beside it: each named in the
// legend in its own colour, the Moon with its illuminated fraction, the
// horizon's profile, and Sirius's path solid where in view, dashed where
// the horizon hides it; without a profile, none of the horizon's.
TEST(ModuleCourbe, LegendeDesObjetsDeLaLuneEtDeLHorizon)
{
    const TSirius sansHorizon("30");
    ASSERT_TRUE(sansHorizon.graphique);
    const QChart* simple = sansHorizon.graphique->findChild<QChartView*>()->chart();
    const QStringList legendeSimple = Legende(simple);
    EXPECT_TRUE(legendeSimple.contains(QStringLiteral("Astre"))) << legendeSimple.join(QLatin1Char('|')).toStdString();
    for (const QString& nom : legendeSimple)
        EXPECT_FALSE(nom.contains(QStringLiteral("horizon local"), Qt::CaseInsensitive)) << nom.toStdString();

    astro::TLieu paris;
    ASSERT_EQ(astro::LireCoordLieu("+48:50", "-002:20", true, paris.Latitude, paris.Longitude), astro::ChampLieu::Aucun);
    paris.Zone = 1;
    paris.Horizon = astro::LireCleHorizon("0:10 90:5 180:20 270:0").Horizon;
    const calculs::TTextes sirius = {"01-01-1998", "00:00", "06", "45.0", "-16", "43"};
    calculs::TTextes entrees = sirius;
    entrees.push_back("30");
    const calculs::courbe::TResultatCourbe r = calculs::courbe::Calculer(entrees, paris, 0);
    ASSERT_FALSE(r.refus);
    const auto mars = calculs::courbe::Serie(sirius, astro::TCorps::Mars, paris, 0);
    ASSERT_TRUE(mars);
    auto creer = reinterpret_cast<CreerGraphique>(platform::SymboleDuModule(ModuleGraphique, EntreeGraphique));
    ASSERT_TRUE(creer);
    std::unique_ptr<Graphique> graphique(creer(nullptr));
    graphique->resize(800, 480);
    graphique->Tracer(r.courbe, QStringLiteral("Nuit"), QStringLiteral("heure légale (TU+1)"), QStringLiteral("Sirius"),
                      {{QStringLiteral("Mars"), *mars}});
    const QChart* chart = graphique->findChild<QChartView*>()->chart();
    const QStringList legende = Legende(chart);
    const QString lune = QStringLiteral("Lune (éclairée à %1 %)").arg(std::lround(r.courbe.fractionLune * 100));
    for (const QString& attendu : {QStringLiteral("Sirius"), QStringLiteral("Sirius (caché)"),
                                   QStringLiteral("Mars"), QStringLiteral("Soleil"), lune, QStringLiteral("Horizon local")})
        EXPECT_EQ(legende.count(attendu), 1) << attendu.toStdString() << " in " << legende.join(QLatin1Char('|')).toStdString();

    QColor couleurSirius, couleurMars;
    bool vuCache = false;
    for (QAbstractSeries* serie : chart->series()) {
        auto* ligne = qobject_cast<QLineSeries*>(serie);
        if (!ligne || serie->type() != QAbstractSeries::SeriesTypeLine)
            continue;
        if (ligne->name() == QStringLiteral("Mars"))
            couleurMars = ligne->pen().color();
        if (!ligne->name().startsWith(QStringLiteral("Sirius")))
            continue;
        const bool cache = ligne->name().contains(QStringLiteral("caché"));
        vuCache = vuCache || cache;
        EXPECT_EQ(ligne->pen().style(), cache ? Qt::DashLine : Qt::SolidLine);
        if (!cache)
            couleurSirius = ligne->pen().color();
        // Inside each stretch (its ends are shared with the next one) the
        // star is below the profile exactly where the stretch is hidden.
        const QList<QPointF> points = ligne->points();
        for (qsizetype k = 1; k + 1 < points.size(); ++k) {
            const auto i = std::size_t(std::lround((points[k].x() - calculs::courbe::Debut) / calculs::courbe::Pas));
            EXPECT_EQ(r.courbe.points[i].astre < r.courbe.horizon[i], cache) << points[k].x();
        }
    }
    EXPECT_TRUE(vuCache);
    EXPECT_TRUE(couleurSirius.isValid() && couleurMars.isValid());
    EXPECT_NE(couleurSirius.rgb(), couleurMars.rgb());
}

} // namespace

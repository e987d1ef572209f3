// The charts' cost: CarteDuCiel and CarteDeRecherche, then the module's
// drawing into a 1000 x 1000 picture (target: the whole sky to V 6.5 in
// 30 ms with its computation, a finder chart in 50 ms). The drawing is
// also timed on a whole sky made here from the catalogue's stars (a plain
// stereographic projection at a fixed sidereal time), so that it counts a
// real number of stars whatever the computation gives.
#include "bench/CatalogueDeBanc.h"
#include "calculations/Carte.h"
#include "platform/Module.h"
#include "windows/carte/ModuleCarte.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

namespace c = calculs::carte;

carte::DessinerCarte Dessin()
{
    static const auto dessin =
        reinterpret_cast<carte::DessinerCarte>(platform::SymboleDuModule("orvalis-carte.so", carte::EntreeDessiner));
    return dessin;
}

// Every catalogue star to V 6.5 above the horizon of latitude 45° at
// sidereal time 0 (with tout, those below too, placed beyond the horizon's
// circle and clipped, for the drawing of some 9 000 stars), the zenith at
// the centre, east (-x) on the left.
c::TCarte CielDuCatalogue(bool tout)
{
    return [tout] {
        c::TCarte ciel;
        ciel.champ = 180;
        constexpr double rad = std::numbers::pi / 180, latitude = 45 * rad;
        for (const astro::TObjet& o : CatalogueDeBanc().Objets()) {
            if (std::isnan(o.Magnitude) || o.Magnitude > 6.5 || std::isnan(o.AscDroite))
                continue;
            const double h = -o.AscDroite * rad, d = o.Declinaison * rad;
            const double sinAlt = std::sin(latitude) * std::sin(d) + std::cos(latitude) * std::cos(d) * std::cos(h);
            if (sinAlt <= 0 && !tout)
                continue;
            const double alt = std::asin(sinAlt);
            const double az = std::atan2(-std::cos(d) * std::sin(h),
                                         std::cos(latitude) * std::sin(d) - std::sin(latitude) * std::cos(d) * std::cos(h));
            const double r = std::tan((std::numbers::pi / 2 - alt) / 2);
            c::TObjetDessine etoile;
            etoile.objet = &o;
            etoile.nom = std::string(o.Nom);
            etoile.magnitude = o.Magnitude;
            etoile.x = -r * std::sin(az);
            etoile.y = r * std::cos(az);
            ciel.objets.push_back(std::move(etoile));
        }
        return ciel;
    }();
}

void Dessiner(const c::TCarte& carte)
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    QPainter peintre(&image);
    Dessin()(peintre, carte, {}, QRectF(image.rect()));
}

void DessinDuCielEntier(benchmark::State& state)
{
    const c::TCarte carte = CielDuCatalogue(state.range(0) != 0);
    for (auto _ : state)
        Dessiner(carte);
    state.counters["etoiles"] = double(carte.objets.size());
}
BENCHMARK(DessinDuCielEntier)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CielEntierCalculeEtDessine(benchmark::State& state)
{
    c::TDemandeCiel demande;
    demande.lieu.Latitude = 45;
    demande.jjUtc = 2461265.5;
    for (auto _ : state) {
        const c::TCarte carte = c::CarteDuCiel(demande, CatalogueDeBanc());
        Dessiner(carte);
        state.counters["objets"] = double(carte.objets.size());
    }
}
BENCHMARK(CielEntierCalculeEtDessine)->Unit(benchmark::kMillisecond);

void RechercheCalculeeEtDessinee(benchmark::State& state)
{
    c::TDemandeRecherche demande;
    demande.centre = CatalogueDeBanc().Trouver("M 13");
    demande.champ = 5;
    demande.jjUtc = 2461265.5;
    for (auto _ : state) {
        const c::TCarte carte = c::CarteDeRecherche(demande, CatalogueDeBanc());
        Dessiner(carte);
        state.counters["objets"] = double(carte.objets.size());
    }
}
BENCHMARK(RechercheCalculeeEtDessinee)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    platform::DefinirDossierModules(ORVALIS_DOSSIER_MODULES);
    if (!Dessin())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

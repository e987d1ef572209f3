// Every line of the night curve and every cell of the year stands out of
// what it is drawn on by WCAG's contrast ratio of 3:1 at least, computed
// from the colours the drawings use: a curve's line against each sky band
// and the local horizon's ground over it (the line itself or its dark
// casing), and against its casing; the year's grey of a night without
// time against the palest blue and the page, each cell's outline against
// the page; the calendar's Moon, events and borders on its white cells, and
// the eclipse's discs, outlines and words on its sky.
#include "tests/layout/Communs.h"

#include "windows/DessinAnnee.h"
#include "windows/DessinEclipse.h"
#include "windows/MoisPhenomenes.h"
#include "windows/courbe/Couleurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

namespace k = courbe::couleurs;

using essais::Contraste;

// A colour of that opacity (0 to 255) painted over fond.
QColor Sur(QColor couleur, int opacite, QColor fond)
{
    const double a = opacite / 255.0;
    const auto melange = [a](int c, int f) { return int(std::lround(c * a + f * (1 - a))); };
    return QColor(melange(couleur.red(), fond.red()), melange(couleur.green(), fond.green()),
                  melange(couleur.blue(), fond.blue()));
}

TEST(Contraste, EveryCurveLineShowsOnEverySky)
{
    namespace c = calculs::courbe;
    std::vector<QColor> fonds;
    for (const c::Ciel ciel : {c::Ciel::Jour, c::Ciel::Civil, c::Ciel::Nautique, c::Ciel::Astronomique, c::Ciel::Nuit}) {
        fonds.push_back(k::DuCiel(ciel));
        fonds.push_back(Sur(QColor(k::Sol), k::OpaciteSol, k::DuCiel(ciel)));
    }
    struct TLigne {
        const char* nom;
        QRgb couleur, lisere;
    };
    std::vector<TLigne> lignes = {{"horizon", k::Horizon, k::Lisere},
                                  {"hauteur minimale", k::Minimum, k::Lisere},
                                  {"changement d'heure", k::Changement, k::Lisere},
                                  {"Soleil", k::Soleil, k::Lisere},
                                  {"Lune", k::Lune, k::Lisere},
                                  {"bord de l'horizon local", k::BordHorizonLocal, k::Lisere},
                                  {"marque", k::Marque, k::BordMarque}};
    for (const QRgb objet : k::Objets)
        lignes.push_back({"objet", objet, k::Lisere});
    for (const TLigne& l : lignes) {
        SCOPED_TRACE(std::string(l.nom) + " " + QColor(l.couleur).name().toStdString());
        EXPECT_GE(Contraste(QColor(l.couleur), QColor(l.lisere)), 3.0);
        for (const QColor& fond : fonds)
            EXPECT_GE(std::max(Contraste(QColor(l.couleur), fond), Contraste(QColor(l.lisere), fond)), 3.0)
                << "on " << fond.name().toStdString() << ": " << Contraste(QColor(l.couleur), fond) << ", casing "
                << Contraste(QColor(l.lisere), fond);
    }
}

TEST(Contraste, TheYearsCellsShowOnThePage)
{
    const double echelle = 600;
    const QColor aucune = annee::Teinte(0, echelle), pale = annee::Teinte(1e-6, echelle);
    EXPECT_GE(Contraste(aucune, pale), 3.0) << aucune.name().toStdString() << " " << pale.name().toStdString();
    EXPECT_GE(Contraste(aucune, QColor(annee::Page)), 3.0);
    EXPECT_GE(Contraste(QColor(annee::ContourCellule), QColor(annee::Page)), 3.0);
}

// A text at 4.5:1, a drawn shape at 3:1.
TEST(Contraste, TheCalendarsDrawingsShow)
{
    struct Cas {
        const char* nom;
        QRgb couleur, fond;
        double minimum;
    };
    namespace m = mois::couleurs;
    namespace e = eclipse::couleurs;
    const QRgb blanc = qRgb(255, 255, 255);
    const Cas cas[] = {
        {"event not visible", m::Invisible, blanc, 4.5},
        {"cell border", m::Bord, blanc, 3},
        {"Sun on the sky", e::Soleil, e::Ciel, 3},
        {"Moon before the Sun", e::LuneSombre, e::Soleil, 3},
        {"Moon's outline on the sky", e::Contour, e::Ciel, 3},
        {"Moon's outline on the dark Moon", e::Contour, e::LuneSombre, 3},
        {"full Moon on the sky", e::LuneClaire, e::Ciel, 3},
        {"words on the sky", e::Texte, e::Ciel, 4.5},
    };
    for (const Cas& c : cas)
        EXPECT_GE(Contraste(QColor(c.couleur), QColor(c.fond)), c.minimum) << c.nom;
}

} // namespace

// The windows and their drawings name Windows fonts; each must resolve to
// its metric-compatible twin, so that texts keep the widths the layouts and
// the drawn columns were made for.
#include "tests/layout/Programme.h"

#include "platform/Surface.h"
#include "windows/FormCons.h"
#include "shell/FormSomm.h"
#include "shell/Programme.h"

#include <QFontInfo>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

const std::map<QString, QString> Jumelles = {
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
};

TEST(Polices, EachNamedFontResolvesToItsTwin)
{
    for (const auto& [nom, jumelle] : Jumelles)
        EXPECT_EQ(QFontInfo(QFont(nom)).family(), jumelle) << qPrintable(nom);
}

// The drawing surfaces of a window, by name: what the checks below must
// find, so that a surface renamed or gone cannot make them pass on nothing.
QStringList NomsSurfaces(const QWidget* fenetre)
{
    QStringList noms;
    for (const platform::Surface* surface : fenetre->findChildren<platform::Surface*>())
        noms << surface->objectName();
    noms.sort();
    return noms;
}

// The font each drawing surface names, resolved as the surface draws with it.
void VerifierDessins(const QWidget* fenetre)
{
    for (const platform::Surface* surface : fenetre->findChildren<platform::Surface*>()) {
        const QString nom = surface->police.nom;
        const auto jumelle = Jumelles.find(nom);
        ASSERT_NE(jumelle, Jumelles.end()) << qPrintable(nom) << " has no known twin";
        QFont police(nom);
        police.setPixelSize(surface->police.pixels);
        police.setBold(surface->police.gras);
        EXPECT_EQ(QFontInfo(police).family(), jumelle->second) << qPrintable(fenetre->objectName());
    }
}

TEST(Polices, DrawingsOfTheLongLivedWindowsUseTwins)
{
    EXPECT_EQ(NomsSurfaces(FormSomm), QStringList{QStringLiteral("Image1")});
    EXPECT_EQ(NomsSurfaces(FormCons), QStringList{QStringLiteral("Surface")});
    VerifierDessins(FormSomm);
    VerifierDessins(FormCons);
}

TEST(Polices, DrawingsOfTheCalculatorWindowsUseTwins)
{
    // Only the local coordinates window draws (its day's events).
    const std::map<int, QStringList> surfaces = {{12, {QStringLiteral("Image1")}}};
    const std::vector<int> numeros = NumerosFenetres();
    for (const auto& [n, noms] : surfaces)
        ASSERT_NE(std::find(numeros.begin(), numeros.end(), n), numeros.end()) << n << " is not opened";
    for (int n : numeros) {
        QMdiSubWindow* cadre = Programme().Ouvrir(n);
        ASSERT_NE(cadre, nullptr) << n;
        const auto attendues = surfaces.find(n);
        EXPECT_EQ(NomsSurfaces(cadre->widget()), attendues == surfaces.end() ? QStringList() : attendues->second)
            << n;
        VerifierDessins(cadre->widget());
        Programme().Fermer(cadre);
    }
}

// A control whose own font names one of them resolves to the twin too.
TEST(Polices, ControlFontsUseTwins)
{
    for (int n : NumerosFenetres()) {
        QMdiSubWindow* cadre = Programme().Ouvrir(n);
        ASSERT_NE(cadre, nullptr) << n;
        for (const QWidget* w : cadre->widget()->findChildren<QWidget*>()) {
            const auto jumelle = Jumelles.find(w->font().family());
            if (jumelle != Jumelles.end()) {
                EXPECT_EQ(QFontInfo(w->font()).family(), jumelle->second) << qPrintable(w->objectName());
            }
        }
        Programme().Fermer(cadre);
    }
}

} // namespace

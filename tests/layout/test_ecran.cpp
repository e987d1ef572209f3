// Every window opens wholly on screen, at the scale factor of the run: a
// calculator window inside the visible part of the main window's frame, a
// dialog inside the screen's available area; and the keys that close a
// child window close each of them.
#include "tests/layout/Programme.h"

#include "shell/Principale.h"
#include "shell/Programme.h"
#include "sites/ChangeLieu.h"
#include "sites/NouLieu.h"
#include "state/TableFenetres.h"
#include "windows/FormAzt.h"
#include "windows/FormCons.h"
#include "windows/FormCourbe.h"
#include "windows/FormDap.h"
#include "windows/Registre.h"
#include "platform/Actions.h"
#include "platform/Form.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

QString Decrire(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect EcranDisponible()
{
    return Principale->screen()->availableGeometry();
}

// The child's frame, in screen coordinates, lies inside the visible part of
// the frame's window area, which lies inside the available screen.
void VerifierEnfantVisible(const QMdiSubWindow* cadre)
{
    const QWidget* vue = Principale->Zone()->viewport();
    const QRect visible(vue->mapToGlobal(QPoint(0, 0)), vue->size());
    const QRect place(cadre->mapToGlobal(QPoint(0, 0)), cadre->size());
    EXPECT_TRUE(EcranDisponible().contains(visible)) << qPrintable(Decrire(visible));
    EXPECT_TRUE(visible.contains(place)) << qPrintable(cadre->widget()->objectName()) << ": "
                                         << qPrintable(Decrire(place)) << " outside "
                                         << qPrintable(Decrire(visible));
}

void VerifierDialogueVisible(QWidget* dialogue, QWidget* origine)
{
    origine->activateWindow();
    dialogue->show();
    Traiter();
    EXPECT_TRUE(EcranDisponible().contains(dialogue->frameGeometry()))
        << qPrintable(dialogue->objectName()) << ": " << qPrintable(Decrire(dialogue->frameGeometry()));
    dialogue->hide();
    Traiter();
}

TEST(Ecran, EveryCalculatorWindowOpensInsideTheFrame)
{
    for (const int n : NumerosFenetres()) {
        QMdiSubWindow* cadre = Programme().Ouvrir(n);
        ASSERT_NE(cadre, nullptr) << n;
        VerifierEnfantVisible(cadre);
        Programme().Fermer(cadre);
    }
    EXPECT_TRUE(Programme().Messages().empty()) << Programme().Messages().front();
}

// Opened from the local coordinates window, which already takes the
// frame's left part.
TEST(Ecran, NightCurveOpensInsideTheFrame)
{
    QMdiSubWindow* azt = Programme().Ouvrir(NumeroDe<TFormAzt>());
    ASSERT_NE(azt, nullptr);
    platform::CliquerSouris(static_cast<TFormAzt*>(azt->widget())->CourbeBtn);
    Traiter();
    QMdiSubWindow* cadre = CadreDe(NumeroDe<TFormCourbe>());
    ASSERT_NE(cadre, nullptr);
    VerifierEnfantVisible(cadre);
    Programme().Fermer(cadre);
    Programme().Fermer(azt);
    EXPECT_TRUE(Programme().Messages().empty()) << Programme().Messages().front();
}

// The curve reopens where the user left it, brought back inside the frame's
// visible part where it would run past it, the local coordinates window
// where it was: a frame scrolled to it would hide its close box under the
// scroll bar that its overhang brings up.
TEST(Ecran, NightCurveReopensInsideTheFrameWhereverItWasLeft)
{
    struct TCas {
        QPoint deplacement;   // how far the user moved the curve before closing it
        QPoint coordonnees;   // where the local coordinates window stands
    };
    const TCas cas[] = {
        {{0, 20}, {0, 0}},    // a little lower than it opened: past the bottom
        {{40, 0}, {0, 0}},    // further right: past the right edge
        {{60, 40}, {0, 0}},
        {{0, 20}, {520, 0}},  // the local coordinates window moved right
        {{-600, 20}, {520, 300}},
    };
    // The moves are from where the curve first opens beside the local
    // coordinates window, whatever place earlier tests left it at.
    FenPremiere[NumeroDe<TFormCourbe>()] = true;
    for (const TCas& c : cas) {
        SCOPED_TRACE(qPrintable(QStringLiteral("moved by %1,%2").arg(c.deplacement.x()).arg(c.deplacement.y())));
        QMdiSubWindow* azt = Programme().Ouvrir(NumeroDe<TFormAzt>());
        ASSERT_NE(azt, nullptr);
        azt->move(c.coordonnees);
        Traiter();
        QPushButton* courbe = static_cast<TFormAzt*>(azt->widget())->CourbeBtn;
        platform::CliquerSouris(courbe);
        Traiter();
        QMdiSubWindow* cadre = CadreDe(NumeroDe<TFormCourbe>());
        ASSERT_NE(cadre, nullptr);
        cadre->move(cadre->pos() + c.deplacement);
        Traiter();
        const QPoint laissee = cadre->mapTo(Principale->Zone()->viewport(), QPoint(0, 0));
        Programme().Fermer(cadre);
        const QRect avant = azt->geometry();
        platform::CliquerSouris(courbe);
        Traiter();
        cadre = CadreDe(NumeroDe<TFormCourbe>());
        ASSERT_NE(cadre, nullptr);
        VerifierEnfantVisible(cadre);
        EXPECT_EQ(Decrire(azt->geometry()), Decrire(avant)) << "the other windows stay where they are";
        const QSize visible = Principale->Zone()->viewport()->size();
        const QPoint place = cadre->pos();
        EXPECT_TRUE(place.x() == laissee.x() || place.x() == visible.width() - cadre->width())
            << "moved no further than it must: " << place.x() << " left at " << laissee.x();
        EXPECT_TRUE(place.y() == laissee.y() || place.y() == visible.height() - cadre->height())
            << "moved no further than it must: " << place.y() << " left at " << laissee.y();
        Programme().Fermer(cadre);
        Programme().Fermer(azt);
    }
    EXPECT_TRUE(Programme().Messages().empty()) << Programme().Messages().front();
}

TEST(Ecran, DialogsOpenInsideTheScreen)
{
    QMdiSubWindow* azt = Programme().Ouvrir(NumeroDe<TFormAzt>());
    ASSERT_NE(azt, nullptr);
    for (QWidget* dialogue : std::initializer_list<QWidget*>{ChangeLieu, NouLieu, FormDap, FormCons})
        VerifierDialogueVisible(dialogue, azt->widget());
    Programme().Fermer(azt);
}

// Ctrl+F4 in the focused control closes its window, the curve included,
// whatever key bindings the platform gives the frames: here they bind only
// Ctrl+W, as under a plain X11 desktop.
TEST(Ecran, CtrlF4ClosesEveryChildWindow)
{
    std::vector<int> numeros = NumerosFenetres();
    numeros.push_back(NumeroDe<TFormCourbe>());
    for (const int n : numeros) {
        if (n == NumeroDe<TFormCourbe>())
            platform::CliquerSouris(static_cast<TFormAzt*>(Programme().Ouvrir(NumeroDe<TFormAzt>())->widget())->CourbeBtn);
        else
            Principale->OuvrirFenetre(n);
        Traiter();
        QMdiSubWindow* cadre = CadreDe(n);
        ASSERT_NE(cadre, nullptr) << n;
        for (QAction* action : cadre->systemMenu()->actions())
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
                action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W)});
        Principale->activateWindow();
        Traiter();
        QWidget* cible = QApplication::focusWidget();
        ASSERT_NE(cible, nullptr) << n;
        ASSERT_EQ(platform::FormDe(cible), cadre->widget()) << n;
        QKeyEvent touche(QEvent::KeyPress, Qt::Key_F4, Qt::ControlModifier);
        QApplication::sendEvent(cible, &touche);
        Traiter();
        EXPECT_EQ(CadreDe(n), nullptr) << "window " << n << " still open";
        if (QMdiSubWindow* reste = CadreDe(n))
            Programme().Fermer(reste);
    }
    if (QMdiSubWindow* azt = CadreDe(NumeroDe<TFormAzt>()))
        Programme().Fermer(azt);
}

// The azimuth's origin is said where the azimuth is shown.
TEST(Ecran, AzimuthFieldSaysItIsCountedFromTheSouth)
{
    QMdiSubWindow* azt = Programme().Ouvrir(NumeroDe<TFormAzt>());
    ASSERT_NE(azt, nullptr);
    const auto* fenetre = static_cast<TFormAzt*>(azt->widget());
    for (const QWidget* champ : {static_cast<const QWidget*>(fenetre->AzEdit), static_cast<const QWidget*>(fenetre->Label11)})
        EXPECT_TRUE(champ->toolTip().contains(QStringLiteral("depuis le sud"))) << qPrintable(champ->objectName());
    Programme().Fermer(azt);
}

} // namespace

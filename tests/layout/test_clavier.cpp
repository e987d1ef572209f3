// The keyboard's reach beyond Ce soir: the curve's text alternative is a
// Tab stop, the horizon dialog's cell editor has a name, the clock button
// of the local coordinates has a key, and the menu bar shows the title the
// keyboard is on.
#include "tests/layout/Communs.h"

#include "shell/Principale.h"
#include "shell/Programme.h"
#include "sites/DialogueHorizon.h"
#include "windows/FormAzt.h"
#include "windows/FormCourbe.h"
#include "windows/Graphique.h"
#include "windows/Registre.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Drives the program's real windows with simulated keys, then checks what a keyboard or
// screen-reader user would get: the focus widget, the accessible name or description, or the
// colours grabbed from the screen. The curve and clock tests take their window from Programme()
// and close it again, because the program and its main window are shared by the tests. Windows are
// activated before keys are sent, since focus only settles in the active window. An MDI frame is
// no top-level window itself, so the wait is on the window holding it.
QMdiSubWindow* Activer(QMdiSubWindow* cadre)
{
    cadre->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(cadre->window()));
    return cadre;
}

using essais::Contraste;

// The commonest colour of a part of an image.
QColor Fond(const QImage& image, const QRect& zone)
{
    // Coordinates are image pixels, and both edges count, as QRect's bottom() and right() lie
    // inside the rectangle.
    std::map<QRgb, int> comptes;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            ++comptes[image.pixel(x, y)];
    // The zone must hold at least one pixel, or there is no maximum to dereference. On a tie the
    // lowest QRgb wins, the map being sorted.
    return QColor(std::ranges::max_element(comptes, {}, &std::pair<const QRgb, int>::second)->first);
}

TEST(Clavier, TheCurvesTextAlternativeIsATabStop)
{
    QMdiSubWindow* cadre = Activer(Programme().Ouvrir(NumeroDe<TFormCourbe>()));
    ASSERT_NE(cadre, nullptr);
    auto* courbe = static_cast<TFormCourbe*>(cadre->widget());
    courbe->EnregistrerBtn->setFocus();
    QTest::keyClick(courbe->EnregistrerBtn, Qt::Key_Tab);
    QWidget* vue = QApplication::focusWidget();
    ASSERT_NE(vue, nullptr);
    // Any descendant of Courbe will do, so the test does not depend on which inner widget takes
    // the focus.
    EXPECT_TRUE(courbe->Courbe->isAncestorOf(vue)) << qPrintable(vue->objectName());
    QAccessibleInterface* ia = QAccessible::queryAccessibleInterface(vue);
    ASSERT_NE(ia, nullptr);
    EXPECT_FALSE(ia->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(ia->text(QAccessible::Description).contains(QStringLiteral("Ciel"))) << qPrintable(ia->text(QAccessible::Description));
    Programme().Fermer(cadre);
}

TEST(Clavier, TheHorizonCellEditorHasAName)
{
    DialogueHorizon dialogue(nullptr, "Col");
    dialogue.show();
    // Three rows make index 2 valid, the row announced as "ligne 3".
    dialogue.Table->setRowCount(3);
    for (int colonne = 0; colonne < 2; ++colonne) {
        const QModelIndex cellule = dialogue.Table->model()->index(2, colonne);
        dialogue.Table->setCurrentIndex(cellule);
        dialogue.Table->edit(cellule);
        // When the index yields no line edit, the editor is sought among the viewport's children,
        // where item views place their editors.
        auto* editeur = qobject_cast<QLineEdit*>(dialogue.Table->indexWidget(cellule));
        if (!editeur)
            editeur = dialogue.Table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editeur, nullptr);
        QAccessibleInterface* ia = QAccessible::queryAccessibleInterface(editeur);
        ASSERT_NE(ia, nullptr);
        const QString entete = dialogue.Table->horizontalHeaderItem(colonne)->text();
        EXPECT_EQ(ia->text(QAccessible::Name), entete + QStringLiteral(", ligne 3"));
        dialogue.Table->closePersistentEditor(dialogue.Table->item(2, colonne));
        QTest::keyClick(editeur, Qt::Key_Escape);
    }
}

// Its key from the field typed in: the clock's date and time, the focus
// staying in the field; the button says the key.
TEST(Clavier, TheClockButtonHasAKey)
{
    QMdiSubWindow* cadre = CadreDe(NumeroDe<TFormAzt>());
    if (!cadre)
        cadre = Programme().Ouvrir(NumeroDe<TFormAzt>());
    ASSERT_NE(cadre, nullptr);
    Activer(cadre);
    auto* azt = static_cast<TFormAzt*>(cadre->widget());
    // A date the clock cannot give, so any other text afterwards proves that the key filled the
    // field.
    azt->DateEdit->setText(QStringLiteral("02-02-1902"));
    azt->HeureEdit->setFocus();
    QTest::keyClick(azt->HeureEdit, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(azt->DateEdit->text(), QStringLiteral("02-02-1902"));
    EXPECT_EQ(QApplication::focusWidget(), azt->HeureEdit);
    QAccessibleInterface* ia = QAccessible::queryAccessibleInterface(azt->SpeedButton1);
    ASSERT_NE(ia, nullptr);
    // Qt may translate the modifier's name, so both spellings pass.
    EXPECT_TRUE(ia->text(QAccessible::Description).contains(QStringLiteral("Ctrl+Shift+H"))
                || ia->text(QAccessible::Description).contains(QStringLiteral("Ctrl+Maj+H")))
        << qPrintable(ia->text(QAccessible::Description));
    Programme().Fermer(cadre);
    Programme().OublierMessages();
}

// Alt then Right: the title the keyboard is on stands out of the bar.
TEST(Clavier, TheMenuBarShowsTheTitleTheKeyboardIsOn)
{
    QMenuBar* barre = Principale->menuBar();
    Principale->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Principale));
    // Taken before Alt, so the same title can be compared plain and highlighted.
    const QImage avant = barre->grab().toImage();
    QTest::keyClick(Principale, Qt::Key_Alt);
    QTest::keyClick(barre, Qt::Key_Right);
    QAction* titre = barre->activeAction();
    ASSERT_NE(titre, nullptr) << "Alt puts the keyboard on no title";
    // Runs the event loop so that updates set off by the keys are done before the second grab.
    QTest::qWait(50);
    const QImage apres = barre->grab().toImage();
    const qreal echelle = apres.devicePixelRatio();
    const QRect place = barre->actionGeometry(titre);
    // Converts the title's logical rectangle to image pixels and trims two on each side, keeping
    // borders out of the count. At scale 2, a title with left 10 and width 50 covers pixels 20 to
    // 119, and the zone runs from 22 to 117.
    const QRect zone(QPoint(int(place.left() * echelle) + 2, int(place.top() * echelle) + 2),
                     QPoint(int((place.right() + 1) * echelle) - 3, int((place.bottom() + 1) * echelle) - 3));
    const QColor fond = Fond(avant, zone), marque = Fond(apres, zone);
    // Fills that did not change would give a ratio of 1.
    EXPECT_GE(Contraste(fond, marque), 3.0) << qPrintable(fond.name()) << " " << qPrintable(marque.name());
    QTest::keyClick(barre, Qt::Key_Escape);
}

} // namespace

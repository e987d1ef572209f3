// The program's icon, not Qt's, on the main window, every child window and
// every dialog.
#include "tests/layout/Programme.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Icone, EveryWindowShowsTheProgramsIcon)
{
    const QIcon programme = QApplication::windowIcon();
    ASSERT_FALSE(programme.isNull());
    EXPECT_FALSE(programme.pixmap(16).isNull());
    EXPECT_TRUE(programme.availableSizes().contains(QSize(16, 16)));

    std::vector<QMdiSubWindow*> ouvertes;
    for (const int n : NumerosFenetres())
        ouvertes.push_back(Programme().Ouvrir(n));
    int fenetres = 0;
    // allWidgets lists ordinary controls too. A calculator's frame is a child of the window area,
    // so isWindow is false for it and the cast has to let it through.
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isWindow() && !qobject_cast<QMdiSubWindow*>(w))
            continue;
        ++fenetres;
        // Copies of one QIcon share their cache key, so equal keys prove the same icon without
        // comparing pixels. An icon merely loaded again from the same picture would have another
        // key.
        EXPECT_EQ(w->windowIcon().cacheKey(), programme.cacheKey())
            << qPrintable(w->objectName()) << " " << w->metaObject()->className();
    }
    EXPECT_GT(fenetres, 14) << "the main window, the summary, 8 calculators and the dialogs";
    for (QMdiSubWindow* cadre : ouvertes)
        Programme().Fermer(cadre);
    Programme().OublierMessages();
}

} // namespace

// "Ce soir" without a mouse and through a screen reader: its columns sorted
// from the keyboard (Ctrl+1 … Ctrl+9, the table's menu), the reader's
// columns in the order shown with the object's name as the current cell,
// the focus kept and the new night announced after "Calcul".
#include "tests/layout/Communs.h"

#include "platform/Actions.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "state/Parametres.h"
#include "windows/FormSoir.h"
#include "windows/ListeSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

class ClavierSoir : public ::testing::Test {
protected:
    void SetUp() override
    {
        heureEte_ = HeureEte;
        HeureEte = 0;
        ASSERT_NO_FATAL_FAILURE(essais::OuvrirCeSoir(cadre_, soir_));
        cadre_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(soir_->window()));
    }
    void TearDown() override
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        if (cadre_)
            Programme().Fermer(cadre_);
        HeureEte = heureEte_;
        Programme().OublierMessages();
    }

    QHeaderView* Entetes() const { return soir_->Table->horizontalHeader(); }
    QString Titre(int colonne) const
    {
        return soir_->Table->model()->headerData(colonne, Qt::Horizontal).toString();
    }

    QMdiSubWindow* cadre_ = nullptr;
    TFormSoir* soir_ = nullptr;
    std::int16_t heureEte_ = 0;
};

// Ctrl+N sorts on the N-th column shown, again the other way; the table's
// description says the order a reader hears.
TEST_F(ClavierSoir, CtrlDigitSortsOnTheColumnShownAndAgainReverses)
{
    soir_->Table->setFocus();
    struct TCas {
        int touche;
        int visuelle;
        Qt::SortOrder ordre;
    };
    const TCas cas[] = {{Qt::Key_5, 4, Qt::AscendingOrder},
                        {Qt::Key_5, 4, Qt::DescendingOrder},
                        {Qt::Key_5, 4, Qt::AscendingOrder},
                        {Qt::Key_1, 0, Qt::AscendingOrder},
                        {Qt::Key_9, 8, Qt::AscendingOrder},
                        {Qt::Key_9, 8, Qt::DescendingOrder}};
    for (const TCas& c : cas) {
        QTest::keyClick(soir_->Table, Qt::Key(c.touche), Qt::ControlModifier);
        const int colonne = Entetes()->logicalIndex(c.visuelle);
        EXPECT_EQ(Entetes()->sortIndicatorSection(), colonne) << c.touche - Qt::Key_0;
        EXPECT_EQ(Entetes()->sortIndicatorOrder(), c.ordre) << c.touche - Qt::Key_0;
        const QString attendu = QStringLiteral("Trié par %1, ordre %2.")
                                    .arg(Titre(colonne), c.ordre == Qt::AscendingOrder ? QStringLiteral("croissant")
                                                                                      : QStringLiteral("décroissant"));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(soir_->Table);
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->text(QAccessible::Description).startsWith(attendu))
            << qPrintable(table->text(QAccessible::Description));
        EXPECT_TRUE(table->text(QAccessible::Description).contains(QStringLiteral("Ctrl+1 à Ctrl+9")));
    }
    // From a field of the window too.
    soir_->TexteEdit->setFocus();
    QTest::keyClick(soir_->TexteEdit, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(Entetes()->sortIndicatorSection(), Entetes()->logicalIndex(1));
}

// Shift+F10, as the Menu key, opens the table's menu at the current row;
// its "Trier par" lists the columns in the order shown and sorts.
TEST_F(ClavierSoir, TheTablesMenuSortsOnAnyColumn)
{
    soir_->Table->setFocus();
    soir_->Table->setCurrentIndex(soir_->Table->model()->index(3, 0));
    QTest::keyClick(soir_->Table, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Shift+F10 opens no menu";
    EXPECT_EQ(menu, soir_->MenuTable);
    // Its mnemonic opens the sort entries.
    QTest::keyClick(menu, Qt::Key_T);
    auto* tri = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(tri, nullptr);
    ASSERT_NE(tri, menu) << "no \"Trier par\" submenu";
    std::vector<QAction*> entrees;
    for (QAction* a : tri->actions())
        if (!a->isSeparator())
            entrees.push_back(a);
    ASSERT_EQ(int(entrees.size()), Entetes()->count());
    for (int v = 0; v < Entetes()->count(); ++v)
        EXPECT_TRUE(entrees[std::size_t(v)]->text().startsWith(Titre(Entetes()->logicalIndex(v))))
            << v << " " << qPrintable(entrees[std::size_t(v)]->text());
    EXPECT_TRUE(entrees[0]->text().endsWith(QStringLiteral("\tCtrl+1"))) << qPrintable(entrees[0]->text());
    // The last column, which no digit reaches.
    const int derniere = Entetes()->logicalIndex(Entetes()->count() - 1);
    entrees.back()->trigger();
    EXPECT_EQ(Entetes()->sortIndicatorSection(), derniere);
    EXPECT_EQ(Entetes()->sortIndicatorOrder(), Qt::AscendingOrder);
    tri->close();
    menu->close();
}

// The reader's columns are those of the screen, in its order; moving down
// the table from Tab, the current cell is the object's name.
TEST_F(ClavierSoir, ReaderReadsTheColumnsShownAndTheNameAsCurrentCell)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(soir_->Table);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cellules = table->tableInterface();
    ASSERT_NE(cellules, nullptr);
    ASSERT_EQ(cellules->columnCount(), Entetes()->count());
    for (int v = 0; v < Entetes()->count(); ++v)
        EXPECT_EQ(cellules->columnDescription(v), Titre(Entetes()->logicalIndex(v))) << v;
    // "Ma liste" beside the name, as on screen.
    EXPECT_EQ(cellules->columnDescription(0), QStringLiteral("Objet"));
    EXPECT_EQ(cellules->columnDescription(1), QStringLiteral("Ma liste"));

    soir_->ExporterBtn->setFocus();
    QTest::keyClick(soir_->ExporterBtn, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), soir_->Table);
    for (int rangee = 1; rangee <= 3; ++rangee) {
        QTest::keyClick(soir_->Table, Qt::Key_Down);
        const QModelIndex courante = soir_->Table->currentIndex();
        ASSERT_TRUE(courante.isValid());
        EXPECT_EQ(Titre(courante.column()), QStringLiteral("Objet"));
        QAccessibleInterface* cellule = cellules->cellAt(courante.row(), Entetes()->visualIndex(courante.column()));
        ASSERT_NE(cellule, nullptr);
        const auto* tri = static_cast<const QSortFilterProxyModel*>(soir_->Table->model());
        const std::string_view nom = soir_->Modele()->Ligne(tri->mapToSource(courante).row()).objet->Nom;
        EXPECT_EQ(cellule->text(QAccessible::Name), QString::fromUtf8(nom.data(), qsizetype(nom.size()))) << rangee;
    }
}

} // namespace

namespace {

// "Calcul" from the keyboard (F9, Ctrl+Entrée) leaves the focus in the field
// typed in; the night is computed for the site changed since.
TEST_F(ClavierSoir, CalculFromTheKeyboardKeepsTheFocus)
{
    for (const auto& [touche, modificateurs] : {std::pair{Qt::Key_F9, Qt::NoModifier},
                                                std::pair{Qt::Key_Return, Qt::ControlModifier},
                                                std::pair{Qt::Key_Enter, Qt::ControlModifier}}) {
        soir_->HauteurEdit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), soir_->HauteurEdit);
        const astro::TLieu avant = LieuCourant;
        LieuCourant.Nom = "Ailleurs";
        QTest::keyClick(soir_->HauteurEdit, touche, modificateurs);
        EXPECT_TRUE(soir_->LieuLabel->text().startsWith(QStringLiteral("Ailleurs"))) << touche;
        EXPECT_EQ(QApplication::focusWidget(), soir_->HauteurEdit) << touche;
        LieuCourant = avant;
    }
}

} // namespace

namespace {

// However large the fonts (the dense screen's run: QT_SCALE_FACTOR=2,
// QT_FONT_DPI=144 on 2560x1600), Tab to the list's last button brings it
// into the visible part of the frame and of the screen.
TEST_F(ClavierSoir, TabShowsTheListsButtonsOnAScreenOfLargeFonts)
{
    QWidget* zone = cadre_->mdiArea()->viewport();
    soir_->DateEdit->setFocus();
    QWidget* dernier = soir_->Liste->ImporterBtn;
    for (int k = 0; k < 60 && QApplication::focusWidget() != dernier; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dernier);
    const QRect place(dernier->mapTo(zone, QPoint(0, 0)), dernier->size());
    EXPECT_TRUE(zone->rect().contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                              << place.height() << " in " << zone->width() << "x" << zone->height();
    const QRect ecran = soir_->screen()->geometry();
    EXPECT_TRUE(ecran.contains(QRect(dernier->mapToGlobal(QPoint(0, 0)), dernier->size())));
}

} // namespace

// A message box opens centred over the window that raised it, and stays on
// the screen when that window lies near its edge.
#include "tests/platform/Application.h"

#include "platform/Controles.h"
#include "platform/Form.h"
#include "platform/MessageDlg.h"
#include "platform/MessageQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Cas {
    const char* nom;
    QRect fenetre; // the child window raising the message, inside the frame
    bool centree;  // false: too near the screen's edge for a centred box
};

void PrintTo(const Cas& cas, std::ostream* os)
{
    *os << cas.nom;
}

// The geometry of the box shown by a message raised from the edit's form.
QRect BoiteOuverteDepuis(platform::Edit* edit)
{
    edit->setFocus();
    QRect boite;
    QTimer::singleShot(0, [&boite] {
        auto* ouverte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(ouverte, nullptr);
        boite = ouverte->frameGeometry();
        ouverte->defaultButton()->click();
    });
    platform::InstallerMessagesQt();
    platform::MessageDlg(platform::TypeMessage::Erreur, "Données incorrectes");
    return boite;
}

class PlaceDesMessages : public ::testing::TestWithParam<Cas> {};

TEST_P(PlaceDesMessages, CentredOverTheWindowAndOnScreen)
{
    Application();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    QMdiArea cadre;
    cadre.setGeometry(ecran);
    auto* form = new platform::Form;
    auto* edit = new platform::Edit(form, "Edit1");
    QMdiSubWindow* sous = cadre.addSubWindow(form);
    sous->setGeometry(GetParam().fenetre);
    cadre.show();
    QApplication::setActiveWindow(&cadre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cadre));

    const QRect boite = BoiteOuverteDepuis(edit);
    ASSERT_FALSE(boite.isEmpty());
    EXPECT_TRUE(ecran.contains(boite)) << boite.x() << "," << boite.y();
    const QRect fenetre(sous->mapToGlobal(QPoint(0, 0)), sous->size());
    EXPECT_TRUE(boite.intersects(fenetre));
    if (GetParam().centree) {
        EXPECT_LE(std::abs(boite.center().x() - fenetre.center().x()), 1);
        EXPECT_LE(std::abs(boite.center().y() - fenetre.center().y()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fenetres, PlaceDesMessages,
                         ::testing::Values(Cas{"InTheMiddle", QRect(220, 160, 360, 260), true},
                                           Cas{"TowardsTheBottomRight", QRect(420, 300, 360, 260), true},
                                           Cas{"InTheBottomRightCorner", QRect(700, 520, 100, 80), false}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace

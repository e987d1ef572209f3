// Every input of every window, open calculator or dialog, has a name a
// screen reader can speak, and no two inputs of one window and of one kind (edit, radio button…) share
// a name. A combo box is spoken by its label: on Linux the bridge gives its
// value as its name, so the name checked is that of the label it has.
// What the bridge itself sends is read by tests/accessibility/.
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/layout/Programme.h"
#include "windows/FormCourbe.h"
#include "windows/Registre.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

bool EstUneEntree(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractButton*>(w);
}

// The window's object name and the control's, to say where a name lacks.
QString Chemin(const QWidget* w)
{
    const QWidget* fenetre = w->parentWidget();
    while (fenetre->parentWidget() && !fenetre->inherits("platform::Form"))
        fenetre = fenetre->parentWidget();
    return fenetre->objectName() + "." + w->objectName();
}

TEST(Accessible, EveryInputHasAName)
{
    std::vector<QMdiSubWindow*> ouvertes;
    for (const int n : NumerosFenetres())
        ouvertes.push_back(Programme().Ouvrir(n));
    // The night curve opens from the local coordinates window.
    for (QPushButton* courbe : Principale->findChildren<QPushButton*>(QStringLiteral("CourbeBtn")))
        courbe->click();
    Traiter();
    QMdiSubWindow* courbe = CadreDe(NumeroDe<TFormCourbe>());
    ASSERT_NE(courbe, nullptr);
    ouvertes.push_back(courbe);
    int entrees = 0;
    std::map<QString, QString> nommes; // "window: role name" -> the control that has it
    for (QWidget* w : QApplication::allWidgets()) {
        // A combo box's own line edit is spoken as the combo box; Qt names
        // its own controls (qt_...).
        if (!EstUneEntree(w) || qobject_cast<QComboBox*>(w->parentWidget())
            || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++entrees;
        QAccessibleInterface* ia = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(ia, nullptr) << qPrintable(Chemin(w));
        QString nom = ia->text(QAccessible::Name).trimmed();
        if (qobject_cast<QComboBox*>(w)) {
            const auto libelles = ia->relations(QAccessible::Label);
            nom = libelles.isEmpty() ? QString() : libelles.front().first->text(QAccessible::Name).trimmed();
        }
        EXPECT_FALSE(nom.isEmpty()) << qPrintable(Chemin(w));
        const QString chemin = Chemin(w);
        const QString cle = chemin.section('.', 0, 0) + ": " + QString::number(ia->role()) + " " + nom;
        const auto [deja, nouveau] = nommes.emplace(cle, chemin);
        EXPECT_TRUE(nom.isEmpty() || nouveau)
            << qPrintable(chemin) << " and " << qPrintable(deja->second) << " are both \"" << qPrintable(nom) << "\"";
    }
    EXPECT_GT(entrees, 100);
    for (QMdiSubWindow* cadre : ouvertes)
        Programme().Fermer(cadre);
    Programme().OublierMessages();
}

} // namespace

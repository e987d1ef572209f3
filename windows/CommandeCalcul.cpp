/*
 * Builds the action that runs the calculation of the MDI area's current window. Calculateur
 * decides which window qualifies, both to enable the action when the active window changes and
 * again when it is triggered.
 */
#include "windows/CommandeCalcul.h"

#include "windows/FenetreCalcul.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// RaccourcisCalculer shows the first and the last entries, so the order matters.
const QList<QKeySequence>& Raccourcis()
{
    // The keypad's Enter first, the name the menu shows ("Ctrl+Entrée"),
    // then the main keyboard's Return.
    static const QList<QKeySequence> raccourcis{QKeySequence(Qt::CTRL | Qt::Key_Enter),
                                                QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::Key_F9)};
    return raccourcis;
}

// Null without a current child, for a child of another kind, or when it is not Calculable.
FenetreCalcul* Calculateur(const QMdiArea* zone)
{
    const QMdiSubWindow* sous = zone->currentSubWindow();
    auto* fenetre = sous ? qobject_cast<FenetreCalcul*>(sous->widget()) : nullptr;
    return fenetre && fenetre->Calculable() ? fenetre : nullptr;
}

} // namespace

QAction* CreerCommandeCalculer(QMdiArea* zone)
{
    auto* commande = new QAction(QStringLiteral("Calculer"), zone);
    commande->setObjectName(QStringLiteral("calculer"));
    commande->setShortcuts(Raccourcis());
    const auto suivre = [commande, zone] { commande->setEnabled(Calculateur(zone)); };
    // The signal only reports later changes, so the initial state is set here.
    suivre();
    QObject::connect(zone, &QMdiArea::subWindowActivated, commande, suivre);
    QObject::connect(commande, &QAction::triggered, zone, [zone] {
        if (FenetreCalcul* fenetre = Calculateur(zone))
            fenetre->Calculer();
    });
    return commande;
}

QString RaccourcisCalculer()
{
    return Raccourcis().front().toString(QKeySequence::NativeText) + QStringLiteral(" ou ")
           + Raccourcis().back().toString(QKeySequence::NativeText);
}

/*
 * Follows a list of captions down from the menu bar of Principale and triggers the command at its
 * end. Each step finds a visible action, checks that it is enabled, then opens its submenu or
 * triggers it. A step that cannot go on calls Echouer, which must not return: the lines after it
 * use the pointer that was just found null.
 */
#include "tests/runner/Menus.h"

#include "platform/Form.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Cibles.h"
#include "tests/runner/Textes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// A caption as shown: "&&" is an ampersand, a single '&' marks the shortcut.
QString SansRaccourci(const QString& legende)
{
    QString texte;
    for (qsizetype i = 0; i < legende.size(); ++i) {
        // The step past '&' lets the next character through whatever it is: "&Fichier" gives
        // "Fichier" and "A && B" gives "A & B". A lone '&' at the end is dropped.
        if (legende[i] == QLatin1Char('&') && ++i == legende.size())
            break;
        texte += legende[i];
    }
    return texte;
}

// Takes a caption either with its '&' marks or as shown on screen. When two items share a caption,
// the first one wins.
QAction* Trouver(const QList<QAction*>& actions, const QString& legende)
{
    for (QAction* action : actions)
        if (action->isVisible() && !action->isSeparator() &&
            (action->text() == legende || SansRaccourci(action->text()) == legende))
            return action;
    return nullptr;
}

QString Legendes(const QList<QAction*>& actions)
{
    QStringList legendes;
    for (QAction* action : actions)
        if (action->isVisible() && !action->isSeparator())
            legendes << Citer(action->text());
    return legendes.isEmpty() ? QStringLiteral("an empty menu") : legendes.join(QStringLiteral(", "));
}

} // namespace

void ChoisirMenu(const Appel& appel, const QStringList& legendes)
{
    ExigerAccessible(appel, Principale);
    QList<QAction*> actions = Principale->menuBar()->actions();
    // Grows with each step, so a failure names the path down to the caption that stopped it.
    QStringList chemin;
    for (const QString& legende : legendes) {
        chemin << Citer(legende);
        QAction* action = Trouver(actions, legende);
        if (!action)
            appel.Echouer(QStringLiteral("menu item %1").arg(chemin.join(QStringLiteral(" > "))), Legendes(actions));
        if (!action->isEnabled())
            appel.Echouer(QStringLiteral("menu item %1 enabled").arg(chemin.join(QStringLiteral(" > "))),
                          QStringLiteral("it disabled"));
        // Compares addresses, not texts, as the same caption may occur twice on the path. This
        // needs legende to stay a reference into the list.
        if (&legende == &legendes.back()) {
            if (action->menu())
                appel.Echouer(QStringLiteral("a command at %1").arg(chemin.join(QStringLiteral(" > "))),
                              QStringLiteral("a submenu"));
            action->trigger();
            // Leaves here because the code below demands a submenu, which a command does not have.
            return;
        }
        QMenu* sousMenu = action->menu();
        if (!sousMenu)
            appel.Echouer(QStringLiteral("a submenu at %1").arg(chemin.join(QStringLiteral(" > "))),
                          QStringLiteral("a command"));
        emit sousMenu->aboutToShow();
        actions = sousMenu->actions();
    }
}

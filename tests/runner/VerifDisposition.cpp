// Where things stand on screen: the controls of a window against a mark
// taken earlier, and a child window against the visible part of the frame.
#include "platform/Form.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Cibles.h"
#include "tests/runner/Grammaire.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

// The controls a user sees: named widgets of the window itself, not the
// inner parts Qt gives a combo box or a frame.
std::vector<Scene::Place> Releve(QWidget* fenetre)
{
    std::vector<Scene::Place> places;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        const QString nom = w->objectName();
        if (nom.isEmpty() || nom.startsWith(QLatin1String("qt_")) || FenetreDe(w) != fenetre)
            continue;
        if (w->isVisibleTo(fenetre))
            places.push_back({w, QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size())});
    }
    return places;
}

QString Decrire(const QRect& r)
{
    return QStringLiteral("at (%1, %2) size %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Marquer(const Appel& appel)
{
    QWidget* fenetre = Fenetre(appel, 0);
    appel.scene.reperes[fenetre] = Releve(fenetre);
}

void DispositionInchangee(const Appel& appel)
{
    QWidget* fenetre = Fenetre(appel, 0);
    const auto repere = appel.scene.reperes.find(fenetre);
    if (repere == appel.scene.reperes.end())
        appel.Echouer(QStringLiteral("a `mark layout %1` before").arg(NomDeFenetre(fenetre)), QStringLiteral("none"));
    for (const Scene::Place& avant : repere->second) {
        QWidget* controle = avant.controle;
        if (!controle || !controle->isVisibleTo(fenetre))
            continue;
        const QRect maintenant(controle->mapTo(fenetre, QPoint(0, 0)), controle->size());
        if (maintenant != avant.geometrie)
            appel.Echouer(QStringLiteral("%1 %2").arg(NomDeControle(controle), Decrire(avant.geometrie)),
                          Decrire(maintenant));
    }
}

void Montree(const Appel& appel)
{
    platform::Form* form = Formulaire(appel, 0);
    auto* cadre = qobject_cast<QMdiSubWindow*>(form->Cadre());
    if (!cadre)
        appel.Echouer(QStringLiteral("%1 to be a child window").arg(NomDeFenetre(form)), QStringLiteral("a dialog"));
    // The frame's window area, less what lies beyond the screen.
    const QWidget* zone = Principale->Zone()->viewport();
    const QRect ecran = zone->screen()->geometry();
    const QRect visible = zone->rect() & QRect(zone->mapFromGlobal(ecran.topLeft()), ecran.size());
    if (!cadre->isVisible() || !visible.contains(cadre->geometry()))
        appel.Echouer(QStringLiteral("%1 whole inside the frame's visible %2x%3").arg(NomDeFenetre(form))
                          .arg(visible.width()).arg(visible.height()),
                      cadre->isVisible() ? QStringLiteral("its frame ") + Decrire(cadre->geometry())
                                         : QStringLiteral("it hidden"));
}

} // namespace

std::vector<Forme> FormesDisposition()
{
    return {
        {"mark layout", "w", "mark layout WINDOW", Marquer},
        {"expect layout", "wu", "expect layout WINDOW unchanged", DispositionInchangee},
        {"expect shown", "w", "expect shown WINDOW", Montree},
    };
}

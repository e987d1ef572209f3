/*
 * Turns the names in a command's arguments into live widgets, then checks that a user could act on
 * them. A window name is compared with the widgets that exist at that moment, and a control is
 * searched for by object name inside the window found. Lookups ignore visibility, so a handler
 * resolves its target first and then calls the Exiger check its action needs, each stricter check
 * running the weaker ones before its own. Failures end in Appel::Echouer, which does not return,
 * so handlers use the widget they get without testing it.
 */
#include "tests/runner/Cibles.h"

#include "platform/Form.h"
#include "platform/Surface.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Textes.h"

#include <QApplication>

namespace {

QWidget* ControleDans(QWidget* fenetre, const QString& nom)
{
    // The search goes through all descendants and can reach the controls of a form nested in this
    // window. Comparing the owning window keeps a control of the same name in such a form from
    // being taken.
    for (QWidget* controle : fenetre->findChildren<QWidget*>(nom))
        if (FenetreDe(controle) == fenetre)
            return controle;
    return nullptr;
}

platform::Form* EnfantActif()
{
    return Principale ? Principale->EnfantActif() : nullptr;
}

// Of several instances, the active child if it is one of them.
QWidget* Choisir(const std::vector<QWidget*>& fenetres)
{
    // With two instances open and the second active, the second is returned; with neither active,
    // the first in the list. An empty list gives null, which the caller must test.
    for (QWidget* fenetre : fenetres)
        if (fenetre == EnfantActif())
            return fenetre;
    return fenetres.empty() ? nullptr : fenetres.front();
}

QWidget* FenetreCourante(const Appel& appel, bool exigee)
{
    // A name given by `in` is decisive: when that window is not open the result is a failure or
    // null, without trying the dialog or the active child, so a command cannot act on another
    // window unnoticed.
    if (const std::optional<QString>& nom = appel.scene.FenetreNommee()) {
        QWidget* fenetre = Choisir(FenetresDuNom(*nom));
        if (!fenetre && exigee)
            appel.Echouer(QStringLiteral("window %1 (named by `in`) open").arg(*nom), QStringLiteral("none"));
        return fenetre;
    }
    // The dialog comes before the active child because ExigerAccessible refuses other windows
    // while it is open.
    if (platform::Form* dialogue = appel.scene.DialogueOuvert())
        return dialogue;
    if (platform::Form* enfant = EnfantActif())
        return enfant;
    if (exigee)
        appel.Echouer(QStringLiteral("a current window (`in`, a modal dialog or an active child)"),
                      QStringLiteral("none"));
    return nullptr;
}

bool Qualifie(const QString& nom)
{
    return nom.contains(QLatin1Char('.'));
}

} // namespace

bool PorteLeNom(QWidget* fenetre, const QString& nom)
{
    // The class name is that of the most derived class declared with Q_OBJECT, with its namespace
    // if it has one, and both comparisons are case-sensitive.
    return fenetre->objectName() == nom || QLatin1String(fenetre->metaObject()->className()) == nom;
}

std::vector<QWidget*> FenetresDuNom(const QString& nom)
{
    std::vector<QWidget*> fenetres;
    // Hidden windows are kept too, since visibility is checked later, by ExigerAccessible.
    for (QWidget* w : QApplication::allWidgets())
        if ((qobject_cast<platform::Form*>(w) || w == Principale) && PorteLeNom(w, nom))
            fenetres.push_back(w);
    return fenetres;
}

QString NomDeFenetre(QWidget* fenetre)
{
    return fenetre->objectName().isEmpty() ? QLatin1String(fenetre->metaObject()->className())
                                           : fenetre->objectName();
}

QWidget* FenetreDe(QWidget* controle)
{
    // The form must be asked first: for a control in a child window embedded in the main window,
    // window() would give the main window.
    if (platform::Form* form = platform::FormDe(controle))
        return form;
    return controle->window();
}

QString NomDeControle(QWidget* controle)
{
    return NomDeFenetre(FenetreDe(controle)) + QLatin1Char('.') + controle->objectName();
}

QWidget* Fenetre(const Appel& appel, std::size_t i)
{
    const QString nom = appel.Texte(i);
    QWidget* fenetre = Choisir(FenetresDuNom(nom));
    if (!fenetre)
        appel.Echouer(QStringLiteral("window %1 open").arg(nom), QStringLiteral("none"));
    return fenetre;
}

platform::Form* Formulaire(const Appel& appel, std::size_t i)
{
    QWidget* fenetre = Fenetre(appel, i);
    auto* form = qobject_cast<platform::Form*>(fenetre);
    if (!form)
        appel.Echouer(QStringLiteral("a child window or a dialog"), NomDeFenetre(fenetre));
    return form;
}

QWidget* Controle(const Appel& appel, std::size_t i)
{
    const QString mot = appel.Texte(i);
    // The split is at the first point: "A.B.C" means control "B.C" in window "A". Without a point
    // the whole word is a control of the current window.
    const qsizetype point = mot.indexOf(QLatin1Char('.'));
    QWidget* fenetre = nullptr;
    QString nom = mot;
    if (point >= 0) {
        fenetre = Choisir(FenetresDuNom(mot.left(point)));
        nom = mot.mid(point + 1);
        if (!fenetre)
            appel.Echouer(QStringLiteral("window %1 open").arg(mot.left(point)), QStringLiteral("none"));
    } else {
        fenetre = FenetreCourante(appel, true);
    }
    QWidget* controle = ControleDans(fenetre, nom);
    if (!controle)
        appel.Echouer(QStringLiteral("control %1 in window %2").arg(nom, NomDeFenetre(fenetre)),
                      QStringLiteral("no such control"));
    return controle;
}

QWidget* ControleOuFenetre(const Appel& appel, std::size_t i)
{
    const QString nom = appel.Texte(i);
    if (Qualifie(nom))
        return Controle(appel, i);
    // The current window is optional here, because the name may still be that of a window. A
    // control of the current window wins over a window of the same name.
    if (QWidget* fenetre = FenetreCourante(appel, false))
        if (QWidget* controle = ControleDans(fenetre, nom))
            return controle;
    if (QWidget* fenetre = Choisir(FenetresDuNom(nom)))
        return fenetre;
    appel.Echouer(QStringLiteral("a control or a window named %1").arg(nom), QStringLiteral("none"));
}

platform::Surface* Surface(const Appel& appel, std::size_t i)
{
    const QString nom = appel.Texte(i);
    // Here a window is tried before a control, the reverse of ControleOuFenetre. The first
    // instance that has its own surface is taken, active or not; if none has one, the name is
    // looked up again as a control.
    if (!Qualifie(nom))
        for (QWidget* fenetre : FenetresDuNom(nom))
            if (auto* form = qobject_cast<platform::Form*>(fenetre); form && form->SurfacePropre())
                return form->SurfacePropre();
    QWidget* controle = Controle(appel, i);
    auto* surface = qobject_cast<platform::Surface*>(controle);
    if (!surface)
        appel.Echouer(QStringLiteral("%1 to be a drawing surface").arg(nom),
                      QLatin1String(controle->metaObject()->className()));
    return surface;
}

platform::Form* FenetreAuPremierPlan(const Appel& appel)
{
    ExigerProgramme(appel);
    // The window named by `in` plays no part: a key goes to the dialog or the active child even
    // when another window is named.
    platform::Form* fenetre = appel.scene.DialogueOuvert();
    if (!fenetre)
        fenetre = EnfantActif();
    if (!fenetre)
        appel.Echouer(QStringLiteral("a modal dialog or an active child window"), QStringLiteral("none"));
    return fenetre;
}

void ExigerProgramme(const Appel& appel)
{
    if (!appel.scene.demarre)
        appel.Echouer(QStringLiteral("the program started (`start`)"), QStringLiteral("it not started"));
    if (appel.scene.termine)
        appel.Echouer(QStringLiteral("the program running"), QStringLiteral("it ended"));
}

void ExigerAccessible(const Appel& appel, QWidget* fenetre)
{
    ExigerProgramme(appel);
    if (!fenetre->isVisible())
        appel.Echouer(QStringLiteral("window %1 on screen").arg(NomDeFenetre(fenetre)), QStringLiteral("it hidden"));
    platform::Form* dialogue = appel.scene.DialogueOuvert();
    if (dialogue && fenetre != dialogue)
        appel.Echouer(QStringLiteral("window %1 to accept input").arg(NomDeFenetre(fenetre)),
                      QStringLiteral("modal dialog %1 open").arg(NomDeFenetre(dialogue)));
}

void ExigerVisible(const Appel& appel, QWidget* controle)
{
    QWidget* fenetre = FenetreDe(controle);
    ExigerAccessible(appel, fenetre);
    // The window itself is already known to be visible, so this looks for a control hidden on its
    // own or by a container between it and the window.
    if (!controle->isVisibleTo(fenetre))
        appel.Echouer(QStringLiteral("%1 shown").arg(NomDeControle(controle)), QStringLiteral("it hidden"));
}

void ExigerSaisissable(const Appel& appel, QWidget* controle)
{
    ExigerVisible(appel, controle);
    // Qt also reports a control as disabled when one of its parents is.
    if (!controle->isEnabled())
        appel.Echouer(QStringLiteral("%1 enabled").arg(NomDeControle(controle)), QStringLiteral("it disabled"));
}

// The user's actions, each through the platform's own action so that the
// same handlers run in the same order as with a real mouse and keyboard.
#include "platform/Actions.h"
#include "platform/Controles.h"
#include "platform/Form.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Cibles.h"
#include "tests/runner/Grammaire.h"
#include "tests/runner/Menus.h"
#include "tests/runner/Textes.h"

#include <QCompleter>
#include <QMdiSubWindow>

namespace {

// Casts the control to the wanted class or fails the command with the class found, so the result
// is never null. The text in sorte only words the message.
template <typename T>
T* DeSorte(const Appel& appel, QWidget* controle, const char* sorte)
{
    auto* resultat = qobject_cast<T*>(controle);
    if (!resultat)
        appel.Echouer(QStringLiteral("%1 to be %2").arg(NomDeControle(controle), QLatin1String(sorte)),
                      QLatin1String(controle->metaObject()->className()));
    return resultat;
}

// An edit, or a combo box whose edit part takes the text.
QWidget* ChampDeSaisie(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    // DeSorte is called for its failure alone: the control is already known not to be an Edit, so
    // the cast gives null and the message names both accepted kinds.
    if (!qobject_cast<platform::Edit*>(controle) && !qobject_cast<platform::ComboBox*>(controle))
        DeSorte<platform::Edit>(appel, controle, "an edit or a combo box");
    ExigerSaisissable(appel, controle);
    return controle;
}

platform::Form* Enfant(const Appel& appel)
{
    platform::Form* form = Formulaire(appel, 0);
    // The frame tells the two kinds of form apart: one not framed by an MDI subwindow is reported
    // as a dialog. This comes before the access check, so a wrong kind of window is reported as
    // such even when it is hidden.
    if (!qobject_cast<QMdiSubWindow*>(form->Cadre()))
        appel.Echouer(QStringLiteral("%1 to be a child window").arg(NomDeFenetre(form)), QStringLiteral("a dialog"));
    ExigerAccessible(appel, form);
    return form;
}

void Dans(const Appel& appel)
{
    // Nothing is looked up here. The name is resolved when a later command needs the current
    // window, so the window need not be open yet.
    appel.scene.FenetreNommee() = appel.Texte(0);
}

void Menu(const Appel& appel)
{
    QStringList legendes;
    for (std::size_t i = 0; i < appel.NombreArguments(); ++i)
        legendes << appel.Texte(i);
    ChoisirMenu(appel, legendes);
}

void Clic(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    // Only visibility is required, so a click on a disabled control is still passed to the
    // platform, whereas keyboard actions on a control fail the command.
    ExigerVisible(appel, controle);
    platform::CliquerSouris(controle);
}

void CocheClavier(const Appel& appel)
{
    auto* bouton = DeSorte<platform::RadioButton>(appel, Controle(appel, 0), "a radio button");
    ExigerSaisissable(appel, bouton);
    platform::CocherClavier(bouton);
}

void Focus(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    ExigerSaisissable(appel, controle);
    platform::FocusClavier(controle);
}

void Remplacer(const Appel& appel)
{
    platform::Remplacer(ChampDeSaisie(appel), appel.Texte(1));
}

void Taper(const Appel& appel)
{
    platform::Taper(ChampDeSaisie(appel), appel.Texte(1));
}

void Effacer(const Appel& appel)
{
    // Without a count one character is asked for; `backspace X 3` passes 3.
    platform::Effacer(ChampDeSaisie(appel), appel.NombreArguments() > 1 ? appel.Entier(1) : 1);
}

void Choisir(const Appel& appel)
{
    auto* combo = DeSorte<platform::ComboBox>(appel, Controle(appel, 0), "a combo box");
    ExigerSaisissable(appel, combo);
    if (!platform::Choisir(combo, appel.Texte(1))) {
        // The failure lists the items actually present, so a misspelt one can be compared with
        // them.
        QStringList elements;
        for (int i = 0; i < combo->count(); ++i)
            elements << Citer(combo->itemText(i));
        appel.Echouer(QStringLiteral("item %1 in the list of %2").arg(Citer(appel.Texte(1)), NomDeControle(combo)),
                      elements.isEmpty() ? QStringLiteral("an empty list") : elements.join(QStringLiteral(", ")));
    }
}

void ChoisirCompletion(const Appel& appel)
{
    QWidget* controle = ChampDeSaisie(appel);
    if (platform::ChoisirCompletion(controle, appel.Texte(1)))
        return;
    QStringList entrees;
    // The completion model holds the entries filtered by the current prefix, so the failure shows
    // what was offered for the typed text, not the completer's whole source. A missing completer
    // and an empty model both read as "no list".
    if (const auto* completion = controle->findChild<QCompleter*>())
        for (int ligne = 0; ligne < completion->completionModel()->rowCount(); ++ligne)
            entrees << Citer(completion->completionModel()->index(ligne, 0).data().toString());
    appel.Echouer(QStringLiteral("%1 in the completion list of %2").arg(Citer(appel.Texte(1)), NomDeControle(controle)),
                  entrees.isEmpty() ? QStringLiteral("no list") : entrees.join(QStringLiteral(", ")));
}

void Touche(const Appel& appel)
{
    const QString nom = appel.Texte(0);
    // Any word other than Enter and Escape is taken as Tab here.
    const platform::Touche touche = nom == QLatin1String("Enter")    ? platform::Touche::Entree
                                    : nom == QLatin1String("Escape") ? platform::Touche::Echap
                                                                     : platform::Touche::Tab;
    platform::Form* fenetre = FenetreAuPremierPlan(appel);
    // The program's state and the choice of the dialog are already settled by the call above, so
    // what this adds is that the window is on screen.
    ExigerAccessible(appel, fenetre);
    fenetre->AppuyerTouche(touche);
}

void Activer(const Appel& appel)
{
    Principale->ActiverEnfant(Enfant(appel));
}

void Deplacer(const Appel& appel)
{
    // The frame is moved, not the form inside it: `move X 10 20` puts the frame's top left corner
    // at 10, 20 in its parent's coordinates.
    Enfant(appel)->Cadre()->move(appel.Entier(1), appel.Entier(2));
}

void Fermer(const Appel& appel)
{
    QWidget* fenetre = Fenetre(appel, 0);
    ExigerAccessible(appel, fenetre);
    if (fenetre != Principale) {
        // FenetresDuNom admits only forms and Principale, so the cast cannot give null here.
        qobject_cast<platform::Form*>(fenetre)->Cadre()->close();
        return;
    }
    // As at the end of the message loop once the main window has closed.
    if (Principale->close()) {
        // Reached only when the main window accepted the close; a refused close leaves the program
        // running. Once the flag is set, ExigerProgramme fails every later action that calls it.
        appel.scene.termine = true;
        Terminer();
    }
}

void Repondre(const Appel& appel)
{
    // Must come before the command that shows the box, which is answered as it opens. The next box
    // uses up the answer, and a second `answer` before that replaces the first.
    appel.scene.messages.reponse = appel.Texte(0);
}

} // namespace

std::vector<Forme> FormesAction()
{
    // Each row holds the command's name, its argument kinds, its usage text and its handler.
    // Handlers read arguments by position, so the kinds and the indexes must change together: with
    // `wii`, Deplacer finds the window at 0 and its integers at 1 and 2.
    return {
        {"in", "w", "in WINDOW", Dans},
        {"menu", "tt*", "menu \"CAPTION\" [\"CAPTION\" ...]", Menu},
        {"click", "w", "click CONTROL", Clic},
        {"keycheck", "w", "keycheck CONTROL", CocheClavier},
        {"focus", "w", "focus CONTROL", Focus},
        {"set", "wt", "set CONTROL \"TEXT\"", Remplacer},
        {"type", "wt", "type CONTROL \"TEXT\"", Taper},
        {"backspace", "wn?", "backspace CONTROL [N]", Effacer},
        {"choose", "wt", "choose CONTROL \"ITEM\"", Choisir},
        {"pick", "wt", "pick CONTROL \"ENTRY\"", ChoisirCompletion},
        {"key", "k", "key Enter|Escape|Tab", Touche},
        {"activate", "w", "activate WINDOW", Activer},
        {"move", "wii", "move WINDOW LEFT TOP", Deplacer},
        {"close", "w", "close WINDOW", Fermer},
        {"answer", "b", "answer \"&OK\"|\"&Annuler\"|\"&Oui\"|\"&Non\"", Repondre},
    };
}

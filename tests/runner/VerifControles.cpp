// Checks of what the controls show.
//
// A control's visibility is its own within its window (isVisibleTo): a label
// that the program shows reads as visible in a child window on screen, and a
// dialog's controls can be checked before it opens and after it closes. The
// visibility of the window itself is `expect visible WINDOW`.
#include "platform/Controles.h"
#include "platform/Form.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Cibles.h"
#include "tests/runner/Grammaire.h"
#include "tests/runner/Textes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

// Tries the supported classes in turn. An empty optional means that the class has no text to read,
// which is not the same as an empty text. A combo box gives its current text, not its list of
// items.
std::optional<QString> TexteDe(QWidget* controle)
{
    if (auto* combo = qobject_cast<QComboBox*>(controle))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(controle))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(controle))
        return label->text();
    if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
        return bouton->text();
    if (auto* panel = qobject_cast<platform::Panel*>(controle))
        return panel->Texte();
    return std::nullopt;
}

// Counts on Echouer not returning: when TexteDe finds no text, there is no value for the last line
// to dereference.
QString Texte(const Appel& appel, QWidget* controle)
{
    const std::optional<QString> texte = TexteDe(controle);
    if (!texte)
        appel.Echouer(QStringLiteral("%1 to have a text").arg(NomDeControle(controle)),
                      QLatin1String(controle->metaObject()->className()));
    return *texte;
}

void Comparer(const Appel& appel, const QString& sujet, const QString& attendu, const QString& vu)
{
    if (vu != attendu)
        appel.Echouer(sujet + QLatin1Char(' ') + attendu, vu);
}

void TexteControle(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    // Both sides are quoted before they are compared. This cannot change the verdict, because
    // Citer turns different texts into different strings, and a failure then shows blanks and line
    // breaks.
    Comparer(appel, NomDeControle(controle), Citer(appel.Texte(1)), Citer(Texte(appel, controle)));
}

bool Visible(QWidget* cible)
{
    // A form held in a QMdiSubWindow is not a window for Qt, so isWindow() alone would miss it;
    // hence the cast. Such a target is asked for its real visibility, which also depends on its
    // parents.
    if (qobject_cast<platform::Form*>(cible) || cible->isWindow())
        return cible->isVisible();
    return cible->isVisibleTo(FenetreDe(cible));
}

// A target that is its own window gets a window's name in the message, and anything else gets a
// control's name.
QString NomDeCible(QWidget* cible)
{
    return FenetreDe(cible) == cible ? NomDeFenetre(cible) : NomDeControle(cible);
}

// Here vu is the state found and attendu the state wanted; oui and non are the words for true and
// false. For a hidden control under `expect visible`, vu is false and attendu true, so the message
// wants "visible" and reports "hidden".
void EtatAttendu(const Appel& appel, QWidget* cible, bool vu, bool attendu, const char* oui, const char* non)
{
    if (vu != attendu)
        appel.Echouer(NomDeCible(cible) + QLatin1Char(' ') + QLatin1String(attendu ? oui : non),
                      QLatin1String(vu ? oui : non));
}

void EstVisible(const Appel& appel)
{
    QWidget* cible = ControleOuFenetre(appel, 0);
    EtatAttendu(appel, cible, Visible(cible), true, "visible", "hidden");
}

// The two words stay in the same order as in EstVisible, since they name the states true and
// false; only the wanted value changes.
void EstCache(const Appel& appel)
{
    QWidget* cible = ControleOuFenetre(appel, 0);
    EtatAttendu(appel, cible, Visible(cible), false, "visible", "hidden");
}

QAbstractButton* Cochable(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    auto* bouton = qobject_cast<QAbstractButton*>(controle);
    // The cast is not enough: an ordinary push button is a QAbstractButton too, but is not
    // checkable. Callers use the result without a null test, so the failure must not return here.
    if (!bouton || !bouton->isCheckable())
        appel.Echouer(QStringLiteral("%1 to be a radio button or a check box").arg(NomDeControle(controle)),
                      QLatin1String(controle->metaObject()->className()));
    return bouton;
}

void EstCoche(const Appel& appel)
{
    QAbstractButton* bouton = Cochable(appel);
    EtatAttendu(appel, bouton, bouton->isChecked(), true, "checked", "unchecked");
}

void EstDecoche(const Appel& appel)
{
    QAbstractButton* bouton = Cochable(appel);
    EtatAttendu(appel, bouton, bouton->isChecked(), false, "checked", "unchecked");
}

// Within its window, as for visibility.
bool Actif(QWidget* cible)
{
    // A control is asked relative to its window, so a disabled window does not make its controls
    // read as disabled. The window itself has no such reference and is asked directly.
    return FenetreDe(cible) == cible ? cible->isEnabled() : cible->isEnabledTo(FenetreDe(cible));
}

void EstActif(const Appel& appel)
{
    QWidget* cible = ControleOuFenetre(appel, 0);
    EtatAttendu(appel, cible, Actif(cible), true, "enabled", "disabled");
}

void EstInactif(const Appel& appel)
{
    QWidget* cible = ControleOuFenetre(appel, 0);
    EtatAttendu(appel, cible, Actif(cible), false, "enabled", "disabled");
}

void AFocus(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    platform::Form* form = platform::FormDe(controle);
    // The form's own record of its active control is compared, not the application's focus widget.
    // Without a form or an active control, actif is null and the check fails with "no focused
    // control".
    QWidget* actif = form ? form->ActiveControl() : nullptr;
    if (actif != controle)
        appel.Echouer(QStringLiteral("the focus on %1").arg(NomDeControle(controle)),
                      actif ? QStringLiteral("it on ") + actif->objectName() : QStringLiteral("no focused control"));
}

void Selection(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    QLineEdit* edit = qobject_cast<QLineEdit*>(controle);
    // lineEdit() is null for a combo box that cannot be edited, so such a control fails just
    // below, like one that has no edit at all.
    if (auto* combo = qobject_cast<QComboBox*>(controle))
        edit = combo->lineEdit();
    if (!edit)
        appel.Echouer(QStringLiteral("%1 to be an edit").arg(NomDeControle(controle)),
                      QLatin1String(controle->metaObject()->className()));
    const bool choisi = edit->hasSelectedText();
    // Without a selection, selectionStart() gives -1, so the cursor position stands in for the
    // start and the length is 0. A cursor after the third character thus matches `3 0`.
    const int debut = choisi ? edit->selectionStart() : edit->cursorPosition();
    const int longueur = choisi ? int(edit->selectedText().size()) : 0;
    if (debut != appel.Entier(1) || longueur != appel.Entier(2))
        appel.Echouer(QStringLiteral("%1 selected from %2 for %3").arg(NomDeControle(controle)).arg(appel.Entier(1)).arg(appel.Entier(2)),
                      QStringLiteral("from %1 for %2 in %3").arg(debut).arg(longueur).arg(Citer(edit->text())));
}

void Elements(const Appel& appel)
{
    QWidget* controle = Controle(appel, 0);
    auto* combo = qobject_cast<QComboBox*>(controle);
    if (!combo)
        appel.Echouer(QStringLiteral("%1 to be a combo box").arg(NomDeControle(controle)),
                      QLatin1String(controle->metaObject()->className()));
    QStringList attendus, vus;
    // Argument 0 is the control, so the expected items start at 1. The lists must agree in number
    // and in order: "A" "B" does not match a combo box holding B, then A.
    for (std::size_t i = 1; i < appel.NombreArguments(); ++i)
        attendus << Citer(appel.Texte(i));
    for (int i = 0; i < combo->count(); ++i)
        vus << Citer(combo->itemText(i));
    const auto liste = [](const QStringList& l) { return l.isEmpty() ? QStringLiteral("no item") : l.join(' '); };
    if (attendus != vus)
        appel.Echouer(QStringLiteral("the items of %1: %2").arg(NomDeControle(controle), liste(attendus)), liste(vus));
}

// Gathers the lines of all the controls before printing, so a control without a text fails the
// step before anything is printed. The texts are not quoted here: a line break inside one starts a
// new line in the output.
void Imprimer(const Appel& appel)
{
    QString lignes;
    for (std::size_t i = 0; i < appel.NombreArguments(); ++i) {
        QWidget* controle = Controle(appel, i);
        lignes += NomDeControle(controle) + QLatin1Char('=') + Texte(appel, controle) + QLatin1Char('\n');
    }
    appel.scene.Imprimer(lignes.toStdString());
}

} // namespace

std::vector<Forme> FormesControles()
{
    // Each row gives the words of the step, a pattern of its arguments, the usage and the function
    // to run. The functions read arguments by their place in the pattern, so the two must change
    // together: with "wnn", Selection takes the control at 0, the start at 1 and the length at 2.
    return {
        {"expect", "wt", "expect CONTROL \"TEXT\"", TexteControle},
        {"expect visible", "w", "expect visible CONTROL", EstVisible},
        {"expect hidden", "w", "expect hidden CONTROL", EstCache},
        {"expect checked", "w", "expect checked CONTROL", EstCoche},
        {"expect unchecked", "w", "expect unchecked CONTROL", EstDecoche},
        {"expect enabled", "w", "expect enabled CONTROL", EstActif},
        {"expect disabled", "w", "expect disabled CONTROL", EstInactif},
        {"expect focus", "w", "expect focus CONTROL", AFocus},
        {"expect selection", "wnn", "expect selection CONTROL START LENGTH", Selection},
        {"expect items", "wt*", "expect items CONTROL \"A\" \"B\" ...", Elements},
        {"print", "ww*", "print CONTROL ...", Imprimer},
    };
}

/*
 * Plays user actions on the controls by launching their handlers directly. Apart from label clicks
 * and ActiverBouton, an action first asks the control's form for the focus, then changes the
 * control's state, then launches its handlers, which therefore see the new state. Text edits all
 * pass through ChangerTexte, one call per change.
 */
#include "platform/Actions.h"

#include "platform/Controles.h"
#include "platform/Form.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {

namespace {

bool Focalisable(QWidget* w)
{
    return dynamic_cast<Controle*>(w) && w->focusPolicy() != Qt::NoFocus && w->isEnabled();
}

void Focaliser(QWidget* w, bool parSouris)
{
    if (Form* form = FormDe(w))
        form->FocusControl(w, parSouris);
}

// The text of an edit or of a combo box's edit part, and its change as the
// user makes it: the change handler runs even when the text stays the same.
QString TexteDe(QWidget* w)
{
    if (auto* edit = qobject_cast<Edit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<ComboBox*>(w))
        return combo->currentText();
    return {};
}

void ChangerTexte(QWidget* w, const QString& texte)
{
    if (auto* edit = qobject_cast<Edit*>(w)) {
        // Qt's setText signals no change when the text is the same, so in that case the handler is
        // launched by hand.
        if (edit->text() == texte)
            edit->Lancer(edit->OnChange);
        else
            edit->setText(texte);
    } else if (auto* combo = qobject_cast<ComboBox*>(w)) {
        combo->setEditText(texte);
        combo->Lancer(combo->OnChange);
    }
}

} // namespace

void ActiverBouton(Button* bouton)
{
    if (!bouton->isEnabled())
        return;
    Form* form = FormDe(bouton);
    // The result is set before the click handler runs, so the handler finds it in place and can
    // still change it.
    if (form && bouton->ResultatModal != mrNone)
        form->SetModalResult(bouton->ResultatModal);
    bouton->Lancer(bouton->OnClick);
}

void CliquerSouris(QWidget* controle)
{
    if (!controle->isEnabled())
        return;
    if (auto* label = qobject_cast<Label*>(controle)) {
        if (label->OnClick)
            label->OnClick();
        return;
    }
    if (Focalisable(controle))
        Focaliser(controle, true);
    if (auto* bouton = qobject_cast<Button*>(controle)) {
        // ActiverBouton tests isEnabled again, so a button disabled while the focus moved is not
        // pressed.
        ActiverBouton(bouton);
    } else if (auto* radio = qobject_cast<RadioButton*>(controle)) {
        // A radio button that is already checked stays so, and both handlers still run.
        radio->setChecked(true);
        radio->Lancer(radio->OnClick);
        radio->Lancer(radio->OnMouseUp);
    } else if (auto* boite = qobject_cast<CheckBox*>(controle)) {
        boite->setChecked(!boite->isChecked());
        boite->Lancer(boite->OnClick);
    } else if (auto* edit = qobject_cast<Edit*>(controle)) {
        edit->deselect();
        edit->Lancer(edit->OnClick);
    } else if (auto* c = dynamic_cast<Controle*>(controle)) {
        c->Lancer(c->OnClick);
    }
}

void CocherClavier(RadioButton* bouton)
{
    Focaliser(bouton, false);
    bouton->setChecked(true);
    bouton->Lancer(bouton->OnClick);
}

void FocusClavier(QWidget* controle)
{
    Focaliser(controle, false);
}

void Remplacer(QWidget* controle, const QString& texte)
{
    Focaliser(controle, false);
    ChangerTexte(controle, texte);
}

void Taper(QWidget* controle, const QString& texte)
{
    Focaliser(controle, false);
    // The text is read back before each character, so a handler's own rewriting is kept: typing
    // "12" after "3" gives "31", then "312".
    for (QChar c : texte)
        ChangerTexte(controle, TexteDe(controle) + c);
}

void Effacer(QWidget* controle, int n)
{
    Focaliser(controle, false);
    // Stops early once nothing is left: erasing 5 characters from "ab" makes two changes, "a" then
    // the empty text.
    for (int i = 0; i < n && !TexteDe(controle).isEmpty(); ++i)
        ChangerTexte(controle, TexteDe(controle).chopped(1));
}

bool Choisir(ComboBox* combo, const QString& element)
{
    const int index = combo->findText(element, Qt::MatchExactly);
    // An absent item leaves the focus and the handlers alone.
    if (index < 0)
        return false;
    Focaliser(combo, true);
    combo->setCurrentIndex(index);
    // Launched even when the item picked was already the current one.
    combo->Lancer(combo->OnChange);
    return true;
}

bool ChoisirCompletion(QWidget* controle, const QString& element)
{
    auto* completion = controle->findChild<QCompleter*>();
    if (!completion || !completion->popup())
        return false;
    const QAbstractItemModel* liste = completion->completionModel();
    // Only the entries matching the current completion prefix are searched, and the first with
    // this exact text is taken.
    for (int ligne = 0; ligne < liste->rowCount(); ++ligne) {
        const QModelIndex index = liste->index(ligne, 0);
        if (index.data(Qt::DisplayRole).toString() != element)
            continue;
        Focaliser(controle, false);
        // The list answers the keys as it does on screen.
        completion->popup()->setCurrentIndex(index);
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before returning, so the list has handled it by the time true
        // is returned.
        QCoreApplication::sendEvent(completion->popup(), &entree);
        return true;
    }
    return false;
}

} // namespace platform

#include "platform/Accessibilite.h"

#include "platform/Actions.h"
#include "platform/Controles.h"
#include "platform/Form.h"
#include "platform/Surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace platform {

namespace {

// A form that is a window of the dialog kind (a modal dialog, the advice
// window); decided when asked, since the flags are set after the form is
// created.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form) {}
    QAccessible::Role role() const override
    {
        return widget()->isWindow() && widget()->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                             : QAccessibleWidget::role();
    }
};

// A clickable label that takes the focus from the keyboard: a button,
// pressed as a click presses it.
class LibelleAccessible : public QAccessibleWidget {
public:
    explicit LibelleAccessible(LabelActif* label) : QAccessibleWidget(label, QAccessible::Button) {}
    LabelActif* Libelle() const { return static_cast<LabelActif*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString texte = QAccessibleWidget::text(t);
        return t == QAccessible::Name && texte.isEmpty() ? Libelle()->text() : texte;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            CliquerSouris(Libelle());
    }
};

// A block of read-only static text: a drawing surface, a named result label.
class TexteAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TexteAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    virtual QString Contenu() const = 0;

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.readOnly = true;
        etat.multiLine = true;
        return etat;
    }
    // The widget's own name when it has one, the texts then as its
    // description; else the texts are its name.
    QString text(QAccessible::Text t) const override
    {
        const QString nom = widget()->accessibleName();
        if (t == QAccessible::Name)
            return nom.isEmpty() ? Contenu() : nom;
        if (t == QAccessible::Description && !nom.isEmpty())
            return Contenu();
        return QAccessibleWidget::text(t);
    }

    // Read-only text: no selection, no cursor, no place of a character.
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int debut, int fin) const override { return Contenu().mid(debut, fin - debut); }
    int characterCount() const override { return int(Contenu().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* debut, int* fin) const override
    {
        *debut = 0;
        *fin = characterCount();
        return {};
    }
};

// A drawing surface read as a block of static text.
class SurfaceAccessible : public TexteAccessible {
public:
    explicit SurfaceAccessible(Surface* surface) : TexteAccessible(surface) {}
    QString Contenu() const override { return static_cast<Surface*>(widget())->TexteLisible(); }
};

// A label that shows a result (named for what it holds, its text
// selectable from the keyboard): Qt gives a label's name but not its text,
// which is the result.
class ResultatAccessible : public TexteAccessible {
public:
    explicit ResultatAccessible(QLabel* label) : TexteAccessible(label) {}
    static bool EnEst(const QLabel* label)
    {
        return !label->accessibleName().isEmpty() && (label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
    QString Contenu() const override { return static_cast<QLabel*>(widget())->text(); }
};

// A menu item whose caption is only hyphens: a divider that the menu shows
// as its text, a separator with no name to a screen reader.
class DiviseurAccessible : public QAccessibleInterface {
public:
    explicit DiviseurAccessible(QAction* action) : action_(action) {}
    static bool EnEst(const QAction* action)
    {
        const QString texte = action->text();
        return !texte.isEmpty() && texte.count(QLatin1Char('-')) == texte.size();
    }

    bool isValid() const override { return action_; }
    QObject* object() const override { return action_; }
    QAccessibleInterface* parent() const override
    {
        QWidget* menu = Menu();
        return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        auto* barre = qobject_cast<QMenuBar*>(Menu());
        if (!barre)
            return {};
        const QRect place = barre->actionGeometry(action_);
        return {barre->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Separator; }
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        etat.invisible = !action_ || !action_->isVisible();
        return etat;
    }

private:
    QWidget* Menu() const
    {
        if (!action_)
            return nullptr;
        for (QObject* o : action_->associatedObjects())
            if (auto* w = qobject_cast<QWidget*>(o))
                return w;
        return nullptr;
    }
    QPointer<QAction> action_;
};

QAccessibleInterface* Fabrique(const QString&, QObject* objet)
{
    if (auto* action = qobject_cast<QAction*>(objet); action && DiviseurAccessible::EnEst(action))
        return new DiviseurAccessible(action);
    if (auto* surface = qobject_cast<Surface*>(objet))
        return new SurfaceAccessible(surface);
    if (auto* label = qobject_cast<LabelActif*>(objet))
        return new LibelleAccessible(label);
    if (auto* label = qobject_cast<QLabel*>(objet); label && ResultatAccessible::EnEst(label))
        return new ResultatAccessible(label);
    if (auto* form = qobject_cast<Form*>(objet))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace

void PreparerAccessibilite()
{
    static const bool installee = [] {
        QAccessible::installFactory(Fabrique);
        return true;
    }();
    (void)installee;
}

void SignalerTexteChange(QWidget* w)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent nom(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
    QAccessibleEvent description(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void Annoncer(QWidget* w)
{
    if (!QAccessible::isActive())
        return;
    SignalerTexteChange(w);
    QAccessibleInterface* region = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* texte = region ? region->textInterface() : nullptr;
    if (!texte)
        return;
    // The bridge sends it as the whole text removed and inserted again,
    // which a reader speaks as new.
    QAccessibleTextUpdateEvent remplace(w, 0, QString(), texte->text(0, texte->characterCount()));
    QAccessible::updateAccessibility(&remplace);
}

} // namespace platform

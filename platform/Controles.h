// Controls of the calculator windows and dialogs: Qt widgets carrying the
// event handlers that the windows assign (OnClick, OnChange, OnEnter,
// OnMouseUp). Every handler runs through these hooks, whether the event
// comes from a real mouse and keyboard or from the scenario runner, so both
// see the same order of handlers (see platform/Actions.h).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <initializer_list>
#include <optional>
#include <utility>

#include <functional>

namespace platform {

using Gestionnaire = std::function<void()>;

// What every focusable control offers to the form and to the actions.
class Controle {
public:
    virtual ~Controle() = default;
    Gestionnaire OnEnter;
    Gestionnaire OnClick;
    // Enter pressed in the control: when set, the control takes the key
    // from the form's default button (a search box).
    Gestionnaire OnToucheEntree;
    void Lancer(const Gestionnaire& g) const { if (g) g(); }
};

// Gives a widget its object name and, unless tabStop, keeps it out of the
// Tab order (it still takes the focus when clicked).
void Nommer(QWidget* w, const char* nom, bool tabStop = true);
// The names a screen reader speaks for controls that no caption names
// alone (a field between unit labels, a button with only a picture); a
// button's picture also gets its name as a tooltip. A combo box is spoken
// by its label on Linux, not by its name: it gets a hidden label of that
// name (its buddy), and its edit part and list the name too.
void NommerPourLecteur(std::initializer_list<std::pair<QWidget*, QString>> noms);

// n times the widest letter or digit of the font: room for any name of n
// characters, such as a site name.
QString TexteLePlusLarge(const QFont& police, int n);

class Edit : public QLineEdit, public Controle {
    Q_OBJECT
public:
    Edit(QWidget* parent, const char* nom, const QString& texte = {});
    Gestionnaire OnChange;   // every change of the text, the program's own too
    // The widest of the texts the program may write here: the edit is never
    // laid out narrower than it needs to show that text whole.
    void ReserverPlace(const QString& texteLePlusLarge);
    QSize minimumSizeHint() const override;
protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    QString texteLePlusLarge_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const char* nom, const QString& texte);
    Gestionnaire OnClick;
    void CouleurFond(const QColor& couleur);
    // A text that comes and goes (a warning, the stale-result label): its
    // room stays taken while it is hidden, so that no other control moves.
    void Passager();
    // The texts the program may write here: the label is laid out large
    // enough for each of them, so that a change of text moves nothing.
    void ReserverPlace(const QStringList& textes);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    QSize AvecPlaceReservee(QSize taille) const;
    QStringList textesReserves_;
};

// A clickable label that the keyboard reaches too: a Tab stop that Space
// or Enter presses as a click does, with a focus frame, and a button to a
// screen reader.
class LabelActif : public Label {
    Q_OBJECT
public:
    LabelActif(QWidget* parent, const char* nom, const QString& texte);
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class Button : public QPushButton, public Controle {
    Q_OBJECT
public:
    Button(QWidget* parent, const char* nom, const QString& texte, bool tabStop = true);
    // Set on the form before OnClick runs (OK and Cancel kinds of button).
    int ResultatModal = 0;
    // The button's picture, loaded when the button is first shown: looking
    // it up in the icon theme costs more than the rest of the start-up.
    void Image(QStyle::StandardPixmap image);
protected:
    void focusInEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;
private:
    std::optional<QStyle::StandardPixmap> image_;
};

class RadioButton : public QRadioButton, public Controle {
    Q_OBJECT
public:
    RadioButton(QWidget* parent, const char* nom, const QString& texte, bool tabStop = true);
    Gestionnaire OnMouseUp;
protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class CheckBox : public QCheckBox, public Controle {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const char* nom, const QString& texte, bool tabStop = true);
protected:
    void focusInEvent(QFocusEvent* e) override;
};

// Editable combo box. OnChange runs on the user's edits and choices only: a
// change made by the program (SetText, a new item) runs no handler.
class ComboBox : public QComboBox, public Controle {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const char* nom, bool editable = true, bool trie = false);
    Gestionnaire OnChange;
    QString Texte() const { return currentText(); }
    void SetTexte(const QString& texte);
    void AjouterElement(const QString& element); // keeps the list sorted when trie
    // The widest text the box may show: it is never laid out narrower.
    void ReserverPlace(const QString& texteLePlusLarge);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
protected:
    void focusInEvent(QFocusEvent* e) override;
private:
    QSize AvecPlaceReservee(QSize taille) const;
    bool trie_;
    QString texteLePlusLarge_;
};

// A raised panel. Its caption is kept but not drawn: the windows' panels
// are thin bars and containers that never show one.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const char* nom, const QString& texte = {});
    void CouleurFond(const QColor& couleur);
    const QString& Texte() const { return texte_; }
private:
    QString texte_;
};

} // namespace platform

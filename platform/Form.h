// Base of every window: the calculator windows (children of the frame), the
// dialogs shown modally and the summary and advice windows.
//
// A form remembers its own focused control (ActiveControl) independently of
// the window system, so that enter handlers run exactly when the focus moves
// to another control of the form, whether or not the window is on screen.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

class Button;
class Surface;

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

enum class Touche { Entree, Echap, Tab };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Focus. FocusControl runs the control's enter handler when the focus
    // moves to it; NoteFocus does the same for a focus the window system
    // gave (mouse press, Tab in a real window).
    QWidget* ActiveControl() const { return actif_; }
    // Focusing an edit other than by the mouse selects its whole text.
    void FocusControl(QWidget* controle, bool parSouris = false);
    void NoteFocus(QWidget* controle, bool parSouris = false);

    // Handlers of the window's own events.
    virtual void FormActivate() {}
    // Asked before closing; false keeps the window open.
    virtual bool FormCloseQuery() { return true; }
    // Runs when the window closes (after FormCloseQuery agreed).
    virtual void FormClose() {}
    // The window's own drawing surface, where it draws on itself.
    virtual Surface* SurfacePropre() { return nullptr; }

    // Modal showing: shows the window, runs FormActivate, waits until a
    // modal result is set, hides the window and returns the result.
    int ShowModal();
    void SetModalResult(int resultat);
    int ModalResult() const { return resultat_; }
    bool EnModal() const { return enModal_; }

    // Keys: Enter runs the focused control's OnToucheEntree when it has one,
    // else clicks the default button; Escape clicks the cancel button; Tab
    // moves the focus to the next control of the Tab order.
    Button* BoutonDefaut = nullptr;
    Button* BoutonAnnuler = nullptr;
    void AppuyerTouche(Touche touche);

    // Place of a child window inside the frame (of the form itself for a
    // top-level window).
    QWidget* Cadre();
    int Left() { return Cadre()->x(); }
    int Top() { return Cadre()->y(); }

signals:
    void finModal();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* SuivantDansTab() const;

    QPointer<QWidget> actif_;
    QPointer<QWidget> origine_; // the window a modal showing opens over
    int resultat_ = mrNone;
    bool enModal_ = false;
};

// The form that holds a control, or null.
Form* FormDe(QWidget* controle);

// How a modal showing waits: the program runs a local event loop; the
// scenario runner goes on with its commands until the dialog closes.
using BoucleModale = std::function<void(Form*)>;
void DefinirBoucleModale(BoucleModale boucle);

} // namespace platform

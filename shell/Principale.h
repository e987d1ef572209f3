// The main window: a maximised multiple-document frame with the program's
// menu, whose calculator commands come from the table of the windows
// (windows/Registre.h). Its creation reads the settings; it opens each calculator window at
// most once, remembers where each was closed, and asks before the program
// ends whether the options will be saved.
#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace platform { class Form; }
struct PageAide;

class TPrincipale : public QMainWindow {
    Q_OBJECT
public:
    TPrincipale();
    ~TPrincipale() override;

    QMdiArea* Zone() const { return zone_; }
    // The active child window (the calculator or summary page in front).
    platform::Form* EnfantActif() const { return actif_; }
    // Brings a child to the front; its activation handler runs only if it
    // was not already the active child.
    void ActiverEnfant(platform::Form* enfant);
    // Adds a window as a child of the frame, shows it and activates it.
    QMdiSubWindow* AjouterEnfant(platform::Form* enfant, bool libererALaFermeture);

    // Opens calculator window n, or warns that it is already open.
    void OuvrirFenetre(int n);
    // Opens window n, or brings it to the front when it is open.
    void MontrerFenetre(int n);

    void cascade1Click();
    void mosaiqueClick();
    void AideClick();
    void AProposClick();
    void InstrumentsClick();
    void PrendreInstrumentClick();
    void PageAideClick(const PageAide& page);
    void copierResultatsClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void CreerMenu();
    // Copier and Prendre l'instrument, for the window in front.
    void ActiverCommandesEdition();
    void ReconstruireMenuFenetre();
    void NoterActivation(QMdiSubWindow* sous);
    // Scrolls the frame until the child window lies whole in its visible part.
    void MontrerEntier(QMdiSubWindow* sous);
    // Scrolls the frame so that the control given the focus in a child
    // shows, for a child taller or wider than the frame (large fonts).
    void MontrerFocus(QWidget* controle);
    // Brings a child just shown back inside the visible part of the window
    // area, as far as it fits there.
    void RamenerDansLaZone(QMdiSubWindow* sous);

    QMdiArea* zone_;
    QMenu* fenetre_ = nullptr;
    QAction* copier_ = nullptr;
    QAction* prendre_ = nullptr;
    QPointer<platform::Form> actif_;
};

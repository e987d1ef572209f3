// One run of the program for the tools, tests and benchmarks that drive its
// windows from outside: a temporary program folder holding a copy of the
// default settings file, a frozen clock, message boxes recorded instead of
// shown (so that none blocks), then the program's own start-up.
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

class QAction;
class QMdiSubWindow;

class Seance {
public:
    // fichierIni: the settings file copied next to the program file.
    // dossier: the program folder, which the local coordinates window shows;
    // empty for a new temporary one. It is emptied first and removed at the end.
    // separateur: the regional decimal separator imposed for the run.
    explicit Seance(const std::filesystem::path& fichierIni, const std::filesystem::path& dossier = {},
                    char separateur = '.');
    ~Seance();
    Seance(const Seance&) = delete;
    Seance& operator=(const Seance&) = delete;

    // Opens calculator window n through the main window and lets it settle;
    // returns its frame inside the main window, or null.
    QMdiSubWindow* Ouvrir(int n);
    // Closes the frame of an open window and lets it be freed.
    void Fermer(QMdiSubWindow* cadre);

    // Texts of the message boxes the program asked to show.
    const std::vector<std::string>& Messages() const { return messages_; }
    // Drops the texts recorded so far, once a caller has had what it expected.
    void OublierMessages() { messages_.clear(); }

private:
    std::filesystem::path dossier_;
    std::vector<std::string> messages_;
};

// The numbers of the calculator windows the menu can open, in menu order
// (from the table of the windows, windows/Registre.h).
std::vector<int> NumerosFenetres();

// The menu command that opens window n.
QAction* CommandeMenu(int n);

// The frame of window n inside the main window while it is open, or null.
QMdiSubWindow* CadreDe(int n);

// Runs every pending event, deferred deletions included.
void Traiter();

// The table of the windows: one row per calculator window and for the night
// curve, the only place that lists them. The main window builds its menu
// from it and opens each window through it; a window gets its number, class
// name and calculation from its row; the advice window finds its note there,
// the "Aide" menu and the summary page their pages; the tools, tests and
// benchmarks that drive the windows read it.
#pragma once

#include <QMetaObject>

#include <span>

namespace platform { class Form; }
struct NoteConseil;
struct DescriptionFenetre;

// A submenu of the menu bar that holds calculator commands.
struct SousMenu {
    const char* nom;   // object name of the submenu and of its action
    const char* titre; // caption (UTF-8)
};

// A page of the "Aide" menu: what a window, or a control or dialog inside
// the windows, does and how the keyboard reaches it, for what the summary
// page's first lines (the calculators') do not describe. The summary page
// lists the pages below those lines, in the same layout.
struct PageAide {
    const char* action;    // object name of its command in the "Aide" menu
    const char* titre;     // caption of that command and the page's title (UTF-8)
    const char* rubrique;  // its heading on the summary page (UTF-8)
    const char* resume[2]; // its lines on the summary page (UTF-8); the second may be null
    const char* texte;     // the page, rich text (UTF-8)
};

// A row's window class, and how to create one for the row.
struct ClasseFenetre {
    const QMetaObject* type;
    platform::Form* (*creer)(const DescriptionFenetre&);
};

struct DescriptionFenetre {
    int numero;                           // its entry in the window table (state/TableFenetres.h)
    ClasseFenetre classe;                 // the class name is also the window's object name
    const char* titreMenu = nullptr;      // caption of its menu command (UTF-8); null: opened otherwise
    const SousMenu* sousMenu = nullptr;   // null: the command stands on the menu bar
    const char* action = nullptr;         // object name of its menu command
    const char* calcul = nullptr;         // its calculation as orvalis-calcul names it; null: none
    const char* image = nullptr;          // its picture in docs/, without ".png"
    const char* premiereLigne = nullptr;  // the warning when it is already open (UTF-8)
    const char* secondeLigne = nullptr;
    const NoteConseil* conseil = nullptr; // the note of its advice button; null: none
    const PageAide* aide = nullptr;       // its page; null for a calculator the summary describes

    const char* Classe() const { return classe.type->className(); }
    platform::Form* Creer() const { return classe.creer(*this); }
};

// Every row: the menu's commands in menu order, then the windows opened
// otherwise.
std::span<const DescriptionFenetre> Fenetres();

// The pages of the "Aide" menu in its order, which the summary page follows:
// the rows' pages in the table's order, then those of the controls and
// dialogs that the windows hold.
std::span<const PageAide* const> PagesAide();

// The row of window n, or null.
const DescriptionFenetre* DescriptionDe(int n);

// The row of a window class, or null.
const DescriptionFenetre* DescriptionDuType(const QMetaObject* type);

// The row of window class T (which has one).
template <class T>
const DescriptionFenetre& DescriptionDe()
{
    return *DescriptionDuType(&T::staticMetaObject);
}

// The number of window class T.
template <class T>
int NumeroDe()
{
    return DescriptionDe<T>().numero;
}

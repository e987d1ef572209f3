// The calculator windows the menu opens, and the night curve the local
// coordinates window opens: number, class, warning lines, and how to create
// one.
#pragma once

#include <QString>

namespace platform { class Form; }

struct DescriptionFenetre {
    int numero;
    const char* classe;
    const char* premiereLigne;   // warning when already open
    const char* secondeLigne;
    platform::Form* (*creer)();  // null while the window is not available
};

// The description of window n, or null.
const DescriptionFenetre* DescriptionDe(int n);

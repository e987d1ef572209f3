// A page of the "Aide" menu (windows/Registre.h): its text, read-only, in a
// text browser that has the focus when the page opens, so that a screen
// reader reads it and the arrows scroll it; Tab goes to "Fermer". Created
// when asked for, shown modally; Enter or Escape closes it.
#pragma once

#include "platform/Form.h"

class QTextBrowser;
struct PageAide;

namespace platform { class Button; }

class TFenetreAide : public platform::Form {
    Q_OBJECT
public:
    explicit TFenetreAide(const PageAide& page);

    QTextBrowser* Texte;
    platform::Button* FermerBtn;
};

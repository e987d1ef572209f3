// "Aide › À propos d'Orvalis": the program's version and licence, and the
// data it carries with their authors and licences. Created when asked for,
// shown modally; Enter or Escape closes it.
#pragma once

#include "platform/Form.h"

namespace platform { class Button; class Label; }

class TAPropos : public platform::Form {
    Q_OBJECT
public:
    TAPropos();

    platform::Label* Texte;
    platform::Button* FermerBtn;
};

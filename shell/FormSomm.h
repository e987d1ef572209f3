// The summary page: a child window that lists the calculators by menu
// heading, then the pages of the "Aide" menu (windows/Registre.h), drawn
// once into its image at creation; the image scrolls in the window. It
// cannot be closed.
#pragma once

#include "platform/Form.h"

class QScrollArea;

namespace platform { class Surface; }

class TFormSomm : public platform::Form {
    Q_OBJECT
public:
    TFormSomm();
    bool FormCloseQuery() override { return false; }
    QSize sizeHint() const override;

    platform::Surface* Image1;
    QScrollArea* Defilement;

private:
    void FormCreate();
};

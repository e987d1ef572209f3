// The advice window: a small modal window that draws, each time it is
// shown, the note of the current advice topic on its own surface.
#pragma once

#include "platform/Form.h"

namespace platform {
class Button;
class Surface;
}

class TFormCons : public platform::Form {
    Q_OBJECT
public:
    TFormCons();
    void FormActivate() override;
    platform::Surface* SurfacePropre() override { return surface_; }

    platform::Button* BitBtn1;

private:
    platform::Surface* surface_;
};

// The advice window, created hidden at start-up by the shell.
extern TFormCons* FormCons;

// The advice window: a small modal window that draws, each time it is
// shown, the note of the current advice topic on its own surface.
#pragma once

#include "platform/Form.h"

#include <utility>
#include <vector>

namespace platform {
class Button;
class Surface;
}

// One note of the advice window: its title, then its lines, each at its
// height in pixels.
struct NoteConseil {
    const char* titre;
    std::vector<std::pair<int, const char*>> lignes;
};

// The notes the table of the windows gives to the windows' advice buttons.
namespace conseils {
extern const NoteConseil Intervalle;
extern const NoteConseil Magnitude;
extern const NoteConseil Poses;
extern const NoteConseil Coordonnees;
} // namespace conseils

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

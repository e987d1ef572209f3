// The dialog of Édition › Prendre l'instrument…: a telescope or lens of the
// user's instruments, and a Barlow or reducer if any, whose focal length,
// aperture and f-ratio the window in front takes into its fields. The
// window's layout and Tab order stay as they are: the choice lives here.
#pragma once

#include "platform/Controles.h"
#include "platform/Form.h"
#include "state/Instruments.h"

#include <optional>

class TPriseInstrument : public platform::Form {
    Q_OBJECT
public:
    TPriseInstrument();
    void FormActivate() override;

    // After OK: the instrument chosen, and its Barlow or reducer if any.
    std::optional<TTelescope> Telescope() const;
    std::optional<TMultiplicateur> Multiplicateur() const;

    platform::ComboBox* ChoixTelescope;
    platform::ComboBox* ChoixMultiplicateur;
    platform::Button* OKBtn;
    platform::Button* AnnulerBtn;

private:
    TInstruments instruments_;
};

// The measures an instrument gives a window: the focal length with the
// Barlow or reducer, the aperture and the f-ratio, and the factor (1
// without one).
struct TMesuresInstrument {
    double focale, diametre, rapport, facteur;
};
TMesuresInstrument MesuresInstrument(const TTelescope& telescope, const std::optional<TMultiplicateur>& multiplicateur);

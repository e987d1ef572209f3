// Ce soir's choice of an instrument: a telescope or lens, a Barlow or
// reducer and a camera of the user's instruments, whose field the
// criterion "Tient dans le champ" and the column "Taille / champ (%)"
// take. The lists follow the instruments dialog.
#pragma once

#include "platform/Controles.h"
#include "state/ChampCarte.h"
#include "state/Instruments.h"

#include <QObject>

class QGridLayout;
class QWidget;

class TInstrumentSoir : public QObject {
    Q_OBJECT
public:
    // The three lists, each after its label, one a row from ligne in the
    // columns colonne and colonne + 1 of grille.
    TInstrumentSoir(QWidget* fenetre, QGridLayout* grille, int ligne, int colonne);

    // The smaller side of the chosen camera's field, arcminutes
    // (calculs::nuit::PetitCoteDuChamp); NaN unless a telescope and a
    // camera are chosen.
    double Champ() const;
    // The same choice as the night's folder takes it: none unless a
    // telescope and a camera are chosen, as for Champ.
    TChoixInstruments Choix() const;

    platform::ComboBox* ChoixTelescope;
    platform::ComboBox* ChoixMultiplicateur;
    platform::ComboBox* ChoixCamera;

signals:
    void Change();

private:
    void Remplir();
    TInstruments instruments_;
};

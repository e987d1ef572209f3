// The field a chart shows for the user's instruments: the eyepiece's true
// field and the camera's sides, from instruments.ini's names, through the
// optics' own formulas (astro/Optique.h). Shared by the finder chart's
// window, orvalis-calcul carte and the night's folder.
#pragma once

#include "state/Instruments.h"

#include <string>

// Names from instruments.ini; empty: not chosen. A telescope left out is
// the file's first one; the Barlow or reducer is optional.
struct TChoixInstruments {
    std::string telescope, oculaire, camera, barlow;
};

// Degrees; 0 where nothing is drawn.
struct TChampInstruments {
    double oculaire = 0;                     // the eyepiece's true field
    double cameraLargeur = 0, cameraHauteur = 0;  // the sensor's sides
};

// Takes the instruments and the choice. Gives the fields in champ and
// empty, or the French reason of a refusal, lower case first as the
// command line writes it (its first letter ASCII): an unknown name, or an
// eyepiece or a camera with no telescope to give the focal length.
std::string ChampDesInstruments(const TInstruments& instruments, const TChoixInstruments& choix,
                                TChampInstruments& champ);

// The field of a finder chart drawn for champ: the camera's larger side,
// else the eyepiece's field, else defaut; kept within 0.5 to 60 degrees,
// the charts' range.
double ChampDeLaCarte(const TChampInstruments& champ, double defaut);

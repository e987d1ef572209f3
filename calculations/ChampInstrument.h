// The field and sampling window's calculation: what an instrument shows
// through an eyepiece and records on a sensor. Inputs are decimal texts
// (a point or the regional separator); the focal length is required, every
// other input optional, and a result whose inputs are missing stays empty.
#pragma once

#include "calculations/Resultat.h"

namespace calculs::champ {

// focale, diametre (mm) of the instrument; facteur of a Barlow (> 1) or a
// reducer (< 1), 1 when empty; oculaire_focale (mm), oculaire_champ
// (apparent, °); capteur_largeur, capteur_hauteur (mm), pixel (µm);
// seeing (″); declinaison (°, the equator when empty).
enum Entree {
    Focale, Diametre, Facteur, OculaireFocale, OculaireChamp, CapteurLargeur, CapteurHauteur, Pixel, Seeing,
    Declinaison, NombreEntrees
};
// grossissement; champ_reel (°); pupille (mm); champ_largeur, champ_hauteur
// (°); echantillonnage (″/pixel); rapport_seeing; pose_max_npf (s);
// zone_mise_au_point (± µm).
enum Sortie {
    Grossissement, ChampReel, Pupille, ChampLargeur, ChampHauteur, Echantillonnage, RapportSeeing, PoseMaxNpf,
    ZoneMiseAuPoint, NombreSorties
};

// The window's design texts: a 200 mm f/5 Newtonian with a 25 mm, 52°
// eyepiece and an APS-C sensor of 3.76 µm pixels.
inline const TTextes Modele = {"1000", "200", "", "25", "52", "23.5", "15.6", "3.76", "2", ""};

// The decimals each result is written with.
int Decimales(Sortie sortie);

// Every result its inputs allow, each written, an empty text for the others;
// an input that is not a number, or out of its range, is refused on its
// field with the reason (Windows-1252), nothing written.
TResultat Calculer(const TTextes& entrees, char separateur);

} // namespace calculs::champ

// The night's folder ("Dossier de nuit"): one PDF with the night's summary,
// then each object of "Ma liste" with its stretch, its curve and its
// finder chart. Made here without Qt, for Ce soir and for
// `orvalis-calcul nuit --dossier`; the chart module (orvalis-carte.so,
// built with Qt) turns it, or a chart, into a file's bytes through the
// entries named below, which the command line finds with dlopen. Texts
// are UTF-8.
#pragma once

#include "astro/Catalogue.h"
#include "astro/Lieu.h"
#include "calculations/Carte.h"
#include "calculations/Courbe.h"
#include "calculations/Nuit.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace calculs::dossier {

struct TObjetDuDossier {
    std::string nom;
    std::string plage;  // "Au-dessus de 30° en nuit noire : 21:04 – 01:37 (4 h 33)", or why not
    courbe::TCourbe courbe;  // its curve; no points when it cannot be drawn (texts UTF-8 here)
    carte::TCarte carte;     // its finder chart at the stretch's middle
};

struct TDossierNuit {
    std::string titre;  // "Nuit du 25-12-2026 au 26-12-2026"
    std::string lieu;
    std::vector<std::pair<std::string, std::string>> resume;  // TNuit::Resume's captions and texts
    std::vector<TObjetDuDossier> objets;                      // in the list's order
    double champ = 5;                                         // the finder charts' field, degrees
    // The instrument's field drawn on each finder chart, degrees; 0: none.
    double oculaire = 0, cameraLargeur = 0, cameraHauteur = 0;
};

// The folder of the night for the objects of liste (a body of the Solar
// System too), their stretches above hauteurMinimale in darkness as Ce
// soir gives them, their curves from lieu with the summer hour heureEte,
// their finder charts champ degrees wide (0.5 to 60).
TDossierNuit FaireDossier(const nuit::TNuit& nuit, std::span<const astro::TObjet* const> liste,
                          double hauteurMinimale, double champ, const astro::TLieu& lieu, int heureEte,
                          const std::string& nomDuLieu);

// How a chart is written as a file.
struct TOptionsFichier {
    std::string format = "svg";  // "svg", "png" or "pdf"
    int largeur = 1000, hauteur = 1000;  // pixels (PNG, SVG); a PDF fills an A4 page
    bool inversee = false, telrad = false;
    double oculaire = 0;                                        // degrees; 0: none
    double cameraLargeur = 0, cameraHauteur = 0, rotationCamera = 0;  // degrees
    std::string titre;
};

// The chart module's entries that take no Qt type: each fills octets with
// the file's bytes, or with the French reason of a failure and returns
// false. The caller writes the file (platform::EcrireFichier). The module
// starts a Qt application of its own (offscreen unless QT_QPA_PLATFORM is
// set) when the program has none.
inline constexpr const char* ModuleCarte = "orvalis-carte.so";
inline constexpr const char* EntreeFichierCarte = "OrvalisFichierCarte";
inline constexpr const char* EntreeFichierDossier = "OrvalisFichierDossier";
using FichierCarte = bool (*)(const carte::TCarte& carte, const TOptionsFichier& options, std::string& octets);
using FichierDossier = bool (*)(const TDossierNuit& dossier, std::string& octets);

} // namespace calculs::dossier

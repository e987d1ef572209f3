/*
 * Works out the true field of the chosen eyepiece and the angular sides of the chosen camera, then
 * the width of a chart that suits them. The names are resolved first, and both fields then use one
 * focal length.
 */
#include "state/ChampCarte.h"

#include "astro/Optique.h"

#include <algorithm>

std::string ChampDesInstruments(const TInstruments& instruments, const TChoixInstruments& choix,
                                TChampInstruments& champ)
{
    // Cleared first, so that a refusal leaves zeros, not an earlier choice's fields.
    champ = {};
    std::optional<TOculaire> oculaire;
    std::optional<TCamera> camera;
    if (!choix.oculaire.empty() && !(oculaire = OculaireNomme(instruments, choix.oculaire)))
        return "oculaire inconnu d'instruments.ini : " + choix.oculaire;
    if (!choix.camera.empty() && !(camera = CameraNommee(instruments, choix.camera)))
        return "caméra inconnue d'instruments.ini : " + choix.camera;
    std::optional<TTelescope> telescope;
    if (!choix.telescope.empty()) {
        if (!(telescope = TelescopeNomme(instruments, choix.telescope)))
            return "télescope inconnu d'instruments.ini : " + choix.telescope;
    } else if (!instruments.telescopes.empty())
        telescope = instruments.telescopes.front();
    double facteur = 1;
    if (!choix.barlow.empty()) {
        const auto barlow = MultiplicateurNomme(instruments, choix.barlow);
        if (!barlow)
            return "Barlow ou réducteur inconnu d'instruments.ini : " + choix.barlow;
        facteur = barlow->facteur;
    }
    // Nothing to draw is a success, even without a telescope.
    if (!oculaire && !camera)
        return {};
    if (!telescope)
        return "aucun télescope dans instruments.ini : le champ d'un oculaire ou d'une caméra demande une focale";
    // A focal length of 1000 becomes 2000 with a factor of 2, and 500 with 0.5.
    const double F = telescope->focale * facteur;
    if (oculaire)
        champ.oculaire = astro::ChampReel(oculaire->champApparent, astro::Grossissement(F, oculaire->focale));
    if (camera) {
        champ.cameraLargeur = astro::ChampCapteur(camera->largeur, F);
        champ.cameraHauteur = astro::ChampCapteur(camera->hauteur, F);
    }
    return {};
}

double ChampDeLaCarte(const TChampInstruments& champ, double defaut)
{
    // A camera wins over an eyepiece: sides of 0.3 and 0.2 give 0.3, raised to 0.5.
    const double camera = std::max(champ.cameraLargeur, champ.cameraHauteur);
    const double choisi = camera > 0 ? camera : champ.oculaire > 0 ? champ.oculaire : defaut;
    return std::clamp(choisi, 0.5, 60.0);
}

/*
 * Fills the program-wide state in a fixed order: the file's name first, since the start-up read
 * opens it, then the zone, the angles and the time zone check, which work on the texts just read.
 * The second function derives the settings file from a command's folder.
 */
#include "state/Demarrage.h"

#include "astro/Lecture.h"
#include "astro/Lieu.h"
#include "platform/MessageDlg.h"
#include "platform/Reglages.h"
#include "state/Parametres.h"
#include "state/TableFenetres.h"

#include <filesystem>

void DemarrerEtat(const std::string& FichierIni)
{
    NomFichierIni = FichierIni;
    LireParametresDemarrage();
    LieuCourant.Zone = astro::ValeurEntiere(LieuCourant.ZoneTexte);
    if (astro::LireCoordLieu(LieuCourant.LatTexte, LieuCourant.LonTexte, false, LieuCourant.Latitude,
                             LieuCourant.Longitude)
        != astro::ChampLieu::Aucun)
        platform::MessageDlg(platform::TypeMessage::Erreur, astro::MessageCoordLieu);
    VerifierFuseau(LieuCourant);
    InitialiserTableFenetres();
}

std::string FichierParametresCommande(const std::string& dossier)
{
    std::error_code erreur;
    std::filesystem::path programme = std::filesystem::path(dossier) / "orvalis";
    if (!std::filesystem::exists(programme, erreur))
        programme = std::filesystem::path(dossier) / "../lib/orvalis/orvalis";
    // Links and ".." are resolved before the path is used; when that fails, the path goes on as it
    // was built.
    const std::filesystem::path reel = std::filesystem::weakly_canonical(programme, erreur);
    return platform::FichierReglages(erreur ? programme.string() : reel.string());
}

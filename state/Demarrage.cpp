#include "state/Demarrage.h"

#include "astro/Lecture.h"
#include "astro/Lieu.h"
#include "state/Parametres.h"
#include "state/TableFenetres.h"

#include <cstdlib>
#include <filesystem>

void DemarrerEtat(const std::string& FichierIni)
{
    NomFichierIni = FichierIni;
    LireParametresDemarrage();
    LieuCourant.Zone = astro::ValeurEntiere(LieuCourant.ZoneTexte);
    astro::LireCoordLieu(LieuCourant.LatTexte, LieuCourant.LonTexte, false, LieuCourant.Latitude,
                         LieuCourant.Longitude);
    InitialiserTableFenetres();
}

namespace {

std::string CopieUtilisateur()
{
    if (const char* donnees = std::getenv("XDG_DATA_HOME"); donnees && *donnees)
        return std::string(donnees) + "/orvalis/orvalis.ini";
    const char* maison = std::getenv("HOME");
    return std::string(maison ? maison : "") + "/.local/share/orvalis/orvalis.ini";
}

} // namespace

std::string FichierParametresCommande(const std::string& dossier)
{
    std::error_code erreur;
    for (const std::string& candidat : {dossier + "/orvalis.ini", CopieUtilisateur()})
        if (std::filesystem::is_regular_file(candidat, erreur))
            return candidat;
    return dossier + "/../lib/orvalis/orvalis.ini";
}

#include "state/Demarrage.h"

#include "astro/Lecture.h"
#include "astro/Lieu.h"
#include "state/Parametres.h"
#include "state/TableFenetres.h"

void DemarrerEtat(const std::string& FichierIni)
{
    NomFichierIni = FichierIni;
    LireParametresDemarrage();
    LieuCourant.Zone = astro::ValeurEntiere(LieuCourant.ZoneTexte);
    astro::LireCoordLieu(LieuCourant.LatTexte, LieuCourant.LonTexte, false, LieuCourant.Latitude,
                         LieuCourant.Longitude);
    InitialiserTableFenetres();
}

/*
 * Gathers one night's results per object, without drawing anything itself. The night is asked once
 * for the rows of the whole list, then each object is matched to its row by pointer, which gives
 * its stretch text and the instant of its finder chart. The curve is computed separately from the
 * night's date, so an object without a stretch still gets its curve and chart.
 */
#include "calculations/DossierNuit.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <cstdio>

namespace calculs::dossier {

namespace {

std::string Degres(double hauteur)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%.0f°", hauteur);
    return texte;
}

std::string Duree(long minutes)
{
    char texte[48];
    // 273 minutes give "4 h 33", 65 give "1 h 05".
    std::snprintf(texte, sizeof texte, "%ld h %02ld", minutes / 60, minutes % 60);
    return texte;
}

// The curve of one object, its texts turned to UTF-8; no points when the
// curve is refused.
courbe::TCourbe CourbeDe(const astro::TObjet& objet, const nuit::TDemande& demande, double hauteurMinimale,
                         const astro::TLieu& lieu, int heureEte)
{
    char date[16], minimum[8];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", demande.jour, demande.mois, demande.annee);
    // Rounded to whole degrees for the curve alone: 29.6 becomes "30" here, while the table's
    // criteria keep 29.6.
    std::snprintf(minimum, sizeof minimum, "%.0f", hauteurMinimale);
    courbe::TResultatCourbe r =
        courbe::Calculer({date, "00:00", "00", "00.0", "+00", "00", minimum}, lieu, heureEte, objet.Corps, &objet);
    if (r.refus)
        return {};
    for (std::string* texte : {&r.courbe.titre, &r.courbe.axe, &r.courbe.remarque, &r.courbe.plan})
        *texte = platform::AnsiEnUtf8(*texte);
    // A member of a local is not moved implicitly; without std::move the curve would be copied.
    return std::move(r.courbe);
}

} // namespace

TDossierNuit FaireDossier(const nuit::TNuit& nuit, std::span<const astro::TObjet* const> liste,
                          double hauteurMinimale, double champ, const astro::TLieu& lieu, int heureEte,
                          const std::string& nomDuLieu)
{
    // The instrument's fields are not set here and stay 0.
    TDossierNuit dossier{nuit.Titre(), nomDuLieu, nuit.Resume(), {}, champ};
    nuit::TCriteres criteres;
    criteres.hauteurMinimale = hauteurMinimale;
    criteres.dureeMinimale = 0;
    criteres.seulementListe = true;
    criteres.liste.assign(liste.begin(), liste.end());
    const std::vector<nuit::TLigne> lignes = nuit.Tableau(criteres);
    const std::string dessus = "Au-dessus de " + Degres(hauteurMinimale) + " en nuit noire";
    for (const astro::TObjet* objet : liste) {
        TObjetDuDossier o{std::string(objet->Nom), dessus + " : jamais cette nuit", {}, {}};
        double instant = nuit.Ciel().Debut() + 0.5;  // midnight, about
        const auto ligne = std::ranges::find(lignes, objet, &nuit::TLigne::objet);
        // A missing row and a NaN start both keep the "jamais" text and the midnight instant; NaN
        // would otherwise spread into the chart's instant.
        if (ligne != lignes.end() && !std::isnan(ligne->passage.Debut)) {
            o.plage = dessus + " : " + nuit.Heure(ligne->passage.Debut) + " – " + nuit.Heure(ligne->passage.Fin)
                      + " (" + Duree(ligne->minutes) + ")";
            // For 21:04 to 01:37, about 23:20.
            instant = (ligne->passage.Debut + ligne->passage.Fin) / 2;
        }
        o.courbe = CourbeDe(*objet, nuit.Demande(), hauteurMinimale, lieu, heureEte);
        carte::TDemandeRecherche demande;
        demande.centre = objet;
        demande.champ = champ;
        demande.lieu = lieu;
        demande.jjUtc = instant;
        o.carte = carte::CarteDeRecherche(demande, nuit.Catalogue());
        dossier.objets.push_back(std::move(o));
    }
    return dossier;
}

} // namespace calculs::dossier

// Stand-in for the calendar until its implementation lands: the kinds'
// names, the Moon's four phases found by a plain scan, and the CSV and
// iCalendar forms reduced to their fields. Only there so that the window
// links and shows something; to be dropped.
#include "calculations/Phenomenes.h"

#include "astro/HeureLegale.h"
#include "astro/SystemeSolaire.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace calculs::phenomenes {

namespace {

using G = astro::TGenreEvenement;

// Rows follow the order of the enumeration's values, because readers index them by kind. The first
// four must stay the phases in order, since Phenomenes takes Noms[q] for the target 90 * q
// degrees.
constexpr TNomDeType Noms[] = {
    {G::NouvelleLune, "nouvelle_lune", "Nouvelle lune"},
    {G::PremierQuartier, "premier_quartier", "Premier quartier"},
    {G::PleineLune, "pleine_lune", "Pleine lune"},
    {G::DernierQuartier, "dernier_quartier", "Dernier quartier"},
    {G::Perigee, "perigee", "Périgée"},
    {G::Apogee, "apogee", "Apogée"},
    {G::Equinoxe, "equinoxe", "Équinoxe"},
    {G::Solstice, "solstice", "Solstice"},
    {G::Opposition, "opposition", "Opposition"},
    {G::Conjonction, "conjonction", "Conjonction"},
    {G::ElongationMax, "elongation_max", "Plus grande élongation"},
    {G::Rapprochement, "rapprochement", "Rapprochement"},
    {G::OccultationDebut, "occultation_debut", "Début d'occultation"},
    {G::OccultationFin, "occultation_fin", "Fin d'occultation"},
    {G::EclipseSolaireDebut, "eclipse_solaire_debut", "Début d'éclipse de Soleil"},
    {G::EclipseSolaireMaximum, "eclipse_solaire_maximum", "Maximum d'éclipse de Soleil"},
    {G::EclipseSolaireFin, "eclipse_solaire_fin", "Fin d'éclipse de Soleil"},
    {G::EclipseSolaire, "eclipse_solaire", "Éclipse de Soleil"},
    {G::EclipseLunaireDebut, "eclipse_lunaire_debut", "Début d'éclipse de Lune"},
    {G::EclipseLunaireMaximum, "eclipse_lunaire_maximum", "Maximum d'éclipse de Lune"},
    {G::EclipseLunaireFin, "eclipse_lunaire_fin", "Fin d'éclipse de Lune"},
    {G::Essaim, "essaim", "Essaim d'étoiles filantes"},
};

// The Moon's right ascension minus the Sun's, in degrees from 0 up to 360. x and y are the cosine
// and sine of that difference, both scaled by the same product of declination cosines, which atan2
// cancels. With the Moon at 100° and the Sun at 10°, x is 0 and y positive, giving 90.
double Elongation(double jj)
{
    const astro::TPositionCorps l = astro::PositionCorps(astro::TCorps::Lune, jj);
    const astro::TPositionCorps s = astro::PositionCorps(astro::TCorps::Soleil, jj);
    const double x = std::cos(l.Declinaison) * std::cos(l.AscDroite) * std::cos(s.Declinaison) * std::cos(s.AscDroite)
                     + std::cos(l.Declinaison) * std::sin(l.AscDroite) * std::cos(s.Declinaison) * std::sin(s.AscDroite);
    const double y = std::cos(l.Declinaison) * std::sin(l.AscDroite) * std::cos(s.Declinaison) * std::cos(s.AscDroite)
                     - std::cos(l.Declinaison) * std::cos(l.AscDroite) * std::cos(s.Declinaison) * std::sin(s.AscDroite);
    const double e = std::atan2(y, x) * 180 / std::numbers::pi;
    // atan2 stops at ±180: -90 becomes 270, the last quarter's target.
    return e < 0 ? e + 360 : e;
}

std::string Deux(int n)
{
    char t[8];
    std::snprintf(t, sizeof t, "%02d", n);
    return t;
}

} // namespace

std::span<const TNomDeType> NomsDesTypes()
{
    return Noms;
}

// Matches the short name exactly, case included: "pleine_lune" is found, the caption "Pleine lune"
// is not.
std::optional<astro::TGenreEvenement> TypeNomme(std::string_view nom)
{
    for (const TNomDeType& n : Noms)
        if (nom == n.nom)
            return n.genre;
    return std::nullopt;
}

// Scans the period in quarter-day steps, and where the elongation passes a multiple of 90° within
// a step, narrows that step by bisection.
std::vector<TPhenomene> Phenomenes(const TDemande& demande, const astro::TCatalogue& catalogue)
{
    std::vector<TPhenomene> resultat;
    // The Moon gains about 12° a day on the Sun, so a step covers some 3° and cannot jump over a
    // whole quarter.
    const double pas = 0.25;
    double avant = Elongation(demande.debut);
    for (double jj = demande.debut; jj < demande.fin; jj += pas) {
        const double apres = Elongation(jj + pas);
        for (int q = 0; q < 4; ++q) {
            const double cible = 90.0 * q;
            // The signed gap to the target, within ±180: for new moon, 359° gives -1 and 1° gives
            // +1, so the crossing shows as a change of sign.
            const auto ecart = [&](double e) { return std::remainder(e - cible, 360.0); };
            // The 45° bound rejects the far side of the circle, where the gap flips between -180
            // and 180 without any phase.
            if (ecart(avant) < 0 && ecart(apres) >= 0 && std::abs(ecart(avant)) < 45) {
                double a = jj, b = jj + pas;
                // Thirty halvings bring 0.25 day down to about 0.02 ms. a stays before the phase
                // and b at or after it.
                for (int i = 0; i < 30; ++i) {
                    const double m = (a + b) / 2;
                    (ecart(Elongation(m)) < 0 ? a : b) = m;
                }
                TPhenomene p;
                // The cast needs the enumeration to begin with the four phases in the table's
                // order: q = 2 aims at 180° and takes the row pleine_lune.
                p.evenement.Genre = G(q);
                p.evenement.JJUtc = a;
                // A pointer into the catalogue, which must therefore outlive the returned events.
                p.evenement.Objets[0] = &catalogue.Objets()[std::size_t(astro::TCorps::Lune)];
                const astro::TTempsCivil t = astro::TempsCivil(demande.lieu, demande.heureEte, a);
                p.date = Deux(t.jour) + "-" + Deux(t.mois) + "-" + std::to_string(t.annee);
                p.heure = Deux(t.heure) + ":" + Deux(t.minute);
                p.decalage = astro::TexteDecalage(t.decalage);
                p.type = Noms[q].nom;
                p.objets = "Lune";
                p.visible = false;
                // The last step may run past the end: a period of 1.1 days is scanned to 1.25. The
                // end itself is excluded, so adjoining periods do not share an event.
                if (p.evenement.JJUtc >= demande.debut && p.evenement.JJUtc < demande.fin)
                    resultat.push_back(std::move(p));
            }
        }
        avant = apres;
    }
    return resultat;
}

std::span<const char* const> Colonnes()
{
    static constexpr const char* colonnes[] = {"tu",      "date",    "heure",   "decalage",  "type",     "objets",
                                               "details", "visible", "hauteur", "separation", "magnitude"};
    return colonnes;
}

// The order must match Colonnes, field by field; the three empty texts hold the places of hauteur,
// separation and magnitude.
std::vector<std::string> Textes(const TPhenomene& p)
{
    return {p.tu, p.date, p.heure, p.decalage, p.type, p.objets, p.details, p.visible ? "oui" : "non", "", "", ""};
}

std::string EnICalendar(const std::vector<TPhenomene>& phenomenes, const astro::TLieu&)
{
    std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvalis//Phenomenes//FR\r\n";
    for (const TPhenomene& p : phenomenes)
        ics += "BEGIN:VEVENT\r\nSUMMARY:" + p.type + "\r\nEND:VEVENT\r\n";
    return ics + "END:VCALENDAR\r\n";
}

} // namespace calculs::phenomenes

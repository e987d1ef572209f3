#include "calculations/Courbe.h"

#include "astro/Calendrier.h"
#include "astro/Lecture.h"
#include "astro/Sideral.h"
#include "astro/Soleil.h"
#include "calculations/CourbeDetail.h"
#include "calculations/Messages.h"

#include <cmath>
#include <cstdint>

namespace calculs::courbe {

namespace {

using astro::Etendu;
using astro::Reel;

constexpr double Degres = 180 / astro::Pi;
// The star's altitude at its rise and set in the window's events.
constexpr double HorizonAstre = -0.01 * Degres;

// The star's and the Sun's altitudes at a civil time, from the Julian Day
// at 0 h UT of the date.
struct TCiel {
    Reel JJ0;
    int decalage;
    coordonnees::Etoile etoile;
    astro::TLieu lieu;

    TPoint operator()(double heure) const
    {
        const Etendu jours = (heure - decalage) / 24;
        const Etendu fraction = jours - std::floor(jours);
        const double T = static_cast<double>((JJ0 + jours - 2451545.0L) / 36525.0L);
        const Reel TS = astro::TempsSideral(T, fraction, lieu.Longitude).TS;
        const astro::TPositionSoleil soleil = astro::PositionSoleil(T);
        return {heure,
                double(astro::CoordHorizontales(TS, lieu.Latitude, etoile.AscDroite, etoile.Declinaison).Hauteur)
                    * Degres,
                double(astro::CoordHorizontales(TS, lieu.Latitude, soleil.AscDroite, soleil.Declinaison).Hauteur)
                    * Degres};
    }
};

// "heure légale (TU+1)"; "(TU)" when civil time is UT.
std::string Axe(int decalage)
{
    std::string axe = "heure l\xE9gale (TU";
    if (decalage > 0)
        axe += '+';
    if (decalage != 0)
        axe += std::to_string(decalage);
    return axe + ')';
}

std::string Titre(Reel JJ0, const std::string& texteDate)
{
    if (JJ0 < 0)
        return "Nuit du " + texteDate;
    return "Nuit du " + astro::DateCalendaire(JJ0).TexteDate + " au "
           + astro::DateCalendaire(Etendu(JJ0) + 1).TexteDate;
}

// A star without rise or set on the curve stays above or below the horizon.
std::string Remarque(const TCourbe& c)
{
    for (const TMarque& m : c.marques)
        if (m.evenement != Evenement::Passage)
            return {};
    return c.points.front().astre > HorizonAstre ? "L'astre ne se couche pas" : "L'astre ne se l\xE8ve pas";
}

} // namespace

TResultatCourbe Calculer(const TTextes& e, const astro::TLieu& lieu, int heureEte)
{
    TResultatCourbe r;
    const TTextes entreesCoordonnees(e.begin(), e.begin() + Minimum);
    if (TResultat lu = coordonnees::Calculer(entreesCoordonnees, lieu); lu.refus) {
        r.refus = lu.refus;
        return r;
    }
    std::int16_t minimum;
    if (!astro::LireEntier(e[Minimum], minimum) || minimum < 0 || minimum > 90) {
        r.refus = TRefus{Minimum, Marque::Partie, 0, int(e[Minimum].size()), DonneesIncorrectes};
        return r;
    }
    // Read as the coordinates calculation just did, without a refusal.
    astro::DateSaisie date;
    astro::LireDateExistante(e[Date], date);
    astro::HeureSaisie heure;
    astro::LireHeureMinute(e[Heure], astro::Bornes::Plages, heure);
    coordonnees::Etoile etoile;
    coordonnees::LireEtoile(entreesCoordonnees, etoile);

    TCiel ciel{{}, lieu.Zone + heureEte, etoile, lieu};
    double T;
    astro::JourJulien(date.annee, date.mois, date.jour, 0, ciel.JJ0, T);
    const detail::Altitudes altitudes = ciel;

    TCourbe& c = r.courbe;
    c.minimum = minimum;
    const int nombre = int(std::lround((Fin - Debut) / Pas));
    c.points.reserve(nombre + 1);
    for (int i = 0; i <= nombre; ++i)
        c.points.push_back(ciel(Debut + i * Pas));
    c.marques = detail::Marques(date, coordonnees::FractionDuJour(heure.heures, heure.minutes), etoile, lieu,
                                ciel.decalage);
    for (TMarque& m : c.marques)
        m.hauteur = ciel(m.heure).astre;
    c.bandes = detail::Bandes(c.points, altitudes);
    c.titre = Titre(ciel.JJ0, e[Date]);
    c.axe = Axe(ciel.decalage);
    c.remarque = Remarque(c);
    c.plan = detail::Plan(c.points, altitudes, minimum);
    return r;
}

} // namespace calculs::courbe

#include "calculations/Courbe.h"

#include "astro/Calendrier.h"
#include "astro/HeureLegale.h"
#include "astro/Lecture.h"
#include "astro/LeverCorps.h"
#include "astro/Sideral.h"
#include "astro/Soleil.h"
#include "astro/SystemeSolaire.h"
#include "calculations/CourbeDetail.h"
#include "calculations/Messages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace calculs::courbe {

namespace {

using astro::Etendu;
using astro::Reel;

constexpr double Degres = 180 / astro::Pi;
// The star's altitude at its rise and set in the window's events.
constexpr double HorizonAstre = -0.01 * Degres;

// A place of date seen from a site: its altitude and its azimuth from the
// north through the east, degrees; the local sidereal time in radians.
struct THorizontales {
    double hauteur, azimut;
};
THorizontales Horizontales(double sideralLocal, double latitude, double ascDroite, double declinaison)
{
    const double angle = sideralLocal - ascDroite;
    const double sinH = std::sin(latitude) * std::sin(declinaison)
                        + std::cos(latitude) * std::cos(declinaison) * std::cos(angle);
    const double azimut = std::atan2(-std::cos(declinaison) * std::sin(angle),
                                     std::sin(declinaison) * std::cos(latitude)
                                         - std::cos(declinaison) * std::sin(latitude) * std::cos(angle));
    return {std::asin(std::clamp(sinH, -1.0, 1.0)) * Degres, std::fmod(azimut * Degres + 360, 360)};
}

// The star's (or the body's) and the Sun's altitudes at a curve time, from
// the Julian Day at 0 h UT of the date; decalage is the curve's start
// offset in hours.
struct TCiel {
    Reel JJ0;
    double decalage;
    coordonnees::Etoile etoile;
    astro::TLieu lieu;
    astro::TCorps corps = astro::TCorps::Aucun;

    // The UTC Julian Day of a curve time.
    double JJ(double heure) const { return double(JJ0 + Etendu(heure - decalage) / 24); }

    astro::TObservateur Observateur() const { return {double(lieu.Latitude), double(lieu.Longitude), 0}; }

    THorizontales Corps(astro::TCorps c, double heure) const
    {
        const astro::TObservateur site = Observateur();
        const astro::TPositionCorps p = astro::PositionCorps(c, JJ(heure), &site);
        return Horizontales(p.TempsSideral - site.Longitude, site.Latitude, p.AscDroite, p.Declinaison);
    }

    // The star's azimuth from the north through the east, degrees.
    double Azimut(double heure) const
    {
        if (corps != astro::TCorps::Aucun)
            return Corps(corps, heure).azimut;
        const Reel a = astro::CoordHorizontales(SideralLocal(heure), lieu.Latitude, etoile.AscDroite,
                                                etoile.Declinaison).Azimut;
        return std::fmod(double(a) * Degres + 180, 360);
    }

    TPoint operator()(double heure) const
    {
        const Etendu jours = (heure - decalage) / 24;
        const double T = static_cast<double>((JJ0 + jours - 2451545.0L) / 36525.0L);
        const astro::TPositionSoleil soleil = astro::PositionSoleil(T);
        const Reel TS = SideralLocal(heure);
        const double astre =
            corps != astro::TCorps::Aucun
                ? Corps(corps, heure).hauteur
                : double(astro::CoordHorizontales(TS, lieu.Latitude, etoile.AscDroite, etoile.Declinaison).Hauteur)
                      * Degres;
        return {heure, astre,
                double(astro::CoordHorizontales(TS, lieu.Latitude, soleil.AscDroite, soleil.Declinaison).Hauteur)
                    * Degres};
    }

private:
    Reel SideralLocal(double heure) const
    {
        const Etendu jours = (heure - decalage) / 24;
        const Etendu fraction = jours - std::floor(jours);
        const double T = static_cast<double>((JJ0 + jours - 2451545.0L) / 36525.0L);
        return astro::TempsSideral(T, fraction, lieu.Longitude).TS;
    }
};

// A body's rises, transits and sets on the UT days of the date and around
// it, those on the curve, to the minute as the window gives them.
std::vector<TMarque> MarquesCorps(const TCiel& ciel, const TCourbe& c)
{
    std::vector<TMarque> marques;
    for (int jour = -1; jour <= 1; ++jour)
        for (const astro::TEvenementCorps& e :
             astro::EvenementsCorps(ciel.corps, double(ciel.JJ0 + jour), ciel.Observateur())) {
            const double minutes = std::round(double((Etendu(e.JJ) - ciel.JJ0) * 1440)) + ciel.decalage * 60;
            const double heure = minutes / 60;
            if (heure < Debut || heure > c.fin)
                continue;
            const Evenement evenement = e.Genre == astro::TGenreEvenement::Lever     ? Evenement::Lever
                                        : e.Genre == astro::TGenreEvenement::Passage ? Evenement::Passage
                                                                                    : Evenement::Coucher;
            marques.push_back({evenement, heure, TexteHeureCivile(c, heure), 0});
        }
    return marques;
}

// "heure légale (TU+1)"; "(TU)" when civil time is UT. A change of offset
// in the night names both offsets and the civil time the first one ends:
// "heure légale (TU+1 jusqu'à 02:00, puis TU+2)".
std::string Axe(const TCourbe& c)
{
    std::string axe = "heure l\xE9gale (" + c.decalages.front().texte;
    for (std::size_t k = 1; k < c.decalages.size(); ++k) {
        const TDecalage& avant = c.decalages[k - 1];
        // The change's curve time, counted in the offset it ends.
        const int fin = int(std::lround(c.decalages[k].debut * 60)) + avant.minutes - c.decalages.front().minutes;
        axe += " jusqu'\xE0 " + detail::HeureCivile(fin) + ", puis " + c.decalages[k].texte;
    }
    return axe + ')';
}

// The offsets in force from 12:00 civil time of the date to 12:00 the next
// day, and that end (c.decalages, c.fin); JJ0 is 0 h UT of the date.
void Decalages(const astro::TLieu& lieu, int heureEte, Reel JJ0, TCourbe& c)
{
    const double jj0 = double(JJ0);
    const auto temps = [&](double heuresTU) { return astro::TempsCivil(lieu, heureEte, jj0 + heuresTU / 24); };
    // 12:00 civil time in UT: no zone changes its offset near midday.
    int debut = (lieu.Zone + heureEte) * 60;
    for (int k = 0; k < 2; ++k)
        debut = temps(Debut - debut / 60.0).decalage;
    c.decalages = {{Debut, debut, astro::TexteDecalage(debut)}};
    astro::TTempsCivil t = temps(Debut - debut / 60.0);
    for (;;) {
        // Zones change on a whole second, which the Julian Day blurs.
        const double changement = std::round((t.changement - jj0) * 86400) / 3600;
        if (!(changement < Fin - t.decalage / 60.0))
            break;
        t = temps(changement);
        c.decalages.push_back({changement + debut / 60.0, t.decalage, astro::TexteDecalage(t.decalage)});
    }
    c.fin = Fin + (debut - t.decalage) / 60.0;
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

namespace {

// The curve of Calculer; sansLune leaves out the Moon and the horizon,
// which a further object of the same night does not need.
TResultatCourbe Tracer(const TTextes& e, const astro::TLieu& lieu, int heureEte, astro::TCorps corps, bool sansLune)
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

    TCiel ciel{{}, 0, etoile, lieu, corps};
    double T;
    astro::JourJulien(date.annee, date.mois, date.jour, 0, ciel.JJ0, T);
    TCourbe& c = r.courbe;
    Decalages(lieu, heureEte, ciel.JJ0, c);
    ciel.decalage = c.decalages.front().minutes / 60.0;
    const detail::Altitudes altitudes = ciel;

    c.minimum = minimum;
    const int nombre = int(std::lround((c.fin - Debut) / Pas));
    c.points.reserve(nombre + 1);
    for (int i = 0; i <= nombre; ++i)
        c.points.push_back(ciel(Debut + i * Pas));
    c.marques = corps != astro::TCorps::Aucun
                    ? MarquesCorps(ciel, c)
                    : detail::Marques(date, coordonnees::FractionDuJour(heure.heures, heure.minutes), etoile, lieu, c);
    for (TMarque& m : c.marques)
        m.hauteur = ciel(m.heure).astre;
    c.bandes = detail::Bandes(c.points, altitudes);
    c.titre = Titre(ciel.JJ0, e[Date]);
    c.axe = Axe(c);
    c.remarque = Remarque(c);
    c.plan = detail::Plan(c, altitudes, minimum);
    if (sansLune)
        return r;
    c.lune.reserve(c.points.size());
    for (const TPoint& p : c.points)
        c.lune.push_back(ciel.Corps(astro::TCorps::Lune, p.heure).hauteur);
    // Seen from the Earth's centre, as almanacs give it.
    c.fractionLune = astro::PositionCorps(astro::TCorps::Lune, ciel.JJ(24)).FractionEclairee;
    if (!lieu.Horizon.Vide()) {
        c.horizon.reserve(c.points.size());
        for (const TPoint& p : c.points)
            c.horizon.push_back(lieu.Horizon.Hauteur(ciel.Azimut(p.heure)));
    }
    return r;
}

} // namespace

TResultatCourbe Calculer(const TTextes& e, const astro::TLieu& lieu, int heureEte, astro::TCorps corps)
{
    return Tracer(e, lieu, heureEte, corps, false);
}

std::optional<TSerie> Serie(const TTextes& coordonnees, astro::TCorps corps, const astro::TLieu& lieu, int heureEte)
{
    TTextes e(coordonnees.begin(), coordonnees.begin() + Minimum);
    e.push_back("0");
    TResultatCourbe r = Tracer(e, lieu, heureEte, corps, true);
    if (r.refus)
        return std::nullopt;
    TSerie serie;
    serie.hauteurs.reserve(r.courbe.points.size());
    for (const TPoint& p : r.courbe.points)
        serie.hauteurs.push_back(p.astre);
    serie.marques = std::move(r.courbe.marques);
    return serie;
}

std::string TexteHeureCivile(const TCourbe& courbe, double heure)
{
    return detail::HeureCivile(int(std::lround(HeureCivile(courbe, heure) * 60)));
}

} // namespace calculs::courbe

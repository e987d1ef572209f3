#include "calculations/Courbe.h"

#include "astro/Calendrier.h"
#include "astro/HeureLegale.h"
#include "astro/Lecture.h"
#include "astro/LeverCorps.h"
#include "astro/Nuit.h"
#include "astro/Sideral.h"
#include "astro/Soleil.h"
#include "astro/SystemeSolaire.h"
#include "calculations/CourbeDetail.h"
#include "calculations/Messages.h"
#include "calculations/Nuit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace calculs::courbe {

namespace {

using astro::Etendu;
using astro::Reel;

constexpr double Degres = 180 / astro::Pi;
// The star's altitude at its rise and set in the window's events.
constexpr double HorizonAstre = -0.01 * Degres;
// A body's place is sampled every half hour (TPlaces).
constexpr double PasCorps = 0.5;

// A place of date seen from a site: its altitude and its azimuth from the
// north through the east, degrees, from its hour angle and declination
// (radians).
struct THorizontales {
    double hauteur, azimut;
};
THorizontales Horizontales(double angle, double latitude, double declinaison)
{
    const double sinH = std::sin(latitude) * std::sin(declinaison)
                        + std::cos(latitude) * std::cos(declinaison) * std::cos(angle);
    const double azimut = std::atan2(-std::cos(declinaison) * std::sin(angle),
                                     std::sin(declinaison) * std::cos(latitude)
                                         - std::cos(declinaison) * std::sin(latitude) * std::cos(angle));
    return {std::asin(std::clamp(sinH, -1.0, 1.0)) * Degres, std::fmod(azimut * Degres + 360, 360)};
}

// A body's topocentric hour angle and declination sampled every pas hours
// of curve time from debut to fin, both included, and interpolated
// linearly between samples, so that the curve's points, halvings and marks
// cost no ephemeris: over half an hour even the Moon's place, its parallax
// turning with the sky, departs from the chord by under 0.005 degree.
class TPlaces {
public:
    using Place = std::function<std::pair<double, double>(double heure)>;  // hour angle, declination

    TPlaces(double debut, double fin, double pas, const Place& place) : debut_(debut), pas_(pas)
    {
        const int nombre = std::max(1, int(std::ceil((fin - debut) / pas - 1e-9)));
        double avant = 0;
        for (int i = 0; i <= nombre; ++i) {
            auto [angle, declinaison] = place(debut + i * pas);
            // Unwrapped, so that the chord runs the short way.
            if (i > 0)
                angle = avant + std::remainder(angle - avant, 2 * astro::Pi);
            avant = angle;
            places_.push_back({angle, declinaison});
        }
    }

    THorizontales operator()(double heure, double latitude) const
    {
        const double x = (heure - debut_) / pas_;
        const std::size_t i = std::size_t(std::clamp(std::floor(x), 0.0, double(places_.size() - 2)));
        const double f = x - double(i);
        const auto& [a0, d0] = places_[i];
        const auto& [a1, d1] = places_[i + 1];
        return Horizontales(a0 + f * (a1 - a0), latitude, d0 + f * (d1 - d0));
    }

private:
    double debut_, pas_;
    std::vector<std::pair<double, double>> places_;
};

// The star's (or the body's) and the Sun's altitudes at a curve time, from
// the Julian Day at 0 h UT of the date; decalage is the curve's start
// offset in hours.
struct TCiel {
    Reel JJ0;
    double decalage;
    coordonnees::Etoile etoile;
    astro::TLieu lieu;
    astro::TCorps corps = astro::TCorps::Aucun;
    std::shared_ptr<const TPlaces> places;  // the body's, when corps names one

    // The UTC Julian Day of a curve time.
    double JJ(double heure) const { return double(JJ0 + Etendu(heure - decalage) / 24); }

    astro::TObservateur Observateur() const { return astro::ObservateurDuLieu(lieu); }

    // A body's topocentric apparent hour angle and declination, from the
    // ephemeris.
    std::pair<double, double> PlaceCorps(astro::TCorps c, double heure) const
    {
        const astro::TObservateur site = Observateur();
        const astro::TPositionCorps p = astro::PositionCorps(c, JJ(heure), &site);
        return {p.TempsSideral - site.Longitude - p.AscDroite, p.Declinaison};
    }

    // The places of a body along the curve, every pas hours.
    std::shared_ptr<const TPlaces> Places(astro::TCorps c, double fin, double pas) const
    {
        return std::make_shared<const TPlaces>(Debut, fin, pas,
                                               [this, c](double heure) { return PlaceCorps(c, heure); });
    }

    // The star's altitude and its azimuth from the north through the east,
    // degrees.
    THorizontales Horizontales(double heure) const
    {
        if (places)
            return (*places)(heure, double(lieu.Latitude));
        const astro::TCoordHorizontales h =
            astro::CoordHorizontales(SideralLocal(heure), lieu.Latitude, etoile.AscDroite, etoile.Declinaison);
        return {double(h.Hauteur) * Degres, std::fmod(double(h.Azimut) * Degres + 180, 360)};
    }

    TPoint operator()(double heure) const
    {
        const Etendu jours = (heure - decalage) / 24;
        const double T = static_cast<double>((JJ0 + jours - 2451545.0L) / 36525.0L);
        const astro::TPositionSoleil soleil = astro::PositionSoleil(T);
        const Reel TS = SideralLocal(heure);
        const double astre =
            places
                ? (*places)(heure, double(lieu.Latitude)).hauteur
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
// "heure légale (TU+1 jusqu'à 02:00, puis TU+2)". A site without a zone
// name says so, its fixed offset being maybe not the clocks' there:
// "heure légale (TU+1, lieu sans fuseau horaire)".
std::string Axe(const TCourbe& c, bool sansFuseau)
{
    std::string axe = "heure l\xE9gale (" + c.decalages.front().texte;
    for (std::size_t k = 1; k < c.decalages.size(); ++k) {
        const TDecalage& avant = c.decalages[k - 1];
        // The change's curve time, counted in the offset it ends.
        const int fin = int(std::lround(c.decalages[k].debut * 60)) + avant.minutes - c.decalages.front().minutes;
        axe += " jusqu'\xE0 " + detail::HeureCivile(fin) + ", puis " + c.decalages[k].texte;
    }
    if (sansFuseau)
        axe += ", lieu sans fuseau horaire";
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

// The stretches of curve time (hours) within candidats where the star
// stands above both minimum and the site's profile, by the night planner's
// scan (astro::DessusDuProfil), which counts in days: a curve hour is a
// 24th of one, the curve's start offset being the same throughout.
std::vector<detail::TEtendue> DessusDuProfil(const TCiel& ciel, const std::vector<detail::TEtendue>& candidats,
                                             double minimum)
{
    astro::TIntervalles jours;
    for (const detail::TEtendue& e : candidats)
        jours.push_back({e.debut / 24, e.fin / 24});
    const auto direction = [&ciel](double t, double& hauteur, double& azimut) {
        const THorizontales h = ciel.Horizontales(t * 24);
        hauteur = h.hauteur;
        azimut = h.azimut;
    };
    std::vector<detail::TEtendue> r;
    for (const astro::TIntervalle& i :
         astro::DessusDuProfil(jours, direction, minimum, ciel.lieu.Horizon, double(ciel.lieu.Latitude)))
        r.push_back({i.Debut * 24, i.Fin * 24});
    return r;
}

// When the star comes out above the profile and passes behind it, along
// the whole curve.
std::vector<TMarque> MarquesHorizon(const TCiel& ciel, const TCourbe& c)
{
    // The curve's ends, which come back from days within rounding, are no
    // event.
    constexpr double Bord = 1e-9;
    std::vector<TMarque> marques;
    for (const detail::TEtendue& e : DessusDuProfil(ciel, {{Debut, c.fin}}, -90)) {
        if (e.debut > Debut + Bord)
            marques.push_back({Evenement::Lever, e.debut, TexteHeureCivile(c, e.debut), ciel(e.debut).astre});
        if (e.fin < c.fin - Bord)
            marques.push_back({Evenement::Coucher, e.fin, TexteHeureCivile(c, e.fin), ciel(e.fin).astre});
    }
    return marques;
}

// A catalogue object's place on the night of the date, as the planner takes
// it for that night and site.
coordonnees::Etoile PlaceDeLaNuit(const astro::TObjet& objet, const astro::DateSaisie& date,
                                  const astro::TLieu& lieu, int heureEte)
{
    const nuit::TDemande demande = nuit::DemandeDuLieu(date.annee, date.mois, date.jour, lieu, heureEte);
    const double debut = astro::DebutDeNuit(date.annee, date.mois, date.jour, demande.heure);
    const astro::TPlaceFixe place = nuit::PlaceDeLaNuit(objet, nuit::PrecessionDeLaNuit(debut));
    // The right ascension in [0, 2 pi), as the inputs give it.
    const double ascDroite = place.AscDroite < 0 ? place.AscDroite + 2 * astro::Pi : place.AscDroite;
    return {Reel(ascDroite), Reel(place.Declinaison)};
}

} // namespace

namespace {

// The curve of Calculer; sansLune leaves out the Moon and the horizon,
// which a further object of the same night does not need.
TResultatCourbe Tracer(const TTextes& e, const astro::TLieu& lieu, int heureEte, astro::TCorps corps,
                       const astro::TObjet* objet, bool sansLune)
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
    if (objet && corps == astro::TCorps::Aucun)
        etoile = PlaceDeLaNuit(*objet, date, lieu, heureEte);

    TCiel ciel{{}, 0, etoile, lieu, corps, nullptr};
    double T;
    astro::JourJulien(date.annee, date.mois, date.jour, 0, ciel.JJ0, T);
    TCourbe& c = r.courbe;
    Decalages(lieu, heureEte, ciel.JJ0, c);
    ciel.decalage = c.decalages.front().minutes / 60.0;
    if (corps != astro::TCorps::Aucun)
        ciel.places = ciel.Places(corps, c.fin, PasCorps);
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
    c.axe = Axe(c, lieu.Fuseau.empty());
    c.remarque = Remarque(c);
    if (sansLune || lieu.Horizon.Vide())
        c.plan = detail::Plan(c, altitudes, minimum);
    else
        c.plan = detail::Plan(c, altitudes, minimum, [&ciel, minimum](const std::vector<detail::TEtendue>& haut) {
            return DessusDuProfil(ciel, haut, minimum);
        });
    if (sansLune)
        return r;
    const std::shared_ptr<const TPlaces> lune = ciel.Places(astro::TCorps::Lune, c.fin, PasCorps);
    c.lune.reserve(c.points.size());
    for (const TPoint& p : c.points)
        c.lune.push_back((*lune)(p.heure, double(lieu.Latitude)).hauteur);
    // Seen from the Earth's centre, as almanacs give it.
    c.fractionLune = astro::PositionCorps(astro::TCorps::Lune, ciel.JJ(24)).FractionEclairee;
    if (!lieu.Horizon.Vide()) {
        c.horizon.reserve(c.points.size());
        for (const TPoint& p : c.points)
            c.horizon.push_back(lieu.Horizon.Hauteur(ciel.Horizontales(p.heure).azimut));
        c.marquesHorizon = MarquesHorizon(ciel, c);
    }
    return r;
}

} // namespace

TResultatCourbe Calculer(const TTextes& e, const astro::TLieu& lieu, int heureEte, astro::TCorps corps,
                         const astro::TObjet* objet)
{
    return Tracer(e, lieu, heureEte, corps, objet, false);
}

std::optional<TSerie> Serie(const TTextes& coordonnees, astro::TCorps corps, const astro::TLieu& lieu, int heureEte,
                            const astro::TObjet* objet)
{
    TTextes e(coordonnees.begin(), coordonnees.begin() + Minimum);
    e.push_back("0");
    TResultatCourbe r = Tracer(e, lieu, heureEte, corps, objet, true);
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

/*
 * Turns the finders' events into calendar rows for one site. Phenomenes drives the work: Chercher
 * runs the finders that the asked kinds need, then filters and sorts their events, and Phenomene
 * completes each one with its visibility, its legal time and its texts. Textes lays a finished row
 * out in the order of Colonnes. Angles are computed in radians and kept in degrees in the rows,
 * and NaN stands for an unknown value until Point writes it as an empty text. Several tests
 * compare kinds as numbers, so the order of TGenrePhenomene matters throughout.
 */
#include "calculations/Phenomenes.h"

#include "astro/Eclipses.h"
#include "astro/Essaims.h"
#include "astro/HeureLegale.h"
#include "astro/PhasesSaisons.h"
#include "astro/PhenomenesPlanetes.h"
#include "astro/Rapprochements.h"
#include "calculations/PhenomenesDetails.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace calculs::phenomenes {

namespace {

using astro::TGenrePhenomene;
using G = TGenrePhenomene;

// Radians in one degree: multiplying by it goes to radians, dividing by it comes back to degrees.
constexpr double Degre = M_PI / 180;
// The Sun's altitude below which the sky is dark enough for the calendar's
// events: the end of civil twilight.
constexpr double HauteurSoleilVisible = -6;

// Phenomene indexes this table with the kind's number, so the rows must follow the enumeration
// without a gap. A row out of place would give events another kind's name.
constexpr TNomDeType Types[] = {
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

// Same order and same count as the texts that Textes returns; a column added, moved or removed
// here must change there too.
constexpr const char* NomsDesColonnes[] = {"tu",      "date",    "heure",   "decalage",   "type",     "objets",
                                           "details", "visible", "hauteur", "separation", "magnitude"};

// An empty list of kinds accepts every kind, so a default demand filters nothing.
bool Demande(const TDemande& demande, G genre)
{
    return demande.types.empty() || std::ranges::find(demande.types, genre) != demande.types.end();
}

// Both ends are included, and the kinds between them are those that lie between in the
// enumeration. One finder gives several kinds, so a single one asked for is enough to run it.
bool DemandeParmi(const TDemande& demande, G premier, G dernier)
{
    for (int g = int(premier); g <= int(dernier); ++g)
        if (Demande(demande, G(g)))
            return true;
    return false;
}

// Every finder whose kinds are asked for, their events together.
astro::TEvenements Chercher(const TDemande& d, const astro::TCatalogue& catalogue, const astro::TObservateur& site)
{
    astro::TEvenements tous;
    // The finders' vectors are temporaries, so their events are moved into the common list instead
    // of copied.
    const auto ajouter = [&tous](astro::TEvenements&& e) {
        tous.insert(tous.end(), std::make_move_iterator(e.begin()), std::make_move_iterator(e.end()));
    };
    // The range takes in the four phases, the perigees, the apogees, the equinoxes and the
    // solstices, all given by one call.
    if (DemandeParmi(d, G::NouvelleLune, G::Solstice))
        ajouter(astro::PhasesEtSaisons(catalogue, d.debut, d.fin));
    if (DemandeParmi(d, G::Opposition, G::ElongationMax))
        ajouter(astro::PhenomenesPlanetes(catalogue, d.debut, d.fin));
    if (Demande(d, G::Rapprochement))
        ajouter(astro::Rapprochements(catalogue, d.debut, d.fin, site, d.separationMaximale));
    if (DemandeParmi(d, G::OccultationDebut, G::OccultationFin))
        ajouter(astro::Occultations(catalogue, d.debut, d.fin, site, d.magnitudeMaximale));
    // The last kind of this range, EclipseSolaire, is the eclipse that the site does not see; the
    // three before it are the stages seen from there.
    if (DemandeParmi(d, G::EclipseSolaireDebut, G::EclipseSolaire))
        ajouter(astro::EclipsesSolaires(catalogue, d.debut, d.fin, site));
    if (DemandeParmi(d, G::EclipseLunaireDebut, G::EclipseLunaireFin))
        ajouter(astro::EclipsesLunaires(catalogue, d.debut, d.fin));
    if (Demande(d, G::Essaim))
        ajouter(astro::Essaims(catalogue, d.debut, d.fin, site));
    // A finder run for one kind may bring its neighbours, which are dropped here. The span is half
    // open, so an event exactly at d.fin belongs to the next span and two adjoining spans never
    // both give it. Written as a negated test, the condition also drops an instant that is NaN.
    std::erase_if(tous, [&](const astro::TEvenement& e) {
        return !Demande(d, e.Genre) || !(e.JJUtc >= d.debut && e.JJUtc < d.fin);
    });
    // Equal instants are ordered by kind, and the stable sort leaves events equal in both in the
    // order the finders gave them, so the result is repeatable.
    std::ranges::stable_sort(tous, [](const astro::TEvenement& a, const astro::TEvenement& b) {
        return a.JJUtc != b.JJUtc ? a.JJUtc < b.JJUtc : a.Genre < b.Genre;
    });
    return tous;
}

// Fields left at NaN mean unknown: Horizontales does not set the magnitude, its callers do when
// they have one.
struct THauteurAzimut {
    double hauteur = NAN, azimut = NAN;  // degrees; azimuth from the north through the east
    double magnitude = NAN;
};

// A place on the true equator of date at a local apparent sidereal time,
// seen from the latitude: altitude and azimuth, degrees.
THauteurAzimut Horizontales(double ascDroite, double declinaison, double tempsSideralLocal, double latitude)
{
    // The hour angle, in radians. It needs no reduction to one turn, since only its sine and
    // cosine are used.
    const double h = tempsSideralLocal - ascDroite;
    const double sinHauteur = std::sin(latitude) * std::sin(declinaison)
                              + std::cos(latitude) * std::cos(declinaison) * std::cos(h);
    // The minus sign makes the angle grow from the north through the east. On the equator of the
    // sky at an hour angle of 90 degrees, the arguments are -1 and 0, which gives -90 degrees,
    // then 270 below: due west.
    const double azimut = std::atan2(-std::cos(declinaison) * std::sin(h),
                                     std::sin(declinaison) * std::cos(latitude)
                                         - std::cos(declinaison) * std::sin(latitude) * std::cos(h));
    THauteurAzimut p;
    // Rounding can carry the sine just past 1 for a body at the zenith, where asin would return
    // NaN.
    p.hauteur = std::asin(std::clamp(sinHauteur, -1.0, 1.0)) / Degre;
    // fmod keeps the sign of its argument, so a turn is added first: -90 becomes 270, and 360
    // comes back to 0.
    p.azimut = std::fmod(azimut / Degre + 360, 360);
    return p;
}

// A body of an event: a catalogue object, or a body of the Solar System
// that the kind names when the finder gives none.
struct TCible {
    // When this is Aucun, objet must not be null, because Position then reads the place from the
    // object.
    astro::TCorps corps = astro::TCorps::Aucun;
    const astro::TObjet* objet = nullptr;  // null: the body alone
};

// The event's bodies: its Objets, else the Moon for the phases, the
// perigees, the apogees and the lunar eclipses, the Sun for the seasons
// and the solar eclipses.
std::vector<TCible> Cibles(const astro::TEvenement& e)
{
    std::vector<TCible> cibles;
    // Null entries of Objets are skipped, and the order of the others is kept: the first one gives
    // the row its altitude and magnitude.
    for (const astro::TObjet* objet : e.Objets)
        if (objet)
            cibles.push_back({objet->Corps, objet});
    if (!cibles.empty())
        return cibles;
    // The second test can say "up to Solstice" because the phases, perigees and apogees were taken
    // by the first. Any other kind without a body leaves the list empty, which Visibilite counts
    // as not visible.
    if (e.Genre <= G::Apogee || (e.Genre >= G::EclipseLunaireDebut && e.Genre <= G::EclipseLunaireFin))
        cibles.push_back({astro::TCorps::Lune});
    else if (e.Genre <= G::Solstice || (e.Genre >= G::EclipseSolaireDebut && e.Genre <= G::EclipseSolaire))
        cibles.push_back({astro::TCorps::Soleil});
    return cibles;
}

// A body from the site at an instant: a Solar System body's topocentric
// apparent place, a star's or a deep-sky object's place of date (proper
// motion, precession, nutation).
THauteurAzimut Position(const TCible& cible, double jj, const astro::TObservateur& site)
{
    // The longitude is subtracted to reach the local sidereal time, so it counts positive to the
    // west here, unlike the places written by PhenomenesDetails.cpp, which are positive to the
    // east.
    if (cible.corps != astro::TCorps::Aucun) {
        const astro::TPositionCorps p = astro::PositionCorps(cible.corps, jj, &site);
        THauteurAzimut h = Horizontales(p.AscDroite, p.Declinaison, p.TempsSideral - site.Longitude, site.Latitude);
        h.magnitude = p.Magnitude;
        return h;
    }
    const astro::TObjet& objet = *cible.objet;
    // The catalogue's places are in degrees and are converted; its proper motions are passed on
    // unchanged.
    const astro::TEtoile etoile{objet.AscDroite * Degre, objet.Declinaison * Degre, objet.MuAscDroite,
                                objet.MuDeclinaison};
    // The place includes the nutation, so the sidereal time below is asked for with the same flag.
    // Mixing a true place with a mean time would shift the hour angle.
    const astro::TCoordEquatoriales c = astro::TPrecessionEtoiles(jj, true)(etoile);
    THauteurAzimut h = Horizontales(c.AscDroite, c.Declinaison, astro::TempsSideral(jj, true) - site.Longitude,
                                    site.Latitude);
    h.magnitude = objet.Magnitude;
    return h;
}

// The profile is read at the body's own azimuth. The comparison is strict, so a body exactly on
// the horizon is not above it, and neither is one whose altitude is NaN.
bool AuDessus(const THauteurAzimut& p, const astro::THorizon& horizon)
{
    return p.hauteur > (horizon.Vide() ? 0 : horizon.Hauteur(p.azimut));
}

// Covers solar and lunar kinds alike, including the solar eclipse that the site does not see,
// since they follow one another in the enumeration.
bool Eclipse(G genre)
{
    return (genre >= G::EclipseSolaireDebut && genre <= G::EclipseLunaireFin);
}

THauteurAzimut PositionSoleil(double jj, const astro::TObservateur& site)
{
    return Position({astro::TCorps::Soleil}, jj, site);
}

// A shower: the radiant's altitude at the peak; visible when it rises in
// the dark hours of the peak's night.
void VisibiliteEssaim(TPhenomene& p, const astro::TObservateur& site)
{
    const astro::TEvenement& e = p.evenement;
    // The radiant has no proper motion. Its place is for the mean equator of date, hence the mean
    // sidereal time below.
    const astro::TCoordEquatoriales radiant =
        astro::PositionEtoile({e.AscDroite * Degre, e.Declinaison * Degre, 0, 0}, e.JJUtc);
    p.hauteur = Horizontales(radiant.AscDroite, radiant.Declinaison,
                             astro::TempsSideral(e.JJUtc, false) - site.Longitude, site.Latitude)
                    .hauteur;
    // This looks at the whole night while p.hauteur is for the instant of the peak, so a visible
    // shower can have a negative altitude. A NaN, for a night without darkness, compares as false.
    p.visible = e.HauteurRadiant > 0;
}

// The visibility, the first body's altitude and magnitude (TPhenomene's
// comments say which).
void Visibilite(TPhenomene& p, const astro::TLieu& lieu, const astro::TObservateur& site)
{
    const astro::TEvenement& e = p.evenement;
    if (e.Genre == G::Essaim) {
        VisibiliteEssaim(p, site);
        return;
    }
    const std::vector<TCible> cibles = Cibles(e);
    std::vector<THauteurAzimut> positions;
    // One position per body, in the same order, so that an index found in cibles also serves in
    // positions.
    for (const TCible& cible : cibles)
        positions.push_back(Position(cible, e.JJUtc, site));
    if (!positions.empty()) {
        p.hauteur = positions[0].hauteur;
        p.magnitude = positions[0].magnitude;
    }
    // Finding the Sun among the bodies serves twice: its position is reused for a solar eclipse,
    // and for the other kinds its presence lifts the demand for a dark sky. Those kinds also need
    // a non-empty list, because all_of is true of an empty one.
    const auto soleil = std::ranges::find(cibles, astro::TCorps::Soleil, &TCible::corps);
    if (e.Genre == G::EclipseSolaire)
        p.visible = false;
    else if (e.Genre >= G::EclipseSolaireDebut && e.Genre <= G::EclipseSolaireFin)
        // Seen where the Sun is up, whatever the Moon's parallax makes of
        // it near the horizon.
        p.visible = AuDessus(soleil != cibles.end() ? positions[std::size_t(soleil - cibles.begin())]
                                                    : PositionSoleil(e.JJUtc, site),
                             lieu.Horizon);
    else
        p.visible = !positions.empty()
                    && std::ranges::all_of(positions, [&](const THauteurAzimut& h) { return AuDessus(h, lieu.Horizon); })
                    && (soleil != cibles.end() || PositionSoleil(e.JJUtc, site).hauteur < HauteurSoleilVisible);
    // An eclipse takes the event's magnitude even when it is NaN, so that the brightness of the
    // Sun or Moon never passes for the size of the eclipse. Other events keep the first body's
    // brightness unless the finder gave one.
    if (Eclipse(e.Genre) || std::isfinite(e.Magnitude))
        p.magnitude = e.Magnitude;
}

std::string Deux(int n)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d", n);
    return texte;
}

// The instant's texts: UT to the second, the legal date and time to the
// minute and the offset then.
void Instants(TPhenomene& p, const astro::TLieu& lieu, int heureEte)
{
    // A default place with no summer hour stands for UT, so one conversion routine serves both
    // times.
    astro::TLieu tu;
    const astro::TTempsCivil u = astro::TempsCivil(tu, 0, p.evenement.JJUtc);
    p.tu = std::to_string(u.annee) + "-" + Deux(u.mois) + "-" + Deux(u.jour) + "T" + Deux(u.heure) + ":"
           + Deux(u.minute) + ":" + Deux(u.seconde) + "Z";
    // There are 1440 minutes in a day. Rounding the instant before the conversion lets the carry
    // reach the hour and the date: 23:59:40 becomes 00:00 of the next day, while the UT text keeps
    // its seconds.
    const astro::TTempsCivil l = astro::TempsCivil(lieu, heureEte, std::round(p.evenement.JJUtc * 1440) / 1440);
    char date[32];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", l.jour, l.mois, l.annee);
    p.date = date;
    p.heure = Deux(l.heure) + ":" + Deux(l.minute);
    p.decalage = astro::TexteDecalage(l.decalage);
}

// A name given by the event itself wins over its bodies; otherwise their names are joined by a
// dash, and an event with neither gives an empty text.
std::string Objets(const astro::TEvenement& e)
{
    if (!e.Nom.empty())
        return e.Nom;
    std::string texte;
    for (const astro::TObjet* objet : e.Objets)
        if (objet)
            texte.append(texte.empty() ? "" : " – ").append(objet->Nom);
    return texte;
}

std::string Point(double x, int decimales)
{
    if (!std::isfinite(x))
        return {};
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.*f", decimales, x);
    std::string s = texte;
    // A small negative number can round to zero and keep its sign: -0.04 at one decimal gives
    // "-0.0", written "0.0" here.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-')
        s.erase(0, 1);
    return s;
}

} // namespace

std::span<const TNomDeType> NomsDesTypes() { return Types; }

std::optional<TGenrePhenomene> TypeNomme(std::string_view nom)
{
    // The projection to string_view compares the characters, not the pointers. The match is exact,
    // case included.
    const auto trouve = std::ranges::find(Types, nom, [](const TNomDeType& t) { return std::string_view(t.nom); });
    return trouve == std::end(Types) ? std::nullopt : std::optional(trouve->genre);
}

TPhenomene Phenomene(const astro::TEvenement& evenement, const TDemande& demande)
{
    // Of the demand, only the place, the summer hour and the list of places count here; its span,
    // kinds and limits do not filter the event.
    const astro::TObservateur site = astro::ObservateurDuLieu(demande.lieu);
    TPhenomene p;
    p.evenement = evenement;
    Visibilite(p, demande.lieu, site);
    Instants(p, demande.lieu, demande.heureEte);
    p.type = Types[int(evenement.Genre)].nom;
    p.objets = Objets(evenement);
    p.details = Details(evenement, demande.localites);
    return p;
}

std::vector<TPhenomene> Phenomenes(const TDemande& demande, const astro::TCatalogue& catalogue)
{
    const astro::TObservateur site = astro::ObservateurDuLieu(demande.lieu);
    std::vector<TPhenomene> phenomenes;
    for (const astro::TEvenement& e : Chercher(demande, catalogue, site)) {
        TPhenomene p = Phenomene(e, demande);
        // Visibility is known only once the row is built, so this filter comes last; it keeps the
        // time order set by Chercher.
        if (p.visible || !demande.visiblesSeulement)
            phenomenes.push_back(std::move(p));
    }
    return phenomenes;
}

std::span<const char* const> Colonnes() { return NomsDesColonnes; }

std::vector<std::string> Textes(const TPhenomene& p)
{
    // The order is that of NomsDesColonnes. Unknown numbers come out as empty texts, so the count
    // of columns never varies.
    return {p.tu,
            p.date,
            p.heure,
            p.decalage,
            p.type,
            p.objets,
            p.details,
            p.visible ? "oui" : "non",
            Point(p.hauteur, 1),
            Point(p.evenement.Separation, 3),
            Point(p.magnitude, Eclipse(p.evenement.Genre) ? 3 : 1)};
}

} // namespace calculs::phenomenes

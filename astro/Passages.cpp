// Where an object is seen in a night: its stretches above a minimum
// altitude and the site's horizon, by the closed form for a fixed place and
// a scan for a body, then against the horizon's profile (see Nuit.h).
#include "astro/Nuit.h"

#include "astro/Balayage.h"
#include "astro/PassagesBords.h"
#include "astro/ProfilFixe.h"
#include "astro/SommetsPasses.h"
#include "astro/Racine.h"

#include <algorithm>

namespace astro {

namespace {

using namespace balayage;
using passages::Enroule;
using passages::TSommetsPasses;

bool Dans(const TIntervalles& intervalles, double t)
{
    return std::any_of(intervalles.begin(), intervalles.end(),
                       [t](const TIntervalle& i) { return i.Debut <= t && t <= i.Fin; });
}

// The instant the culmination is chosen near: the middle of the longest
// darkness, else of the night.
double MilieuDeReference(const TCielNuit& ciel)
{
    if (const TIntervalle* i = PlusLong(ciel.Obscurite))
        return (i->Debut + i->Fin) / 2;
    return ciel.Debut() + 0.5;
}

TPassage PlusLongDansPermis(const TIntervalles& dessus, const TIntervalles& permis)
{
    TPassage p;
    const TIntervalles dedans = Intersection(dessus, permis);
    if (const TIntervalle* i = PlusLong(dedans)) {
        p.Debut = i->Debut;
        p.Fin = i->Fin;
    }
    return p;
}

// The altitude below which an object is hidden whatever its azimuth: the
// minimum, or the profile's lowest point when higher; and whether the
// profile has to be followed beyond it (false when none of its points rises
// above that altitude: a level horizon is a minimum altitude).
std::pair<double, bool> PlancherDuProfil(const TEnveloppeHorizon& enveloppe, double minimum)
{
    const double plancher = std::max(minimum, enveloppe.Bas());
    return {plancher, !enveloppe.Vide() && enveloppe.Haut() > plancher};
}

// The scan against the profile.
using passages::PasProfil;
using passages::PasProfilMinimal;
using passages::TourMaximal;
constexpr double RotationDegres = 360.98564736629;  // degrees a UT day
// A margin, degrees a day, for a body's own motion and the Moon's parallax.
constexpr double MargeCorps = 20;
// The altitude a leap may climb by, degrees, and the highest it may reach:
// the azimuth's speed, which bounds the horizon's, grows as tan(altitude).
constexpr double MonteeDeSaut = 10;
constexpr double HauteurDeSaut = 80;

// The rounds of narrowing a fixed object's stretches before the scan.
constexpr int Affinages = 2;
// A margin on the azimuths a stretch sweeps, degrees, for rounding.
constexpr double MargeAzimut = 0.01;
// The share of the turn between two nodes an arc is widened by each way,
// for an azimuth that does not turn evenly between them.
constexpr double ElargissementArc = 0.25;

// What bounds a fixed object's altitude and azimuth over an interval of
// the night. Its altitude changes monotonically between its culminations.
// Its azimuth turns one way all day (eastward in the north, westward in
// the south) when |declination| < |latitude|: the diurnal circle then
// parts the zenith from the nadir; otherwise it swings about the meridian
// (the north for a northern declination) by at most the elongation,
// sin(A) = cos(declination) / cos(latitude).
class TBornesFixe {
public:
    TBornesFixe(const TCielNuit& ciel, const TPlaceFixe& place, double transit)
        : ciel_(ciel), place_(place), transit_(transit)
    {
        const double latitude = ciel.Site().Latitude;
        tourne_ = std::abs(place.Declinaison) < std::abs(latitude);
        sens_ = latitude >= 0 ? 1 : -1;
        const double elongation = AsinDegres(place.CosDec / std::cos(latitude));
        meridien_ = place.Declinaison >= 0 ? 0 : 180;
        ecart_ = elongation + MargeAzimut;
        haute_ = 90 - std::abs(latitude - place.Declinaison) / Degre;
        basse_ = std::abs(latitude + place.Declinaison) / Degre - 90;
    }

    struct TBornes {
        double bas, haut;             // the altitudes, degrees
        double profilBas, profilHaut; // the profile in the azimuths swept
    };
    // The lowest and highest altitudes over the interval, and the profile's
    // lowest and highest points in the azimuths the object may take.
    TBornes Bornes(const TEnveloppeHorizon& enveloppe, const TIntervalle& i) const
    {
        double h0, h1, a0, a1;
        ciel_.HauteurAzimut(place_.Vers, i.Debut, h0, a0);
        ciel_.HauteurAzimut(place_.Vers, i.Fin, h1, a1);
        TBornes b{std::min(h0, h1), std::max(h0, h1), 0, 0};
        for (int k = -2; k <= 2; ++k) {
            const double superieure = transit_ + k * JourSideral, inferieure = superieure + JourSideral / 2;
            if (i.Debut <= superieure && superieure <= i.Fin)
                b.haut = std::max(b.haut, haute_);
            if (i.Debut <= inferieure && inferieure <= i.Fin)
                b.bas = std::min(b.bas, basse_);
        }
        std::pair<double, double> profil;
        if (!tourne_)
            profil = enveloppe.Extremes(meridien_ - ecart_, 2 * ecart_);
        else if (i.Fin - i.Debut >= 0.9 * JourSideral)
            profil = enveloppe.Extremes(0, 360);
        else {
            const double depart = sens_ > 0 ? a0 : a1;
            const double largeur = std::fmod(sens_ * (a1 - a0) + 720, 360);
            profil = enveloppe.Extremes(depart - MargeAzimut, largeur + 2 * MargeAzimut);
        }
        b.profilBas = profil.first;
        b.profilHaut = profil.second;
        return b;
    }

private:
    const TCielNuit& ciel_;
    const TPlaceFixe& place_;
    double transit_;
    bool tourne_;
    int sens_;
    double meridien_, ecart_, haute_, basse_;
};

// DessusDuProfil's scan, its edges left bracketed by the nodes around them.
passages::TEtendues EtenduesDuProfil(const TIntervalles& Candidats,
                                     const std::function<void(double, double&, double&)>& Direction, double Minimum,
                                     const TEnveloppeHorizon& Enveloppe, double Latitude)
{
    using passages::TBord;
    // dh/dt = -rotation cos(latitude) sin(azimuth); |dA/dt| is at most
    // rotation (|sin latitude| + cos latitude tan h).
    const double sinLat = std::abs(std::sin(Latitude)), cosLat = std::cos(Latitude);
    const double vitesse = RotationDegres * cosLat + MargeCorps;
    const double pente = Enveloppe.Pente();
    const auto vitesseMarge = [&](double hauteur) {
        const double h = hauteur * Degre;
        return vitesse + pente * (RotationDegres * (sinLat + cosLat * std::tan(h)) + MargeCorps / std::cos(h));
    };
    const double sommet = std::max(Minimum, Enveloppe.Haut());
    struct TNoeud {
        double t, hauteur, azimut, marge;  // marge: above the minimum and the horizon, degrees
    };
    const auto noeud = [&](double t) {
        TNoeud n{t, 0, 0, 0};
        Direction(t, n.hauteur, n.azimut);
        n.marge = n.hauteur - std::max(Minimum, Enveloppe.Hauteur(n.azimut));
        return n;
    };
    // Whether the margin keeps its sign from one node to the next: the
    // altitude within what its speed allows between them, the profile
    // within its extremes over the azimuths between theirs (the shorter
    // way, widened for a path that is not quite straight).
    const auto regle = [&](const TNoeud& a, const TNoeud& b) {
        if ((a.marge >= 0) != (b.marge >= 0))
            return false;
        const double ecart = vitesse * (b.t - a.t) / 2, milieu = (a.hauteur + b.hauteur) / 2;
        // Settled by the minimum or the whole profile's extremes (which
        // bound those over the arc) without the arc's.
        const double plusBas = a.marge >= 0 ? milieu - ecart : milieu + ecart;
        if (plusBas < Minimum || plusBas >= sommet)
            return (plusBas < Minimum) != (a.marge >= 0);
        const double tour = Enroule(b.azimut - a.azimut), elargi = MargeAzimut + ElargissementArc * std::abs(tour);
        const auto [bas, haut] = Enveloppe.Extremes((tour >= 0 ? a.azimut : b.azimut) - elargi,
                                                    std::abs(tour) + 2 * elargi);
        return a.marge >= 0 ? milieu - ecart >= std::max(Minimum, haut) : milieu + ecart < std::max(Minimum, bas);
    };

    passages::TEtendues r;
    if (Candidats.empty())
        return r;
    for (const TIntervalle& candidat : Candidats) {
        TNoeud n0 = noeud(candidat.Debut);
        TBord ouverture = TBord::Exact(candidat.Debut);
        const auto suivant = [&](const TNoeud& n1) {
            if ((n0.marge >= 0) != (n1.marge >= 0)) {
                const TBord b{n0.t, n0.marge, n1.t, n1.marge};
                if (n0.marge >= 0)
                    r.push_back({ouverture, b});
                else
                    ouverture = b;
            }
            n0 = n1;
        };
        while (n0.t < candidat.Fin) {
            // Above every point of the profile the body stays seen until
            // its altitude can have come down to the highest; elsewhere
            // its margin cannot change sign sooner than it takes at the
            // fastest the altitude and the horizon behind it can move.
            double sur = n0.hauteur > sommet ? (n0.hauteur - sommet) / vitesse : 0;
            if (sur < PasProfil && n0.hauteur + MonteeDeSaut < HauteurDeSaut)
                sur = std::min(std::abs(n0.marge) / vitesseMarge(n0.hauteur + MonteeDeSaut), MonteeDeSaut / vitesse);
            if (sur >= PasProfil) {
                suivant(noeud(std::min(candidat.Fin, n0.t + sur)));
                continue;
            }
            // Between vertices the horizon is linear in the azimuth and
            // the margin smooth: a node where the azimuth passes each, but
            // a run of them between two nodes the envelope settles is
            // passed (halving the run, its middle vertex's node first).
            TNoeud n1;
            for (double pas = PasProfil;; pas /= 2) {
                n1 = noeud(std::min(candidat.Fin, n0.t + pas));
                if (pas <= PasProfilMinimal || std::abs(Enroule(n1.azimut - n0.azimut)) <= TourMaximal)
                    break;
            }
            // Most steps are settled whole, their vertices never listed.
            if (regle(n0, n1)) {
                suivant(n1);
                continue;
            }
            const TSommetsPasses sommets(Enveloppe, n0.azimut, n1.azimut);
            const double t0 = n0.t, duree = n1.t - t0;
            const auto passer = [&](const auto& soi, const TNoeud& a, const TNoeud& b, std::size_t i,
                                    std::size_t j) -> void {
                if (i == j || regle(a, b)) {
                    suivant(b);
                    return;
                }
                const std::size_t m = i + (j - i) / 2;
                const TNoeud c = noeud(t0 + sommets.Fraction(m) * duree);
                soi(soi, a, c, i, m);
                soi(soi, c, b, m + 1, j);
            };
            passer(passer, n0, n1, 0, sommets.Nombre());
        }
        if (n0.marge >= 0)
            r.push_back({ouverture, TBord::Exact(candidat.Fin)});
    }
    return r;
}

} // namespace

TIntervalles DessusDuProfil(const TIntervalles& Candidats,
                            const std::function<void(double, double&, double&)>& Direction, double Minimum,
                            const TEnveloppeHorizon& Enveloppe, double Latitude)
{
    const auto raffiner = [&](const passages::TBord& b) { return passages::Bord(Direction, Minimum, Enveloppe, b); };
    TIntervalles r;
    for (passages::TEtendue& e : EtenduesDuProfil(Candidats, Direction, Minimum, Enveloppe, Latitude)) {
        passages::Affiner(e.Debut, raffiner);
        passages::Affiner(e.Fin, raffiner);
        r.push_back({e.Debut.t0, e.Fin.t0});
    }
    return r;
}

TIntervalles DessusDuProfil(const TIntervalles& Candidats,
                            const std::function<void(double, double&, double&)>& Direction, double Minimum,
                            const THorizon& Horizon, double Latitude)
{
    return DessusDuProfil(Candidats, Direction, Minimum, TEnveloppeHorizon(Horizon), Latitude);
}

TPlaceFixe PlaceFixe(const double Vers[3])
{
    TPlaceFixe p{{Vers[0], Vers[1], Vers[2]}, std::atan2(Vers[1], Vers[0]), std::asin(std::clamp(Vers[2], -1.0, 1.0)), 0, 0};
    p.SinDec = std::sin(p.Declinaison);
    p.CosDec = std::cos(p.Declinaison);
    return p;
}

double Chevauchement(double Debut, double Fin, const TIntervalles& Intervalles)
{
    double d = 0;
    for (const TIntervalle& i : Intervalles)
        d += std::max(0.0, std::min(Fin, i.Fin) - std::max(Debut, i.Debut));
    return d;
}

TPassage PassageFixe(const TCielNuit& Ciel, const TPlaceFixe& Place, double Minimum, const TIntervalles& Permis)
{
    const double declinaison = Place.Declinaison;
    const double latitude = Ciel.Site().Latitude;
    const double debut = Ciel.Debut(), fin = Ciel.Fin();
    // The first upper transit of the night.
    const double transit = debut + std::fmod(std::fmod(Place.AscDroite - Ciel.TempsSideralLocal(debut), 2 * Pi) + 2 * Pi,
                                             2 * Pi) / Rotation;
    // The parts of an interval of the night above an altitude, degrees
    // (written into a vector reused: the profile's loop below asks it for
    // every stretch of every object).
    const double sinLat = std::sin(latitude), diviseur = std::cos(latitude) * Place.CosDec;
    const auto dessusDans = [&](double hauteur, const TIntervalle& dans, TIntervalles& dessus) {
        dessus.clear();
        const double cosH = diviseur > 1e-12 ? (std::sin(hauteur * Degre) - sinLat * Place.SinDec) / diviseur
                                             : (Place.SinDec * sinLat >= std::sin(hauteur * Degre) ? -2 : 2);
        if (cosH <= -1)
            dessus.push_back(dans);
        else if (cosH <= 1) {
            const double demi = std::acos(cosH) / Rotation;
            for (int k = -1; k <= 1; ++k) {
                const double t = transit + k * JourSideral;
                const double a = std::max(dans.Debut, t - demi), b = std::min(dans.Fin, t + demi);
                if (a < b)
                    dessus.push_back({a, b});
            }
        }
    };
    const auto au_dessus = [&](double hauteur) {
        TIntervalles dessus;
        dessusDans(hauteur, {debut, fin}, dessus);
        return dessus;
    };
    const TEnveloppeHorizon& enveloppe = Ciel.Enveloppe();
    const std::pair<double, bool> plancherProfil = PlancherDuProfil(enveloppe, Minimum);
    const double plancher = plancherProfil.first;
    const bool profil = plancherProfil.second;
    TPassage p;
    if (profil) {
        // Above the profile's highest point in the azimuths a stretch
        // sweeps the object is seen, below its lowest there hidden; only
        // the stretches between the two are scanned against it, and those
        // are narrowed again (a shorter stretch sweeps fewer azimuths).
        // (Lists kept from one object to the next of a thread: their
        // allocations cost a tenth of the profile's work.)
        thread_local TIntervalles vus, restes, haut, bas, aBalayer;
        vus.clear();
        aBalayer = Intersection(au_dessus(plancher), Permis);
        const TBornesFixe bornes(Ciel, Place, transit);
        for (int tour = 0; tour < Affinages && !aBalayer.empty(); ++tour) {
            restes.clear();
            for (const TIntervalle& morceau : aBalayer) {
                const TBornesFixe::TBornes b = bornes.Bornes(enveloppe, morceau);
                const double seuilBas = std::max(Minimum, b.profilBas), seuilHaut = std::max(Minimum, b.profilHaut);
                if (b.bas >= seuilHaut) {
                    vus.push_back(morceau);
                    continue;
                }
                if (b.haut < seuilBas)
                    continue;
                // Seen above the higher, hidden below the lower; between
                // the two (what is above the lower outside what is above
                // the higher), still to settle.
                dessusDans(seuilHaut, morceau, haut);
                dessusDans(seuilBas, morceau, bas);
                vus.insert(vus.end(), haut.begin(), haut.end());
                for (const TIntervalle& i : bas) {
                    double t = i.Debut;
                    for (const TIntervalle& h : haut) {
                        if (h.Fin <= t || h.Debut >= i.Fin)
                            continue;
                        if (t < h.Debut)
                            restes.push_back({t, h.Debut});
                        t = std::max(t, h.Fin);
                    }
                    if (t < i.Fin)
                        restes.push_back({t, i.Fin});
                }
            }
            std::swap(aBalayer, restes);
        }
        // The edges are refined only where the union or the choice of the
        // longest asks for them.
        const auto raffiner = [&](const passages::TBord& b) { return passages::BordFixe(Ciel, Place, Minimum, b); };
        double connue = 0;
        for (const TIntervalle& i : vus)
            connue = std::max(connue, i.Fin - i.Debut);
        passages::TEtendues etendues = passages::EtenduesFixes(Ciel, Place, transit, aBalayer, Minimum, connue);
        for (const TIntervalle& i : vus)
            etendues.push_back({passages::TBord::Exact(i.Debut), passages::TBord::Exact(i.Fin)});
        const TIntervalles candidats = Intersection(
            passages::PlusLongs(passages::Reunion(std::move(etendues), Precision, raffiner), raffiner,
                                passages::EgaliteDeDurees),
            {{debut, fin}});
        if (const TIntervalle* i = passages::PremierDesPlusLongs(candidats, passages::EgaliteDeDurees)) {
            p.Debut = i->Debut;
            p.Fin = i->Fin;
        }
    } else
        p = PlusLongDansPermis(au_dessus(plancher), Permis);
    const double reference = MilieuDeReference(Ciel);
    const double suivant = transit + JourSideral;
    p.Culmination = suivant <= fin && std::abs(suivant - reference) < std::abs(transit - reference) ? suivant : transit;
    p.HauteurCulmination = 90 - std::abs(latitude - declinaison) / Degre;
    p.CulminationDeNuit = Dans(Ciel.Obscurite, p.Culmination);
    return p;
}

TPassage PassageMobile(const TCielNuit& Ciel, const TTrajectoire& Trajectoire, double Minimum,
                       const TIntervalles& Permis)
{
    const auto hauteur = [&](double t) { return Ciel.Hauteur(Trajectoire, t); };
    const double debut = Ciel.Debut(), fin = Ciel.Fin();
    const std::pair<double, bool> plancherProfil = PlancherDuProfil(Ciel.Enveloppe(), Minimum);
    const double plancher = plancherProfil.first;
    const bool profil = plancherProfil.second;
    const TIntervalles dessus = OuPositif([&](double t) { return hauteur(t) - plancher; }, debut, fin, PasMobile);
    const auto direction = [&](double t, double& h, double& a) {
        double vers[3];
        Ciel.Topocentrique(Trajectoire, t, vers);
        Ciel.HauteurAzimut(vers, t, h, a);
    };
    TPassage p = profil ? PlusLongDansPermis(DessusDuProfil(Intersection(dessus, Permis), direction, Minimum,
                                                            Ciel.Enveloppe(), Ciel.Site().Latitude),
                                             {{debut, fin}})
                        : PlusLongDansPermis(dessus, Permis);
    // The local maxima of a scan, each refined by a golden-section search.
    const int n = int(std::lround((fin - debut) / PasMobile));
    std::vector<double> h(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        h[std::size_t(i)] = hauteur(debut + i * PasMobile);
    const double reference = MilieuDeReference(Ciel);
    for (int i = 1; i < n; ++i) {
        if (h[std::size_t(i)] < h[std::size_t(i) - 1] || h[std::size_t(i)] < h[std::size_t(i) + 1])
            continue;
        double a = debut + (i - 1) * PasMobile, b = debut + (i + 1) * PasMobile;
        constexpr double Or = 0.6180339887498949;
        while (b - a > Precision) {
            const double c = b - Or * (b - a), d = a + Or * (b - a);
            if (hauteur(c) > hauteur(d))
                b = d;
            else
                a = c;
        }
        const double t = (a + b) / 2;
        if (std::isnan(p.Culmination) || std::abs(t - reference) < std::abs(p.Culmination - reference)) {
            p.Culmination = t;
            p.HauteurCulmination = hauteur(t);
        }
    }
    p.CulminationDeNuit = !std::isnan(p.Culmination) && Dans(Ciel.Obscurite, p.Culmination);
    return p;
}

} // namespace astro

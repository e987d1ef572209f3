// A fixed object's stretches against the horizon profile, by halving its
// diurnal circle where the profile's envelope does not settle it (see
// ProfilFixe.h).
#include "astro/ProfilFixe.h"

#include "astro/Balayage.h"
#include "astro/SommetsPasses.h"

#include <algorithm>
#include <cmath>

namespace astro::passages {

namespace {

using namespace balayage;

// A margin on the azimuths a piece sweeps, degrees, for rounding.
constexpr double MargeAzimut = 0.01;
// How near an end of its step a vertex counts as at that end (a fraction).
constexpr double FractionAuBout = 1e-4;
// The rounding of an altitude at a piece's end, degrees.
constexpr double ArrondiDesBouts = 1e-9;

// The object along its diurnal circle: altitude and azimuth from the hour
// angle alone (one sine and cosine, an arcsine, an arctangent).
class TCercle {
public:
    TCercle(const TCielNuit& ciel, const TPlaceFixe& place) : ciel_(ciel), ad_(place.AscDroite)
    {
        const double sinLat = std::sin(ciel.Site().Latitude), cosLat = std::cos(ciel.Site().Latitude);
        sLsD_ = sinLat * place.SinDec;
        cLcD_ = cosLat * place.CosDec;
        cLsD_ = cosLat * place.SinDec;
        sLcD_ = sinLat * place.CosDec;
        cD_ = place.CosDec;
    }
    void operator()(double t, double& hauteur, double& azimut) const
    {
        const double angle = ciel_.TempsSideralLocal(t) - ad_;
        const double c = std::cos(angle), s = std::sin(angle);
        hauteur = AsinDegres(sLsD_ + cLcD_ * c);
        azimut = std::atan2(-cD_ * s, cLsD_ - sLcD_ * c) / Degre;
    }

private:
    const TCielNuit& ciel_;
    double ad_, sLsD_, cLcD_, cLsD_, sLcD_, cD_;
};

struct TNoeud {
    double t, hauteur, azimut;
    double profil;  // the profile in the azimuth, degrees
    double marge;   // above the minimum and the profile, degrees
};

// The instants at which the altitude (the culminations) or the azimuth
// (the elongations, when the circle does not part the zenith from the
// nadir: cos H = tan(latitude) / tan(declination)) turns back.
std::vector<double> Retournements(const TCielNuit& ciel, const TPlaceFixe& place, double transit)
{
    std::vector<double> r;
    const double latitude = ciel.Site().Latitude;
    double ecart = -1;  // the elongations' hour angle, radians
    if (std::abs(place.Declinaison) >= std::abs(latitude) && std::abs(place.SinDec) > 1e-12) {
        const double cosH = std::tan(latitude) * place.CosDec / place.SinDec;
        if (std::abs(cosH) <= 1)
            ecart = std::acos(cosH);
    }
    for (int k = -2; k <= 2; ++k) {
        const double superieure = transit + k * JourSideral;
        r.push_back(superieure);
        r.push_back(superieure + JourSideral / 2);
        if (ecart >= 0) {
            r.push_back(superieure - ecart / Rotation);
            r.push_back(superieure + ecart / Rotation);
        }
    }
    std::sort(r.begin(), r.end());
    return r;
}

class TSuivi {
public:
    TSuivi(const TCielNuit& ciel, const TPlaceFixe& place, double minimum, double connue)
        : cercle_(ciel, place), enveloppe_(ciel.Enveloppe()), minimum_(minimum), connue_(connue),
          tourne_(std::abs(place.Declinaison) < std::abs(ciel.Site().Latitude)),
          sens_(ciel.Site().Latitude >= 0 ? 1 : -1),
          sommet_(std::max(minimum, enveloppe_.Haut())), plancher_(std::max(minimum, enveloppe_.Bas()))
    {
    }

    TNoeud Noeud(double t) const
    {
        TNoeud n{t, 0, 0, 0, 0};
        cercle_(t, n.hauteur, n.azimut);
        n.profil = enveloppe_.Hauteur(n.azimut);
        n.marge = n.hauteur - std::max(minimum_, n.profil);
        return n;
    }

    // One piece on which the altitude and the azimuth are monotonic: its
    // stretches appended to r.
    void Morceau(double debut, double fin, TEtendues& r)
    {
        r_ = &r;
        n0_ = Bout(debut);
        ouverture_ = TBord::Exact(debut);
        const TNoeud depart = n0_;
        Passer(depart, Bout(fin));
        if (n0_.marge >= 0)
            r.push_back({ouverture_, TBord::Exact(fin)});
    }

private:
    // A piece's end, where the closed form put the altitude on a threshold
    // (the minimum, or the profile's lowest over an arc): a margin that
    // misses 0 by the rounding of the two formulas is 0, seen.
    TNoeud Bout(double t) const
    {
        TNoeud n = Noeud(t);
        if (n.marge < 0 && n.marge > -ArrondiDesBouts)
            n.marge = 0;
        return n;
    }

    // The next node in time order: an edge where the margin's sign changes.
    void Suivant(const TNoeud& n1)
    {
        if ((n0_.marge >= 0) != (n1.marge >= 0)) {
            const TBord b{n0_.t, n0_.marge, n1.t, n1.marge};
            if (n0_.marge >= 0) {
                r_->push_back({ouverture_, b});
                connue_ = std::max(connue_, b.t0 - ouverture_.t1);
            } else
                ouverture_ = b;
        }
        n0_ = n1;
    }

    // Whether the margin keeps its sign from a to b: the altitude between
    // theirs, the profile within its extremes over the azimuths between
    // theirs (the way the object turns).
    bool Regle(const TNoeud& a, const TNoeud& b) const
    {
        const bool vu = a.marge >= 0;
        if (vu != (b.marge >= 0))
            return false;
        const double bas = std::min(a.hauteur, b.hauteur), haut = std::max(a.hauteur, b.hauteur);
        if (vu ? bas >= sommet_ : haut < plancher_)
            return true;
        double depart, largeur;
        if (tourne_) {
            depart = sens_ > 0 ? a.azimut : b.azimut;
            largeur = std::fmod(sens_ * (b.azimut - a.azimut) + 720, 360);
        } else {
            const double tour = Enroule(b.azimut - a.azimut);
            depart = tour >= 0 ? a.azimut : b.azimut;
            largeur = std::abs(tour);
        }
        const auto [profilBas, profilHaut] = enveloppe_.Extremes(depart - MargeAzimut, largeur + 2 * MargeAzimut);
        return vu ? bas >= std::max(minimum_, profilHaut) : haut < std::max(minimum_, profilBas);
    }

    // The fraction of the way at which to place a node at a vertex: the
    // middle one, else the first or the last, one not at an end (an end
    // node placed at a vertex by interpolation may fall just short of it).
    static double Sommet(const TSommetsPasses& sommets)
    {
        const std::size_t n = sommets.Nombre();
        for (const std::size_t k : {(n - 1) / 2, std::size_t(0), n - 1}) {
            const double x = sommets.Fraction(k);
            if (x > FractionAuBout && x < 1 - FractionAuBout)
                return x;
        }
        return 0;  // every vertex at an end: none to place
    }

    // From a (the last node passed) to b: settled whole, else halved (in
    // time while longer than PasProfil or turning more than TourMaximal,
    // then at the middle vertex the azimuth passes where the profile bends,
    // then where it crosses the minimum) until the margin is smooth between
    // two nodes.
    void Passer(const TNoeud& a, const TNoeud& b)
    {
        const double duree = b.t - a.t;
        // Hidden at both ends, what it may hold is shorter than a stretch
        // known, by more than a near tie: never the longest.
        const bool courte = a.marge < 0 && b.marge < 0 && duree < connue_ - EgaliteDeDurees;
        if (courte || duree <= PasProfilMinimal || Regle(a, b)) {
            Suivant(b);
            return;
        }
        const double tour = Enroule(b.azimut - a.azimut);
        double t = NAN;
        if (duree > PasProfil || std::abs(tour) > TourMaximal)
            t = a.t + duree / 2;
        else {
            // (Vertices on one straight line, a straight stretch of horizon
            // sampled point by point, bend nothing: none is placed. Asked
            // only where a vertex is passed.)
            const TSommetsPasses sommets(enveloppe_, a.azimut, b.azimut);
            if (sommets.Nombre() > 0
                && (enveloppe_.CoudePartout() || !enveloppe_.Droit(tour >= 0 ? a.azimut : b.azimut, std::abs(tour))))
                t = a.t + Sommet(sommets) * duree;
        }
        if (std::isnan(t) && (a.profil - minimum_) * (b.profil - minimum_) < 0)
            t = a.t + (minimum_ - a.profil) / (b.profil - a.profil) * duree;
        if (!(a.t < t && t < b.t)) {  // NaN too: smooth from a to b
            Suivant(b);
            return;
        }
        const TNoeud c = Noeud(t);
        Passer(a, c);
        Passer(c, b);
    }

    TCercle cercle_;
    const TEnveloppeHorizon& enveloppe_;
    double minimum_;
    double connue_;  // the length of a stretch surely seen, days
    bool tourne_;
    int sens_;
    double sommet_, plancher_;
    TEtendues* r_ = nullptr;
    TNoeud n0_{};
    TBord ouverture_{};
};

} // namespace

TEtendues EtenduesFixes(const TCielNuit& Ciel, const TPlaceFixe& Place, double Transit, const TIntervalles& Morceaux,
                        double Minimum, double Connue)
{
    TEtendues r;
    if (Morceaux.empty())
        return r;
    TSuivi suivi(Ciel, Place, Minimum, Connue);
    const std::vector<double> retournements = Retournements(Ciel, Place, Transit);
    for (const TIntervalle& m : Morceaux) {
        double debut = m.Debut;
        for (const double t : retournements)
            if (debut < t && t < m.Fin) {
                suivi.Morceau(debut, t, r);
                debut = t;
            }
        suivi.Morceau(debut, m.Fin, r);
    }
    return r;
}

double BordFixe(const TCielNuit& Ciel, const TPlaceFixe& Place, double Minimum, const TBord& Bord)
{
    const TCercle cercle(Ciel, Place);
    const TEnveloppeHorizon& enveloppe = Ciel.Enveloppe();
    const auto marge = [&](double t) {
        double hauteur, azimut;
        cercle(t, hauteur, azimut);
        return hauteur - std::max(Minimum, enveloppe.Hauteur(azimut));
    };
    return Racine(marge, Bord.t1, Bord.m1, Bord.t0, Bord.m0,
                  {.Tolerance = Precision, .Interpolations = 8, .Residu = 1e-7});
}

} // namespace astro::passages

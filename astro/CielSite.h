// A site's sky over years, cheaply enough to scan: the Moon's and the
// planets' apparent places interpolated between spaced ephemeris nodes and
// turned topocentric, the fixed objects' apparent places of date, for the
// close approaches and the occultations (astro/Rapprochements.cpp,
// astro/Occultations.cpp). Instants are UTC Julian Days (UT1 = UTC);
// vectors are on the true equator and equinox of date.
#pragma once

#include "astro/Racine.h"
#include "astro/SystemeSolaire.h"

#include <array>
#include <memory>
#include <vector>

namespace astro {

// TChemin(Corps, Debut, Fin, Pas): a body's apparent geocentric place over
// [Debut, Fin] and the Greenwich apparent sidereal time.
//   takes   the span, UTC Julian Days; the nodes' spacing, days
//   gives   PositionCorps at nodes Pas apart from a little before Debut to
//           a little after Fin, as vectors in Earth equatorial radii;
//           between them Lagrange's polynomial through the eight nearest
//           nodes (Abramowitz and Stegun 25.2.2). With the Moon's nodes a
//           day apart, Mercury's two, Venus's and Mars's four, the others'
//           eight (CielSite.cpp), it stays within 0.6" of PositionCorps
//           from 1900 to 2100 (the nutation's terms of a week or two,
//           0.2" each, fall between the planets' nodes). The
//           sidereal time is the nearest node's plus the Earth's rotation
//           since (the nutation's change over half a day is under 0.01 s)
//   edge    an instant outside the nodes is extrapolated (nonsense beyond
//           a step); a span under a day still has its eight nodes
class TChemin {
public:
    TChemin() = default;
    TChemin(TCorps Corps, double Debut, double Fin, double Pas);
    void Vecteur(double JJUtc, double Vers[3]) const;
    double TempsSideral(double JJUtc) const;

private:
    double debut_ = 0, pas_ = 1;
    std::vector<double> noeuds_;   // x, y, z for each node
    std::vector<double> sideral_;  // radians, at each node
};

// A fixed object's apparent place of date: its J2000 catalogue place moved
// by its proper motion, precessed and nutated (TPrecessionEtoiles, Vraie),
// then the annual aberration. Computed on knots PasFixes apart and
// interpolated: within 0.4" (the nutation's fortnightly term, 0.2", and the
// aberration's curvature over the step).
inline constexpr double PasFixes = 16;

// TCielSite(Lieu, Debut, Fin): the paths of the Moon and the planets over
// [Debut, Fin] and what the fixed objects need, for one site.
//   takes   the site; the span, UTC Julian Days
//   gives   Topocentrique: a body's unit vector from the site (the site on
//           the WGS84 ellipsoid at its altitude, turned by the sidereal
//           time) and its distance in Earth radii; Fixe: a fixed object's
//           unit vector at an instant, from its knots (Noeuds); the
//           annual aberration is the Earth's velocity over the speed of
//           light, the velocity that of the Sun's geocentric place reversed
//           (a central difference over a day, within 0.01" of the
//           barycentric velocity's effect)
//   edge    the nodes are computed in parallel, pieces of 500 on threads
//           of their own (a decade: about 11 000 calls of PositionCorps);
//           the fixed objects' knots reach a step beyond each end
class TCielSite {
public:
    TCielSite(const TObservateur& Lieu, double Debut, double Fin);

    double Topocentrique(TCorps Corps, double JJUtc, double Vers[3]) const;

    // The fixed object's apparent unit vectors at the knots.
    std::vector<double> Noeuds(const TEtoile& Etoile) const;
    void Fixe(const std::vector<double>& Noeuds, double JJUtc, double Vers[3]) const;

    const TObservateur& Lieu() const { return lieu_; }
    double Debut() const { return debut_; }
    double Fin() const { return fin_; }

private:
    TObservateur lieu_;
    double debut_, fin_;
    double rhoCos_, rhoSin_;  // the site's distance from the axis and the equator, Earth radii
    std::array<TChemin, 9> chemins_;  // by TCorps; the Sun's left empty
    std::vector<TPrecessionEtoiles> precessions_;  // at the knots
    std::vector<std::array<double, 3>> aberrations_;  // the Earth's velocity / c at the knots
};

// CielDuSite(Lieu, Debut, Fin): the TCielSite of that site and span, the
// last one made kept for the next call (the approaches and the occultations
// of one calendar share it).
std::shared_ptr<const TCielSite> CielDuSite(const TObservateur& Lieu, double Debut, double Fin);

struct TObjet;

// An object the finders follow: a body (Corps) or a fixed object (Corps
// Aucun, its knots in Noeuds).
struct TCible {
    const TObjet* Objet = nullptr;
    TCorps Corps = TCorps::Aucun;
    std::vector<double> Noeuds;
};
TCible CibleDe(const TCielSite& Ciel, const TObjet& Objet);
// Its topocentric unit vector at an instant.
void Direction(const TCielSite& Ciel, const TCible& Cible, double JJUtc, double Vers[3]);

// TEchantillons(Ciel, Cible, Pas): an object's unit vectors at instants
// Pas apart from three hours and a step before the sky's span to as far
// after, for the scans (an occultation's least separation may fall outside
// the span, its contact inside); A(t) between them, linearly (made unit
// again).
class TEchantillons {
public:
    TEchantillons(const TCielSite& Ciel, const TCible& Cible, double Pas);
    int Taille() const { return int(vers_.size() / 3); }
    double Instant(int i) const { return debut_ + i * pas_; }
    const double* Vers(int i) const { return &vers_[3 * std::size_t(i)]; }
    void A(double JJUtc, double Vers[3]) const;

private:
    double debut_, pas_;
    std::vector<double> vers_;  // x, y, z for each instant
};

// TScanLune(Lune, Autre, Seuil): minus the cosine of an object's angle
// from the Moon at the Moon's samples (i), for MinimaEchantillonnes; the
// samples of a day whose middle finds the object farther than Seuil plus
// a day's half of their motion (at most 0.9° an hour from a site) are 2,
// too far for a minimum, and not computed.
class TScanLune {
public:
    TScanLune(const TEchantillons& Lune, const TEchantillons& Autre, double Seuil);
    double operator()(int i) const;

private:
    static constexpr int Bloc = 24;
    double Valeur(int i) const;
    const TEchantillons& lune_;
    const TEchantillons& autre_;
    double proche_;  // the cosine of the angle nearer than which a day is scanned
    mutable int bloc_ = -1;
    mutable bool scanne_ = false;
};

// MinimumEntre(f, a, b, h, tolerance): where f, falling at a and rising at
// b, is least.
//   gives   the root of its centred difference f(t + h) - f(t - h) (Racine,
//           to tolerance days); NaN when f does not fall at a and rise at b
template <class F>
double MinimumEntre(const F& f, double a, double b, double h, double tolerance)
{
    const auto pente = [&](double t) { return f(t + h) - f(t - h); };
    return Racine(pente, a, pente(a), b, pente(b), {.Tolerance = tolerance});
}

// MinimaEchantillonnes(n, valeur, seuil, indices): the samples 1..n-2 where
// valeur(i) is a local minimum (below the one before, not above the one
// after) under seuil, appended to indices in order.
template <class F>
void MinimaEchantillonnes(int n, const F& valeur, double seuil, std::vector<int>& indices)
{
    if (n < 3)
        return;
    double avant = valeur(0), ici = valeur(1);
    for (int i = 1; i + 1 < n; ++i) {
        const double apres = valeur(i + 1);
        if (ici < seuil && avant > ici && ici <= apres)
            indices.push_back(i);
        avant = ici;
        ici = apres;
    }
}

// A star of the catalogue (its Genre "Étoile…").
bool EstEtoile(const TObjet& Objet);
// The J2000 ecliptic latitude of a catalogue place, radians.
double LatitudeEcliptique(const TObjet& Objet);

// Vector helpers of the two finders.
double Scalaire(const double a[3], const double b[3]);
// The angle between two unit vectors, radians, exact at small angles.
double Angle(const double a[3], const double b[3]);

} // namespace astro

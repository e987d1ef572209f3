/*
 * Builds the sky of one site in two stages: costly ephemeris calls at spaced nodes when a sky is
 * constructed, then cheap interpolation for each instant asked. CielDuSite hands out a sky,
 * CibleDe ties an object to it, and Direction sends a body to Topocentrique and a fixed object to
 * Fixe. TEchantillons tabulates those directions and TScanLune compares two such tables, the
 * Moon's and another's. A target's knots are indexed from the start of the sky that made them, so
 * the two must be used together. Once built, a sky is only read.
 */
#include "astro/CielSite.h"

#include "astro/Balayage.h"
#include "astro/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>

namespace astro {

namespace {

constexpr double RayonTerreKm = 6378.137;
constexpr double Aplatissement = 1 / 298.257223563;
// Paths are kept in Earth equatorial radii, the unit of rhoCos_ and rhoSin_, so that Topocentrique
// can subtract the site directly.
constexpr double UaEnRayons = 149597870.7 / RayonTerreKm;
constexpr double LumiereUaParJour = 173.1446326846693;
constexpr int Ordre = 8;
constexpr int NoeudsParMorceau = 500;
// The scans reach this far beyond the span (days), and a step: a minimum
// just outside it still brackets an occultation's contact inside.
constexpr double MargeEchantillons = 0.125;

// The nodes' spacing, days: the Moon's, then each planet's, by how fast
// its geocentric place turns at its quickest (Mercury near the Earth).
double PasDe(TCorps corps)
{
    switch (corps) {
    case TCorps::Lune: return 1;
    case TCorps::Mercure: return 2;
    case TCorps::Venus:
    case TCorps::Mars: return 4;
    default: return 8;
    }
}

// The unit vector a fraction x of the way from p to q, along the chord.
void EntreDeux(const double p[3], const double q[3], double x, double Vers[3])
{
    for (int c = 0; c < 3; ++c)
        Vers[c] = (1 - x) * p[c] + x * q[c];
    // The chord runs inside the sphere: halfway between vectors 90° apart its length is 0.707,
    // hence the division.
    const double norme = std::sqrt(Scalaire(Vers, Vers));
    for (int c = 0; c < 3; ++c)
        Vers[c] /= norme;
}

} // namespace

TChemin::TChemin(TCorps Corps, double Debut, double Fin, double Pas) : pas_(Pas)
{
    // Half the polynomial's reach beyond each end, and a step more.
    debut_ = Debut - (Ordre / 2 + 1) * Pas;
    // With Pas 1 and a span of 10 days, debut_ is Debut - 5 and n = 15 + 4 + 2 = 21, so the last
    // node falls at Fin + 5. Vecteur needs at least Ordre nodes, or its clamp would have a
    // negative upper bound.
    const int n = std::max(Ordre, int(std::ceil((Fin - debut_) / Pas)) + Ordre / 2 + 2);
    // Both arrays get their full size before any thread starts; each piece then writes only its
    // own indices, so no lock is needed.
    noeuds_.resize(3 * std::size_t(n));
    sideral_.resize(std::size_t(n));
    // The nodes in parallel pieces: a decade of the Moon is 3,650 calls.
    const auto noeuds = [this, Corps](int debut, int fin) {
        for (int i = debut; i < fin; ++i) {
            const TPositionCorps p = PositionCorps(Corps, debut_ + i * pas_);
            // PositionCorps gives the Moon's distance in kilometres and the planets' in
            // astronomical units.
            const double distance = Corps == TCorps::Lune ? p.Distance / RayonTerreKm : p.Distance * UaEnRayons;
            const double cd = std::cos(p.Declinaison);
            double* noeud = &noeuds_[3 * std::size_t(i)];
            noeud[0] = distance * cd * std::cos(p.AscDroite);
            noeud[1] = distance * cd * std::sin(p.AscDroite);
            noeud[2] = distance * std::sin(p.Declinaison);
            sideral_[std::size_t(i)] = p.TempsSideral;
        }
    };
    std::vector<std::future<void>> morceaux;
    for (int i = NoeudsParMorceau; i < n; i += NoeudsParMorceau)
        morceaux.push_back(std::async(std::launch::async, noeuds, i, std::min(n, i + NoeudsParMorceau)));
    noeuds(0, std::min(n, NoeudsParMorceau));
    // Every piece must end before the constructor returns, since they write through this; get also
    // rethrows a piece's exception.
    for (auto& m : morceaux)
        m.get();
}

void TChemin::Vecteur(double JJUtc, double Vers[3]) const
{
    const int n = int(sideral_.size());
    const double u = (JJUtc - debut_) / pas_;
    // Centres the eight nodes on the instant: u = 10.3 gives i0 = 7, nodes 7 to 14, and x = 3.3.
    // Near the ends the window stops at the first or last eight nodes.
    const int i0 = std::clamp(int(std::floor(u)) - (Ordre / 2 - 1), 0, n - Ordre);
    const double x = u - i0;
    Vers[0] = Vers[1] = Vers[2] = 0;
    for (int k = 0; k < Ordre; ++k) {
        double poids = 1;
        // The weight is 1 at node k and 0 at the seven others, so the curve passes through the
        // nodes exactly.
        for (int l = 0; l < Ordre; ++l)
            poids *= l == k ? 1 : (x - l) / (k - l);
        const double* noeud = &noeuds_[3 * std::size_t(i0 + k)];
        for (int c = 0; c < 3; ++c)
            Vers[c] += poids * noeud[c];
    }
}

double TChemin::TempsSideral(double JJUtc) const
{
    const int k = std::clamp(int(std::lround((JJUtc - debut_) / pas_)), 0, int(sideral_.size()) - 1);
    // The angle is not reduced to one turn; Topocentrique uses it only through its sine and
    // cosine.
    return sideral_[std::size_t(k)] + balayage::Rotation * (JJUtc - (debut_ + k * pas_));
}

TCielSite::TCielSite(const TObservateur& Lieu, double Debut, double Fin) : lieu_(Lieu), debut_(Debut), fin_(Fin)
{
    const double sinLat = std::sin(Lieu.Latitude), cosLat = std::cos(Lieu.Latitude);
    const double b = (1 - Aplatissement) * (1 - Aplatissement);
    // At the equator c is 1, giving rhoCos_ = 1 and rhoSin_ = 0 at sea level; at a pole rhoSin_ is
    // 1 - Aplatissement.
    const double c = 1 / std::sqrt(cosLat * cosLat + b * sinLat * sinLat);
    const double altitude = Lieu.Altitude / (RayonTerreKm * 1000);
    rhoCos_ = (c + altitude) * cosLat;
    rhoSin_ = (b * c + altitude) * sinLat;

    std::vector<std::future<void>> travaux;
    for (int k = int(TCorps::Lune); k <= int(TCorps::Neptune); ++k) {
        const TCorps corps = TCorps(k);
        travaux.push_back(std::async(std::launch::async, [this, corps, Debut, Fin] {
            chemins_[std::size_t(corps)] = TChemin(corps, Debut, Fin, PasDe(corps));
        }));
    }
    // The fixed objects' knots, with a knot to spare at each end.
    const int knots = int(std::ceil((Fin - Debut) / PasFixes)) + 3;
    // Knot i stands at Debut + (i - 1) * PasFixes, the offset Fixe undoes with its + 1. A span of
    // 30 days has 5 knots, from 16 days before Debut to 48 after it.
    for (int i = 0; i < knots; ++i) {
        const double t = Debut + (i - 1) * PasFixes;
        precessions_.emplace_back(t, true);
        const TPositionCorps avant = PositionCorps(TCorps::Soleil, t - 0.5);
        const TPositionCorps apres = PositionCorps(TCorps::Soleil, t + 0.5);
        std::array<double, 3> v;
        const auto soleil = [](const TPositionCorps& p, int c) {
            const double cd = std::cos(p.Declinaison);
            const double u[3] = {cd * std::cos(p.AscDroite), cd * std::sin(p.AscDroite), std::sin(p.Declinaison)};
            return p.Distance * u[c];
        };
        // Before minus after reverses the Sun's motion into the Earth's; the two places are one
        // day apart, so the difference is already a daily velocity.
        for (int c = 0; c < 3; ++c)
            v[std::size_t(c)] = (soleil(avant, c) - soleil(apres, c)) / LumiereUaParJour;
        aberrations_.push_back(v);
    }
    for (auto& t : travaux)
        t.get();
}

// Corps must be the Moon or a planet, the Sun's path being empty. Longitude is subtracted from
// Greenwich time, so it counts positive westward. The Moon's path gives the sidereal time for
// every body, its nodes being the closest together.
double TCielSite::Topocentrique(TCorps Corps, double JJUtc, double Vers[3]) const
{
    chemins_[std::size_t(Corps)].Vecteur(JJUtc, Vers);
    const double theta = chemins_[std::size_t(TCorps::Lune)].TempsSideral(JJUtc) - lieu_.Longitude;
    Vers[0] -= rhoCos_ * std::cos(theta);
    Vers[1] -= rhoCos_ * std::sin(theta);
    Vers[2] -= rhoSin_;
    const double distance = std::sqrt(Scalaire(Vers, Vers));
    for (int c = 0; c < 3; ++c)
        Vers[c] /= distance;
    return distance;
}

std::vector<double> TCielSite::Noeuds(const TEtoile& Etoile) const
{
    std::vector<double> r;
    r.reserve(3 * precessions_.size());
    // precessions_ and aberrations_ run in parallel: index i is the same knot in both.
    for (std::size_t i = 0; i < precessions_.size(); ++i) {
        double p[3];
        precessions_[i].Direction(Etoile, p);
        // The aberration to first order in v/c (the second, under 0.001",
        // left out): p + v - (p.v) p, made unit again.
        const double* v = aberrations_[i].data();
        const double pv = Scalaire(p, v);
        double a[3];
        for (int c = 0; c < 3; ++c)
            a[c] = p[c] + v[c] - pv * p[c];
        const double norme = std::sqrt(Scalaire(a, a));
        for (int c = 0; c < 3; ++c)
            r.push_back(a[c] / norme);
    }
    return r;
}

void TCielSite::Fixe(const std::vector<double>& Noeuds, double JJUtc, double Vers[3]) const
{
    const int n = int(Noeuds.size() / 3);
    const double u = (JJUtc - debut_) / PasFixes + 1;
    // Eight days after Debut, u is 1.5: halfway between knot 1, at Debut, and knot 2.
    const int i = std::clamp(int(std::floor(u)), 0, n - 2);
    EntreDeux(&Noeuds[3 * std::size_t(i)], &Noeuds[3 * std::size_t(i + 1)], u - i, Vers);
}

std::shared_ptr<const TCielSite> CielDuSite(const TObservateur& Lieu, double Debut, double Fin)
{
    static std::mutex verrou;
    static std::shared_ptr<const TCielSite> dernier;
    // Held while a sky is built, so that simultaneous callers wait and share it rather than
    // compute it twice. Replacing dernier leaves the former sky alive for whoever still holds it.
    const std::lock_guard<std::mutex> garde(verrou);
    if (!dernier || dernier->Debut() != Debut || dernier->Fin() != Fin || dernier->Lieu().Latitude != Lieu.Latitude
        || dernier->Lieu().Longitude != Lieu.Longitude || dernier->Lieu().Altitude != Lieu.Altitude)
        dernier = std::make_shared<const TCielSite>(Lieu, Debut, Fin);
    return dernier;
}

TCible CibleDe(const TCielSite& Ciel, const TObjet& Objet)
{
    // Only the address of Objet is kept, so the object must outlive the target.
    TCible c{&Objet, Objet.Corps, {}};
    if (Objet.Corps == TCorps::Aucun) {
        const double degre = balayage::Degre;
        c.Noeuds = Ciel.Noeuds({Objet.AscDroite * degre, Objet.Declinaison * degre, Objet.MuAscDroite,
                                Objet.MuDeclinaison});
    }
    return c;
}

void Direction(const TCielSite& Ciel, const TCible& Cible, double JJUtc, double Vers[3])
{
    if (Cible.Corps == TCorps::Aucun)
        Ciel.Fixe(Cible.Noeuds, JJUtc, Vers);
    else
        Ciel.Topocentrique(Cible.Corps, JJUtc, Vers);
}

TEchantillons::TEchantillons(const TCielSite& Ciel, const TCible& Cible, double Pas)
    : debut_(Ciel.Debut() - MargeEchantillons - Pas), pas_(Pas)
{
    // For a one-day span and Pas 0.125, the samples start at Debut - 0.25 and n = 11 + 2 = 13, the
    // last at Fin + 0.25.
    const int n = int(std::ceil((Ciel.Fin() + MargeEchantillons - debut_) / Pas)) + 2;
    vers_.resize(3 * std::size_t(n));
    for (int i = 0; i < n; ++i)
        Direction(Ciel, Cible, Instant(i), &vers_[3 * std::size_t(i)]);
}

void TEchantillons::A(double JJUtc, double Vers[3]) const
{
    const double u = (JJUtc - debut_) / pas_;
    const int i = std::clamp(int(std::floor(u)), 0, Taille() - 2);
    EntreDeux(this->Vers(i), this->Vers(i + 1), u - i, Vers);
}

// The two tables are held by reference and must outlive the scan. The angle is capped at Pi
// because the cosine would rise again beyond it.
TScanLune::TScanLune(const TEchantillons& Lune, const TEchantillons& Autre, double Seuil)
    : lune_(Lune), autre_(Autre), proche_(std::cos(std::min(balayage::Pi, Seuil + 13 * balayage::Degre)))
{
}

double TScanLune::Valeur(int i) const
{
    double v[3];
    // The two tables may have different steps, so the other object is interpolated at the Moon's
    // instant.
    autre_.A(lune_.Instant(i), v);
    return -Scalaire(lune_.Vers(i), v);
}

double TScanLune::operator()(int i) const
{
    const int bloc = i / Bloc;
    // The verdict is kept for the current block: i = 30 falls in block 1, judged at sample 36.
    // Rising i judges each block once. This changing state means threads must not share one scan.
    if (bloc != bloc_) {
        bloc_ = bloc;
        scanne_ = -Valeur(std::min(lune_.Taille() - 1, bloc * Bloc + Bloc / 2)) > proche_;
    }
    // A negated cosine is at most 1, so 2 stands above any computed sample.
    return scanne_ ? Valeur(i) : 2;
}

bool EstEtoile(const TObjet& Objet)
{
    return Objet.Genre.starts_with("Étoile");
}

double LatitudeEcliptique(const TObjet& Objet)
{
    constexpr double obliquite = 23.4392911 * balayage::Degre;  // J2000
    const double a = Objet.AscDroite * balayage::Degre, d = Objet.Declinaison * balayage::Degre;
    // On the equator at right ascension 90° this gives minus the obliquity; a body, whose place is
    // NaN, gives NaN.
    return std::asin(std::sin(d) * std::cos(obliquite) - std::cos(d) * std::sin(obliquite) * std::sin(a));
}

double Scalaire(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Angle(const double a[3], const double b[3])
{
    const double x[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    // The arctangent of cross over dot product keeps small angles that an arccosine near 1 would
    // lose; the result lies between 0 and Pi.
    return std::atan2(std::sqrt(Scalaire(x, x)), Scalaire(a, b));
}

} // namespace astro

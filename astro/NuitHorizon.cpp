// The objects' stretches against a site's local horizon (see
// DessusDuProfil in Nuit.h).
#include "astro/Nuit.h"

#include <algorithm>

namespace astro {

namespace {

constexpr double Seconde = 1.0 / 86400;
constexpr double PasProfil = 120 * Seconde;
constexpr double PasProfilMinimal = 5 * Seconde;
constexpr double Precision = 1e-6;  // days, 0.1 s, as the night's other edges

// The narrowest segment of the profile, degrees; 360 for a single point.
double SegmentLePlusEtroit(const THorizon& horizon)
{
    const std::vector<TPointHorizon>& p = horizon.Points;
    double largeur = 360;
    for (std::size_t i = 0; i < p.size() && p.size() > 1; ++i) {
        const double suivant = i + 1 < p.size() ? p[i + 1].Azimut : p.front().Azimut + 360;
        largeur = std::min(largeur, suivant - p[i].Azimut);
    }
    return largeur;
}

double EcartAzimut(double a, double b)
{
    const double e = std::fmod(std::abs(a - b), 360.0);
    return std::min(e, 360 - e);
}

} // namespace

TIntervalles DessusDuProfil(const TIntervalles& Candidats,
                            const std::function<void(double, double&, double&)>& Direction, double Minimum,
                            const THorizon& Horizon, double Vitesse)
{
    double sommet = Minimum;
    for (const TPointHorizon& p : Horizon.Points)
        sommet = std::max(sommet, p.Hauteur);
    const double demiSegment = SegmentLePlusEtroit(Horizon) / 2;
    struct TNoeud {
        double t, hauteur, azimut, marge;  // marge: above the minimum and the horizon, degrees
    };
    const auto noeud = [&](double t) {
        TNoeud n{t, 0, 0, 0};
        Direction(t, n.hauteur, n.azimut);
        n.marge = n.hauteur - std::max(Minimum, Horizon.Hauteur(n.azimut));
        return n;
    };
    const auto bord = [&](TNoeud a, TNoeud b) {
        const bool dessusA = a.marge >= 0;
        while (b.t - a.t > Precision) {
            const TNoeud m = noeud((a.t + b.t) / 2);
            ((m.marge >= 0) == dessusA ? a : b) = m;
        }
        return (a.t + b.t) / 2;
    };

    TIntervalles r;
    for (const TIntervalle& candidat : Candidats) {
        TNoeud n0 = noeud(candidat.Debut);
        double ouverture = candidat.Debut;
        while (n0.t < candidat.Fin) {
            TNoeud n1;
            // Above every point of the profile the body stays seen until
            // its altitude can have come down to the highest.
            const double sur = n0.hauteur > sommet ? (n0.hauteur - sommet) / Vitesse : 0;
            if (sur >= PasProfil)
                n1 = noeud(std::min(candidat.Fin, n0.t + sur));
            else
                for (double pas = PasProfil;; pas /= 2) {
                    n1 = noeud(std::min(candidat.Fin, n0.t + pas));
                    if (pas <= PasProfilMinimal || EcartAzimut(n0.azimut, n1.azimut) <= demiSegment)
                        break;
                }
            if ((n0.marge >= 0) != (n1.marge >= 0)) {
                const double b = bord(n0, n1);
                if (n0.marge >= 0)
                    r.push_back({ouverture, b});
                else
                    ouverture = b;
            }
            n0 = n1;
        }
        if (n0.marge >= 0)
            r.push_back({ouverture, candidat.Fin});
    }
    return r;
}

} // namespace astro

#include "astro/Optique.h"

#include <cmath>
#include <numbers>

namespace astro {

namespace {
constexpr double Degres = 180 / std::numbers::pi;
// Arc-seconds in a radian, over the 1000 of µm to mm.
constexpr double SecondesParRadianMillieme = 648000 / std::numbers::pi / 1000;
// The NPF rule's two constants (seconds x mm, and seconds x mm per µm).
constexpr double NpfOuverture = 35;
constexpr double NpfPixel = 30;
// Airy's first dark ring: 1.22 λ N in radius; the zone is twice that times N.
constexpr double FacteurAiry = 2.44;
} // namespace

double Grossissement(double F, double f) { return F / f; }

double ChampReel(double champApparent, double G) { return champApparent / G; }

double Pupille(double D, double G) { return D / G; }

double ChampCapteur(double d, double F) { return 2 * std::atan(d / (2 * F)) * Degres; }

double Echantillonnage(double p, double F) { return SecondesParRadianMillieme * p / F; }

double PoseMaxNpf(double N, double p, double F, double declinaison)
{
    return (NpfOuverture * N + NpfPixel * p) / (F * std::cos(declinaison / Degres));
}

double ZoneMiseAuPoint(double N) { return FacteurAiry * LongueurOndeMiseAuPoint * N * N; }

} // namespace astro

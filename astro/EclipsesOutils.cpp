/*
 * Picks out the new or full Moons close enough to a node for an eclipse, and supplies the geometry
 * for studying each one. Syzygies steps through the lunations and filters them on the gamma that
 * Lunaison computes. Around an instant, SoleilEtLune samples the ephemeris at the interpolation's
 * nodes, and Lire splits the eight interpolated values back into the two bodies. Angle and
 * Decalage work on such direction vectors, and Ajouter keeps the events that fall inside the
 * requested span.
 */
#include "astro/EclipsesOutils.h"

#include "astro/Catalogue.h"

#include <erfa.h>
#include <erfam.h>

namespace astro::eclipses {

namespace {

constexpr double Degre = Pi / 180;
constexpr double LunaisonMoyenne = 29.530588861;  // days
constexpr double Lunaison0 = 2451550.09766;       // JDE of the mean new Moon k = 0 (2000)

// Meeus's gamma, and the instant of greatest eclipse (JDE), of the
// lunation k (an integer for a new Moon, plus a half for a full Moon).
struct TLunaison {
    double JJ;
    double Gamma;
    double U;  // the shadow's radius change, Earth radii
};

// Pleine only swaps the two leading coefficients of the time correction; the half carried by k
// moves the mean instant, so the two must agree. For k = 0.5 the mean instant is 2451550.09766 +
// 14.76529 = 2451564.86295, before the periodic terms.
TLunaison Lunaison(double k, bool Pleine)
{
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double jde = Lunaison0 + LunaisonMoyenne * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
    const double M = (2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3) * Degre;
    const double Mp = (201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4) * Degre;
    const double F = (160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4) * Degre;
    const double Om = (124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3) * Degre;
    // Scales terms in the Sun's anomaly M, as the eccentricity of the Earth's orbit slowly falls.
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double F1 = F - 0.02665 * Degre * std::sin(Om);
    const double A1 = (299.77 + 0.107408 * k - 0.009173 * T2) * Degre;
    double c = Pleine ? -0.4065 * std::sin(Mp) + 0.1727 * E * std::sin(M)
                      : -0.4075 * std::sin(Mp) + 0.1721 * E * std::sin(M);
    c += 0.0161 * std::sin(2 * Mp) - 0.0097 * std::sin(2 * F1) + 0.0073 * E * std::sin(Mp - M)
         - 0.0050 * E * std::sin(Mp + M) - 0.0023 * std::sin(Mp - 2 * F1) + 0.0021 * E * std::sin(2 * M)
         + 0.0012 * std::sin(Mp + 2 * F1) + 0.0006 * E * std::sin(2 * Mp + M) - 0.0004 * std::sin(3 * Mp)
         - 0.0003 * E * std::sin(M + 2 * F1) + 0.0003 * std::sin(A1) - 0.0002 * E * std::sin(M - 2 * F1)
         - 0.0002 * E * std::sin(2 * Mp - M) - 0.0002 * std::sin(Om);
    const double P = 0.2070 * E * std::sin(M) + 0.0024 * E * std::sin(2 * M) - 0.0392 * std::sin(Mp)
                     + 0.0116 * std::sin(2 * Mp) - 0.0073 * E * std::sin(Mp + M) + 0.0067 * E * std::sin(Mp - M)
                     + 0.0118 * std::sin(2 * F1);
    const double Q = 5.2207 - 0.0048 * E * std::cos(M) + 0.0020 * E * std::cos(2 * M) - 0.3299 * std::cos(Mp)
                     - 0.0060 * E * std::cos(Mp + M) + 0.0041 * E * std::cos(Mp - M);
    const double W = std::abs(std::cos(F1));
    // Signed, so callers compare its absolute value. At a node sin(F1) is 0 and only the small P
    // remains; at F1 = 90 degrees gamma is Q, about 5.2, far beyond any eclipse.
    const double gamma = (P * std::cos(F1) + Q * std::sin(F1)) * (1 - 0.0048 * W);
    const double u = 0.0059 + 0.0046 * E * std::cos(M) - 0.0182 * std::cos(Mp) + 0.0004 * std::cos(2 * Mp)
                     - 0.0005 * std::cos(M + Mp);
    return {jde + c, gamma, u};
}

} // namespace

std::vector<double> Syzygies(double Debut, double Fin, bool Pleines)
{
    // Meeus's limits of |gamma|: a solar eclipse somewhere on the Earth,
    // the Moon touching the penumbra.
    const double limite = Pleines ? 1.5573 : 1.5433;
    std::vector<double> r;
    const double decalage = Pleines ? 0.5 : 0;
    // Starts at least a lunation early because the periodic terms shift the true instant from the
    // mean one: a quotient of 10.7 starts at k = 9, or 9.5 for full Moons. Only an instant at or
    // past Fin ends the loop, so that test must come before the gamma filter.
    for (double k = std::floor((Debut - Lunaison0) / LunaisonMoyenne) - 1 + decalage;; k += 1) {
        const TLunaison l = Lunaison(k, Pleines);
        const double jj = l.JJ - TTMoinsUTC(l.JJ) / SecondesParJour;
        if (jj >= Fin)
            break;
        if (jj >= Debut && std::abs(l.Gamma) < limite + l.U + 0.02)
            r.push_back(jj);
    }
    return r;
}

void Direction(const TPositionCorps& p, double u[3])
{
    eraS2c(p.AscDroite, p.Declinaison, u);
}

double Angle(const double a[3], const double b[3])
{
    double c[3];
    eraPxp(const_cast<double*>(a), const_cast<double*>(b), c);
    // The arctangent keeps its precision at tiny separations, where an arccosine would lose
    // digits, and the vectors' lengths cancel in the ratio.
    return std::atan2(eraPm(c), eraPdp(const_cast<double*>(a), const_cast<double*>(b)));
}

void Decalage(const double Centre[3], const double Objet[3], double& Est, double& Nord)
{
    double alpha, delta;
    eraC2s(const_cast<double*>(Centre), &alpha, &delta);
    const double est[3] = {-std::sin(alpha), std::cos(alpha), 0};
    const double nord[3] = {-std::sin(delta) * std::cos(alpha), -std::sin(delta) * std::sin(alpha), std::cos(delta)};
    const auto scalaire = [](const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    // Dividing by this depth cancels Objet's length: 0.02 toward the east at depth 2 gives Est =
    // 0.01. The object must lie less than 90 degrees from the centre, since the depth reaches zero
    // there.
    const double profondeur = scalaire(Objet, Centre);
    Est = scalaire(Objet, est) / profondeur;
    Nord = scalaire(Objet, nord) / profondeur;
}

TInterpolationCorps SoleilEtLune(double Centre, const TObservateur* Lieu)
{
    // Slots 0 to 3 hold the Sun and 4 to 7 the Moon, the layout Lire relies on. The constructor
    // makes all the calls and stores only coefficients, so Lieu need not outlive this function.
    const auto f = [Lieu](double t, double v[8]) {
        const TPositionCorps s = PositionCorps(TCorps::Soleil, t, Lieu);
        const TPositionCorps l = PositionCorps(TCorps::Lune, t, Lieu);
        Direction(s, v);
        Direction(l, v + 4);
        if (Lieu) {
            v[3] = s.Diametre / 2 * SecondeArc;
            v[7] = l.Diametre / 2 * SecondeArc;
        } else {
            // ERFA_DAU is in metres, so this turns astronomical units into kilometres, the unit of
            // the Moon's distance below.
            v[3] = s.Distance * ERFA_DAU / 1000;
            v[7] = l.Distance;
        }
    };
    return TInterpolationCorps(Centre - DemiFenetre, Centre + DemiFenetre, f);
}

TDeuxCorps Lire(const TInterpolationCorps& corps, double t)
{
    double v[8];
    // Keep t within the interpolated span, as the polynomial diverges quickly outside it.
    corps(t, v);
    TDeuxCorps r;
    for (int i = 0; i < 4; ++i) {
        r.Soleil[i] = v[i];
        r.Lune[i] = v[4 + i];
    }
    return r;
}

const TObjet* ObjetDuCorps(const TCatalogue& Catalogue, TCorps Corps)
{
    const auto objets = Catalogue.Objets();
    // The enum's value serves as the row index, so the catalogue's first rows must follow the
    // order of TCorps.
    const auto i = static_cast<std::size_t>(Corps);
    return i < objets.size() ? &objets[i] : nullptr;
}

void Ajouter(TEvenements& r, const TEvenement& e, double Debut, double Fin)
{
    // With the end excluded, adjoining spans never both keep the same event; a NaN instant fails
    // the test and is dropped.
    if (e.JJUtc >= Debut && e.JJUtc < Fin)
        r.push_back(e);
}

} // namespace astro::eclipses

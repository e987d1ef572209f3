/*
 * Sums a planet's series for longitude, latitude and radius, then turns them into rectangular
 * position and velocity. Each pass over the terms yields a value and its analytic derivative, so
 * both come from the same terms. No state is kept between calls.
 */
#include "astro/Vsop87.h"

#include "astro/Vsop87Termes.h"

#include <cmath>

namespace astro {

namespace {

constexpr double JoursParMillenaire = 365250;

// One coordinate and its rate (per millennium) at t millennia: the sum over
// the powers k of t^k sum A cos(B + C t).
void Coordonnee(const vsop87::TSerie (&puissances)[vsop87::NombrePuissances], double t,
                double& valeur, double& vitesse)
{
    valeur = vitesse = 0;
    // Starting the second factor at 0 leaves power k = 0 adding only derivee to the rate.
    double tk = 1, tkMoins1 = 0;  // t^k, k t^(k-1)
    for (int k = 0; k < vsop87::NombrePuissances; ++k) {
        double somme = 0, derivee = 0;
        for (int i = 0; i < puissances[k].Nombre; ++i) {
            const vsop87::TTerme& terme = puissances[k].Termes[i];
            const double angle = terme.B + terme.C * t;
            somme += terme.A * std::cos(angle);
            derivee -= terme.A * terme.C * std::sin(angle);
        }
        valeur += somme * tk;
        vitesse += somme * tkMoins1 + derivee * tk;
        // Must come before tk is advanced: at k = 1, tk is still t, so the next pass gets 2t, the
        // derivative of t^2.
        tkMoins1 = (k + 1) * tk;
        tk *= t;
    }
}

} // namespace

void PlaneteVsop87(TCorps Planete, double JoursTT, double pv[2][3])
{
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            pv[i][j] = 0;
    if (Planete < TCorps::Mercure || Planete > TCorps::Neptune)
        return;
    // Series must follow the order of TCorps from Mercure, which takes index 0.
    const auto& series = vsop87::Series[static_cast<int>(Planete) - static_cast<int>(TCorps::Mercure)];
    const double t = JoursTT / JoursParMillenaire;
    double l, b, r, dl, db, dr;
    Coordonnee(series[0], t, l, dl);
    Coordonnee(series[1], t, b, db);
    Coordonnee(series[2], t, r, dr);
    const double cl = std::cos(l), sl = std::sin(l), cb = std::cos(b), sb = std::sin(b);
    pv[0][0] = r * cb * cl;
    pv[0][1] = r * cb * sl;
    pv[0][2] = r * sb;
    // The rates per millennium, then per day.
    const double parJour = 1 / JoursParMillenaire;
    // Product rule on r cos b cos l: one term each for dr, db and dl.
    pv[1][0] = (dr * cb * cl - r * sb * db * cl - r * cb * sl * dl) * parJour;
    pv[1][1] = (dr * cb * sl - r * sb * db * sl + r * cb * cl * dl) * parJour;
    pv[1][2] = (dr * sb + r * cb * db) * parJour;
}

} // namespace astro

#include "astro/Champ.h"
#include "calculations/CourbeDetail.h"

#include <cmath>

namespace calculs::courbe::detail {

namespace {

// The Sun's altitude at the edges of the sky's bands, degrees: its upper
// limb on the horizon with the refraction (-0 deg 50'), then the civil,
// nautical and astronomical twilights.
constexpr double Lever = -50.0 / 60;
constexpr double FinCivil = -6;
constexpr double FinNautique = -12;
constexpr double FinAstronomique = -18;

// Halvings of a sample step: 5 minutes / 2^16 is under 5 ms.
constexpr int Divisions = 16;

Ciel CielDe(const TPoint& p)
{
    if (p.soleil >= Lever)
        return Ciel::Jour;
    if (p.soleil >= FinCivil)
        return Ciel::Civil;
    if (p.soleil >= FinNautique)
        return Ciel::Nautique;
    if (p.soleil >= FinAstronomique)
        return Ciel::Astronomique;
    return Ciel::Nuit;
}

bool NuitNoire(const TPoint& p)
{
    return p.soleil < FinAstronomique;
}

struct TIntervalle {
    int debut, fin;  // minutes of the curve's time from 0 h of the date
};

// The stretches of the curve where condition holds, their ends rounded to
// the minute.
std::vector<TIntervalle> Intervalles(const std::vector<TPoint>& points, const Altitudes& altitudes,
                                     const std::function<bool(const TPoint&)>& condition)
{
    std::vector<TIntervalle> intervalles;
    double debut = points.front().heure;
    bool dedans = condition(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (condition(points[i]) == dedans)
            continue;
        const double bascule = Bascule(points[i - 1].heure, points[i].heure, condition, altitudes);
        if (dedans)
            intervalles.push_back({int(std::lround(debut * 60)), int(std::lround(bascule * 60))});
        debut = bascule;
        dedans = !dedans;
    }
    if (dedans)
        intervalles.push_back({int(std::lround(debut * 60)), int(std::lround(points.back().heure * 60))});
    return intervalles;
}

std::string Duree(int minutes)
{
    return std::to_string(minutes / 60) + " h " + astro::DeuxChiffres(minutes % 60);
}

} // namespace

double Bascule(double a, double b, const std::function<bool(const TPoint&)>& condition,
               const Altitudes& altitudes)
{
    const bool auDebut = condition(altitudes(a));
    for (int k = 0; k < Divisions; ++k) {
        const double milieu = (a + b) / 2;
        if (condition(altitudes(milieu)) == auDebut)
            a = milieu;
        else
            b = milieu;
    }
    return (a + b) / 2;
}

std::vector<TBande> Bandes(const std::vector<TPoint>& points, const Altitudes& altitudes)
{
    std::vector<TBande> bandes{{points.front().heure, points.back().heure, CielDe(points.front())}};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Ciel ciel = CielDe(points[i]);
        if (ciel == bandes.back().ciel)
            continue;
        const Ciel avant = bandes.back().ciel;
        const double bascule = Bascule(points[i - 1].heure, points[i].heure,
                                       [avant](const TPoint& p) { return CielDe(p) == avant; }, altitudes);
        bandes.back().fin = bascule;
        bandes.push_back({bascule, points.back().heure, ciel});
    }
    return bandes;
}

std::string Plan(const TCourbe& courbe, const Altitudes& altitudes, int minimum)
{
    const std::vector<TPoint>& points = courbe.points;
    if (Intervalles(points, altitudes, NuitNoire).empty())
        return "Pas de nuit noire : le Soleil ne descend pas \xE0 18\xB0 sous l'horizon";
    const std::string seuil = "u-dessus de " + std::to_string(minimum) + "\xB0 en nuit noire";
    const std::vector<TIntervalle> haut = Intervalles(points, altitudes, [minimum](const TPoint& p) {
        return NuitNoire(p) && p.astre >= minimum;
    });
    if (haut.empty())
        return "Jamais a" + seuil;
    std::string plan = "A" + seuil + " : ";
    int total = 0;
    for (std::size_t k = 0; k < haut.size(); ++k) {
        if (k > 0)
            plan += " et ";
        plan += TexteHeureCivile(courbe, haut[k].debut / 60.0) + " \x96 "
                + TexteHeureCivile(courbe, haut[k].fin / 60.0);
        total += haut[k].fin - haut[k].debut;
    }
    return plan + " (" + Duree(total) + ")";
}

} // namespace calculs::courbe::detail

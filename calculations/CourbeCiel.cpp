/*
 * Turns the sampled altitudes into stretches of time: the sky's bands and the sentence giving the
 * star's hours above the minimum in the dark. Bandes and Intervalles walk neighbouring points, and
 * wherever the state differs between two of them Bascule narrows the instant by asking altitudes
 * for fresh values in between. A state that changes and changes back within one step is therefore
 * not seen. Both walks read the first point unconditionally, so the curve needs at least one.
 */
#include "astro/Champ.h"
#include "astro/Racine.h"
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

// Limits are tested from the highest down, so each test only needs its lower edge. An edge belongs
// to the brighter side: -6 exactly is Civil, -18 exactly is Astronomique.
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

// Strict, to agree with CielDe, where -18 exactly is not yet Nuit.
bool NuitNoire(const TPoint& p)
{
    return p.soleil < FinAstronomique;
}

// The stretches of the curve where condition holds.
std::vector<TEtendue> Intervalles(const std::vector<TPoint>& points, const Altitudes& altitudes,
                                  const std::function<bool(const TPoint&)>& condition)
{
    std::vector<TEtendue> intervalles;
    double debut = points.front().heure;
    bool dedans = condition(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (condition(points[i]) == dedans)
            continue;
        const double bascule = Bascule(points[i - 1].heure, points[i].heure, condition, altitudes);
        if (dedans)
            intervalles.push_back({debut, bascule});
        // The instant opens the next stretch, inside or outside; debut is only used when the
        // stretch was inside.
        debut = bascule;
        dedans = !dedans;
    }
    // A stretch still open at the last point ends with the curve.
    if (dedans)
        intervalles.push_back({debut, points.back().heure});
    return intervalles;
}

// A curve time in whole minutes.
int Minutes(double heure)
{
    return int(std::lround(heure * 60));
}

// 289 minutes give "4 h 49".
std::string Duree(int minutes)
{
    return std::to_string(minutes / 60) + " h " + astro::DeuxChiffres(minutes % 60);
}

} // namespace

double Bascule(double a, double b, const std::function<bool(const TPoint&)>& condition,
               const Altitudes& altitudes)
{
    // The root finder needs a sign change, so the condition becomes +1 while it is as at a and -1
    // afterwards. The values at the ends are passed as known, which is why condition must differ
    // between a and b. With no interpolation it only halves, as a step function has no slope to
    // follow.
    const bool auDebut = condition(altitudes(a));
    const auto commeAuDebut = [&](double heure) { return condition(altitudes(heure)) == auDebut ? 1.0 : -1.0; };
    return astro::Racine(commeAuDebut, a, 1, b, -1, {.Interpolations = 0, .Tours = Divisions});
}

std::vector<TBande> Bandes(const std::vector<TPoint>& points, const Altitudes& altitudes)
{
    // The first band provisionally covers the whole curve. Each change cuts the last band and
    // appends one running to the end, so the bands stay contiguous without gaps.
    std::vector<TBande> bandes{{points.front().heure, points.back().heure, CielDe(points.front())}};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Ciel ciel = CielDe(points[i]);
        if (ciel == bandes.back().ciel)
            continue;
        const Ciel avant = bandes.back().ciel;
        // The test is whether the old band still holds, not whether the new one has begun, so it
        // also changes within the step when a band was skipped between two points.
        const double bascule = Bascule(points[i - 1].heure, points[i].heure,
                                       [avant](const TPoint& p) { return CielDe(p) == avant; }, altitudes);
        bandes.back().fin = bascule;
        bandes.push_back({bascule, points.back().heure, ciel});
    }
    return bandes;
}

std::string Plan(const TCourbe& courbe, const Altitudes& altitudes, int minimum, const DessusDuProfil& profil)
{
    const std::vector<TPoint>& points = courbe.points;
    // Checked first, so that a night without darkness is not reported as a star that stays too
    // low.
    if (Intervalles(points, altitudes, NuitNoire).empty())
        return "Pas de nuit noire : le Soleil ne descend pas \xE0 18\xB0 sous l'horizon";
    // The first letter is left out so that the same text can follow "Jamais a" or "A".
    const std::string seuil = "u-dessus de " + std::to_string(minimum) + "\xB0"
                              + (profil ? " et de l'horizon local" : "") + " en nuit noire";
    std::vector<TEtendue> haut = Intervalles(points, altitudes, [minimum](const TPoint& p) {
        return NuitNoire(p) && p.astre >= minimum;
    });
    if (profil && !haut.empty())
        haut = profil(haut);
    if (haut.empty())
        return "Jamais a" + seuil;
    std::string plan = "A" + seuil + " : ";
    int total = 0;
    for (std::size_t k = 0; k < haut.size(); ++k) {
        if (k > 0)
            plan += " et ";
        // Ends are rounded before subtracting, so the total agrees with the minutes shown: 1252
        // and 1541 print as 20:52 and 01:41 and add 289. The difference is taken in curve time, so
        // a change of UTC offset inside a stretch does not alter the duration.
        const int debut = Minutes(haut[k].debut), fin = Minutes(haut[k].fin);
        plan += TexteHeureCivile(courbe, debut / 60.0) + " \x96 " + TexteHeureCivile(courbe, fin / 60.0);
        total += fin - debut;
    }
    return plan + " (" + Duree(total) + ")";
}

} // namespace calculs::courbe::detail

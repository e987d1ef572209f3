#include "astro/LeverCorps.h"

#include "astro/Racine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace astro {

namespace {

constexpr double DeuxPiDouble = 2 * std::numbers::pi;
constexpr double SecondesEnRadians = std::numbers::pi / 648000;
constexpr int Echantillons = 48;              // a sample every half hour
constexpr double Seconde = 1.0 / 86400;       // days

// The hour angle brought to (-pi, pi].
double Ramener(double angle)
{
    angle = std::remainder(angle, DeuxPiDouble);
    return angle <= -std::numbers::pi ? angle + DeuxPiDouble : angle;
}

// What a moment gives: the hour angle, and the altitude of the upper limb
// above the rise's altitude.
struct TLocal {
    double AngleHoraire;
    double Hauteur;
};

TLocal Local(TCorps corps, double jj, const TObservateur& lieu)
{
    const TPositionCorps p = PositionCorps(corps, jj, &lieu);
    const double H = Ramener(p.TempsSideral - lieu.Longitude - p.AscDroite);
    const double sinh = std::sin(lieu.Latitude) * std::sin(p.Declinaison)
                        + std::cos(lieu.Latitude) * std::cos(p.Declinaison) * std::cos(H);
    const double demiDiametre = p.Diametre / 2 * SecondesEnRadians;
    return {H, std::asin(std::clamp(sinh, -1.0, 1.0)) + demiDiametre - double(HauteurLeverCoucher)};
}

double Valeur(TGenreEvenement genre, const TLocal& l)
{
    return genre == TGenreEvenement::Passage ? l.AngleHoraire : l.Hauteur;
}

// The crossing of zero between a (value fa) and b (fb), of opposite signs,
// to a second: regula falsi, the Illinois way, so that a bent curve
// converges.
double Croisement(TCorps corps, TGenreEvenement genre, const TObservateur& lieu, double a, double fa, double b,
                  double fb)
{
    return Racine([&](double jj) { return Valeur(genre, Local(corps, jj, lieu)); }, a, fa, b, fb,
                  {.Tolerance = Seconde, .Tours = 60, .Residu = ZeroExact});
}

} // namespace

std::vector<TEvenementCorps> EvenementsCorps(TCorps Corps, double JJ0, const TObservateur& Lieu)
{
    std::vector<TEvenementCorps> evenements;
    double avant = JJ0;
    TLocal lAvant = Local(Corps, avant, Lieu);
    for (int k = 1; k <= Echantillons; ++k) {
        const double apres = JJ0 + double(k) / Echantillons;
        const TLocal lApres = Local(Corps, apres, Lieu);
        // The hour angle grows through 0 at the upper transit, and jumps
        // from pi to -pi at the lower one, which is no event.
        if (lAvant.AngleHoraire < 0 && lApres.AngleHoraire >= 0
            && lApres.AngleHoraire - lAvant.AngleHoraire < std::numbers::pi)
            evenements.push_back({Croisement(Corps, TGenreEvenement::Passage, Lieu, avant, lAvant.AngleHoraire, apres,
                                             lApres.AngleHoraire),
                                  TGenreEvenement::Passage});
        if ((lAvant.Hauteur < 0) != (lApres.Hauteur < 0)) {
            const TGenreEvenement genre = lAvant.Hauteur < 0 ? TGenreEvenement::Lever : TGenreEvenement::Coucher;
            evenements.push_back(
                {Croisement(Corps, genre, Lieu, avant, lAvant.Hauteur, apres, lApres.Hauteur), genre});
        }
        avant = apres;
        lAvant = lApres;
    }
    // A crossing narrowed onto the day's last sample belongs to the next day.
    std::erase_if(evenements, [&](const TEvenementCorps& e) { return e.JJ < JJ0 || e.JJ >= JJ0 + 1; });
    std::sort(evenements.begin(), evenements.end(),
              [](const TEvenementCorps& x, const TEvenementCorps& y) { return x.JJ < y.JJ; });
    return evenements;
}

TLeverPassageCoucher LeverPassageCoucherCorps(TCorps Corps, double JJ0, const TObservateur& Lieu)
{
    std::vector<TEvenementJour> jour;
    for (const TEvenementCorps& e : EvenementsCorps(Corps, JJ0, Lieu))
        jour.push_back({Reel((e.JJ - JJ0) * DeuxPiDouble), e.Genre});
    return TexteEvenements(jour);
}

} // namespace astro

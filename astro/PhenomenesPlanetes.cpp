#include "astro/PhenomenesPlanetes.h"

#include "astro/Catalogue.h"
#include "astro/LongitudesDeDate.h"

#include <algorithm>

namespace astro {

namespace {

// A planet's scan step, days: under the shortest time between two of its
// events or extremes of its separation from the Sun (Mercury's least
// separation near inferior conjunction and its greatest elongation are 17
// days apart at least), and short enough that its longitude from the Sun
// moves by well under 90 degrees (an outer planet's by 1.4 degrees a day
// at most, Mars's at opposition).
struct TPlanete {
    TCorps Corps;
    double Pas;
};

constexpr TPlanete Planetes[] = {{TCorps::Mercure, 6}, {TCorps::Venus, 12}, {TCorps::Mars, 30},
    {TCorps::Jupiter, 30}, {TCorps::Saturne, 30}, {TCorps::Uranus, 30}, {TCorps::Neptune, 30}};

bool Interieure(TCorps Corps)
{
    return Corps == TCorps::Mercure || Corps == TCorps::Venus;
}

// Half the interval of the separation's central difference, days: its
// root is the maximum's within a second.
constexpr double DemiIntervalle = 0.05;
// The greatest elongations are of 18 degrees at least (Mercury's); the
// separation's other extremes are its minima near the conjunctions.
constexpr double ElongationMinimale = 10;
// The moves of a root under which its correction is kept. The longitude's
// correction drifts by under 2" a day: over ten minutes by 0.015", a second
// of the slowest relative motion (Venus at superior conjunction, 0.25
// degree a day).
constexpr double GlissementAlignement = 10.0 / 1440;
// A greatest elongation is the maximum of the approximate places seen from
// the Earth's centre, found from the barycentre's: their error drifts by
// under 0.5" a day, which moves the flat maximum by minutes (6.5 at most
// from the ephemeris' own, 1900-2100), where the separation is within
// 0.001" of its greatest; the ephemeris then gives the separation and the
// place at the instant. The correction from the barycentre to the centre
// changes in a monthly rhythm: over an hour it moves the maximum by seconds.
constexpr double GlissementElongation = 1.0 / 24;

// The separation from the Sun's growth over 2 DemiIntervalle about JJ,
// degrees: 0 at its extremes.
double Croissance(TCorps Corps, double JJ, bool Centre)
{
    return ElongationApprochee(Corps, JJ + DemiIntervalle, Centre)
           - ElongationApprochee(Corps, JJ - DemiIntervalle, Centre);
}

// The event, with the planet's magnitude and diameter at the instant.
TEvenement Evenement(const TCatalogue& Catalogue, TGenrePhenomene Genre, TCorps Corps, double JJ,
                     const TPositionCorps& Position)
{
    TEvenement e;
    e.Genre = Genre;
    e.JJUtc = JJ;
    e.Objets[0] = &Catalogue.Objets()[int(Corps)];
    e.Magnitude = Position.Magnitude;
    e.Diametre = Position.Diametre;
    return e;
}

// A conjunction (Cible 0) or an opposition (180) between a and b, where
// the longitude from the Sun less Cible, fa and fb, changes sign through 0
// (not where it jumps from 180 to -180).
void Alignement(const TCatalogue& Catalogue, TCorps Corps, double Cible, double a, double fa,
                double b, double fb, TEvenements& Evenements)
{
    if ((fa < 0) == (fb < 0) || std::abs(fa) > 90 || std::abs(fb) > 90)
        return;
    const double jj = RacineCorrigee([&](double t) { return Ecart(EcartApproche(Corps, t) - Cible); },
                                     [&](double t) { return Ecart(EcartApparent(Corps, t) - Cible); },
                                     a, b, 0.5, GlissementAlignement);
    if (std::isnan(jj))
        return;
    const TPositionCorps planete = PositionCorps(Corps, jj);
    const bool opposition = Cible != 0;
    TEvenement e = Evenement(Catalogue, opposition ? TGenrePhenomene::Opposition
                                                   : TGenrePhenomene::Conjonction, Corps, jj, planete);
    // Inferior: the planet nearer than the Sun (Mercury and Venus are within
    // 0.7 au then, beyond 1.3 au at superior conjunction).
    e.Variante = !opposition && planete.Distance < 1;
    Evenements.push_back(e);
}

// A greatest elongation between a and b, where the separation's growth, fa
// and fb, turns from positive to negative.
void ElongationMax(const TCatalogue& Catalogue, TCorps Corps, double a, double fa, double b,
                   double fb, TEvenements& Evenements)
{
    if (!(fa >= 0 && fb < 0) || ElongationApprochee(Corps, a) < ElongationMinimale)
        return;
    const double jj = RacineCorrigee([&](double t) { return Croissance(Corps, t, false); },
                                     [&](double t) { return Croissance(Corps, t, true); },
                                     a, b, 1, GlissementElongation);
    if (std::isnan(jj))
        return;
    TPositionCorps planete;
    const double elongation = ElongationApparente(Corps, jj, &planete);
    TEvenement e = Evenement(Catalogue, TGenrePhenomene::ElongationMax, Corps, jj, planete);
    e.Variante = EcartApproche(Corps, jj) < 0;  // west of the Sun: in the morning
    e.Valeur = elongation;
    Evenements.push_back(e);
}

void Planete(const TCatalogue& Catalogue, const TPlanete& Planete, double Debut, double Fin,
             TEvenements& Evenements)
{
    const TCorps corps = Planete.Corps;
    const bool interieure = Interieure(corps);
    const auto croissance = [&](double t) { return Croissance(corps, t, false); };
    double a = Debut - Planete.Pas, ecartA = EcartApproche(corps, a);
    double croissanceA = interieure ? croissance(a) : 0;
    TEvenements trouves;
    while (a < Fin) {
        const double b = a + Planete.Pas, ecartB = EcartApproche(corps, b);
        const double croissanceB = interieure ? croissance(b) : 0;
        // A root moves by minutes from the bracket of the approximation:
        // one that ends a day before the span holds none of its events.
        if (b > Debut - 1) {
            Alignement(Catalogue, corps, 0, a, ecartA, b, ecartB, trouves);
            if (interieure)
                ElongationMax(Catalogue, corps, a, croissanceA, b, croissanceB, trouves);
            else
                Alignement(Catalogue, corps, 180, a, Ecart(ecartA - 180), b, Ecart(ecartB - 180), trouves);
        }
        croissanceA = croissanceB;
        a = b;
        ecartA = ecartB;
    }
    for (const TEvenement& e : trouves)
        if (e.JJUtc >= Debut && e.JJUtc < Fin)
            Evenements.push_back(e);
}

} // namespace

TEvenements PhenomenesPlanetes(const TCatalogue& Catalogue, double Debut, double Fin)
{
    TEvenements evenements;
    if (!(Debut < Fin))
        return evenements;
    for (const TPlanete& planete : Planetes)
        Planete(Catalogue, planete, Debut, Fin, evenements);
    std::sort(evenements.begin(), evenements.end(),
              [](const TEvenement& a, const TEvenement& b) { return a.JJUtc < b.JJUtc; });
    return evenements;
}

} // namespace astro

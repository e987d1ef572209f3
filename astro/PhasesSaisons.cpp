#include "astro/PhasesSaisons.h"

#include "astro/Catalogue.h"
#include "astro/LongitudesDeDate.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>

namespace astro {

namespace {

// The mean lunation (Meeus, Astronomical Algorithms, 2nd ed., 49.1): the
// mean new moon of 6 January 2000 is Brown's lunation 953.
constexpr double NouvelleLuneMoyenne = 2451550.09766;
constexpr double MoisSynodique = 29.530588861;
constexpr int LunaisonDeBrown = 953;
// A true phase is within 0.85 day of the mean one (Meeus, 49).
constexpr double EcartPhase = 1;
// The step of the elongation's correction, days: the phases within a
// second of a correction taken at each.
constexpr double PasCorrection = 30;
// The scans' steps, days: under half the least time between a perigee and
// an apogee (11.7 days, 1900-2100), and the Sun's 89 days at least through
// 90 degrees.
constexpr double PasDistance = 4;
constexpr double PasSaisons = 30;
// The Sun's correction drifts by under 0.15" a day: over ten minutes by
// 0.001", a fortieth of a second of its motion.
constexpr double Glissement = 10.0 / 1440;

constexpr TGenrePhenomene GenresPhases[4] = {TGenrePhenomene::NouvelleLune,
    TGenrePhenomene::PremierQuartier, TGenrePhenomene::PleineLune,
    TGenrePhenomene::DernierQuartier};

TEvenement Evenement(const TCatalogue& Catalogue, TGenrePhenomene Genre, double JJ, TCorps Corps)
{
    TEvenement e;
    e.Genre = Genre;
    e.JJUtc = JJ;
    e.Objets[0] = &Catalogue.Objets()[int(Corps)];
    return e;
}

// The four phases of each lunation whose mean phases fall near [Debut,
// Fin): the Moon's longitude less the Sun's at 0, 90, 180, 270 degrees, on
// the approximate places corrected every 30 days by the ephemeris.
void Phases(const TCatalogue& Catalogue, double Debut, double Fin, TEvenements& Evenements)
{
    const auto approchee = [](double t) { return EcartApproche(TCorps::Lune, t); };
    const TCorrection correction(approchee, [](double t) { return EcartApparent(TCorps::Lune, t); },
                                 Debut - EcartPhase, Fin + EcartPhase, PasCorrection);
    const TRegleRacine regle{DemiSeconde};
    const auto lunaison = [](double jj) {
        return int(std::floor((jj - NouvelleLuneMoyenne) / MoisSynodique));
    };
    for (int k = lunaison(Debut - EcartPhase); k <= lunaison(Fin + EcartPhase); ++k)
        for (int quartier = 0; quartier < 4; ++quartier) {
            const double moyenne = NouvelleLuneMoyenne + MoisSynodique * (k + quartier / 4.0);
            const double cible = 90.0 * quartier;
            const auto f = [&](double t) { return Ecart(approchee(t) + correction(t) - cible); };
            const double a = moyenne - EcartPhase, b = moyenne + EcartPhase;
            const double jj = Racine(f, a, f(a), b, f(b), regle);
            if (!(jj >= Debut && jj < Fin))
                continue;
            TEvenement e = Evenement(Catalogue, GenresPhases[quartier], jj, TCorps::Lune);
            e.Variante = k + LunaisonDeBrown;
            Evenements.push_back(e);
        }
}

// The Moon's geocentric position and velocity (au, au/day; eraMoon98, the
// ephemeris' Moon) at a UTC instant.
void Lune(double JJ, double pv[2][3])
{
    eraMoon98(JJ, TTMoinsUTC(JJ) / ERFA_DAYSEC, pv);
}

// The rate of the Moon's distance to the Earth's centre, times the
// distance (au^2/day): r.v, 0 at perigee and apogee.
double VitesseRadiale(double JJ)
{
    double pv[2][3];
    Lune(JJ, pv);
    return eraPdp(pv[0], pv[1]);
}

// The geometric distance of the centres: the apparent place's, through the
// light time along the Earth's 30 km/s, is up to 38 km off it in a
// monthly rhythm, which would move the extremes by minutes.
void PerigeesApogees(const TCatalogue& Catalogue, double Debut, double Fin, TEvenements& Evenements)
{
    const TRegleRacine regle{DemiSeconde};
    double a = Debut - PasDistance, fa = VitesseRadiale(a);
    while (a < Fin) {
        const double b = a + PasDistance, fb = VitesseRadiale(b);
        if ((fa < 0) != (fb < 0)) {
            const double jj = Racine(VitesseRadiale, a, fa, b, fb, regle);
            if (jj >= Debut && jj < Fin) {
                const auto genre = fa < 0 ? TGenrePhenomene::Perigee : TGenrePhenomene::Apogee;
                TEvenement e = Evenement(Catalogue, genre, jj, TCorps::Lune);
                double pv[2][3];
                Lune(jj, pv);
                e.Valeur = eraPm(pv[0]) * ERFA_DAU / 1000;
                Evenements.push_back(e);
            }
        }
        a = b;
        fa = fb;
    }
}

// The Sun's apparent longitude crossing a multiple of 90 degrees.
void Saisons(const TCatalogue& Catalogue, double Debut, double Fin, TEvenements& Evenements)
{
    const auto quadrant = [](double jj) {
        return int(LongitudeApprochee(TCorps::Soleil, jj) / 90) % 4;
    };
    double a = Debut - PasSaisons;
    int qa = quadrant(a);
    while (a < Fin) {
        const double b = a + PasSaisons;
        const int qb = quadrant(b);
        // Not a bracket that ends a day before the span: the root moves by
        // minutes from the approximation's.
        if (qb != qa && b > Debut - 1) {
            const double cible = 90.0 * qb;
            const double jj = RacineCorrigee(
                [&](double t) { return Ecart(LongitudeApprochee(TCorps::Soleil, t) - cible); },
                [&](double t) { return Ecart(LongitudeApparente(TCorps::Soleil, t) - cible); },
                a, b, 0.1, Glissement);
            if (jj >= Debut && jj < Fin) {
                const auto genre = qb % 2 ? TGenrePhenomene::Solstice : TGenrePhenomene::Equinoxe;
                TEvenement e = Evenement(Catalogue, genre, jj, TCorps::Soleil);
                e.Variante = qb;
                Evenements.push_back(e);
            }
        }
        a = b;
        qa = qb;
    }
}

} // namespace

TEvenements PhasesEtSaisons(const TCatalogue& Catalogue, double Debut, double Fin)
{
    TEvenements evenements;
    if (!(Debut < Fin))
        return evenements;
    Phases(Catalogue, Debut, Fin, evenements);
    PerigeesApogees(Catalogue, Debut, Fin, evenements);
    Saisons(Catalogue, Debut, Fin, evenements);
    std::sort(evenements.begin(), evenements.end(),
              [](const TEvenement& a, const TEvenement& b) { return a.JJUtc < b.JJUtc; });
    return evenements;
}

} // namespace astro

// The Moon's occultations, declared in astro/Rapprochements.h beside the
// close approaches whose scans they share (astro/CielSite.h).
#include "astro/Rapprochements.h"

#include "astro/Balayage.h"
#include "astro/Catalogue.h"
#include "astro/CielSite.h"

#include <algorithm>
#include <cmath>

namespace astro {

namespace {

using balayage::Degre;

constexpr double RayonLune = 1737.4 / 6378.137;  // Earth radii (IAU 2015 mean radius)
// The Moon's apparent radius at its closest to a site, and the margin of a
// sampled minimum over the true one (half an hourly step of its motion).
constexpr double RayonLuneMaximal = 0.2845 * Degre;
constexpr double Marge = 0.5 * Degre;
constexpr double PasScan = 1.0 / 24;
// The Moon's latitude (5.3°), parallax (1°), radius and the margin: no star
// farther from the ecliptic can be hidden.
constexpr double Bande = 7 * Degre;
// The search back and forth from the least separation for the contacts,
// and their tolerance (days).
constexpr double PasContact = 0.25 / 24;
constexpr int PasContactMaximum = 16;
constexpr double ToleranceContact = 0.1 / 86400;
// The centred difference's half step for the least separation (days).
constexpr double DemiPas = 30.0 / 86400;

// The body's separation from the Moon's limb, radians: negative while it
// is hidden.
double SurLeBord(const TCielSite& ciel, const TCible& cible, double t)
{
    double lune[3], vers[3];
    const double distance = ciel.Topocentrique(TCorps::Lune, t, lune);
    Direction(ciel, cible, t, vers);
    return Angle(lune, vers) - std::asin(RayonLune / distance);
}

// The position angle of the body from the Moon's centre, degrees from the
// north through the east, [0, 360).
double AngleDePosition(const TCielSite& ciel, const TCible& cible, double t)
{
    double lune[3], vers[3];
    ciel.Topocentrique(TCorps::Lune, t, lune);
    Direction(ciel, cible, t, vers);
    // East and north on the sky at the Moon: the pole of date turned.
    const double horizontal = std::hypot(lune[0], lune[1]);
    const double est[3] = {-lune[1] / horizontal, lune[0] / horizontal, 0};
    const double nord[3] = {-lune[2] * est[1], lune[2] * est[0], lune[0] * est[1] - lune[1] * est[0]};
    const double angle = std::atan2(Scalaire(vers, est), Scalaire(vers, nord)) / Degre;
    return angle < 0 ? angle + 360 : angle;
}

struct TRecherche {
    const TCielSite& Ciel;
    const TCible& Lune;
    TEvenements& Evenements;

    // One contact: from the least separation (tmin, bord < 0 there) back
    // or forth until the body is out, then the crossing.
    void Contact(const TCible& cible, double tmin, double bord, int sens)
    {
        const auto f = [&](double t) { return SurLeBord(Ciel, cible, t); };
        double t = tmin, ft = bord;
        for (int k = 0; k < PasContactMaximum && ft < 0; ++k) {
            t += sens * PasContact;
            ft = f(t);
        }
        if (ft < 0)
            return;
        const double contact = Racine(f, t, ft, tmin, bord, {.Tolerance = ToleranceContact});
        if (!(contact >= Ciel.Debut() && contact < Ciel.Fin()))
            return;
        TEvenement e;
        e.Genre = sens < 0 ? TGenrePhenomene::OccultationDebut : TGenrePhenomene::OccultationFin;
        e.JJUtc = contact;
        e.Objets[0] = Lune.Objet;
        e.Objets[1] = cible.Objet;
        e.AngleDePosition = AngleDePosition(Ciel, cible, contact);
        Evenements.push_back(e);
    }

    void Cible(const TCible& cible, const TEchantillons& lune, const TEchantillons& echantillons)
    {
        std::vector<int> indices;
        const double seuil = RayonLuneMaximal + Marge;
        MinimaEchantillonnes(lune.Taille(), TScanLune(lune, echantillons, seuil), -std::cos(seuil), indices);
        const auto f = [&](double t) { return SurLeBord(Ciel, cible, t); };
        for (const int i : indices) {
            const double tmin =
                MinimumEntre(f, lune.Instant(i - 1), lune.Instant(i + 1), DemiPas, ToleranceContact);
            if (std::isnan(tmin))
                continue;
            const double bord = f(tmin);
            if (bord >= 0)
                continue;
            Contact(cible, tmin, bord, -1);
            Contact(cible, tmin, bord, 1);
        }
    }
};

} // namespace

TEvenements Occultations(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu,
                         double MagnitudeMaximale)
{
    TEvenements r;
    if (!(Fin > Debut))
        return r;
    const auto ciel = CielDuSite(Lieu, Debut, Fin);
    const std::span<const TObjet> objets = Catalogue.Objets();
    const TCible lune = CibleDe(*ciel, objets[std::size_t(TCorps::Lune)]);
    std::vector<TCible> cibles;
    for (int k = int(TCorps::Mercure); k <= int(TCorps::Neptune); ++k)
        cibles.push_back(CibleDe(*ciel, objets[std::size_t(k)]));
    for (const TObjet& o : objets)
        if (o.Corps == TCorps::Aucun && EstEtoile(o) && o.Magnitude < MagnitudeMaximale
            && std::abs(LatitudeEcliptique(o)) < Bande)
            cibles.push_back(CibleDe(*ciel, o));

    const TEchantillons echantillonsLune(*ciel, lune, PasScan);
    TRecherche recherche{*ciel, lune, r};
    for (const TCible& c : cibles)
        recherche.Cible(c, echantillonsLune, TEchantillons(*ciel, c, c.Corps == TCorps::Aucun ? PasFixes : 1));
    std::sort(r.begin(), r.end(), [](const TEvenement& a, const TEvenement& b) { return a.JJUtc < b.JJUtc; });
    return r;
}

} // namespace astro

#include "astro/Rapprochements.h"

#include "astro/Balayage.h"
#include "astro/Catalogue.h"
#include "astro/CielSite.h"

#include <algorithm>
#include <cmath>

namespace astro {

namespace {

using balayage::Degre;

// The scans: hourly with the Moon (at most 0.9° an hour from the site, its
// path and the site's turn added), daily between the planets and with the
// fixed objects (at most 3.5° a day between two planets).
constexpr double PasLune = 1.0 / 24;
constexpr double PasPlanetes = 1;
// How far a sampled minimum may stand above the true one: half a step of
// the quickest motion, and some.
constexpr double MargeLune = 0.5 * Degre;
constexpr double MargePlanetes = 2 * Degre;
// The centred difference's half step and the minimum's tolerance (days).
constexpr double DemiPasLune = 30.0 / 86400, ToleranceLune = 1.0 / 86400;
constexpr double DemiPasPlanetes = 0.01, TolerancePlanetes = 10.0 / 86400;
// The fixed objects the Moon or a planet can come near: the planets stay
// within 9° of the ecliptic (Venus at its closest), the Moon within 5.3°
// and 1° of parallax.
constexpr double BandePlanetes = 9 * Degre;

bool EstMessier(const TObjet& o)
{
    bool oui = false;
    ChaqueElement(o.Designations, [&](std::string_view d) {
        oui = oui
              || (d.size() > 2 && d.starts_with("M ")
                  && d.find_first_not_of("0123456789", 2) == std::string_view::npos);
    });
    return oui;
}

// The order of a pair: the Moon, the planets, the fixed objects.
int Rang(const TCible& c)
{
    return c.Corps == TCorps::Aucun ? 100 : int(c.Corps);
}

bool Planete(const TCible& c)
{
    return c.Corps != TCorps::Aucun && c.Corps != TCorps::Lune;
}

struct TRecherche {
    const TCielSite& Ciel;
    double SeparationMaximale;  // radians
    TEvenements& Evenements;

    // The pair's minima of separation: b's samples at a's instants.
    void Paire(const TCible& a, const TCible& b, const TEchantillons& ea, const TEchantillons& eb, bool lune)
    {
        const double marge = lune ? MargeLune : MargePlanetes;
        std::vector<int> indices;
        const double seuil = -std::cos(SeparationMaximale + marge);
        if (lune)
            MinimaEchantillonnes(ea.Taille(), TScanLune(ea, eb, SeparationMaximale + marge), seuil, indices);
        else
            MinimaEchantillonnes(ea.Taille(), [&](int i) {
                double vb[3];
                eb.A(ea.Instant(i), vb);
                return -Scalaire(ea.Vers(i), vb);
            }, seuil, indices);
        const auto separation = [&](double t) {
            double va[3], vb[3];
            Direction(Ciel, a, t, va);
            Direction(Ciel, b, t, vb);
            return Angle(va, vb);
        };
        for (const int i : indices) {
            const double t = MinimumEntre(separation, ea.Instant(i - 1), ea.Instant(i + 1),
                                          lune ? DemiPasLune : DemiPasPlanetes,
                                          lune ? ToleranceLune : TolerancePlanetes);
            if (!(t >= Ciel.Debut() && t < Ciel.Fin()))
                continue;
            const double s = separation(t);
            if (s < SeparationMaximale)
                Ajouter(a, b, t, s);
        }
    }

    void Ajouter(const TCible& a, const TCible& b, double t, double s)
    {
        TEvenement e;
        e.Genre = TGenrePhenomene::Rapprochement;
        e.JJUtc = t;
        e.Separation = s / Degre;
        const TCible* premier = &a;
        const TCible* second = &b;
        if (Planete(a) && Planete(b) ? PositionCorps(b.Corps, t).Magnitude < PositionCorps(a.Corps, t).Magnitude
                                     : Rang(b) < Rang(a))
            std::swap(premier, second);
        e.Objets[0] = premier->Objet;
        e.Objets[1] = second->Objet;
        Evenements.push_back(e);
    }
};

} // namespace

TEvenements Rapprochements(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu,
                           double SeparationMaximale)
{
    TEvenements r;
    if (!(Fin > Debut) || !(SeparationMaximale > 0))
        return r;
    const auto ciel = CielDuSite(Lieu, Debut, Fin);
    const std::span<const TObjet> objets = Catalogue.Objets();
    const double maximum = SeparationMaximale * Degre;

    std::vector<TCible> corps, fixes;
    for (int k = int(TCorps::Lune); k <= int(TCorps::Neptune); ++k)
        corps.push_back(CibleDe(*ciel, objets[std::size_t(k)]));
    for (const TObjet& o : objets)
        if (o.Corps == TCorps::Aucun && ((EstEtoile(o) && o.Magnitude < 1.5) || EstMessier(o))
            && std::abs(LatitudeEcliptique(o)) < BandePlanetes + maximum)
            fixes.push_back(CibleDe(*ciel, o));

    const TEchantillons lune(*ciel, corps[0], PasLune);
    std::vector<TEchantillons> quotidiens;
    for (const TCible& c : corps)
        quotidiens.emplace_back(*ciel, c, PasPlanetes);
    // A fixed object's place is linear between its knots: sampled there.
    std::vector<TEchantillons> fixesEchantillons;
    for (const TCible& c : fixes)
        fixesEchantillons.emplace_back(*ciel, c, PasFixes);

    TRecherche recherche{*ciel, maximum, r};
    for (std::size_t j = 1; j < corps.size(); ++j)
        recherche.Paire(corps[0], corps[j], lune, quotidiens[j], true);
    for (std::size_t f = 0; f < fixes.size(); ++f)
        recherche.Paire(corps[0], fixes[f], lune, fixesEchantillons[f], true);
    for (std::size_t i = 1; i < corps.size(); ++i) {
        for (std::size_t j = i + 1; j < corps.size(); ++j)
            recherche.Paire(corps[i], corps[j], quotidiens[i], quotidiens[j], false);
        for (std::size_t f = 0; f < fixes.size(); ++f)
            recherche.Paire(corps[i], fixes[f], quotidiens[i], fixesEchantillons[f], false);
    }
    std::sort(r.begin(), r.end(), [](const TEvenement& a, const TEvenement& b) { return a.JJUtc < b.JJUtc; });
    return r;
}

} // namespace astro

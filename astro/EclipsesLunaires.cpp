// The lunar eclipses and the shadow's radii (astro/Eclipses.h).
#include "astro/Eclipses.h"

#include "astro/EclipsesOutils.h"

#include <erfam.h>

#include <algorithm>

namespace astro {

using namespace eclipses;

namespace {

// The Moon against the shadow at an instant: the centres' distance, the
// Moon's radius and the shadow's, radians.
struct TLuneEtOmbre {
    double Ecart;
    double RayonLune;
    TRayonsOmbre Ombre;
};

TLuneEtOmbre LuneEtOmbre(const TInterpolationCorps& geo, double t)
{
    // Read without a site, the fourth component is the distance in km, which both the arcsine and
    // RayonsOmbre need; the solar code, reading with a site, uses it as an angular radius.
    const TDeuxCorps c = Lire(geo, t);
    // The shadow's centre lies opposite the Sun, so its direction is the Sun's reversed.
    const double ombre[3] = {-c.Soleil[0], -c.Soleil[1], -c.Soleil[2]};
    return {Angle(c.Lune, ombre), std::asin(RayonLune / c.Lune[3]), RayonsOmbre(c.Lune[3], c.Soleil[3])};
}

// The fraction of the Moon's diameter within a shadow's radius.
double Magnitude(const TLuneEtOmbre& m, double Rayon)
{
    // 0 when the limb touches the shadow from outside, 1 when the Moon is just inside, negative
    // when apart: radii 0.75 and 0.25 with a distance of 0.5 give 0.5 / 0.5 = 1.
    return (Rayon + m.RayonLune - m.Ecart) / (2 * m.RayonLune);
}

// The rows of the full Moon whose greatest eclipse is expected at Centre.
void Eclipse(double Centre, const TEvenement& Modele, double Debut, double Fin, TEvenements& r)
{
    const TInterpolationCorps geo = SoleilEtLune(Centre, nullptr);
    const double maximum = Minimum([&](double t) { return LuneEtOmbre(geo, t).Ecart; }, geo.Debut(), geo.Fin());
    if (!std::isfinite(maximum))
        return;
    const TLuneEtOmbre m = LuneEtOmbre(geo, maximum);
    TEvenement e = Modele;
    e.Magnitude = Magnitude(m, m.Ombre.Ombre);
    e.MagnitudePenombre = Magnitude(m, m.Ombre.Penombre);
    // The penumbra is the wider circle, so a Moon that misses it misses the umbra too.
    if (e.MagnitudePenombre <= 0)
        return;
    e.Variante = int(e.Magnitude >= 1  ? TSorteEclipse::Totale
                     : e.Magnitude > 0 ? TSorteEclipse::Partielle
                                       : TSorteEclipse::Penombre);
    e.Genre = TGenrePhenomene::EclipseLunaireMaximum;
    e.JJUtc = maximum;
    Ajouter(r, e, Debut, Fin);
    // A penumbral eclipse keeps its maximum alone: without umbral contact there is no crossing to
    // search for.
    if (e.Magnitude <= 0)
        return;
    // Negative while the Moon's limb is within the umbra.
    const auto contact = [&](double t) {
        const TLuneEtOmbre l = LuneEtOmbre(geo, t);
        // Zero exactly where the umbral magnitude is zero, hence negative at the maximum from here
        // on.
        return l.Ecart - l.Ombre.Ombre - l.RayonLune;
    };
    const TRegleRacine regle{.Tolerance = Precision};
    const double auMaximum = contact(maximum);
    e.Genre = TGenrePhenomene::EclipseLunaireDebut;
    // The maximum splits the window, so that each search brackets one contact: the first before
    // it, the last after it.
    e.JJUtc = Racine(contact, geo.Debut(), contact(geo.Debut()), maximum, auMaximum, regle);
    if (std::isfinite(e.JJUtc))
        Ajouter(r, e, Debut, Fin);
    e.Genre = TGenrePhenomene::EclipseLunaireFin;
    e.JJUtc = Racine(contact, maximum, auMaximum, geo.Fin(), contact(geo.Fin()), regle);
    if (std::isfinite(e.JJUtc))
        Ajouter(r, e, Debut, Fin);
}

} // namespace

TRayonsOmbre RayonsOmbre(double DistanceLuneKm, double DistanceSoleilKm)
{
    // Danjon: the Earth's radius at latitude 45 degrees, enlarged by 1/85.
    constexpr double Agrandissement = 0.998340 * (1 + 1.0 / 85);
    const double parallaxes = std::asin(RayonTerre / DistanceLuneKm) + std::asin(RayonTerre / DistanceSoleilKm);
    const double soleil = std::asin(RayonSoleil / DistanceSoleilKm);
    // At 384 400 km and 149 597 870 km the parallaxes total about 0.953 degree and the Sun's
    // radius is 0.267: umbra about 0.70, penumbra about 1.23.
    return {Agrandissement * parallaxes - soleil, Agrandissement * parallaxes + soleil};
}

TEvenements EclipsesLunaires(const TCatalogue& Catalogue, double Debut, double Fin)
{
    TEvenement modele;
    modele.Objets[0] = ObjetDuCorps(Catalogue, TCorps::Lune);
    TEvenements r;
    // Half a day more on either side, so that an eclipse centred just outside the span can still
    // give a contact inside it.
    for (double centre : Syzygies(Debut - 0.5, Fin + 0.5, true))
        Eclipse(centre, modele, Debut, Fin, r);
    // Eclipse adds the maximum before the two contacts, so the rows need sorting.
    std::stable_sort(r.begin(), r.end(), [](const TEvenement& a, const TEvenement& b) { return a.JJUtc < b.JJUtc; });
    return r;
}

TDisquesLunaires DisquesEclipseLunaire(double JJUtc)
{
    const TPositionCorps s = PositionCorps(TCorps::Soleil, JJUtc);
    const TPositionCorps l = PositionCorps(TCorps::Lune, JJUtc);
    double us[3], ul[3];
    Direction(s, us);
    Direction(l, ul);
    const double ombre[3] = {-us[0], -us[1], -us[2]};
    TDisquesLunaires d;
    Decalage(ombre, ul, d.Est, d.Nord);
    d.RayonLune = std::asin(RayonLune / l.Distance);
    // The Moon's distance is already in km; the Sun's is in astronomical units, and ERFA_DAU is in
    // metres.
    d.Ombre = RayonsOmbre(l.Distance, s.Distance * ERFA_DAU / 1000);
    return d;
}

} // namespace astro

#include "astro/Eclipses.h"

#include "astro/EclipsesOutils.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <optional>

namespace astro {

using namespace eclipses;

namespace {

// The Earth's polar axis stretched by this makes the ellipsoid a sphere.
constexpr double Etirement = 1 / (1 - AplatissementTerre);

// The Sun's and the Moon's geocentric positions, km, true equator and
// equinox of date.
struct TAxe {
    double Soleil[3];
    double Lune[3];
};

TAxe Axe(const TInterpolationCorps& geo, double t)
{
    const TDeuxCorps c = Lire(geo, t);
    TAxe a;
    for (int i = 0; i < 3; ++i) {
        a.Soleil[i] = c.Soleil[i] * c.Soleil[3];
        a.Lune[i] = c.Lune[i] * c.Lune[3];
    }
    return a;
}

// The shadow's axis in the stretched space, in equatorial radii: the
// Moon, the direction from the Sun through the Moon, and the axis's point
// nearest the Earth's centre, whose distance is gamma.
struct TPied {
    double Lune[3];
    double Sens[3];
    double Pied[3];
    double Gamma;
};

TPied PiedDeLAxe(const TAxe& a)
{
    TPied p;
    double soleil[3], sens[3], longueur;
    for (int i = 0; i < 3; ++i) {
        const double e = i == 2 ? Etirement / RayonTerre : 1 / RayonTerre;
        p.Lune[i] = a.Lune[i] * e;
        soleil[i] = a.Soleil[i] * e;
    }
    eraPmp(p.Lune, soleil, sens);
    eraPn(sens, &longueur, p.Sens);
    const double avance = eraPdp(p.Lune, p.Sens);
    for (int i = 0; i < 3; ++i)
        p.Pied[i] = p.Lune[i] - avance * p.Sens[i];
    p.Gamma = eraPm(p.Pied);
    return p;
}

// The ground point (km, the true equator of date) where the axis meets the
// ellipsoid on the Moon's side, or, the axis missing it, the ground nearest
// the axis.
void PointAuSol(const TPied& p, double Point[3])
{
    double etire[3];
    if (p.Gamma < 1) {
        const double s = -eraPdp(const_cast<double*>(p.Lune), const_cast<double*>(p.Sens))
                         - std::sqrt(1 - p.Gamma * p.Gamma);
        for (int i = 0; i < 3; ++i)
            etire[i] = p.Lune[i] + s * p.Sens[i];
    } else {
        for (int i = 0; i < 3; ++i)
            etire[i] = p.Pied[i] / p.Gamma;
    }
    for (int i = 0; i < 3; ++i)
        Point[i] = etire[i] * (i == 2 ? RayonTerre / Etirement : RayonTerre);
}

// The umbra's cone and the penumbra's at a point (km): their radii in the
// plane through it square to the axis (the umbra's negative beyond its
// vertex: the antumbra's) and the point's distance from the axis.
struct TCones {
    double Ombre;
    double Penombre;
    double Distance;
};

TCones Cones(const TAxe& a, const double Point[3])
{
    double sens[3], depuisLune[3], longueur, unitaire[3];
    eraPmp(const_cast<double*>(a.Lune), const_cast<double*>(a.Soleil), sens);
    eraPn(sens, &longueur, unitaire);
    eraPmp(const_cast<double*>(Point), const_cast<double*>(a.Lune), depuisLune);
    const double s = eraPdp(depuisLune, unitaire);
    double ecart[3];
    for (int i = 0; i < 3; ++i)
        ecart[i] = depuisLune[i] - s * unitaire[i];
    return {RayonLune - s * (RayonSoleil - RayonLune) / longueur,
            RayonLune + s * (RayonSoleil + RayonLune) / longueur, eraPm(ecart)};
}

TSorteEclipse SorteAuPoint(const TAxe& a, const double Point[3])
{
    const TCones c = Cones(a, Point);
    if (c.Ombre > c.Distance)
        return TSorteEclipse::Totale;
    if (-c.Ombre > c.Distance)
        return TSorteEclipse::Annulaire;
    return TSorteEclipse::Partielle;
}

// A central eclipse is hybrid when the ends of its central line, where the
// axis grazes the Earth, do not share the greatest eclipse's kind.
TSorteEclipse SorteCentrale(const TInterpolationCorps& geo, double Maximum, TSorteEclipse AuMaximum)
{
    const auto bord = [&](double t) { return PiedDeLAxe(Axe(geo, t)).Gamma - 1; };
    const double fMaximum = bord(Maximum);
    for (double bout : {geo.Debut(), geo.Fin()}) {
        const double t = Racine(bord, bout, bord(bout), Maximum, fMaximum, {.Tolerance = Precision});
        if (!std::isfinite(t))
            continue;
        const TAxe axe = Axe(geo, t);
        double point[3];
        PointAuSol(PiedDeLAxe(axe), point);
        if (SorteAuPoint(axe, point) != AuMaximum)
            return TSorteEclipse::Hybride;
    }
    return AuMaximum;
}

// The geodetic latitude and the east longitude (degrees) of a point (km,
// the true equator of date) at a UTC instant.
void Geodesique(const double Point[3], double JJUtc, double& Latitude, double& Longitude)
{
    const double theta = TempsSideral(JJUtc, true);
    double terrestre[3] = {(Point[0] * std::cos(theta) + Point[1] * std::sin(theta)) * 1000,
                           (-Point[0] * std::sin(theta) + Point[1] * std::cos(theta)) * 1000, Point[2] * 1000};
    double est, phi, hauteur;
    eraGc2gd(ERFA_WGS84, terrestre, &est, &phi, &hauteur);
    Latitude = phi * ERFA_DR2D;
    Longitude = est * ERFA_DR2D;
}

// The eclipse of the new Moon whose greatest eclipse is expected at Centre,
// if there is one.
std::optional<TEclipseSolaireGenerale> Generale(double Centre)
{
    const TInterpolationCorps geo = SoleilEtLune(Centre, nullptr);
    const double maximum = Minimum([&](double t) { return PiedDeLAxe(Axe(geo, t)).Gamma; }, geo.Debut(), geo.Fin());
    if (!std::isfinite(maximum))
        return std::nullopt;
    const TAxe axe = Axe(geo, maximum);
    const TPied pied = PiedDeLAxe(axe);
    double point[3];
    PointAuSol(pied, point);
    if (pied.Gamma >= 1) {
        const TCones c = Cones(axe, point);
        if (c.Distance >= c.Penombre)
            return std::nullopt;
    }
    TEclipseSolaireGenerale e;
    e.JJUtc = maximum;
    e.Gamma = pied.Gamma;
    e.Sorte = SorteAuPoint(axe, point);
    if (pied.Gamma < 1)
        e.Sorte = SorteCentrale(geo, maximum, e.Sorte);
    Geodesique(point, maximum, e.Latitude, e.Longitude);
    return e;
}

// The eclipse seen from a site, the places interpolated around Centre.
struct TLocale {
    double Debut = NAN, Maximum = NAN, Fin = NAN;
    TSorteEclipse Sorte = TSorteEclipse::Partielle;
    double Magnitude = 0, Obscuration = 0;
};

std::optional<TLocale> Locale(double Centre, const TObservateur& Lieu)
{
    const TInterpolationCorps topo = SoleilEtLune(Centre, &Lieu);
    const auto ecart = [&](double t) {
        const TDeuxCorps c = Lire(topo, t);
        return Angle(c.Soleil, c.Lune);
    };
    // Negative while the discs overlap.
    const auto contact = [&](double t) {
        const TDeuxCorps c = Lire(topo, t);
        return Angle(c.Soleil, c.Lune) - c.Soleil[3] - c.Lune[3];
    };
    TLocale l;
    l.Maximum = Minimum(ecart, topo.Debut(), topo.Fin());
    if (!std::isfinite(l.Maximum))
        return std::nullopt;
    const TDeuxCorps c = Lire(topo, l.Maximum);
    const double d = Angle(c.Soleil, c.Lune), rs = c.Soleil[3], rl = c.Lune[3];
    if (d >= rs + rl)
        return std::nullopt;
    const TRegleRacine regle{.Tolerance = Precision};
    const double auMaximum = contact(l.Maximum);
    l.Debut = Racine(contact, topo.Debut(), contact(topo.Debut()), l.Maximum, auMaximum, regle);
    l.Fin = Racine(contact, l.Maximum, auMaximum, topo.Fin(), contact(topo.Fin()), regle);
    if (rl >= rs && d <= rl - rs)
        l.Sorte = TSorteEclipse::Totale;
    else if (rl < rs && d <= rs - rl)
        l.Sorte = TSorteEclipse::Annulaire;
    l.Magnitude = MagnitudeEclipseSolaire(d, rs, rl);
    l.Obscuration = ObscurationEclipseSolaire(d, rs, rl);
    return l;
}

} // namespace

double MagnitudeEclipseSolaire(double Ecart, double RayonSoleil, double RayonLune)
{
    if (Ecart <= std::abs(RayonLune - RayonSoleil))
        return RayonLune / RayonSoleil;
    return (RayonSoleil + RayonLune - Ecart) / (2 * RayonSoleil);
}

double ObscurationEclipseSolaire(double Ecart, double RayonSoleil, double RayonLune)
{
    const double d = Ecart, rs = RayonSoleil, rl = RayonLune;
    if (d >= rs + rl)
        return 0;
    if (d <= rl - rs)
        return 1;
    if (d <= rs - rl)
        return rl * rl / (rs * rs);
    // The lens: the two circular segments on either side of the common chord.
    const double as = std::acos(std::clamp((d * d + rs * rs - rl * rl) / (2 * d * rs), -1.0, 1.0));
    const double al = std::acos(std::clamp((d * d + rl * rl - rs * rs) / (2 * d * rl), -1.0, 1.0));
    const double lentille = rs * rs * (as - std::sin(2 * as) / 2) + rl * rl * (al - std::sin(2 * al) / 2);
    return std::clamp(lentille / (Pi * rs * rs), 0.0, 1.0);
}

std::vector<TEclipseSolaireGenerale> EclipsesSolairesGenerales(double Debut, double Fin)
{
    std::vector<TEclipseSolaireGenerale> r;
    for (double centre : Syzygies(Debut - 0.5, Fin + 0.5, false))
        if (const auto e = Generale(centre); e && e->JJUtc >= Debut && e->JJUtc < Fin)
            r.push_back(*e);
    return r;
}

TEvenements EclipsesSolaires(const TCatalogue& Catalogue, double Debut, double Fin, const TObservateur& Lieu)
{
    TEvenement modele;
    modele.Objets[0] = ObjetDuCorps(Catalogue, TCorps::Soleil);
    modele.Objets[1] = ObjetDuCorps(Catalogue, TCorps::Lune);
    TEvenements r;
    for (const TEclipseSolaireGenerale& g : EclipsesSolairesGenerales(Debut - 0.5, Fin + 0.5)) {
        const auto l = Locale(g.JJUtc, Lieu);
        if (!l) {
            TEvenement e = modele;
            e.Genre = TGenrePhenomene::EclipseSolaire;
            e.JJUtc = g.JJUtc;
            e.Variante = int(g.Sorte);
            e.Latitude = g.Latitude;
            e.Longitude = g.Longitude;
            Ajouter(r, e, Debut, Fin);
            continue;
        }
        const std::pair<TGenrePhenomene, double> rangs[] = {{TGenrePhenomene::EclipseSolaireDebut, l->Debut},
                                                            {TGenrePhenomene::EclipseSolaireMaximum, l->Maximum},
                                                            {TGenrePhenomene::EclipseSolaireFin, l->Fin}};
        for (const auto& [genre, jj] : rangs) {
            if (!std::isfinite(jj))
                continue;
            TEvenement e = modele;
            e.Genre = genre;
            e.JJUtc = jj;
            e.Variante = int(l->Sorte);
            e.Magnitude = l->Magnitude;
            e.Obscuration = l->Obscuration;
            Ajouter(r, e, Debut, Fin);
        }
    }
    std::stable_sort(r.begin(), r.end(), [](const TEvenement& a, const TEvenement& b) { return a.JJUtc < b.JJUtc; });
    return r;
}

TDisquesSolaires DisquesEclipseSolaire(double JJUtc, const TObservateur& Lieu)
{
    const TPositionCorps s = PositionCorps(TCorps::Soleil, JJUtc, &Lieu);
    const TPositionCorps l = PositionCorps(TCorps::Lune, JJUtc, &Lieu);
    double us[3], ul[3];
    Direction(s, us);
    Direction(l, ul);
    TDisquesSolaires d;
    Decalage(us, ul, d.Est, d.Nord);
    d.RayonSoleil = s.Diametre / 2 * SecondeArc;
    d.RayonLune = l.Diametre / 2 * SecondeArc;
    return d;
}

} // namespace astro

#include "calculations/Carte.h"

#include "astro/SystemeSolaire.h"
#include "calculations/Ciel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <numbers>
#include <unordered_map>

namespace calculs::carte {

namespace {

constexpr double Degre = std::numbers::pi / 180;
constexpr double LumiereUaParJour = 173.144632674;  // the speed of light, au/day
// The deep-sky objects the whole sky shows: those the catalogue gives a
// magnitude to down to this one (the Messier objects and their like).
constexpr double MagnitudeCielProfondCiel = 9;
// A finder chart's deep-sky objects reach this far beyond its stars.
constexpr double EcartCielProfondRecherche = 3;

using TVecteur = std::array<double, 3>;

TVecteur Direction(double ad, double dec)
{
    return {std::cos(dec) * std::cos(ad), std::cos(dec) * std::sin(ad), std::sin(dec)};
}

// VersLeSoleil(lune, soleil): the point a fifth of a degree from the Moon
// along the great circle towards the Sun (unit vectors); projected beside
// the Moon's, it gives the lit limb's direction on any conformal or
// gnomonic plane.
TVecteur VersLeSoleil(const TVecteur& lune, const TVecteur& soleil)
{
    const double c = lune[0] * soleil[0] + lune[1] * soleil[1] + lune[2] * soleil[2];
    TVecteur u{soleil[0] - c * lune[0], soleil[1] - c * lune[1], soleil[2] - c * lune[2]};
    const double n = std::hypot(u[0], u[1], u[2]);
    constexpr double Pas = 0.2 * std::numbers::pi / 180;
    TVecteur q;
    for (std::size_t k = 0; k < 3; ++k)
        q[k] = std::cos(Pas) * lune[k] + (n > 0 ? std::sin(Pas) * u[k] / n : 0);
    return q;
}

// The apparent place of date at one instant: proper motion, bias,
// precession and nutation (TPrecessionEtoiles, true equator and equinox),
// then the annual aberration to first order, the Earth's velocity taken
// from the Sun's geocentric place a day apart (as astro/CielSite.cpp does).
class TPlaceApparente {
public:
    explicit TPlaceApparente(double jj) : precession_(jj, true)
    {
        const TVecteur avant = Soleil(jj - 0.5), apres = Soleil(jj + 0.5);
        for (std::size_t c = 0; c < 3; ++c)
            vitesse_[c] = (avant[c] - apres[c]) / LumiereUaParJour;
    }
    TVecteur operator()(const astro::TEtoile& etoile) const
    {
        TVecteur p;
        precession_.Direction(etoile, p.data());
        return Aberration(p);
    }
    TVecteur Aberration(const TVecteur& p) const
    {
        const double pv = p[0] * vitesse_[0] + p[1] * vitesse_[1] + p[2] * vitesse_[2];
        TVecteur a;
        for (std::size_t c = 0; c < 3; ++c)
            a[c] = p[c] + vitesse_[c] - pv * p[c];
        const double n = std::hypot(a[0], a[1], a[2]);
        return {a[0] / n, a[1] / n, a[2] / n};
    }

private:
    static TVecteur Soleil(double jj)
    {
        const astro::TPositionCorps s = astro::PositionCorps(astro::TCorps::Soleil, jj);
        const TVecteur u = Direction(s.AscDroite, s.Declinaison);
        return {s.Distance * u[0], s.Distance * u[1], s.Distance * u[2]};
    }
    astro::TPrecessionEtoiles precession_;
    TVecteur vitesse_{};
};

// The site's horizon frame: a direction on the true equator of date turned
// by the local apparent sidereal time to north, east and up components.
struct THorizonDuSite {
    THorizonDuSite(const astro::TLieu& lieu, double jj)
    {
        const double theta = astro::TempsSideral(jj, true) - double(lieu.Longitude);
        cosT = std::cos(theta), sinT = std::sin(theta);
        cosP = std::cos(double(lieu.Latitude)), sinP = std::sin(double(lieu.Latitude));
    }
    TVecteur operator()(const TVecteur& p) const
    {
        const double c = p[0] * cosT + p[1] * sinT, s = p[0] * sinT - p[1] * cosT;
        return {cosP * p[2] - sinP * c, -s, sinP * p[2] + cosP * c};
    }
    double cosT, sinT, cosP, sinP;
};

// Stereographic from the zenith: the horizon at radius 1, north +y, east -x.
void Stereographique(const TVecteur& h, double& x, double& y)
{
    x = -h[1] / (1 + h[2]);
    y = h[0] / (1 + h[2]);
}

void AzimutHauteur(const TVecteur& h, double& azimut, double& hauteur)
{
    azimut = std::atan2(h[1], h[0]) / Degre;
    if (azimut < 0)
        azimut += 360;
    hauteur = std::asin(std::clamp(h[2], -1.0, 1.0)) / Degre;
}

void AdDec(const TVecteur& p, double& ad, double& dec)
{
    ad = std::atan2(p[1], p[0]) / Degre;
    if (ad < 0)
        ad += 360;
    dec = std::asin(std::clamp(p[2], -1.0, 1.0)) / Degre;
}

// The catalogue's stars by Hipparcos number and its bodies, made for each
// chart (a fraction of a millisecond; a catalogue kept from one chart to the
// next could be another one at the same address).
struct TIndexCatalogue {
    std::unordered_map<std::int32_t, const astro::TObjet*> parHip;
    std::array<const astro::TObjet*, 9> corps{};
};

TIndexCatalogue IndexDe(const astro::TCatalogue& catalogue)
{
    TIndexCatalogue index;
    index.parHip.reserve(16384);
    for (const astro::TObjet& o : catalogue.Objets()) {
        if (o.Corps != astro::TCorps::Aucun)
            index.corps[std::size_t(o.Corps)] = &o;
        else if (o.Hip != 0)
            index.parHip.try_emplace(o.Hip, &o);
    }
    return index;
}

// A star without a number: its J2000 place as the IAU forms names from
// it, "J053642.0-031739".
std::string DesignationDePlace(const astro::TEtoile& e)
{
    const double secondesAd = std::fmod(e.AscDroite / Degre / 15 * 3600, 86400);
    const long dixiemes = std::lround(std::floor(secondesAd * 10));
    const double dec = e.Declinaison / Degre;
    const long secondesDec = std::lround(std::floor(std::abs(dec) * 3600));
    char texte[64];
    std::snprintf(texte, sizeof texte, "J%02ld%02ld%02ld.%ld%c%02ld%02ld%02ld", dixiemes / 36000, dixiemes / 600 % 60,
                  dixiemes / 10 % 60, dixiemes % 10, dec < 0 ? '-' : '+', secondesDec / 3600, secondesDec / 60 % 60,
                  secondesDec % 60);
    return texte;
}

TObjetDessine Etoile(const TEtoileCiel& e, const TIndexCatalogue& index)
{
    TObjetDessine d;
    d.sorte = TSorte::Etoile;
    d.magnitude = e.magnitude;
    d.type = "Étoile";
    if (e.hip != 0) {
        d.designation = "HIP " + std::to_string(e.hip);
        const auto o = index.parHip.find(e.hip);
        if (o != index.parHip.end()) {
            d.objet = o->second;
            d.designation = std::string(astro::DesignationPrincipale(*o->second));
        }
    }
    if (d.designation.empty())
        d.designation = DesignationDePlace(e.etoile);
    d.nom = d.objet ? std::string(d.objet->Nom) : d.designation;
    return d;
}

TObjetDessine CielProfond(const astro::TObjet& o)
{
    TObjetDessine d;
    d.sorte = TSorte::CielProfond;
    d.objet = &o;
    d.nom = std::string(o.Nom);
    d.designation = std::string(astro::DesignationPrincipale(o));
    d.type = std::string(o.Genre);
    d.magnitude = o.Magnitude;
    d.grandAxe = o.GrandAxe;
    d.petitAxe = o.PetitAxe;
    d.angleDePosition = AngleDePosition(o);
    return d;
}

bool EstCielProfond(const astro::TObjet& o)
{
    return o.Corps == astro::TCorps::Aucun && o.Genre != "Étoile";
}

// A body's drawn object and its apparent place of date (topocentric).
TObjetDessine Corps(astro::TCorps c, const astro::TPositionCorps& p, const TIndexCatalogue& index)
{
    static constexpr const char* Noms[] = {"Soleil", "Lune", "Mercure", "Vénus", "Mars",
                                           "Jupiter", "Saturne", "Uranus", "Neptune"};
    TObjetDessine d;
    d.sorte = c == astro::TCorps::Soleil ? TSorte::Soleil : c == astro::TCorps::Lune ? TSorte::Lune : TSorte::Planete;
    d.objet = index.corps[std::size_t(c)];
    d.nom = d.designation = Noms[std::size_t(c)];
    d.type = d.sorte == TSorte::Planete ? "Planète" : d.nom;
    d.magnitude = p.Magnitude;
    d.grandAxe = d.petitAxe = p.Diametre / 60;
    if (c == astro::TCorps::Lune) {
        d.fractionEclairee = p.FractionEclairee;
        d.croissante = p.Croissante;
    }
    return d;
}

bool PlusBrillant(const TObjetDessine& a, const TObjetDessine& b)
{
    const double ma = std::isnan(a.magnitude) ? 99 : a.magnitude, mb = std::isnan(b.magnitude) ? 99 : b.magnitude;
    return ma < mb;
}

void Marquer(TCarte& carte, const std::vector<const astro::TObjet*>& marques)
{
    for (TObjetDessine& d : carte.objets)
        d.marque = d.objet && std::find(marques.begin(), marques.end(), d.objet) != marques.end();
}

// The point where the chord from a to b meets the horizon (up = 0), on the
// great circle between them.
TVecteur SurLHorizon(const TVecteur& a, const TVecteur& b)
{
    const double t = a[2] / (a[2] - b[2]);
    TVecteur p;
    for (std::size_t c = 0; c < 3; ++c)
        p[c] = a[c] + t * (b[c] - a[c]);
    p[2] = 0;
    const double n = std::hypot(p[0], p[1]);
    return {p[0] / n, p[1] / n, 0};
}

void LignesDuCiel(TCarte& carte, const TPlaceApparente& place, const THorizonDuSite& site)
{
    for (const TLigneConstellation& l : LignesDesConstellations()) {
        TVecteur a = site(place(l.a)), b = site(place(l.b));
        if (a[2] < 0 && b[2] < 0)
            continue;
        if (a[2] < 0)
            a = SurLHorizon(a, b);
        else if (b[2] < 0)
            b = SurLHorizon(b, a);
        TSegment s;
        Stereographique(a, s.x1, s.y1);
        Stereographique(b, s.x2, s.y2);
        carte.lignes.push_back(s);
    }
}

// The horizon profile in steps of at most 2 degrees of azimuth, each piece
// interpolated as THorizon::Hauteur does.
void ProfilDuSite(TCarte& carte, const astro::THorizon& horizon)
{
    if (horizon.Vide())
        return;
    constexpr int Pas = 180;
    const auto point = [&](int k, double& x, double& y) {
        const double azimut = 360.0 * k / Pas, h = horizon.Hauteur(azimut) * Degre;
        const double r = std::tan((std::numbers::pi / 2 - h) / 2);
        x = -r * std::sin(azimut * Degre);
        y = r * std::cos(azimut * Degre);
    };
    for (int k = 0; k < Pas; ++k) {
        TSegment s;
        point(k, s.x1, s.y1);
        point(k + 1, s.x2, s.y2);
        carte.horizon.push_back(s);
    }
}

} // namespace

TCarte CarteDuCiel(const TDemandeCiel& demande, const astro::TCatalogue& catalogue)
{
    TCarte carte;
    carte.projection = TProjection::Stereographique;
    carte.champ = 180;
    const TIndexCatalogue index = IndexDe(catalogue);
    const TPlaceApparente place(demande.jjUtc);
    const THorizonDuSite site(demande.lieu, demande.jjUtc);
    // The drawn object made (its texts) only for what is above the horizon.
    const auto ajouter = [&](const TVecteur& p, const auto& fabriquer) {
        const TVecteur h = site(p);
        if (h[2] < 0)
            return;
        TObjetDessine d = fabriquer();
        Stereographique(h, d.x, d.y);
        AzimutHauteur(h, d.a, d.b);
        carte.objets.push_back(std::move(d));
    };
    for (std::size_t k = 0; k < LimitesDesBandes.size(); ++k) {
        if (k > 0 && LimitesDesBandes[k - 1] >= demande.magnitudeMaximale)
            break;
        for (const TEtoileCiel& e : BandeEtoiles(k).Etoiles())
            if (e.magnitude <= demande.magnitudeMaximale)
                ajouter(place(e.etoile), [&] { return Etoile(e, index); });
    }
    const double limite = std::min(MagnitudeCielProfondCiel, demande.magnitudeMaximale + EcartCielProfondRecherche);
    for (const astro::TObjet& o : catalogue.Objets())
        if (EstCielProfond(o) && o.Magnitude <= limite)
            ajouter(place({o.AscDroite * Degre, o.Declinaison * Degre, o.MuAscDroite, o.MuDeclinaison}),
                    [&] { return CielProfond(o); });
    const astro::TObservateur observateur = astro::ObservateurDuLieu(demande.lieu);
    TVecteur soleil{};
    for (int c = int(astro::TCorps::Soleil); c <= int(astro::TCorps::Neptune); ++c) {
        const astro::TPositionCorps p = astro::PositionCorps(astro::TCorps(c), demande.jjUtc, &observateur);
        const TVecteur v = Direction(p.AscDroite, p.Declinaison);
        if (astro::TCorps(c) == astro::TCorps::Soleil)
            soleil = v;
        ajouter(v, [&] {
            TObjetDessine d = Corps(astro::TCorps(c), p, index);
            if (d.sorte == TSorte::Lune) {
                double x, y, xl, yl;
                Stereographique(site(v), xl, yl);
                Stereographique(site(VersLeSoleil(v, soleil)), x, y);
                d.limbeEclaire = std::atan2(y - yl, x - xl);
            }
            return d;
        });
    }
    std::stable_sort(carte.objets.begin(), carte.objets.end(), PlusBrillant);
    Marquer(carte, demande.marques);
    LignesDuCiel(carte, place, site);
    for (const TNomConstellation& n : NomsDesConstellations()) {
        const TVecteur h = site(place({n.ad, n.dec, 0, 0}));
        if (h[2] >= 0) {
            TEtiquette e{n.nom, 0, 0};
            Stereographique(h, e.x, e.y);
            carte.constellations.push_back(std::move(e));
        }
    }
    carte.cardinaux = {{"N", 0, 1}, {"E", -1, 0}, {"S", 0, -1}, {"O", 1, 0}};
    ProfilDuSite(carte, demande.lieu.Horizon);
    return carte;
}

namespace {

// The gnomonic plane about a centre: standard coordinates in degrees,
// north +eta, east +xi.
struct TPlanGnomonique {
    explicit TPlanGnomonique(const TVecteur& centre) : c(centre)
    {
        const double ad = std::atan2(c[1], c[0]), dec = std::asin(std::clamp(c[2], -1.0, 1.0));
        est = {-std::sin(ad), std::cos(ad), 0};
        nord = {-std::sin(dec) * std::cos(ad), -std::sin(dec) * std::sin(ad), std::cos(dec)};
    }
    // False behind the plane's hemisphere (cos c <= minimum).
    bool Projeter(const TVecteur& p, double& xi, double& eta, double minimum = 0) const
    {
        const double cosC = p[0] * c[0] + p[1] * c[1] + p[2] * c[2];
        if (cosC <= minimum)
            return false;
        xi = (p[0] * est[0] + p[1] * est[1]) / cosC / Degre;
        eta = (p[0] * nord[0] + p[1] * nord[1] + p[2] * nord[2]) / cosC / Degre;
        return true;
    }
    TVecteur c, est, nord;
};

// Liang-Barsky: the segment cut to the square |x|, |y| <= demi; false when
// nothing of it is inside.
bool DansLeCarre(TSegment& s, double demi)
{
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 + demi, demi - s.x1, s.y1 + demi, demi - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
    return true;
}

// A segment's ends further than this from the centre (cos c) leave it out:
// the plane stretches without bound towards 90 degrees.
constexpr double CosinusMinimalLignes = 0.2;

void LignesDuChamp(TCarte& carte, const TPlaceApparente& place, const TPlanGnomonique& plan, double demi)
{
    for (const TLigneConstellation& l : LignesDesConstellations()) {
        TSegment s;
        if (plan.Projeter(place(l.a), s.x1, s.y1, CosinusMinimalLignes) &&
            plan.Projeter(place(l.b), s.x2, s.y2, CosinusMinimalLignes) && DansLeCarre(s, demi))
            carte.lignes.push_back(s);
    }
}

} // namespace

TCarte CarteDeRecherche(const TDemandeRecherche& demande, const astro::TCatalogue& catalogue)
{
    TCarte carte;
    carte.projection = TProjection::Gnomonique;
    carte.champ = demande.champ;
    if (!demande.centre)
        return carte;
    const TIndexCatalogue index = IndexDe(catalogue);
    const TPlaceApparente place(demande.jjUtc);
    const astro::TObservateur observateur = astro::ObservateurDuLieu(demande.lieu);
    const astro::TObjet& centre = *demande.centre;
    TVecteur apparent, j2000;
    if (centre.Corps != astro::TCorps::Aucun) {
        const astro::TPositionCorps p = astro::PositionCorps(centre.Corps, demande.jjUtc, &observateur);
        apparent = Direction(p.AscDroite, p.Declinaison);
        j2000 = Direction(p.AscDroiteJ2000, p.DeclinaisonJ2000);
    } else {
        apparent = place({centre.AscDroite * Degre, centre.Declinaison * Degre, centre.MuAscDroite, centre.MuDeclinaison});
        j2000 = Direction(centre.AscDroite * Degre, centre.Declinaison * Degre);
    }
    const TPlanGnomonique plan(apparent);
    const double demi = demande.champ / 2;
    // The field's corner, and room for the precession from J2000 to the
    // date being applied after the search (it turns every star alike, and
    // the cone is searched about the centre's J2000 place) and for the
    // fastest proper motions over two centuries.
    const double rayon = std::atan(demi * std::numbers::sqrt2 * Degre) + 0.5 * Degre;
    const auto ajouter = [&](const TVecteur& p, const auto& fabriquer) {
        double x, y;
        if (!plan.Projeter(p, x, y) || std::abs(x) > demi || std::abs(y) > demi)
            return;
        TObjetDessine d = fabriquer();
        d.x = x;
        d.y = y;
        AdDec(p, d.a, d.b);
        carte.objets.push_back(std::move(d));
    };
    const double adJ2000 = std::atan2(j2000[1], j2000[0]), decJ2000 = std::asin(j2000[2]);
    for (std::size_t k = 0; k < LimitesDesBandes.size(); ++k) {
        if (k > 0 && LimitesDesBandes[k - 1] >= demande.magnitudeMaximale)
            break;
        BandeEtoiles(k).Cone(adJ2000 < 0 ? adJ2000 + 2 * std::numbers::pi : adJ2000, decJ2000, rayon,
                             [&](const TEtoileCiel& e) {
                                 if (e.magnitude <= demande.magnitudeMaximale)
                                     ajouter(place(e.etoile), [&] { return Etoile(e, index); });
                             });
    }
    const double cosRayon = std::cos(rayon);
    const double limite = demande.magnitudeMaximale + EcartCielProfondRecherche;
    for (const astro::TObjet& o : catalogue.Objets()) {
        if (!EstCielProfond(o) || !(o.Magnitude <= limite || &o == &centre))
            continue;
        const TVecteur j = Direction(o.AscDroite * Degre, o.Declinaison * Degre);
        if (j[0] * j2000[0] + j[1] * j2000[1] + j[2] * j2000[2] >= cosRayon)
            ajouter(place({o.AscDroite * Degre, o.Declinaison * Degre, o.MuAscDroite, o.MuDeclinaison}),
                    [&] { return CielProfond(o); });
    }
    TVecteur soleil{};
    for (int c = int(astro::TCorps::Soleil); c <= int(astro::TCorps::Neptune); ++c) {
        const astro::TPositionCorps p = astro::PositionCorps(astro::TCorps(c), demande.jjUtc, &observateur);
        const TVecteur v = Direction(p.AscDroite, p.Declinaison);
        if (astro::TCorps(c) == astro::TCorps::Soleil)
            soleil = v;
        ajouter(v, [&] {
            TObjetDessine d = Corps(astro::TCorps(c), p, index);
            double x, y, xl, yl;
            if (d.sorte == TSorte::Lune && plan.Projeter(v, xl, yl) && plan.Projeter(VersLeSoleil(v, soleil), x, y))
                d.limbeEclaire = std::atan2(y - yl, x - xl);
            return d;
        });
    }
    std::stable_sort(carte.objets.begin(), carte.objets.end(), PlusBrillant);
    LignesDuChamp(carte, place, plan, demi);
    for (const TNomConstellation& n : NomsDesConstellations()) {
        TEtiquette e{n.nom, 0, 0};
        if (plan.Projeter(place({n.ad, n.dec, 0, 0}), e.x, e.y) && std::abs(e.x) <= demi && std::abs(e.y) <= demi)
            carte.constellations.push_back(std::move(e));
    }
    return carte;
}

namespace {

// A number with a point and a fixed count of decimals, whatever the
// locale; -0 written 0; empty for NaN.
std::string Decimal(double x, int decimales)
{
    if (std::isnan(x))
        return {};
    char texte[64];
    const auto [fin, erreur] = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::fixed, decimales);
    std::string s(texte, erreur == std::errc() ? fin : texte);
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-')
        s.erase(0, 1);
    return s;
}

} // namespace

std::vector<std::string> Colonnes(TProjection projection)
{
    if (projection == TProjection::Stereographique)
        return {"objet", "designation", "type", "magnitude", "x", "y", "azimut", "hauteur"};
    return {"objet", "designation", "type", "magnitude", "x", "y", "ad", "dec"};
}

std::vector<std::string> Textes(const TCarte&, const TObjetDessine& objet)
{
    return {objet.nom, objet.designation, objet.type, Decimal(objet.magnitude, 5),
            Decimal(objet.x, 6), Decimal(objet.y, 6), Decimal(objet.a, 5), Decimal(objet.b, 5)};
}

} // namespace calculs::carte

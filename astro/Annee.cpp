#include "astro/Annee.h"

#include "astro/Balayage.h"

#include <algorithm>

namespace astro {

namespace {

using namespace balayage;

// The Sun's apparent unit vector on the equator of date at a UTC Julian
// Day (Astronomical Almanac, low-precision formulas).
void SoleilApproche(double jj, double vers[3])
{
    const double n = jj - 2451545.0;
    const double l = (280.460 + 0.9856474 * n) * Degre;
    const double g = (357.528 + 0.9856003 * n) * Degre;
    const double lambda = l + (1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * Degre;
    const double epsilon = (23.439 - 0.0000004 * n) * Degre;
    vers[0] = std::cos(lambda);
    vers[1] = std::cos(epsilon) * std::sin(lambda);
    vers[2] = std::sin(epsilon) * std::sin(lambda);
}

// The hour angle's cosine at an altitude (degrees) for a place: beyond
// [-1, 1] the place is always above (<= -1) or never (> 1).
double CosAngleHoraire(double hauteur, double sinLat, double cosLat, const TPlaceFixe& place)
{
    return (std::sin(hauteur * Degre) - sinLat * place.SinDec) / std::max(cosLat * place.CosDec, 1e-12);
}

// The intervals of a night above the altitude whose hour angle's cosine is
// cosH, around the transits transit - 1, transit, transit + 1 sidereal day;
// at most three, written into dessus, their number returned.
int AuDessus(double cosH, double debut, double transit, TIntervalle dessus[3])
{
    if (cosH <= -1) {
        dessus[0] = {debut, debut + 1};
        return 1;
    }
    if (cosH > 1)
        return 0;
    const double demi = std::acos(cosH) / Rotation;
    int n = 0;
    for (int j = -1; j <= 1; ++j) {
        const double t = transit + j * JourSideral;
        const double a = std::max(debut, t - demi), b = std::min(debut + 1, t + demi);
        if (a < b)
            dessus[n++] = {a, b};
    }
    return n;
}

TIntervalles EnListe(const TIntervalle* intervalles, int n)
{
    return TIntervalles(intervalles, intervalles + n);
}

// The overlap of two lists of intervals, each in time order and apart,
// days: the pairs summed in time order, as Duree(Intersection(a, b)) does,
// without making the list.
double DureeCommune(const TIntervalle* a, int na, const TIntervalles& b)
{
    double d = 0;
    for (int i = 0; i < na; ++i)
        for (const TIntervalle& j : b) {
            const double debut = std::max(a[i].Debut, j.Debut), fin = std::min(a[i].Fin, j.Fin);
            if (debut < fin)
                d += fin - debut;
        }
    return d;
}

} // namespace

TCielAnnee::TCielAnnee(const TSiteNuit& Site, const THeureLegale& Heure, int Annee, bool SansLune)
    : site_(Site), annee_(Annee), sansLune_(SansLune)
{
    const double sinLat = std::sin(Site.Latitude), cosLat = std::cos(Site.Latitude);
    const auto hauteurSoleil = [&](double jj) {
        double s[3];
        SoleilApproche(jj, s);
        const double theta = TempsSideral(jj);
        return AsinDegres(cosLat * (std::cos(theta) * s[0] + std::sin(theta) * s[1]) + sinLat * s[2]);
    };
    const double premier = DebutDeNuit(Annee, 1, 1, Heure);
    const int nuits = int(std::lround(DebutDeNuit(Annee + 1, 1, 1, Heure) - premier));
    nuits_.resize(std::size_t(nuits));
    for (int k = 0; k < nuits; ++k) {
        TNuitAnnee& n = nuits_[std::size_t(k)];
        n.debut = premier + k;
        n.sideral = TempsSideral(n.debut);
        n.permis = OuPositif([&](double t) { return HauteurNuitAstronomique - hauteurSoleil(t); }, n.debut,
                             n.debut + 1, PasMobile);
        if (SansLune && !n.permis.empty()) {
            const TCielNuit ciel(Site, n.debut);
            n.permis = Intersection(n.permis, Complement(ciel.LuneLevee, n.debut, n.debut + 1));
        }
    }
}

double TCielAnnee::TempsSideral(double JJUtc) const
{
    return (280.46061837 + 360.98564736629 * (JJUtc - 2451545.0)) * Degre - site_.Longitude;
}

std::vector<double> VisibiliteDansLAnnee(const TCielAnnee& Ciel, const TPlaceFixe& Place, double Minimum)
{
    const TSiteNuit& site = Ciel.Site();
    const double sinLat = std::sin(site.Latitude), cosLat = std::cos(site.Latitude);
    // The place's altitude and azimuth (from the north through the east),
    // degrees, for the scan against the profile.
    const auto direction = [&](double jj, double& hauteur, double& azimut) {
        const double angle = Ciel.TempsSideral(jj) - Place.AscDroite;
        const double cosAngle = std::cos(angle);
        hauteur = AsinDegres(sinLat * Place.SinDec + cosLat * Place.CosDec * cosAngle);
        azimut = std::atan2(-Place.CosDec * std::sin(angle), Place.SinDec * cosLat - Place.CosDec * sinLat * cosAngle)
                 / Degre;
    };
    // Below the profile's lowest point the place is hidden, above its
    // highest seen: only the time between the two is scanned against it,
    // and only on the nights when the place passes there in darkness.
    const THorizon& horizon = site.Horizon;
    double plancher = Minimum, sommet = Minimum;
    if (!horizon.Vide()) {
        double bas = 90;
        for (const TPointHorizon& p : horizon.Points) {
            bas = std::min(bas, p.Hauteur);
            sommet = std::max(sommet, p.Hauteur);
        }
        plancher = std::max(Minimum, bas);
    }
    const bool profil = sommet > plancher;
    // The hour angles are the same every night: only the transit moves.
    const double cosPlancher = CosAngleHoraire(plancher, sinLat, cosLat, Place);
    const double cosSommet = CosAngleHoraire(sommet, sinLat, cosLat, Place);
    std::vector<double> minutes(std::size_t(Ciel.Nuits()), 0.0);
    TIntervalle dessus[3], vusLa[3];
    for (int k = 0; k < Ciel.Nuits(); ++k) {
        const TIntervalles& noir = Ciel.Permis(k);
        if (noir.empty())
            continue;
        const double debut = Ciel.Debut(k), fin = debut + 1;
        const double transit =
            debut + std::fmod(std::fmod(Place.AscDroite - Ciel.SideralDebut(k), 2 * Pi) + 2 * Pi, 2 * Pi) / Rotation;
        const int n = AuDessus(cosPlancher, debut, transit, dessus);
        if (!profil) {
            minutes[std::size_t(k)] = DureeCommune(dessus, n, noir) * 1440;
            continue;
        }
        const TIntervalles candidats = Intersection(EnListe(dessus, n), noir);
        const TIntervalles vus = Intersection(EnListe(vusLa, AuDessus(cosSommet, debut, transit, vusLa)), candidats);
        const TIntervalles douteux = Intersection(candidats, Complement(vus, debut, fin));
        const double balayes =
            douteux.empty() ? 0 : Duree(DessusDuProfil(douteux, direction, Minimum, horizon, site.Latitude));
        minutes[std::size_t(k)] = (Duree(vus) + balayes) * 1440;
    }
    return minutes;
}

std::vector<double> VisibiliteDansLAnnee(const TSiteNuit& Site, const THeureLegale& Heure, int Annee,
                                         const TPlaceFixe& Place, double Minimum)
{
    return VisibiliteDansLAnnee(TCielAnnee(Site, Heure, Annee), Place, Minimum);
}

} // namespace astro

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

// The hour angles, as times from the transit (days, in [-J/2, J/2] for a
// sidereal day J), at which a place stands above the altitude whose hour
// angle's cosine is cosH.
TIntervalles AutourDuTransit(double cosH)
{
    if (cosH <= -1)
        return {{-JourSideral / 2, JourSideral / 2}};
    if (cosH > 1)
        return {};
    const double demi = std::acos(cosH) / Rotation;
    return {{-demi, demi}};
}

// The overlap with the permitted intervals of the night of the stretches
// around the transits before, at and after transit (its first in the
// night), days.
double DureeDeLaNuit(const TIntervalles& morceaux, double transit, const TIntervalles& permis)
{
    double d = 0;
    for (int j = -1; j <= 1; ++j) {
        const double t = transit + j * JourSideral;
        for (const TIntervalle& s : morceaux)
            for (const TIntervalle& p : permis) {
                const double debut = std::max(t + s.Debut, p.Debut), fin = std::min(t + s.Fin, p.Fin);
                if (debut < fin)
                    d += fin - debut;
            }
    }
    return d;
}

} // namespace

TCielAnnee::TCielAnnee(const TSiteNuit& Site, const THeureLegale& Heure, int Annee, bool SansLune)
    : site_(Site), enveloppe_(Site.Horizon), annee_(Annee)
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
    // degrees, at a time from its transit (days), for the scan against the
    // profile.
    const auto direction = [&](double tau, double& hauteur, double& azimut) {
        const double angle = Rotation * tau;
        const double cosAngle = std::cos(angle);
        hauteur = AsinDegres(sinLat * Place.SinDec + cosLat * Place.CosDec * cosAngle);
        azimut = std::atan2(-Place.CosDec * std::sin(angle), Place.SinDec * cosLat - Place.CosDec * sinLat * cosAngle)
                 / Degre;
    };
    // A fixed place takes the same altitudes and azimuths at the same hour
    // angles every day: where it stands above the minimum and the profile
    // is found once, as times from its transit, then set around each
    // night's transits. Below the profile's lowest point it is hidden,
    // above its highest seen: only the time between the two is scanned
    // against the profile.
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
    TIntervalles dessus = AutourDuTransit(CosAngleHoraire(plancher, sinLat, cosLat, Place));
    if (sommet > plancher && !dessus.empty()) {
        const TIntervalles vus = AutourDuTransit(CosAngleHoraire(sommet, sinLat, cosLat, Place));
        const double demiJour = JourSideral / 2;
        const TIntervalles douteux = Intersection(dessus, Complement(vus, -demiJour, demiJour));
        const TIntervalles balayes = DessusDuProfil(douteux, direction, Minimum, Ciel.Enveloppe(), site.Latitude);
        dessus = vus;
        dessus.insert(dessus.end(), balayes.begin(), balayes.end());
    }
    std::vector<double> minutes(std::size_t(Ciel.Nuits()), 0.0);
    for (int k = 0; k < Ciel.Nuits() && !dessus.empty(); ++k) {
        const TIntervalles& permis = Ciel.Permis(k);
        if (permis.empty())
            continue;
        const double debut = Ciel.Debut(k);
        const double transit =
            debut + std::fmod(std::fmod(Place.AscDroite - Ciel.SideralDebut(k), 2 * Pi) + 2 * Pi, 2 * Pi) / Rotation;
        minutes[std::size_t(k)] = DureeDeLaNuit(dessus, transit, permis) * 1440;
    }
    return minutes;
}

std::vector<double> VisibiliteDansLAnnee(const TSiteNuit& Site, const THeureLegale& Heure, int Annee,
                                         const TPlaceFixe& Place, double Minimum)
{
    return VisibiliteDansLAnnee(TCielAnnee(Site, Heure, Annee), Place, Minimum);
}

} // namespace astro

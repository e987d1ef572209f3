/*
 * Finds ecliptic longitudes and angles from the Sun by two separate routes. The exact one turns or
 * compares the right ascensions and declinations of PositionCorps. The approximate one goes
 * through PlacesApprochees, which takes heliocentric vectors from Heliocentriques, allows for
 * light time and aberration, and hands unit vectors to LongitudeDeDate or eraSepp. These functions
 * keep nothing between calls; only TCorrection holds samples, filled by its constructor.
 */
#include "astro/LongitudesDeDate.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>

namespace astro {

namespace {

// TT in days from J2000, the second part of the two-part date whose first part is ERFA_DJ00.
double JoursTT(double JJUtc)
{
    return JJUtc + TTMoinsUTC(JJUtc) / ERFA_DAYSEC - ERFA_DJ00;
}

double Degres(double Radians)
{
    return Radians * ERFA_DR2D;
}

// eraPlan94's number of a planet; 3 is the Earth-Moon barycentre.
int NumeroPlan94(TCorps Corps)
{
    switch (Corps) {
    case TCorps::Mercure: return 1;
    case TCorps::Venus: return 2;
    case TCorps::Mars: return 4;
    case TCorps::Jupiter: return 5;
    case TCorps::Saturne: return 6;
    case TCorps::Uranus: return 7;
    case TCorps::Neptune: return 8;
    default: return 3;
    }
}

// Heliocentric positions and velocities (au, au/day) of the Earth and of
// the body at ERFA_DJ00 + jours; for a planet the Earth is the Earth-Moon
// barycentre unless Centre (the Moon's series, the costliest, left out).
void Heliocentriques(TCorps Corps, double jours, bool Centre, double terre[2][3], double corps[2][3])
{
    constexpr double PartLune = 1 / (1 + 81.30056);
    eraPlan94(ERFA_DJ00, jours, 3, terre);
    double lune[2][3];
    if (Centre || Corps == TCorps::Soleil || Corps == TCorps::Lune) {
        eraMoon98(ERFA_DJ00, jours, lune);
        // Shifts position and velocity from the barycentre to the Earth's centre, some 4700 km.
        // The Moon's branch below needs this done first, since it adds the geocentric Moon to the
        // Earth.
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                terre[i][k] -= PartLune * lune[i][k];
    }
    if (Corps == TCorps::Soleil)
        eraZpv(corps);
    else if (Corps == TCorps::Lune)
        eraPvppv(terre, lune, corps);
    else
        eraPlan94(ERFA_DJ00, jours, NumeroPlan94(Corps), corps);
}

// The unit vector from the Earth towards a heliocentric position, turned
// by the first-order aberration n + b - (n.b) n of b = v/c.
void Aberration(double position[3], double terre[3], double beta[3],
                double vers[3], double& distance)
{
    double geocentrique[3], n[3];
    eraPmp(position, terre, geocentrique);
    eraPn(geocentrique, &distance, n);
    const double projection = eraPdp(n, beta);
    for (int k = 0; k < 3; ++k)
        vers[k] = n[k] + beta[k] - projection * n[k];
    // The sum is slightly longer than 1, so it is normalized again; distance stays the one before
    // aberration.
    double norme;
    eraPn(vers, &norme, vers);
}

double LongitudeDeDate(double vers[3], double rotation[3][3])
{
    double ecliptique[3];
    eraRxp(rotation, vers, ecliptique);
    return Degres(eraAnp(std::atan2(ecliptique[1], ecliptique[0])));
}

} // namespace

// 190 gives 190 - 360 * floor(370 / 360) = -170, and 180 itself gives -180.
double Ecart(double Degres)
{
    return Degres - 360 * std::floor((Degres + 180) / 360);
}

double LongitudeApparente(TCorps Corps, double JJUtc, TPositionCorps* Position)
{
    const TPositionCorps p = PositionCorps(Corps, JJUtc);
    if (Position)
        *Position = p;
    const double jours = JoursTT(JJUtc);
    double dpsi, deps;
    eraNut00b(ERFA_DJ00, jours, &dpsi, &deps);
    const double obliquite = eraObl06(ERFA_DJ00, jours) + deps;
    // Both arguments are the vector's components divided by cos(declination), positive away from
    // the poles, so the quadrant is kept.
    const double lambda = std::atan2(std::sin(p.AscDroite) * std::cos(obliquite)
                                         + std::tan(p.Declinaison) * std::sin(obliquite),
                                     std::cos(p.AscDroite));
    return Degres(eraAnp(lambda));
}

double EcartApparent(TCorps Corps, double JJUtc)
{
    // Longitudes on either side of 0 need the wrap: 5 - 355 = -350 becomes 10.
    return Ecart(LongitudeApparente(Corps, JJUtc) - LongitudeApparente(TCorps::Soleil, JJUtc));
}

double ElongationApparente(TCorps Corps, double JJUtc, TPositionCorps* Position)
{
    const TPositionCorps a = PositionCorps(Corps, JJUtc), b = PositionCorps(TCorps::Soleil, JJUtc);
    if (Position)
        *Position = a;
    return Degres(eraSeps(a.AscDroite, a.Declinaison, b.AscDroite, b.Declinaison));
}

TPlacesApprochees PlacesApprochees(TCorps Corps, double JJUtc, bool Centre)
{
    double terre[2][3], corps[2][3];
    Heliocentriques(Corps, JoursTT(JJUtc), Centre, terre, corps);
    const double c = ERFA_DAYSEC / ERFA_AULT;  // au/day
    double beta[3];
    eraSxp(1 / c, terre[1], beta);
    TPlacesApprochees places;
    double position[3], distance = 0, temps = 0;
    // The first pass uses the body's place at the instant itself; each later one moves it back by
    // the light time just found, while the Earth stays put. At 5 au that is 5 / 173.14 = 0.029
    // day.
    for (int tour = 0; tour < 3; ++tour) {
        eraPpsp(corps[0], -temps, corps[1], position);
        Aberration(position, terre[0], beta, places.Corps, distance);
        temps = distance / c;
    }
    places.Distance = distance;
    double soleil = 0;
    double origine[3] = {0, 0, 0};
    Aberration(origine, terre[0], beta, places.Soleil, soleil);
    return places;
}

double LongitudeApprochee(TCorps Corps, double JJUtc)
{
    double rotation[3][3];
    eraEcm06(ERFA_DJ00, JoursTT(JJUtc), rotation);
    TPlacesApprochees p = PlacesApprochees(Corps, JJUtc);
    return LongitudeDeDate(Corps == TCorps::Soleil ? p.Soleil : p.Corps, rotation);
}

double EcartApproche(TCorps Corps, double JJUtc)
{
    double rotation[3][3];
    eraEcm06(ERFA_DJ00, JoursTT(JJUtc), rotation);
    TPlacesApprochees p = PlacesApprochees(Corps, JJUtc);
    // Both longitudes use one rotation, so they count from the same equinox.
    return Ecart(LongitudeDeDate(p.Corps, rotation) - LongitudeDeDate(p.Soleil, rotation));
}

double ElongationApprochee(TCorps Corps, double JJUtc, bool Centre)
{
    TPlacesApprochees p = PlacesApprochees(Corps, JJUtc, Centre);
    return Degres(eraSepp(p.Corps, p.Soleil));
}

double TCorrection::operator()(double JJ) const
{
    const double x = (JJ - debut_) / pas_;
    const int dernier = int(valeurs_.size()) - 1;
    if (dernier == 0)
        return valeurs_[0];
    // Stopping at dernier - 1 keeps i + 1 inside the samples, and x - i below 0 or above 1 extends
    // the end lines. With debut_ 100 and pas_ 10, JJ 125 gives x = 2.5, halfway between samples 2
    // and 3.
    const int i = std::clamp(int(std::floor(x)), 0, dernier - 1);
    return valeurs_[i] + (x - i) * (valeurs_[i + 1] - valeurs_[i]);
}

} // namespace astro

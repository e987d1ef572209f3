#include "astro/SystemeSolaire.h"

#include "astro/Lieu.h"
#include "astro/Vsop87.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace astro {

namespace {

// Delta T = TT - UT1 (seconds) in the decimal year Annee: the Espenak-Meeus
// polynomials, each over its span of years.
double DeltaTModele(double Annee)
{
    const double y = Annee;
    if (y < -500 || y >= 2150) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 500) {
        const double u = y / 100;
        return 10583.6 + u * (-1014.41 + u * (33.78311 + u * (-5.952053
               + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
    }
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return 1574.2 + u * (-556.01 + u * (71.23472 + u * (0.319781
               + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129));
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 + t * (-0.332447 + t * (0.0068612 + t * (0.0041116 + t * (-0.00037436
               + t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668
               + t * (-0.0004473624 + t / 233174))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + t * (0.407 + t * (-1.0 / 233 + t / 2547));
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + t * (1.067 + t * (-1.0 / 260 - t / 718));
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275
               + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double AnneeDecimale(double JJ)
{
    return 2000 + (JJ - ERFA_DJ00) / ERFA_DJY;
}

// The first day that the leap-second table no longer vouches for, the
// year's 1 January, and the polynomials' shift that meets the table there.
struct TFinTable {
    double JJ;
    double Decalage;  // s
};

TFinTable FinTable()
{
    int annee = 2017;  // the last leap second yet, so the table reaches it
    double tai = 37;
    while (annee < 2200 && eraDat(annee, 1, 1, 0, &tai) == 0)
        ++annee;
    double jj0, jj1;
    eraCal2jd(annee, 1, 1, &jj0, &jj1);
    const double jj = jj0 + jj1;
    return {jj, ERFA_TTMTAI + tai - DeltaTModele(AnneeDecimale(jj))};
}

constexpr double UniteAstronomiqueKm = ERFA_DAU / 1000;
constexpr double RadiansEnSecondes = ERFA_DR2AS;
constexpr double DegresParRadian = ERFA_DR2D;

// Equatorial radii, km.
double Rayon(TCorps Corps)
{
    switch (Corps) {
    case TCorps::Soleil: return 696000;
    case TCorps::Lune: return 1737.4;
    case TCorps::Mercure: return 2440.5;
    case TCorps::Venus: return 6100;
    case TCorps::Mars: return 3396.2;
    case TCorps::Jupiter: return 71492;
    case TCorps::Saturne: return 60268;
    case TCorps::Uranus: return 25559;
    case TCorps::Neptune: return 24764;
    case TCorps::Aucun: break;
    }
    return 0;
}

// Heliocentric position and velocity (au, au/day, ERFA's J2000 equatorial
// axes) of a body at the TT instant ERFA_DJ00 + Jours; pvTerre: the Earth's
// at that instant.
void Heliocentrique(TCorps Corps, double Jours, double pvTerre[2][3], double pv[2][3])
{
    if (Corps == TCorps::Soleil) {
        eraZpv(pv);
        return;
    }
    if (Corps == TCorps::Lune) {
        double pvl[2][3];
        eraMoon98(ERFA_DJ00, Jours, pvl);
        eraPvppv(pvTerre, pvl, pv);
        return;
    }
    double ecliptique[2][3];
    PlaneteVsop87(Corps, Jours, ecliptique);
    // VSOP87's ecliptic and equinox of J2000 to the FK5 equator of J2000
    // (Bretagnon & Francou's rotation: the J2000 obliquity and the 0.09"
    // offset of the FK5 equinox). The frame bias to the ICRS is left out:
    // with it the VSOP87 Earth parts from eraEpv00's (ICRS) by 0.06", without
    // it by 0.04" at most, 1900-2100.
    double versFK5[3][3] = {{1, 0.000000440360, -0.000000190919},
                            {-0.000000479966, 0.917482137087, -0.397776982902},
                            {0, 0.397776982902, 0.917482137087}};
    eraRxpv(versFK5, ecliptique, pv);
}

// Visual magnitude. r: distance to the Sun, delta: to the observer (au);
// i: phase angle (degrees); sinB, deltaU: Saturn's ring tilt towards the
// observer and the angle, in the ring plane, between the Sun and the
// observer seen from Saturn (degrees).
double Magnitude(TCorps Corps, double r, double delta, double i, double sinB, double deltaU)
{
    const auto distances = [&] { return 5 * std::log10(r * delta); };
    switch (Corps) {
    case TCorps::Soleil:
        return -26.74 + 5 * std::log10(delta);
    case TCorps::Lune:
        return -12.73 + 0.026 * i + 4e-9 * std::pow(i, 4)
               + 5 * std::log10(delta * UniteAstronomiqueKm / 384400 * r);
    case TCorps::Mercure:
        return -0.42 + distances() + i * (0.0380 + i * (-0.000273 + i * 0.000002));
    case TCorps::Venus:
        return -4.40 + distances() + i * (0.0009 + i * (0.000239 - i * 0.00000065));
    case TCorps::Mars:
        return -1.52 + distances() + 0.016 * i;
    case TCorps::Jupiter:
        return -9.40 + distances() + 0.005 * i;
    case TCorps::Saturne: {
        const double b = std::fabs(sinB);
        return -8.88 + distances() + 0.044 * deltaU - 2.60 * b + 1.25 * b * b;
    }
    case TCorps::Uranus:
        return -7.19 + distances();
    case TCorps::Neptune:
        return -6.87 + distances();
    case TCorps::Aucun: break;
    }
    return 0;
}

// Saturn's ring tilt: the sine of the observer's latitude over the ring
// plane and the angle between the Sun and the observer measured in it
// (degrees). versSoleil, versObservateur: directions from Saturn; the pole
// is the IAU north pole of Saturn (ICRF, T Julian centuries since J2000).
void Anneaux(double versSoleil[3], double versObservateur[3], double T,
             double& sinB, double& deltaU)
{
    const double alpha0 = (40.589 - 0.036 * T) * ERFA_DD2R;
    const double delta0 = (83.537 - 0.004 * T) * ERFA_DD2R;
    double pole[3];
    eraS2c(alpha0, delta0, pole);
    double o[3], s[3], longueur;
    eraPn(versObservateur, &longueur, o);
    eraPn(versSoleil, &longueur, s);
    sinB = eraPdp(o, pole);
    // Both directions projected into the ring plane.
    double po[3], ps[3], t[3];
    eraSxp(sinB, pole, t);
    eraPmp(o, t, po);
    eraSxp(eraPdp(s, pole), pole, t);
    eraPmp(s, t, ps);
    deltaU = eraSepp(po, ps) * DegresParRadian;
}

} // namespace

double TTMoinsUTC(double JJUtc)
{
    int annee, mois, jour;
    double fraction, tai;
    if (eraJd2cal(JJUtc, 0, &annee, &mois, &jour, &fraction) == 0
        && eraDat(annee, mois, jour, fraction, &tai) == 0)
        return ERFA_TTMTAI + tai;
    static const TFinTable fin = FinTable();
    const double modele = DeltaTModele(AnneeDecimale(JJUtc));
    return JJUtc >= fin.JJ ? modele + fin.Decalage : modele;
}

TPositionCorps PositionCorpsTT(TCorps Corps, double JJTT, double JJUT1, const TObservateur* Lieu)
{
    const double jours = JJTT - ERFA_DJ00;
    double pvh[2][3], pvb[2][3];
    eraEpv00(ERFA_DJ00, jours, pvh, pvb);
    // Bias-precession-nutation: IAU 2006 precession, IAU 2000B nutation
    // (within a milliarcsecond of 2000A for a tenth of its time).
    double dpsi, deps, epsa, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraNut00b(ERFA_DJ00, jours, &dpsi, &deps);
    eraPn06(ERFA_DJ00, jours, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);

    // The observer, heliocentric (au): the Earth's centre, moved to the site
    // through the Earth's rotation (GAST) and the bias-precession-nutation
    // back to ERFA's axes.
    double observateur[3];
    eraCp(pvh[0], observateur);
    const double gast = eraGst06(JJUT1, 0, JJTT, 0, rbpn);
    if (Lieu) {
        double terrestre[3];
        eraGd2gc(ERFA_WGS84, -Lieu->Longitude, Lieu->Latitude, Lieu->Altitude, terrestre);
        double rotation[3][3], dudate[3], celeste[3];
        eraIr(rotation);
        eraRz(-gast, rotation);
        eraRxp(rotation, terrestre, dudate);
        eraTrxp(rbpn, dudate, celeste);
        double site[3];
        eraSxp(1 / ERFA_DAU, celeste, site);
        eraPpp(observateur, site, observateur);
    }

    // The body where its light left it, moved back along its velocity: over
    // the light time (under 5 hours) the curvature of its path stays under
    // a few hundredths of an arcsec (Mercury). Three rounds converge.
    const double c = ERFA_DAYSEC / ERFA_AULT;  // au/day
    double pv[2][3];
    Heliocentrique(Corps, jours, pvh, pv);
    double corps[3], vers[3], distance = 0, temps = 0;
    for (int tour = 0; tour < 3; ++tour) {
        eraPpsp(pv[0], -temps, pv[1], corps);
        eraPmp(corps, observateur, vers);
        distance = eraPm(vers);
        temps = distance / c;
    }

    // Direction of the light, then aberration.
    double naturelle[3];
    eraPn(vers, &distance, naturelle);
    const double distanceSoleil = eraPm(observateur);
    double v[3];
    eraSxp(1 / c, pvb[1], v);
    const double bm1 = std::sqrt(1 - eraPdp(v, v));
    double apparente[3], dudate[3];
    eraAb(naturelle, v, distanceSoleil, bm1, apparente);
    eraRxp(rbpn, apparente, dudate);

    TPositionCorps p;
    double ad, dec;
    eraC2s(dudate, &ad, &dec);
    p.AscDroite = eraAnp(ad);
    p.Declinaison = dec;
    eraC2s(naturelle, &ad, &dec);
    p.AscDroiteJ2000 = eraAnp(ad);
    p.DeclinaisonJ2000 = dec;
    p.TempsSideral = gast;
    const double distanceKm = distance * UniteAstronomiqueKm;
    p.Distance = Corps == TCorps::Lune ? distanceKm : distance;
    p.Diametre = 2 * std::asin(Rayon(Corps) / distanceKm) * RadiansEnSecondes;

    // Phase angle: at the body, between the Sun and the observer.
    const double r = eraPm(corps);
    double phase = 0;
    if (Corps != TCorps::Soleil) {
        double versSoleil[3], versObservateur[3];
        eraSxp(-1, corps, versSoleil);
        eraSxp(-1, vers, versObservateur);
        phase = eraSepp(versSoleil, versObservateur);
        p.FractionEclairee = (1 + std::cos(phase)) / 2;
        double sinB = 0, deltaU = 0;
        if (Corps == TCorps::Saturne)
            Anneaux(versSoleil, versObservateur, jours / ERFA_DJC, sinB, deltaU);
        p.Magnitude = Magnitude(Corps, r, distance, phase * DegresParRadian, sinB, deltaU);
    } else {
        p.Magnitude = Magnitude(Corps, r, distance, 0, 0, 0);
    }

    // The Moon waxes while it is east of the Sun: the Sun-to-Moon turn
    // about the ecliptic's north pole (J2000 obliquity) is direct.
    if (Corps == TCorps::Lune) {
        double soleil[3], tour[3];
        eraSxp(-1, observateur, soleil);
        eraPxp(soleil, vers, tour);
        const double eps0 = 84381.406 / RadiansEnSecondes;
        double pole[3] = {0, -std::sin(eps0), std::cos(eps0)};
        p.Croissante = eraPdp(tour, pole) > 0;
    }
    return p;
}

TPositionCorps PositionCorps(TCorps Corps, double JJUtc, const TObservateur* Lieu)
{
    return PositionCorpsTT(Corps, JJUtc + TTMoinsUTC(JJUtc) / ERFA_DAYSEC, JJUtc, Lieu);
}

TPrecessionEtoiles::TPrecessionEtoiles(double JJ, bool Vraie) : annees_((JJ - ERFA_DJ00) / ERFA_DJY)
{
    if (Vraie)
        eraPnm06a(ERFA_DJ00, JJ - ERFA_DJ00, matrice_);
    else
        eraPmat06(ERFA_DJ00, JJ - ERFA_DJ00, matrice_);
}

void TPrecessionEtoiles::Direction(const TEtoile& Etoile, double Vers[3]) const
{
    const double sa = std::sin(Etoile.AscDroite), ca = std::cos(Etoile.AscDroite);
    const double sd = std::sin(Etoile.Declinaison), cd = std::cos(Etoile.Declinaison);
    // Unit vectors towards the star, east and north on the sky.
    const double vers[3] = {cd * ca, cd * sa, sd};
    const double est[3] = {-sa, ca, 0};
    const double nord[3] = {-sd * ca, -sd * sa, cd};
    const double mouvementAD = Etoile.MouvementAD / 1000 / RadiansEnSecondes * annees_;
    const double mouvementDec = Etoile.MouvementDec / 1000 / RadiansEnSecondes * annees_;
    double j2000[3];
    for (int k = 0; k < 3; ++k)
        j2000[k] = vers[k] + mouvementAD * est[k] + mouvementDec * nord[k];
    // ERFA's prototype takes the matrix as non-const.
    eraRxp(const_cast<double(*)[3]>(matrice_), j2000, Vers);
}

TCoordEquatoriales TPrecessionEtoiles::operator()(const TEtoile& Etoile) const
{
    double dudate[3];
    Direction(Etoile, dudate);
    TCoordEquatoriales r;
    double ad;
    eraC2s(dudate, &ad, &r.Declinaison);
    r.AscDroite = eraAnp(ad);
    return r;
}

TCoordEquatoriales PositionEtoile(const TEtoile& Etoile, double JJ)
{
    return TPrecessionEtoiles(JJ)(Etoile);
}

double TempsSideral(double JJUtc, bool Apparent)
{
    const double tt = JJUtc + TTMoinsUTC(JJUtc) / ERFA_DAYSEC;
    return Apparent ? eraGst06a(JJUtc, 0, tt, 0) : eraGmst06(JJUtc, 0, tt, 0);
}

TObservateur ObservateurDuLieu(const TLieu& lieu)
{
    return {double(lieu.Latitude), double(lieu.Longitude), lieu.Altitude};
}

} // namespace astro

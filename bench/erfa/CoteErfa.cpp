/*
 * Calendar, sidereal time, altazimuth, rise and set, and precession results are computed in
 * doubles, most steps being ERFA calls, and each result carries its text. CoordonneesLocales
 * chains the pieces: the date becomes a two-part Julian Day, the sidereal time found from it goes
 * into Horizontales, and the same day at 0 h goes into LeverPassageCoucher. The functions share
 * only constants and keep nothing between calls. Texts are built through Entier in small stack
 * buffers sized for their layout, without a terminator, so a changed width needs its buffer
 * changed too.
 */
#include "CoteErfa.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace erfa_cote {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DeuxPi = 2 * Pi;
constexpr double HauteurHorizon = -0.01;
constexpr double RapportSideral = 1.002738;
constexpr double JourSideral = DeuxPi / RapportSideral;
// A sidereal day is about 0.01716 rad shorter than 2 pi, so an event earlier than this happens
// again before the day ends, and its second time still passes the limit in AngleEnHM.
constexpr double SecondeOccurrence = 0.017;
// Larger than 2 pi, so an unused slot sorts after every real event and prints as asterisks.
constexpr double HeureVide = 8;

// n >= 0 in at least `largeur` characters, `remplissage` in front.
char* Entier(char* p, int n, int largeur, char remplissage = '0')
{
    char chiffres[12];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
    // Only pads: a number longer than the width is written whole, so the caller's buffer must have
    // room for it.
    for (auto k = fin - chiffres; k < largeur; ++k)
        *p++ = remplissage;
    return std::copy(chiffres, fin, p);
}

std::string HeureMinute(int h, int m)
{
    char t[5];
    char* p = Entier(t, h, 2);
    *p++ = ':';
    p = Entier(p, m, 2);
    return std::string(t, p);
}

// Whole degrees, a half away from zero, right-aligned in 3 characters.
std::string DegresEntiers(double angle)
{
    const long degres = std::lround(angle * 180 / Pi);
    char t[8];
    char* p = t;
    if (degres < 0)
        *p++ = '-';
    // Width 0 leaves the digits unpadded, so that the spaces added below go before the sign: -5
    // gives " -5".
    p = Entier(p, static_cast<int>(std::labs(degres)), 0);
    std::string s(t, p);
    if (s.size() < 3)
        s.insert(0, 3 - s.size(), ' ');
    return s;
}

// A time of day held as an angle, "HH:MM" with the minutes rounded (a half
// to even), or "*****" beyond one day.
char* AngleEnHM(char* p, double t)
{
    // Written as a negation so that a NaN also gives asterisks.
    if (!(t <= DeuxPi))
        return std::fill_n(p, 5, '*');
    const double h = t * 12 / Pi;
    int H = static_cast<int>(h);
    int M = static_cast<int>(std::nearbyint((h - H) * 60));
    // 23 h 59.7 min rounds to 60 minutes, carries to 24 h, then becomes "00:00".
    if (M == 60) {
        M = 0;
        ++H;
    }
    if (H == 24)
        H = 0;
    p = Entier(p, H, 2);
    *p++ = ':';
    return Entier(p, M, 2);
}

struct TEvenement {
    double temps = HeureVide;
    const char* libelle = "     ";
};

// Transit, rise and set of the UT day starting at jd0 + jd1 (0 h UT).
TJour LeverPassageCoucher(double jd0, double jd1, double latitude, double longitude, double ascDroite,
                          double declinaison)
{
    std::array<TEvenement, 6> e{};
    // Sidereal angle from 0 h UT to the transit; west longitudes are positive, hence added here.
    // Dividing by RapportSideral turns it into mean time.
    const double m0 = eraAnp(ascDroite + longitude - eraGmst82(jd0, jd1));
    e[0] = {m0 / RapportSideral, "M\xE9r. "};
    if (m0 < SecondeOccurrence)
        e[1] = {(m0 + DeuxPi) / RapportSideral, "M\xE9r. "};
    const double c = (std::sin(HauteurHorizon) - std::sin(declinaison) * std::sin(latitude))
                     / (std::cos(latitude) * std::cos(declinaison));
    // Otherwise the object stays above or below the horizon all day, and the rise and set slots
    // remain empty.
    if (std::fabs(c) < 1) {
        const double H0 = std::acos(c);
        double r = (m0 - H0) / RapportSideral;
        // A rise before 0 h belongs to the previous day; the next one comes a sidereal day later,
        // not 2 pi later.
        if (r < 0)
            r += JourSideral;
        e[2] = {r, "Lever"};
        if (r < SecondeOccurrence)
            e[3] = {r + JourSideral, "Lever"};
        double s = (m0 + H0) / RapportSideral;
        if (s > DeuxPi)
            s -= JourSideral;
        e[4] = {s, "Cou. "};
        if (s < SecondeOccurrence)
            e[5] = {s + JourSideral, "Cou. "};
    }
    std::stable_sort(e.begin(), e.end(), [](const TEvenement& a, const TEvenement& b) { return a.temps < b.temps; });
    char heures[35], libelles[35];
    char* h = heures;
    char* l = libelles;
    for (std::size_t k = 0; k < e.size(); ++k) {
        if (k > 0) {
            *h++ = '_';
            *l++ = ' ';
        }
        h = AngleEnHM(h, e[k].temps);
        l = std::copy_n(e[k].libelle, 5, l);
    }
    return {std::string(heures, h), std::string(libelles, l)};
}

} // namespace

TDate AllerRetourCalendrier(int annee, int mois, int jour, double fraction)
{
    double jd0, jd1;
    eraCal2jd(annee, mois, jour, &jd0, &jd1);
    jd1 += fraction;
    int a, m, j;
    double f;
    eraJd2cal(jd0, jd1, &a, &m, &j, &f);
    int minutes = static_cast<int>(f * 1440 + 0.5);
    if (minutes == 1440) {  // rounded up to the next midnight
        // jd1 is a Modified Julian Date, whole at midnight, so its floor plus one is the next day
        // at 0 h. A fraction of 0.9999 gives 1440 minutes and takes this path.
        eraJd2cal(jd0, std::floor(jd1) + 1, &a, &m, &j, &f);
        minutes = 0;
    }
    char t[11];
    char* p = Entier(t, j, 2);
    *p++ = '-';
    p = Entier(p, m, 2);
    *p++ = '-';
    p = Entier(p, a, 4);
    return {std::string(t, p), HeureMinute(minutes / 60, minutes % 60)};
}

TTempsSideral TempsSideral(double jd0, double jd1, double longitude)
{
    const double ts = eraAnp(eraGmst82(jd0, jd1) - longitude);
    const double h = ts * 12 / Pi;
    const int H = static_cast<int>(h);
    return {ts, HeureMinute(H, static_cast<int>((h - H) * 60))};
}

THorizontales Horizontales(double ts, double latitude, double ascDroite, double declinaison)
{
    double az, el;
    eraHd2ae(ts - ascDroite, declinaison, latitude, &az, &el);
    az = az >= Pi ? az - Pi : az + Pi;  // from the north through the east to the south through the west
    return {az, el, DegresEntiers(az), DegresEntiers(el)};
}

TCoordonneesLocales CoordonneesLocales(int annee, int mois, int jour, double fraction, double latitude,
                                       double longitude, double ascDroite, double declinaison)
{
    double jd0, jd1;
    eraCal2jd(annee, mois, jour, &jd0, &jd1);
    TCoordonneesLocales r;
    r.ts = TempsSideral(jd0, jd1 + fraction, longitude);
    r.horizontales = Horizontales(r.ts.ts, latitude, ascDroite, declinaison);
    // Takes jd1 without the fraction, since the day's events are counted from 0 h UT.
    r.jour = LeverPassageCoucher(jd0, jd1, latitude, longitude, ascDroite, declinaison);
    return r;
}

TPosition Precession(double jd0, double jd1, double alpha0, double delta0)
{
    double zeta, z, theta;
    eraPrec76(ERFA_DJ00, 0, jd0, jd1, &zeta, &z, &theta);
    double r[3][3];
    eraIr(r);
    // Each call multiplies on the left of r, so the vector is turned by zeta first and z last;
    // another order would give another rotation.
    eraRz(-zeta, r);
    eraRy(theta, r);
    eraRz(-z, r);
    double p[3], q[3];
    eraS2c(alpha0, delta0, p);
    eraRxp(r, p, q);
    double alpha, delta;
    eraC2s(q, &alpha, &delta);
    // eraC2s can return a negative angle, whose sign the right ascension text would lose.
    alpha = eraAnp(alpha);

    char signe;
    int hmsf[4], dmsf[4];
    eraA2tf(1, alpha, &signe, hmsf);
    eraA2af(0, delta, &signe, dmsf);
    char a[10], d[9];
    char* pa = Entier(a, hmsf[0], 2);
    *pa++ = ':';
    pa = Entier(pa, hmsf[1], 2);
    *pa++ = ':';
    pa = Entier(pa, hmsf[2], 2);
    *pa++ = '.';
    pa = Entier(pa, hmsf[3], 1);
    char* pd = d;
    *pd++ = signe;
    pd = Entier(pd, dmsf[0], 2);
    *pd++ = ':';
    pd = Entier(pd, dmsf[1], 2);
    *pd++ = ':';
    pd = Entier(pd, dmsf[2], 2);
    return {alpha, delta, std::string(a, pa), std::string(d, pd)};
}

} // namespace erfa_cote

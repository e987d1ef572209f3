#include "astro/Sideral.h"

#include "astro/Angles.h"
#include "astro/Champ.h"
#include "astro/SinusCosinus.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace astro {

namespace {

constexpr Etendu JoursParSiecle = 36525;

// Time of an empty event slot: beyond 2 pi, so AngleEnHM shows "*****" and
// it sorts after every real time.
constexpr Etendu HeureVide = 8.0L;
// Sidereal turns per solar day, and one sidereal day in solar radians
// (2 pi / 1.002738), as the rise/transit/set times use them.
constexpr Etendu RapportSideral = 1.002738L;
constexpr Etendu JourSideral = 6.266028919996636L;
// An event this early in the UT day happens a second time before its end.
constexpr Etendu SecondeOccurrence = 0.017L;

constexpr std::string_view Passage = "M\xE9r. ";
constexpr std::string_view Lever = "Lever";
constexpr std::string_view Coucher = "Cou. ";
constexpr std::string_view Vide = "     ";

struct TEvenement {
    Reel Temps = HeureVide;  // UT as an angle, 2 pi = 24 h
    std::string_view Libelle = Vide;
};

using TEvenements = std::array<TEvenement, 6>;

// A site's latitude and a star's declination come back for the star's
// horizontal coordinates, its day's events and the next star: their sines
// and cosines are computed once.
TSinCos SinCosLatitude(const Reel& latitude)
{
    static thread_local TMemoSinCos memo;
    return memo(latitude);
}

TSinCos SinCosDeclinaison(const Reel& declinaison)
{
    static thread_local TMemoSinCos memo;
    return memo(declinaison);
}

// An angle in whole degrees, right-aligned in 3 characters.
void AjouteDegresEntiers(std::string& texte, Reel angle)
{
    AjouteChamp(texte, angle * 180 / Pi, 3, 0);
}

// Exchange sort, ascending by time; equal times keep their order.
void TrierParTemps(TEvenements& e)
{
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::size_t j = e.size() - 1; j-- > i;)
            if (e[j].Temps > e[j + 1].Temps)
                std::swap(e[j], e[j + 1]);
}

// An event's time: one in the day's last half minute rounds to 24:00,
// which AngleEnHM writes 00:00, the start of the day; at the end of the
// day's line it is its last minute, 23:59.
void AjouteHeureEvenement(std::string& texte, Reel t)
{
    const std::size_t debut = texte.size();
    AjouteAngleEnHM(texte, t);
    if (t > Pi && texte.compare(debut, 5, "00:00") == 0)
        texte.replace(debut, 5, "23:59");
}

// The two lines of the sorted slots: each time under its label.
TLeverPassageCoucher Texte(const TEvenements& e)
{
    TLeverPassageCoucher r;
    r.TexteHeures.reserve(35);
    r.TexteLibelles.reserve(35);
    for (std::size_t k = 0; k < e.size(); ++k) {
        if (k > 0) {
            r.TexteHeures += '_';
            r.TexteLibelles += ' ';
        }
        AjouteHeureEvenement(r.TexteHeures, e[k].Temps);
        r.TexteLibelles += e[k].Libelle;
    }
    return r;
}

// Rise and set at hour angle -H0 and +H0 around the transit m0, each with
// its second occurrence when it falls early in the day (a set late in the
// day, with its first one). Leaves the slots
// empty when the star never crosses HauteurLeverCoucher at this latitude.
void AjouteLeverCoucher(TEvenements& e, Reel m0, Reel Latitude, Reel Declinaison)
{
    const TSinCos lat = SinCosLatitude(Latitude);
    const Etendu cosLat = lat.cos;
    if (cosLat == 0)
        return;
    static const Etendu sinHorizon = std::sin(HauteurLeverCoucher);
    const TSinCos dec = SinCosDeclinaison(Declinaison);
    const Reel c = (sinHorizon - dec.sin * lat.sin) / cosLat / dec.cos;
    Reel H0 = Pi / 2;
    if (c != 0) {
        if (c >= 1 || c <= -1)
            return;
        // |c| < 1 is a stored real, so 1 - c * c stays positive.
        H0 = std::atan(std::sqrt(1 - c * c) / c);
        if (H0 < 0)
            H0 = H0 + Pi;
    }
    Reel r = (m0 - H0) / RapportSideral;
    if (r < 0)
        r = r + JourSideral;
    e[2] = {r, Lever};
    if (r < SecondeOccurrence)
        e[3] = {r + JourSideral, Lever};
    Reel s = (m0 + H0) / RapportSideral;
    if (s > DeuxPi)
        s = s - JourSideral;
    e[4] = {s, Coucher};
    if (s < SecondeOccurrence)
        e[5] = {s + JourSideral, Coucher};
    else if (s > JourSideral)
        // A set in the day's last minutes came a sidereal day earlier too,
        // just after 0 h.
        e[5] = {s - JourSideral, Coucher};
}

} // namespace

TTempsSideral TempsSideral(double T, Reel FractionJour, Reel Longitude)
{
    // Greenwich mean sidereal time at 0 h UT of the day, then advanced by
    // the sidereal turns of FractionJour, kept at working precision.
    const Reel T0 = T - FractionJour / JoursParSiecle;
    const Reel theta0 = T0 * (T0 * 6.771e-06L) + (T0 * 628.3319706L + 1.753368558L);
    const Etendu theta = FractionJour * 1.002733791L * 2 * Pi + theta0;
    TTempsSideral r;
    r.TS = Modulo2Pi(theta - Longitude);  // local time, stored, then reduced
    const Reel h = r.TS * 12 / Pi;
    const Reel H = Int(h);
    const Reel M = Int((h - H) * 60);  // truncated, not rounded
    AjouteChampZero(r.TexteTS, H, 2, 0);
    r.TexteTS += ':';
    AjouteChampZero(r.TexteTS, M, 2, 0);
    return r;
}

TCoordHorizontales CoordHorizontales(Reel TS, Reel Latitude, Reel AscDroite, Reel Declinaison)
{
    const Reel H = TS - AscDroite;
    const Etendu cosH = std::cos(H), sinH = std::sin(H);
    const TSinCos lat = SinCosLatitude(Latitude), dec = SinCosDeclinaison(Declinaison);
    const Etendu cosLat = lat.cos, sinLat = lat.sin;
    const Etendu cosDec = dec.cos, sinDec = dec.sin;
    const Reel sinh = cosH * (cosLat * cosDec) + sinLat * sinDec;
    TCoordHorizontales r;
    const Etendu cos2h = 1 - sinh * sinh;
    if (cos2h <= 0)  // sinh = +-1, or a hair beyond by rounding
        r.Hauteur = std::copysign(Pi / 2, Etendu(sinh));
    else
        r.Hauteur = std::atan(sinh / std::sqrt(cos2h));

    const Reel Y = sinH * cosDec;
    const Reel X = cosH * (sinLat * cosDec) + (-cosLat) * sinDec;
    if (X == 0)
        r.Azimut = sinH >= 0 ? Pi / 2 : -Pi / 2;
    else
        r.Azimut = std::atan(Y / X);
    if (X < 0)
        r.Azimut = r.Azimut + Pi;
    if (r.Azimut < 0)
        r.Azimut = r.Azimut + DeuxPi;

    AjouteDegresEntiers(r.TexteAzimut, r.Azimut);
    AjouteDegresEntiers(r.TexteHauteur, r.Hauteur);
    return r;
}

TLeverPassageCoucher LeverPassageCoucher(double T, Reel AscDroite, Reel Declinaison,
                                         Reel FractionJour, Reel Latitude, Reel Longitude)
{
    TEvenements e{};
    const Reel T0 = T - FractionJour / JoursParSiecle;
    // Greenwich mean sidereal time at 0 h UT.
    const Reel theta0 = Modulo2Pi(Reel((6.770708e-06L * T0 + 628.3319706L) * T0 + 1.753368558L));
    // Sidereal angle from 0 h UT to the transit.
    const Reel m0 = Modulo2Pi(AscDroite + Longitude - theta0);
    e[0] = {m0 / RapportSideral, Passage};
    if (m0 < SecondeOccurrence)
        e[1] = {(m0 + DeuxPi) / RapportSideral, Passage};
    AjouteLeverCoucher(e, m0, Latitude, Declinaison);
    TrierParTemps(e);
    return Texte(e);
}

TLeverPassageCoucher TexteEvenements(std::span<const TEvenementJour> Evenements)
{
    TEvenements e{};
    for (std::size_t k = 0; k < Evenements.size() && k < e.size(); ++k) {
        const TEvenementJour& x = Evenements[k];
        e[k] = {x.Temps, x.Genre == TGenreEvenement::Passage ? Passage
                         : x.Genre == TGenreEvenement::Lever ? Lever
                                                             : Coucher};
    }
    TrierParTemps(e);
    return Texte(e);
}

} // namespace astro

// One night at a site, in numbers: the Sun's and the Moon's motion through
// it, astronomical darkness, and when an object stands above a minimum
// altitude and the site's local horizon in that darkness. Instants are UTC Julian Days (UT1 = UTC),
// altitudes degrees without refraction, the site's latitude geodetic and
// its longitude positive west (as in TLieu), radians. Everything in double.
#pragma once

#include "astro/Corps.h"
#include "astro/Horizon.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace astro {

// The Sun's centre at sunset and sunrise (upper limb on the horizon,
// with the horizon's refraction), and in astronomical darkness.
inline constexpr double HauteurCoucherSoleil = -50.0 / 60;
inline constexpr double HauteurNuitAstronomique = -18;
// The refraction at the horizon, for the Moon's rise and set.
inline constexpr double RefractionHorizon = 34.0 / 60;

// The site's civil time: the rules of its IANA zone at each instant
// (TempsCivil, so that a night in which summer time begins or ends shows
// it), or, for a site without a zone name, UT plus one offset for the
// whole night (the fixed zone and the summer hour in force today).
struct THeureLegale {
    THeureLegale() = default;
    THeureLegale(double decalageHeures, std::string fuseau = {})
        : DecalageHeures(decalageHeures), Fuseau(std::move(fuseau)) {}

    double DecalageHeures = 0; // hours east of UT, for a site without a zone name
    std::string Fuseau;        // the IANA zone ("Europe/Paris"); "" for the fixed offset
    // The offset in force at the UT instant JJUtc, hours east (defined
    // with the zones' rules, in HeureLegale.cpp).
    double Decalage(double JJUtc) const;
};

// A civil date and time to the minute.
struct TInstantLegal {
    int Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0;
};

// DebutDeNuit(annee, mois, jour, heure): the UTC Julian Day of 12:00 civil
// time on that date; the night runs from there for one day. Proleptic
// Gregorian calendar, any year.
double DebutDeNuit(int Annee, int Mois, int Jour, const THeureLegale& Heure);

// EnHeureLegale(JJ, heure): the civil date and time of an instant, to the
// nearest minute.
TInstantLegal EnHeureLegale(double JJUtc, const THeureLegale& Heure);

struct TSiteNuit {
    TSiteNuit(double latitude = 0, double longitude = 0, double altitude = 0, THorizon horizon = {})
        : Latitude(latitude), Longitude(longitude), Altitude(altitude), Horizon(std::move(horizon)) {}
    double Latitude = 0;   // geodetic, radians
    double Longitude = 0;  // radians, positive west
    double Altitude = 0;   // metres above the ellipsoid, for the Moon's topocentric place
    THorizon Horizon;      // the local horizon; empty: none, the closed form alone
};

struct TIntervalle {
    double Debut, Fin;  // Debut <= Fin
};
using TIntervalles = std::vector<TIntervalle>;  // in time order, apart

double Duree(const TIntervalles& Intervalles);  // days
TIntervalles Intersection(const TIntervalles& A, const TIntervalles& B);
// What [Debut, Fin] holds outside the intervals.
TIntervalles Complement(const TIntervalles& A, double Debut, double Fin);
// The longest interval, or null when there is none.
const TIntervalle* PlusLong(const TIntervalles& A);

// A body's geocentric place over a span, computed by ERFA (PositionCorps)
// at evenly spaced nodes and interpolated between them by cubic Lagrange
// pieces (a single quadratic with three nodes). The vector, in Earth
// equatorial radii, is on the true equator and equinox of date. With the
// Moon's nodes every 3 hours the interpolation stays within 1" of ERFA.
class TTrajectoire {
public:
    TTrajectoire() = default;
    TTrajectoire(TCorps Corps, double Debut, double Fin, int Noeuds);
    void Vecteur(double JJUtc, double Vers[3]) const;
    TCorps Corps() const { return corps_; }
    // The illuminated fraction at the middle node.
    double FractionEclairee() const { return fraction_; }
    // The magnitude at the middle node.
    double Magnitude() const { return magnitude_; }

private:
    TCorps corps_ = TCorps::Aucun;
    double debut_ = 0, pas_ = 1;
    std::vector<double> noeuds_;  // x, y, z for each node
    double fraction_ = 1;
    double magnitude_ = NAN;
};

enum class TEvenementLune { Lever, Coucher };

struct TEvenementNuit {
    double JJ;
    TEvenementLune Evenement;
};

// TCielNuit(site, debut): the night from debut (a UTC Julian Day, 12:00
// civil time as DebutDeNuit gives it) for one day.
//   gives   the sidereal time, linear over the night from the apparent
//           sidereal time at its start; the Sun and the Moon topocentric
//           (the site on the WGS84 ellipsoid at its altitude); sunset and
//           sunrise (the Sun's centre at HauteurCoucherSoleil), the end and
//           start of astronomical twilight (-18°), the Moon's rises and
//           sets (its upper limb on the horizon, with RefractionHorizon),
//           the intervals of darkness, of the Moon up and of darkness
//           without the Moon. Edges found on a 5-minute scan, halved to
//           0.1 s: a Moon that stays up less than 5 minutes may be missed.
//           These stay geometric, on the level horizon whatever the site's
//           profile: the darkness is the Sun's depth, which a hill does not
//           change, and a rise behind a hill depends on where one stands;
//           the objects' stretches and their Moon-up parts follow the
//           profile.
//   edge    an event that does not happen in the night is NaN (the Sun
//           that never sets, or never reaches -18°: no darkness at all)
class TCielNuit {
public:
    TCielNuit(const TSiteNuit& Site, double Debut);

    const TSiteNuit& Site() const { return site_; }
    // The site's profile prepared for the objects' stretches, once a night.
    const TEnveloppeHorizon& Enveloppe() const { return enveloppe_; }
    double Debut() const { return debut_; }
    double Fin() const { return debut_ + 1; }

    // The local apparent sidereal time, radians, not reduced.
    double TempsSideralLocal(double JJUtc) const;
    // The zenith's unit vector on the true equator and equinox of date.
    void Zenith(double JJUtc, double Z[3]) const;
    // A body's topocentric unit vector and distance (Earth radii).
    double Topocentrique(const TTrajectoire& Trajectoire, double JJUtc, double Vers[3]) const;
    double Hauteur(const TTrajectoire& Trajectoire, double JJUtc) const;
    // The altitude and the azimuth (from the north through the east, in
    // [-180, 180]) of a direction (unit vector, true equator of date), degrees.
    void HauteurAzimut(const double Vers[3], double JJUtc, double& Hauteur, double& Azimut) const;
    double HauteurSoleil(double JJUtc) const { return Hauteur(soleil_, JJUtc); }
    double HauteurLune(double JJUtc) const { return Hauteur(lune_, JJUtc); }
    // The Moon's centre when its upper limb is on the horizon, refraction
    // included: -(RefractionHorizon + its topocentric semi-diameter).
    double HauteurLeverLune(double JJUtc) const;
    const TTrajectoire& Lune() const { return lune_; }

    // The smallest angle from the Moon's centre to a fixed direction (unit
    // vector, true equator of date) over [Debut, Fin], degrees: a 10-minute
    // table of the Moon's direction, the least angle refined by a parabola,
    // the ends interpolated between their neighbours in the table.
    double SeparationLune(const double Vers[3], double Debut, double Fin) const;

    double CoucherSoleil = NAN, FinCrepuscule = NAN, DebutCrepuscule = NAN, LeverSoleil = NAN;
    TIntervalles Obscurite, LuneLevee, ObscuriteSansLune;
    std::vector<TEvenementNuit> EvenementsLune;  // in time order
    double FractionEclairee = 0;                 // the Moon's, at the middle of the night

private:
    TSiteNuit site_;
    TEnveloppeHorizon enveloppe_;
    double debut_;
    double sideral_;  // local apparent sidereal time at debut_
    double sinLat_, cosLat_;
    double rhoCos_, rhoSin_;  // the site's geocentric place, Earth radii
    TTrajectoire soleil_, lune_;
    std::vector<double> grilleLune_;  // the Moon's topocentric direction every PasGrille
};

// Where a fixed or moving object stands above a minimum altitude and above
// the site's horizon in its azimuth (no refraction) in the permitted
// intervals of the night.
struct TPassage {
    double Debut = NAN, Fin = NAN;  // the longest stretch; NaN when none
    double Culmination = NAN;       // upper culmination; NaN when none in the night
    double HauteurCulmination = NAN;
    bool CulminationDeNuit = false;  // within the darkness
};

// A fixed place on the true equator of date, with what the closed form
// needs of it.
struct TPlaceFixe {
    double Vers[3];  // unit vector
    double AscDroite, Declinaison, SinDec, CosDec;
};
TPlaceFixe PlaceFixe(const double Vers[3]);

// The overlap of [Debut, Fin] with the intervals, days.
double Chevauchement(double Debut, double Fin, const TIntervalles& Intervalles);

// PassageFixe(ciel, place, minimum, permis): an object of fixed place.
//   takes   its place on the true equator of date; the minimum
//           altitude, degrees; the permitted intervals (the darkness, or
//           the darkness without the Moon)
//   gives   closed form: one arc-cosine gives the hour angle at the
//           minimum altitude, the intervals around each upper transit of
//           the night intersected with the permitted ones; the
//           culmination nearest the middle of the darkness (else of the
//           night), at 90° - |latitude - declination|. With a horizon that
//           is not level above the minimum, the closed form at the higher
//           of the minimum and the profile's lowest point gives the
//           stretches where the object may be seen. Each is bounded: its
//           altitudes (monotonic between culminations) and the azimuths it
//           sweeps (one way all day when |declination| < |latitude|, else
//           within the elongation of the meridian) give the profile's
//           lowest and highest points there; above the highest the object
//           is seen, below the lowest hidden (closed forms again), and
//           what lies between is bounded once more, then followed against
//           the profile by halving its monotonic pieces
//           (passages::EtenduesFixes, astro/ProfilFixe.h). The longest
//           stretch is kept; of stretches within 1 s of the longest's
//           length (EgaliteDeDurees), the earliest.
//   edge    an object that never sets above the minimum stands there the
//           whole night; one that never reaches it has no stretch
TPassage PassageFixe(const TCielNuit& Ciel, const TPlaceFixe& Place, double Minimum, const TIntervalles& Permis);

// PassageMobile(ciel, trajectoire, minimum, permis): the same for a body,
// found on a 10-minute scan of its altitude, edges halved to 0.1 s, then
// scanned against the horizon as a fixed object; the culmination by a
// golden-section search.
TPassage PassageMobile(const TCielNuit& Ciel, const TTrajectoire& Trajectoire, double Minimum,
                       const TIntervalles& Permis);

// DessusDuProfil(candidats, direction, minimum, horizon, latitude): within
// the candidate intervals, where a body stands above both the minimum and
// the horizon in its azimuth.
//   takes   intervals (UTC Julian Days) outside which the body cannot be
//           seen; direction(t, hauteur, azimut) writes its altitude and
//           azimuth in degrees; the minimum, degrees; the site's latitude,
//           radians
//   gives   the intervals: a scan at 10-minute nodes (shortened, down to
//           5 s, until the azimuth turns at most 30° between two), with a
//           node where the azimuth passes each of the profile's vertices
//           (placed by a linear interpolation), so that a notch or a peak
//           is seen, but none in a run of them that the profile's extremes
//           over their azimuths settle (the object clear above or below); between vertices the horizon is linear in the azimuth
//           and the margin smooth. It leaps where the margin cannot change
//           sign sooner (bounds on the altitude's and the azimuth's speeds,
//           the profile's steepest slope), and above the profile's highest
//           point by the time the altitude needs to come down to it; edges
//           by regula falsi to 0.1 s
//   edge    a graze shorter than the nodes' spacing (the object touching a
//           segment of the profile between two nodes) may be missed
TIntervalles DessusDuProfil(const TIntervalles& Candidats,
                            const std::function<void(double, double&, double&)>& Direction, double Minimum,
                            const THorizon& Horizon, double Latitude);
// The same with the profile prepared once (TCielNuit::Enveloppe), for many
// calls: a run of vertices the object passes clear of the profile's
// extremes over their azimuths is settled without a node at each.
TIntervalles DessusDuProfil(const TIntervalles& Candidats,
                            const std::function<void(double, double&, double&)>& Direction, double Minimum,
                            const TEnveloppeHorizon& Enveloppe, double Latitude);

} // namespace astro

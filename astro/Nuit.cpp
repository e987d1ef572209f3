/*
 * Turns civil dates into instants and back, handles sorted lists of time intervals, and works out
 * one night's sky at a site. The TCielNuit constructor does the heavy work once: it tabulates the
 * Sun and the Moon as TTrajectoire, scans their altitudes for the intervals of day, darkness and
 * Moon up, reads the events off the interval edges, then fills a table of Moon directions. Later
 * queries only interpolate in these. The constructor's order matters, because the altitude methods
 * it calls already read the sidereal time, the site's vector and the trajectories.
 */
#include "astro/Nuit.h"

#include "astro/Balayage.h"
#include "astro/SystemeSolaire.h"

#include <algorithm>

namespace astro {

namespace {

using namespace balayage;

// WGS84, and the units of the trajectories.
constexpr double RayonTerreKm = 6378.137;
constexpr double RayonTerreM = RayonTerreKm * 1000;
constexpr double Aplatissement = 1 / 298.257223563;
// PositionCorps gives the Moon's distance in km and the others' in au; both are brought to Earth
// radii, the unit of the site's own vector.
constexpr double UaEnRayons = 149597870.7 / RayonTerreKm;
constexpr double RayonLune = 1737.4 / RayonTerreKm;
constexpr double PasSoleilLune = 5.0 / 1440;
constexpr double PasGrille = 10.0 / 1440;

double ProduitScalaire(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
long long JoursDepuis1970(long long a, int m, int j)
{
    // January and February count as the end of the year before, which puts the leap day last and
    // lets one formula give the days before each month.
    a -= m <= 2;
    const long long ere = (a >= 0 ? a : a - 399) / 400;
    const long long annee = a - ere * 400;
    const long long jourAnnee = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
    const long long jourEre = annee * 365 + annee / 4 - annee / 100 + jourAnnee;
    return ere * 146097 + jourEre - 719468;
}

} // namespace

// Noon is first taken as if in UT, then moved by the offset in force at that UT instant: a zone 2
// hours east gives 10:00 UT.
double DebutDeNuit(int Annee, int Mois, int Jour, const THeureLegale& Heure)
{
    const double midiTU = 2440587.5 + double(JoursDepuis1970(Annee, Mois, Jour)) + 0.5;
    return midiTU - Heure.Decalage(midiTU) / 24;
}

TInstantLegal EnHeureLegale(double JJUtc, const THeureLegale& Heure)
{
    // Rounding comes before the split into day and time, so 23:59:40 carries into 00:00 of the
    // next day.
    const double minutes = std::round((JJUtc - 2440587.5) * 1440 + Heure.Decalage(JJUtc) * 60);
    const long long m = (long long)minutes;
    // Rounds the division down for instants before 1970 too, which keeps reste within 0 to 1439: m
    // = -1 gives day -1 and 23:59.
    long long jours = m >= 0 ? m / 1440 : -((-m + 1439) / 1440);
    const long long reste = m - jours * 1440;
    // H. Hinnant's civil_from_days.
    jours += 719468;
    const long long ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const long long jourEre = jours - ere * 146097;
    const long long anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const long long jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
    // Months are counted from March as 0, so 10 and 11 are January and February of the next civil
    // year. For 1970-01-01, jourAnnee is 306 and mp is 10, giving month 1, day 1 and year 1969 +
    // 1.
    const long long mp = (5 * jourAnnee + 2) / 153;
    TInstantLegal r;
    r.Jour = int(jourAnnee - (153 * mp + 2) / 5 + 1);
    r.Mois = int(mp < 10 ? mp + 3 : mp - 9);
    r.Annee = int(anneeEre + ere * 400 + (r.Mois <= 2));
    r.Heure = int(reste / 60);
    r.Minute = int(reste % 60);
    return r;
}

double Duree(const TIntervalles& Intervalles)
{
    double d = 0;
    for (const TIntervalle& i : Intervalles)
        d += i.Fin - i.Debut;
    return d;
}

// Walks both lists once, which requires each to be in time order without overlaps; the result is
// too.
TIntervalles Intersection(const TIntervalles& A, const TIntervalles& B)
{
    TIntervalles r;
    std::size_t i = 0, j = 0;
    while (i < A.size() && j < B.size()) {
        const double debut = std::max(A[i].Debut, B[j].Debut);
        const double fin = std::min(A[i].Fin, B[j].Fin);
        if (debut < fin)
            r.push_back({debut, fin});
        // The interval that ends first can meet nothing further in the other list, so it is the
        // one to leave.
        if (A[i].Fin < B[j].Fin)
            ++i;
        else
            ++j;
    }
    return r;
}

// t is the end of what has been covered so far, and each interval starting after it reveals a gap.
// Over [0, 1], the interval 0.2 to 0.4 leaves 0 to 0.2 and 0.4 to 1.
TIntervalles Complement(const TIntervalles& A, double Debut, double Fin)
{
    TIntervalles r;
    double t = Debut;
    for (const TIntervalle& i : A) {
        if (i.Debut > t)
            r.push_back({t, std::min(i.Debut, Fin)});
        t = std::max(t, i.Fin);
    }
    if (t < Fin)
        r.push_back({t, Fin});
    return r;
}

// The strict comparison keeps the earliest of equal lengths. The pointer is into A and lasts no
// longer than its elements.
const TIntervalle* PlusLong(const TIntervalles& A)
{
    const TIntervalle* plusLong = nullptr;
    for (const TIntervalle& i : A)
        if (!plusLong || i.Fin - i.Debut > plusLong->Fin - plusLong->Debut)
            plusLong = &i;
    return plusLong;
}

// Needs at least two nodes, as the step divides by Noeuds - 1. Storing x, y, z rather than angles
// avoids the jump of right ascension at a full turn.
TTrajectoire::TTrajectoire(TCorps Corps, double Debut, double Fin, int Noeuds)
    : corps_(Corps), debut_(Debut), pas_((Fin - Debut) / (Noeuds - 1))
{
    noeuds_.reserve(3 * std::size_t(Noeuds));
    for (int i = 0; i < Noeuds; ++i) {
        const TPositionCorps p = PositionCorps(Corps, Debut + i * pas_);
        const double distance = Corps == TCorps::Lune ? p.Distance / RayonTerreKm : p.Distance * UaEnRayons;
        const double cd = std::cos(p.Declinaison);
        noeuds_.push_back(distance * cd * std::cos(p.AscDroite));
        noeuds_.push_back(distance * cd * std::sin(p.AscDroite));
        noeuds_.push_back(distance * std::sin(p.Declinaison));
        if (i == Noeuds / 2) {
            fraction_ = p.FractionEclairee;
            magnitude_ = p.Magnitude;
        }
    }
}

void TTrajectoire::Vecteur(double JJUtc, double Vers[3]) const
{
    const int n = int(noeuds_.size() / 3);
    const int ordre = std::min(n, 4);
    // Picks four nodes with the instant in their middle step, or the end four near the edges. With
    // 7 nodes, an instant 2.4 steps in uses nodes 1 to 4 and x = 1.4.
    const int i0 = std::clamp(int(std::floor((JJUtc - debut_) / pas_)) - (ordre - 1) / 2, 0, n - ordre);
    const double x = (JJUtc - debut_) / pas_ - i0;
    Vers[0] = Vers[1] = Vers[2] = 0;
    for (int k = 0; k < ordre; ++k) {
        double poids = 1;
        // Lagrange weight of node k: 1 at that node and 0 at the others used, so the curve passes
        // through the computed places.
        for (int l = 0; l < ordre; ++l)
            if (l != k)
                poids *= (x - l) / (k - l);
        for (int c = 0; c < 3; ++c)
            Vers[c] += poids * noeuds_[3 * std::size_t(i0 + k) + std::size_t(c)];
    }
}

TCielNuit::TCielNuit(const TSiteNuit& Site, double Debut)
    : site_(Site), enveloppe_(Site.Horizon), debut_(Debut), sideral_(TempsSideral(Debut, true) - Site.Longitude),
      sinLat_(std::sin(Site.Latitude)), cosLat_(std::cos(Site.Latitude))
{
    // Puts the site on the flattened Earth: at sea level rhoCos_ is 1 on the equator, and rhoSin_
    // is 1 - Aplatissement at the north pole.
    const double b = (1 - Aplatissement) * (1 - Aplatissement);
    const double c = 1 / std::sqrt(cosLat_ * cosLat_ + b * sinLat_ * sinLat_);
    rhoCos_ = (c + Site.Altitude / RayonTerreM) * cosLat_;
    rhoSin_ = (b * c + Site.Altitude / RayonTerreM) * sinLat_;
    // A margin beyond the night so that its edges are interpolated, not
    // extrapolated.
    soleil_ = TTrajectoire(TCorps::Soleil, Debut - 0.25, Fin() + 0.25, 7);
    // Ten steps over 1.25 days put the Moon's nodes 3 hours apart; the slower Sun has one every 6
    // hours.
    lune_ = TTrajectoire(TCorps::Lune, Debut - 0.125, Fin() + 0.125, 11);
    FractionEclairee = lune_.FractionEclairee();

    const TIntervalles jour = OuPositif(
        [this](double t) { return HauteurSoleil(t) - HauteurCoucherSoleil; }, debut_, Fin(), PasSoleilLune);
    // An interval that runs to the edge of the night is cut there, not ended by a sunset, so the
    // NaN stays. The tests below follow the same rule.
    if (!jour.empty() && jour.front().Fin < Fin())
        CoucherSoleil = jour.front().Fin;
    if (!jour.empty() && jour.back().Debut > debut_)
        LeverSoleil = jour.back().Debut;
    Obscurite = OuPositif([this](double t) { return HauteurNuitAstronomique - HauteurSoleil(t); }, debut_, Fin(),
                          PasSoleilLune);
    if (!Obscurite.empty() && Obscurite.front().Debut > debut_)
        FinCrepuscule = Obscurite.front().Debut;
    if (!Obscurite.empty() && Obscurite.back().Fin < Fin())
        DebutCrepuscule = Obscurite.back().Fin;

    // The threshold is a function of time as well, because the Moon's apparent size changes with
    // its distance.
    LuneLevee = OuPositif([this](double t) { return HauteurLune(t) - HauteurLeverLune(t); }, debut_, Fin(),
                          PasSoleilLune);
    for (const TIntervalle& i : LuneLevee) {
        if (i.Debut > debut_)
            EvenementsLune.push_back({i.Debut, TEvenementLune::Lever});
        if (i.Fin < Fin())
            EvenementsLune.push_back({i.Fin, TEvenementLune::Coucher});
    }
    ObscuriteSansLune = Intersection(Obscurite, Complement(LuneLevee, debut_, Fin()));

    const int points = int(std::lround(1 / PasGrille)) + 1;
    grilleLune_.resize(3 * std::size_t(points));
    for (int i = 0; i < points; ++i)
        Topocentrique(lune_, debut_ + i * PasGrille, &grilleLune_[3 * std::size_t(i)]);
}

double TCielNuit::TempsSideralLocal(double JJUtc) const
{
    return sideral_ + Rotation * (JJUtc - debut_);
}

// Uses the geodetic latitude, so this is the normal to the ellipsoid, not the direction from the
// Earth's centre that rhoCos_ and rhoSin_ describe.
void TCielNuit::Zenith(double JJUtc, double Z[3]) const
{
    const double theta = TempsSideralLocal(JJUtc);
    Z[0] = cosLat_ * std::cos(theta);
    Z[1] = cosLat_ * std::sin(theta);
    Z[2] = sinLat_;
}

// Subtracting the site's vector from the geocentric one applies the parallax, which reaches about
// 1° for the Moon.
double TCielNuit::Topocentrique(const TTrajectoire& Trajectoire, double JJUtc, double Vers[3]) const
{
    Trajectoire.Vecteur(JJUtc, Vers);
    const double theta = TempsSideralLocal(JJUtc);
    Vers[0] -= rhoCos_ * std::cos(theta);
    Vers[1] -= rhoCos_ * std::sin(theta);
    Vers[2] -= rhoSin_;
    const double distance = std::sqrt(ProduitScalaire(Vers, Vers));
    for (int c = 0; c < 3; ++c)
        Vers[c] /= distance;
    return distance;
}

double TCielNuit::Hauteur(const TTrajectoire& Trajectoire, double JJUtc) const
{
    double vers[3], z[3];
    Topocentrique(Trajectoire, JJUtc, vers);
    Zenith(JJUtc, z);
    return AsinDegres(ProduitScalaire(vers, z));
}

// Projects the direction on the site's up, north and east axes. The celestial pole (0, 0, 1) gives
// z = sinLat_, nord = cosLat_ and est = 0: altitude equal to the latitude, azimuth 0.
void TCielNuit::HauteurAzimut(const double Vers[3], double JJUtc, double& Hauteur, double& Azimut) const
{
    const double theta = TempsSideralLocal(JJUtc);
    const double c = std::cos(theta), s = std::sin(theta);
    const double z = cosLat_ * (c * Vers[0] + s * Vers[1]) + sinLat_ * Vers[2];
    const double nord = -sinLat_ * (c * Vers[0] + s * Vers[1]) + cosLat_ * Vers[2];
    const double est = -s * Vers[0] + c * Vers[1];
    Hauteur = AsinDegres(z);
    Azimut = std::atan2(est, nord) / Degre;
}

double TCielNuit::HauteurLeverLune(double JJUtc) const
{
    double vers[3];
    const double distance = Topocentrique(lune_, JJUtc, vers);
    // At 60 Earth radii the semi-diameter is about 0.26°, so the result is about -0.83°.
    return -(RefractionHorizon + std::asin(RayonLune / distance) / Degre);
}

// Compares cosines throughout, the largest being the smallest angle, and takes a single arc-cosine
// at the end.
double TCielNuit::SeparationLune(const double Vers[3], double Debut, double Fin) const
{
    const int points = int(grilleLune_.size() / 3);
    // When the span falls between two table points, premier exceeds dernier, the loop finds
    // nothing and the interpolated ends alone decide.
    const int premier = std::max(0, int(std::ceil((Debut - debut_) / PasGrille)));
    const int dernier = std::min(points - 1, int(std::floor((Fin - debut_) / PasGrille)));
    const auto point = [&](int i) { return ProduitScalaire(Vers, &grilleLune_[3 * std::size_t(i)]); };
    const auto entre = [&](double t) {
        const double x = std::clamp((t - debut_) / PasGrille, 0.0, double(points - 1));
        const int i = std::min(int(x), points - 2);
        return point(i) + (x - i) * (point(i + 1) - point(i));
    };
    double meilleur = std::max(entre(Debut), entre(Fin));
    int plusProche = -1;
    double grille = -2;
    for (int i = premier; i <= dernier; ++i)
        if (const double p = point(i); p > grille) {
            grille = p;
            plusProche = i;
        }
    if (plusProche >= 0) {
        meilleur = std::max(meilleur, grille);
        if (plusProche > 0 && plusProche < points - 1) {
            const double avant = point(plusProche - 1), apres = point(plusProche + 1);
            const double courbure = apres - 2 * grille + avant;
            // Vertex of the parabola through three points, in steps from the middle one. Cosines
            // 0.90, 0.99, 0.96 give courbure -0.12, x = 0.25 and a peak of 0.99375. It counts only
            // if it falls within [Debut, Fin].
            const double x = courbure < 0 ? (avant - apres) / (2 * courbure) : 0;
            const double t = debut_ + (plusProche + x) * PasGrille;
            if (courbure < 0 && std::abs(x) <= 1 && t >= Debut && t <= Fin)
                meilleur = std::max(meilleur, grille - (apres - avant) * (apres - avant) / (8 * courbure));
        }
    }
    // Rounding or the parabola can carry the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(meilleur, -1.0, 1.0)) / Degre;
}

} // namespace astro

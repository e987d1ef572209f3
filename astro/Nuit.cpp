#include "astro/Nuit.h"

#include "astro/SystemeSolaire.h"

#include <algorithm>
#include <numbers>

namespace astro {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degre = Pi / 180;
// The Earth's rotation against the equinox, radians a UT day.
constexpr double Rotation = 2 * Pi * 1.00273790935;
constexpr double JourSideral = 2 * Pi / Rotation;
// WGS84, and the units of the trajectories.
constexpr double RayonTerreKm = 6378.137;
constexpr double RayonTerreM = RayonTerreKm * 1000;
constexpr double Aplatissement = 1 / 298.257223563;
constexpr double UaEnRayons = 149597870.7 / RayonTerreKm;
constexpr double RayonLune = 1737.4 / RayonTerreKm;
// Scans: the edges are halved until they are known to this (0.1 s).
constexpr double Precision = 1e-6;
constexpr double PasSoleilLune = 5.0 / 1440;
constexpr double PasMobile = 10.0 / 1440;
constexpr double PasGrille = 10.0 / 1440;

// The edge between a and b where f changes sign, by halving; f(a) >= 0 is
// positifA.
template <class F>
double Bord(const F& f, double a, double b, bool positifA)
{
    while (b - a > Precision) {
        const double m = (a + b) / 2;
        if ((f(m) >= 0) == positifA)
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

// The intervals of [debut, fin] where f >= 0, on a scan of step about pas.
template <class F>
TIntervalles OuPositif(const F& f, double debut, double fin, double pas)
{
    TIntervalles r;
    const int n = std::max(1, int(std::ceil((fin - debut) / pas)));
    pas = (fin - debut) / n;
    double t0 = debut;
    bool positif0 = f(t0) >= 0;
    double ouverture = debut;
    for (int i = 1; i <= n; ++i) {
        const double t1 = i == n ? fin : debut + i * pas;
        const bool positif1 = f(t1) >= 0;
        if (positif1 != positif0) {
            const double b = Bord(f, t0, t1, positif0);
            if (positif0)
                r.push_back({ouverture, b});
            else
                ouverture = b;
        }
        t0 = t1;
        positif0 = positif1;
    }
    if (positif0)
        r.push_back({ouverture, fin});
    return r;
}

double ProduitScalaire(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double AsinDegres(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0)) / Degre;
}

bool Dans(const TIntervalles& intervalles, double t)
{
    return std::any_of(intervalles.begin(), intervalles.end(),
                       [t](const TIntervalle& i) { return i.Debut <= t && t <= i.Fin; });
}

// The instant the culmination is chosen near: the middle of the longest
// darkness, else of the night.
double MilieuDeReference(const TCielNuit& ciel)
{
    if (const TIntervalle* i = PlusLong(ciel.Obscurite))
        return (i->Debut + i->Fin) / 2;
    return ciel.Debut() + 0.5;
}

TPassage PlusLongDansPermis(const TIntervalles& dessus, const TIntervalles& permis)
{
    TPassage p;
    const TIntervalles dedans = Intersection(dessus, permis);
    if (const TIntervalle* i = PlusLong(dedans)) {
        p.Debut = i->Debut;
        p.Fin = i->Fin;
    }
    return p;
}

// The altitude below which an object is hidden whatever its azimuth: the
// minimum, or the profile's lowest point when higher; and whether the
// profile has to be followed beyond it (false when none of its points rises
// above that altitude: a level horizon is a minimum altitude).
std::pair<double, bool> PlancherDuProfil(const THorizon& horizon, double minimum)
{
    if (horizon.Vide())
        return {minimum, false};
    const auto [bas, haut] = std::minmax_element(horizon.Points.begin(), horizon.Points.end(),
                                                 [](const TPointHorizon& a, const TPointHorizon& b) {
                                                     return a.Hauteur < b.Hauteur;
                                                 });
    const double plancher = std::max(minimum, bas->Hauteur);
    return {plancher, haut->Hauteur > plancher};
}

// A bound on how fast an altitude changes at the site, degrees a day: the
// Earth's rotation (cos latitude times 360.99° a day) and a margin for the
// Moon's own motion and its parallax.
double VitesseHauteur(const TCielNuit& ciel)
{
    return Rotation / Degre * std::cos(ciel.Site().Latitude) + 20;
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
long long JoursDepuis1970(long long a, int m, int j)
{
    a -= m <= 2;
    const long long ere = (a >= 0 ? a : a - 399) / 400;
    const long long annee = a - ere * 400;
    const long long jourAnnee = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
    const long long jourEre = annee * 365 + annee / 4 - annee / 100 + jourAnnee;
    return ere * 146097 + jourEre - 719468;
}

} // namespace

double DebutDeNuit(int Annee, int Mois, int Jour, const THeureLegale& Heure)
{
    const double midiTU = 2440587.5 + double(JoursDepuis1970(Annee, Mois, Jour)) + 0.5;
    return midiTU - Heure.Decalage(midiTU) / 24;
}

TInstantLegal EnHeureLegale(double JJUtc, const THeureLegale& Heure)
{
    const double minutes = std::round((JJUtc - 2440587.5) * 1440 + Heure.Decalage(JJUtc) * 60);
    const long long m = (long long)minutes;
    long long jours = m >= 0 ? m / 1440 : -((-m + 1439) / 1440);
    const long long reste = m - jours * 1440;
    // H. Hinnant's civil_from_days.
    jours += 719468;
    const long long ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const long long jourEre = jours - ere * 146097;
    const long long anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const long long jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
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

TIntervalles Intersection(const TIntervalles& A, const TIntervalles& B)
{
    TIntervalles r;
    std::size_t i = 0, j = 0;
    while (i < A.size() && j < B.size()) {
        const double debut = std::max(A[i].Debut, B[j].Debut);
        const double fin = std::min(A[i].Fin, B[j].Fin);
        if (debut < fin)
            r.push_back({debut, fin});
        if (A[i].Fin < B[j].Fin)
            ++i;
        else
            ++j;
    }
    return r;
}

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

const TIntervalle* PlusLong(const TIntervalles& A)
{
    const TIntervalle* plusLong = nullptr;
    for (const TIntervalle& i : A)
        if (!plusLong || i.Fin - i.Debut > plusLong->Fin - plusLong->Debut)
            plusLong = &i;
    return plusLong;
}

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
    const int i0 = std::clamp(int(std::floor((JJUtc - debut_) / pas_)) - (ordre - 1) / 2, 0, n - ordre);
    const double x = (JJUtc - debut_) / pas_ - i0;
    Vers[0] = Vers[1] = Vers[2] = 0;
    for (int k = 0; k < ordre; ++k) {
        double poids = 1;
        for (int l = 0; l < ordre; ++l)
            if (l != k)
                poids *= (x - l) / (k - l);
        for (int c = 0; c < 3; ++c)
            Vers[c] += poids * noeuds_[3 * std::size_t(i0 + k) + std::size_t(c)];
    }
}

TCielNuit::TCielNuit(const TSiteNuit& Site, double Debut)
    : site_(Site), debut_(Debut), sideral_(TempsSideral(Debut, true) - Site.Longitude),
      sinLat_(std::sin(Site.Latitude)), cosLat_(std::cos(Site.Latitude))
{
    const double b = (1 - Aplatissement) * (1 - Aplatissement);
    const double c = 1 / std::sqrt(cosLat_ * cosLat_ + b * sinLat_ * sinLat_);
    rhoCos_ = (c + Site.Altitude / RayonTerreM) * cosLat_;
    rhoSin_ = (b * c + Site.Altitude / RayonTerreM) * sinLat_;
    // A margin beyond the night so that its edges are interpolated, not
    // extrapolated.
    soleil_ = TTrajectoire(TCorps::Soleil, Debut - 0.25, Fin() + 0.25, 7);
    lune_ = TTrajectoire(TCorps::Lune, Debut - 0.125, Fin() + 0.125, 11);
    FractionEclairee = lune_.FractionEclairee();

    const TIntervalles jour = OuPositif(
        [this](double t) { return HauteurSoleil(t) - HauteurCoucherSoleil; }, debut_, Fin(), PasSoleilLune);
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

void TCielNuit::Zenith(double JJUtc, double Z[3]) const
{
    const double theta = TempsSideralLocal(JJUtc);
    Z[0] = cosLat_ * std::cos(theta);
    Z[1] = cosLat_ * std::sin(theta);
    Z[2] = sinLat_;
}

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
    return -(RefractionHorizon + std::asin(RayonLune / distance) / Degre);
}

double TCielNuit::SeparationLune(const double Vers[3], double Debut, double Fin) const
{
    const int points = int(grilleLune_.size() / 3);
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
            const double x = courbure < 0 ? (avant - apres) / (2 * courbure) : 0;
            const double t = debut_ + (plusProche + x) * PasGrille;
            if (courbure < 0 && std::abs(x) <= 1 && t >= Debut && t <= Fin)
                meilleur = std::max(meilleur, grille - (apres - avant) * (apres - avant) / (8 * courbure));
        }
    }
    return std::acos(std::clamp(meilleur, -1.0, 1.0)) / Degre;
}

TPlaceFixe PlaceFixe(const double Vers[3])
{
    TPlaceFixe p{{Vers[0], Vers[1], Vers[2]}, std::atan2(Vers[1], Vers[0]), std::asin(std::clamp(Vers[2], -1.0, 1.0)), 0, 0};
    p.SinDec = std::sin(p.Declinaison);
    p.CosDec = std::cos(p.Declinaison);
    return p;
}

double Chevauchement(double Debut, double Fin, const TIntervalles& Intervalles)
{
    double d = 0;
    for (const TIntervalle& i : Intervalles)
        d += std::max(0.0, std::min(Fin, i.Fin) - std::max(Debut, i.Debut));
    return d;
}

TPassage PassageFixe(const TCielNuit& Ciel, const TPlaceFixe& Place, double Minimum, const TIntervalles& Permis)
{
    const double declinaison = Place.Declinaison;
    const double latitude = Ciel.Site().Latitude;
    const double debut = Ciel.Debut(), fin = Ciel.Fin();
    // The first upper transit of the night.
    const double transit = debut + std::fmod(std::fmod(Place.AscDroite - Ciel.TempsSideralLocal(debut), 2 * Pi) + 2 * Pi,
                                             2 * Pi) / Rotation;
    const auto [plancher, profil] = PlancherDuProfil(Ciel.Site().Horizon, Minimum);
    const double diviseur = std::cos(latitude) * Place.CosDec;
    const double cosH = diviseur > 1e-12 ? (std::sin(plancher * Degre) - std::sin(latitude) * Place.SinDec) / diviseur
                                         : (Place.SinDec * std::sin(latitude) >= std::sin(plancher * Degre) ? -2 : 2);
    TIntervalles dessus;
    if (cosH <= -1)
        dessus.push_back({debut, fin});
    else if (cosH <= 1) {
        const double demi = std::acos(cosH) / Rotation;
        for (int k = -1; k <= 1; ++k) {
            const double t = transit + k * JourSideral;
            const double a = std::max(debut, t - demi), b = std::min(fin, t + demi);
            if (a < b)
                dessus.push_back({a, b});
        }
    }
    TPassage p;
    if (profil)
        p = PlusLongDansPermis(
            DessusDuProfil(Intersection(dessus, Permis),
                           [&](double t, double& h, double& a) { Ciel.HauteurAzimut(Place.Vers, t, h, a); }, Minimum,
                           Ciel.Site().Horizon, VitesseHauteur(Ciel)),
            {{debut, fin}});
    else
        p = PlusLongDansPermis(dessus, Permis);
    const double reference = MilieuDeReference(Ciel);
    const double suivant = transit + JourSideral;
    p.Culmination = suivant <= fin && std::abs(suivant - reference) < std::abs(transit - reference) ? suivant : transit;
    p.HauteurCulmination = 90 - std::abs(latitude - declinaison) / Degre;
    p.CulminationDeNuit = Dans(Ciel.Obscurite, p.Culmination);
    return p;
}

TPassage PassageMobile(const TCielNuit& Ciel, const TTrajectoire& Trajectoire, double Minimum,
                       const TIntervalles& Permis)
{
    const auto hauteur = [&](double t) { return Ciel.Hauteur(Trajectoire, t); };
    const double debut = Ciel.Debut(), fin = Ciel.Fin();
    const auto [plancher, profil] = PlancherDuProfil(Ciel.Site().Horizon, Minimum);
    const TIntervalles dessus = OuPositif([&](double t) { return hauteur(t) - plancher; }, debut, fin, PasMobile);
    const auto direction = [&](double t, double& h, double& a) {
        double vers[3];
        Ciel.Topocentrique(Trajectoire, t, vers);
        Ciel.HauteurAzimut(vers, t, h, a);
    };
    TPassage p = profil ? PlusLongDansPermis(DessusDuProfil(Intersection(dessus, Permis), direction, Minimum,
                                                            Ciel.Site().Horizon, VitesseHauteur(Ciel)),
                                             {{debut, fin}})
                        : PlusLongDansPermis(dessus, Permis);
    // The local maxima of a scan, each refined by a golden-section search.
    const int n = int(std::lround((fin - debut) / PasMobile));
    std::vector<double> h(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        h[std::size_t(i)] = hauteur(debut + i * PasMobile);
    const double reference = MilieuDeReference(Ciel);
    for (int i = 1; i < n; ++i) {
        if (h[std::size_t(i)] < h[std::size_t(i) - 1] || h[std::size_t(i)] < h[std::size_t(i) + 1])
            continue;
        double a = debut + (i - 1) * PasMobile, b = debut + (i + 1) * PasMobile;
        constexpr double Or = 0.6180339887498949;
        while (b - a > Precision) {
            const double c = b - Or * (b - a), d = a + Or * (b - a);
            if (hauteur(c) > hauteur(d))
                b = d;
            else
                a = c;
        }
        const double t = (a + b) / 2;
        if (std::isnan(p.Culmination) || std::abs(t - reference) < std::abs(p.Culmination - reference)) {
            p.Culmination = t;
            p.HauteurCulmination = hauteur(t);
        }
    }
    p.CulminationDeNuit = !std::isnan(p.Culmination) && Dans(Ciel.Obscurite, p.Culmination);
    return p;
}

} // namespace astro

namespace astro {

namespace {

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

} // namespace

std::vector<double> VisibiliteDansLAnnee(const TSiteNuit& Site, const THeureLegale& Heure, int Annee,
                                         const TPlaceFixe& Place, double Minimum)
{
    const double sinLat = std::sin(Site.Latitude), cosLat = std::cos(Site.Latitude);
    // The local mean sidereal time, radians.
    const auto sideral = [&](double jj) {
        return (280.46061837 + 360.98564736629 * (jj - 2451545.0)) * Degre - Site.Longitude;
    };
    const auto hauteurSoleil = [&](double jj) {
        double s[3];
        SoleilApproche(jj, s);
        const double theta = sideral(jj);
        return AsinDegres(cosLat * (std::cos(theta) * s[0] + std::sin(theta) * s[1]) + sinLat * s[2]);
    };
    const double cosH = (std::sin(Minimum * Degre) - sinLat * Place.SinDec) / std::max(cosLat * Place.CosDec, 1e-12);
    const double premier = DebutDeNuit(Annee, 1, 1, Heure);
    const int nuits = int(std::lround(DebutDeNuit(Annee + 1, 1, 1, Heure) - premier));
    std::vector<double> minutes(std::size_t(nuits), 0.0);
    for (int k = 0; k < nuits; ++k) {
        const double debut = premier + k, fin = debut + 1;
        const TIntervalles noir = OuPositif(
            [&](double t) { return HauteurNuitAstronomique - hauteurSoleil(t); }, debut, fin, PasMobile);
        if (noir.empty())
            continue;
        TIntervalles dessus;
        if (cosH <= -1)
            dessus.push_back({debut, fin});
        else if (cosH <= 1) {
            const double demi = std::acos(cosH) / Rotation;
            const double transit =
                debut + std::fmod(std::fmod(Place.AscDroite - sideral(debut), 2 * Pi) + 2 * Pi, 2 * Pi) / Rotation;
            for (int j = -1; j <= 1; ++j) {
                const double t = transit + j * JourSideral;
                const double a = std::max(debut, t - demi), b = std::min(fin, t + demi);
                if (a < b)
                    dessus.push_back({a, b});
            }
        }
        minutes[std::size_t(k)] = Duree(Intersection(dessus, noir)) * 1440;
    }
    return minutes;
}

} // namespace astro

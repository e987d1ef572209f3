#include "astro/Essaims.h"

#include "astro/Nuit.h"
#include "astro/Racine.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

namespace astro {

namespace {

constexpr double Degre = M_PI / 180;
constexpr double JJ2000 = 2451545.0;
// The Sun's mean motion against the J2000 equinox: the tropical year's
// rate less the general precession (50.29" a year), degrees a day.
constexpr double MouvementSolaire = 0.9856091;
// The Sun's mean longitude at J2000.0, degrees; the true one departs from
// it by the equation of centre, under 2 degrees.
constexpr double LongitudeMoyenne2000 = 280.466;
// The sidereal day's rate, radians of sidereal time a day of UT.
constexpr double VitesseSiderale = 2 * M_PI * 1.00273790935;
// The dark hours' Sun when it never gets below -18 degrees: nautical night.
constexpr double HauteurNuitNautique = -12;

// The fixed place's altitude, radians, at a local sidereal time.
double Hauteur(double ascDroite, double declinaison, double latitude, double tempsSideralLocal)
{
    return std::asin(std::sin(latitude) * std::sin(declinaison)
                     + std::cos(latitude) * std::cos(declinaison) * std::cos(tempsSideralLocal - ascDroite));
}

// The night nearest an instant at a site: the Sun's place interpolated
// between its two noons, the sidereal time linear from the first, which
// is all the dark hours' edges and the radiant's height need (the Sun
// within 0.01 degree).
class TNuitEssaim {
public:
    TNuitEssaim(double jjUtc, const TObservateur& lieu) : lieu_(lieu)
    {
        const double estDegres = -lieu.Longitude / Degre;
        const double minuit = std::round(jjUtc + estDegres / 360 - 0.5) + 0.5 - estDegres / 360;
        debut_ = minuit - 0.5;
        const TPositionCorps midi = PositionCorps(TCorps::Soleil, debut_);
        const TPositionCorps lendemain = PositionCorps(TCorps::Soleil, debut_ + 1);
        ad0_ = midi.AscDroite;
        dAd_ = std::remainder(lendemain.AscDroite - midi.AscDroite, 2 * M_PI);
        dec0_ = midi.Declinaison;
        dDec_ = lendemain.Declinaison - midi.Declinaison;
        sideral0_ = midi.TempsSideral - lieu.Longitude;
    }

    double Debut() const { return debut_; }
    double TempsSideralLocal(double jj) const { return sideral0_ + VitesseSiderale * (jj - debut_); }
    double HauteurSoleil(double jj) const
    {
        const double f = jj - debut_;
        return Hauteur(ad0_ + f * dAd_, dec0_ + f * dDec_, lieu_.Latitude, TempsSideralLocal(jj)) / Degre;
    }

    // The stretches of the night with the Sun below `seuil` degrees.
    std::vector<std::pair<double, double>> Sombre(double seuil) const
    {
        constexpr int Pas = 72;  // 20 minutes
        const TRegleRacine regle{.Tolerance = 1e-5};
        std::vector<std::pair<double, double>> sombre;
        const auto f = [&](double jj) { return seuil - HauteurSoleil(jj); };  // < 0: the Sun above
        double a = debut_, fa = f(a);
        double entree = fa >= 0 ? a : NAN;
        for (int i = 1; i <= Pas; ++i) {
            const double b = debut_ + double(i) / Pas, fb = f(b);
            if ((fa < 0) != (fb < 0)) {
                const double t = Racine(f, a, fa, b, fb, regle);
                if (fb >= 0)
                    entree = t;
                else
                    sombre.emplace_back(entree, t);
            }
            a = b;
            fa = fb;
        }
        if (fa >= 0)
            sombre.emplace_back(entree, a);
        return sombre;
    }

private:
    TObservateur lieu_;
    double debut_ = 0;
    double ad0_ = 0, dAd_ = 0, dec0_ = 0, dDec_ = 0, sideral0_ = 0;
};

// The radiant's highest altitude in the night's dark hours, degrees; NaN
// without any. Over a stretch a fixed point is highest at its transit when
// the stretch holds one, else at the end nearer to it.
double HauteurRadiant(const TNuitEssaim& nuit, const TCoordEquatoriales& radiant, double latitude)
{
    auto sombre = nuit.Sombre(HauteurNuitAstronomique);
    if (sombre.empty())
        sombre = nuit.Sombre(HauteurNuitNautique);
    const auto hauteur = [&](double jj) {
        return Hauteur(radiant.AscDroite, radiant.Declinaison, latitude, nuit.TempsSideralLocal(jj)) / Degre;
    };
    const double jourSideral = 2 * M_PI / VitesseSiderale;
    const double passage =
        nuit.Debut()
        + std::remainder(radiant.AscDroite - nuit.TempsSideralLocal(nuit.Debut()), 2 * M_PI) / VitesseSiderale;
    double haut = NAN;
    for (const auto& [a, b] : sombre) {
        haut = std::fmax(haut, std::max(hauteur(a), hauteur(b)));
        for (int k = -1; k <= 2; ++k)
            if (const double t = passage + k * jourSideral; t > a && t < b)
                haut = std::fmax(haut, hauteur(t));
    }
    return haut;
}

// The instant of one peak, from a first guess within 2 days of it.
double InstantDuPic(double longitude, double estimation)
{
    const auto f = [longitude](double jj) { return std::remainder(LongitudeSolaireJ2000(jj) - longitude, 360.0); };
    const double a = estimation - 4, b = estimation + 4;
    return Racine(f, a, f(a), b, f(b), TRegleRacine{.Tolerance = 1e-6});
}

} // namespace

double LongitudeSolaireJ2000(double JJUtc)
{
    const TPositionCorps soleil = PositionCorps(TCorps::Soleil, JJUtc);
    const double tt = JJUtc + TTMoinsUTC(JJUtc) / 86400;
    // IAU 2000B nutation, as PositionCorpsTT turns the place to the true
    // equator: the same matrix undone.
    double dpsi = 0, deps = 0, epsa = 0, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraNut00b(tt, 0, &dpsi, &deps);
    eraPn06(tt, 0, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
    double deDate[3], icrs[3];
    eraS2c(soleil.AscDroite, soleil.Declinaison, deDate);
    eraTrxp(rbpn, deDate, icrs);
    double ascDroite = 0, declinaison = 0, longitude = 0, latitude = 0;
    eraC2s(icrs, &ascDroite, &declinaison);
    eraEqec06(JJ2000, 0, ascDroite, declinaison, &longitude, &latitude);
    return eraAnp(longitude) / Degre;
}

TEvenements Essaims(const TCatalogue&, double Debut, double Fin, const TObservateur& Lieu)
{
    TEvenements evenements;
    if (!(Fin > Debut))
        return evenements;
    for (const TEssaim& essaim : TableDesEssaims()) {
        const double premier = std::floor(((Debut - JJ2000) * MouvementSolaire + LongitudeMoyenne2000
                                           - essaim.LongitudeSolaire) / 360) - 1;
        for (double tour = premier;; ++tour) {
            const double estimation =
                JJ2000 + (essaim.LongitudeSolaire - LongitudeMoyenne2000 + 360 * tour) / MouvementSolaire;
            if (estimation - 4 >= Fin)
                break;
            const double pic = InstantDuPic(essaim.LongitudeSolaire, estimation);
            if (!(pic >= Debut && pic < Fin))
                continue;
            TEvenement e;
            e.Genre = TGenrePhenomene::Essaim;
            e.JJUtc = pic;
            e.Nom = essaim.Nom;
            e.Valeur = essaim.Zhr;
            e.AscDroite = essaim.AscDroite;
            e.Declinaison = essaim.Declinaison;
            e.FractionLune = PositionCorps(TCorps::Lune, pic).FractionEclairee;
            const TEtoile radiant{essaim.AscDroite * Degre, essaim.Declinaison * Degre, 0, 0};
            e.HauteurRadiant =
                HauteurRadiant(TNuitEssaim(pic, Lieu), PositionEtoile(radiant, pic), Lieu.Latitude);
            evenements.push_back(std::move(e));
        }
    }
    std::ranges::sort(evenements, {}, &TEvenement::JJUtc);
    return evenements;
}

} // namespace astro

// The stretches of the scan against a horizon with their edges left
// bracketed, so that only those of the stretch that may be the night's
// longest are refined (astro/Passages.cpp): a jagged profile cuts an
// object's path into many stretches, of which one is kept. The edge
// itself and the margin it is the root of are here too.
#pragma once

#include "astro/Balayage.h"
#include "astro/Nuit.h"
#include "astro/Racine.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace astro::passages {

// An edge: the nodes around it, the earlier at t0, the later at t1, the
// margin's values there; refined, or exact from the start, t0 == t1 holds
// it.
struct TBord {
    double t0, m0, t1, m1;
    bool Connu() const { return t0 == t1; }
    static TBord Exact(double t) { return {t, 0, t, 0}; }
};

struct TEtendue {
    TBord Debut, Fin;
};
using TEtendues = std::vector<TEtendue>;

// The margin above the minimum and the horizon at an instant, degrees.
inline double Marge(const std::function<void(double, double&, double&)>& Direction, double Minimum,
                    const TEnveloppeHorizon& Enveloppe, double t)
{
    double hauteur, azimut;
    Direction(t, hauteur, azimut);
    return hauteur - std::max(Minimum, Enveloppe.Hauteur(azimut));
}

// The edge between two nodes on either side: regula falsi, the Illinois
// way, a few steps, then halving to Precision. Racine steps from its b:
// given the later node first, it steps from the earlier one, the rounding
// the stretches' times have always had.
inline double Bord(const std::function<void(double, double&, double&)>& Direction, double Minimum,
                   const TEnveloppeHorizon& Enveloppe, const TBord& bord)
{
    return Racine([&](double t) { return Marge(Direction, Minimum, Enveloppe, t); }, bord.t1, bord.m1, bord.t0,
                  bord.m0, {.Tolerance = balayage::Precision, .Interpolations = 8, .Residu = 1e-7});
}

// Affiner(bord, raffiner): the edge refined once; raffiner(bord) gives the
// root between its nodes.
template <class R>
void Affiner(TBord& bord, const R& raffiner)
{
    if (!bord.Connu())
        bord = TBord::Exact(raffiner(bord));
}

// Reunion(etendues, marge, raffiner): the union of stretches sorted by
// their start, those whose ends come within marge (days) of each other
// joined, as Reunion over exact intervals would join them: an edge is
// refined only where its bracket leaves the join undecided.
template <class R>
TEtendues Reunion(TEtendues tous, double marge, const R& raffiner)
{
    std::sort(tous.begin(), tous.end(), [](const TEtendue& x, const TEtendue& y) { return x.Debut.t0 < y.Debut.t0; });
    TEtendues r;
    for (TEtendue& i : tous) {
        if (!r.empty()) {
            TBord& fin = r.back().Fin;
            // Joined when i's start <= the last end + marge.
            if (i.Debut.t0 <= fin.t1 + marge && !(i.Debut.t1 <= fin.t0 + marge)) {
                Affiner(i.Debut, raffiner);
                Affiner(fin, raffiner);
            }
            if (i.Debut.t1 <= fin.t0 + marge) {
                if (!(i.Fin.t0 >= fin.t1) && !(fin.t0 >= i.Fin.t1)) {
                    Affiner(i.Fin, raffiner);
                    Affiner(fin, raffiner);
                }
                if (i.Fin.t0 >= fin.t1)
                    fin = i.Fin;
                continue;
            }
        }
        r.push_back(i);
    }
    return r;
}

// PlusLongs(etendues, raffiner[, egalite]): the intervals among which the
// longest of the stretches is, as PlusLong would find it over them all
// refined: the edges of every stretch that may be as long as the longest
// surely is, less egalite (days), refined, the others (surely shorter)
// left out.
template <class R>
TIntervalles PlusLongs(TEtendues etendues, const R& raffiner, double egalite = 0)
{
    double auMoins = -1;
    for (const TEtendue& e : etendues)
        auMoins = std::max(auMoins, e.Fin.t0 - e.Debut.t1);
    TIntervalles r;
    for (TEtendue& e : etendues) {
        if (e.Fin.t1 - e.Debut.t0 < auMoins - egalite)
            continue;
        Affiner(e.Debut, raffiner);
        Affiner(e.Fin, raffiner);
        r.push_back({e.Debut.t0, e.Fin.t0});
    }
    return r;
}

// The rule for near ties: of stretches whose lengths come within
// EgaliteDeDurees of the longest's, the earliest is kept, so that the
// choice does not hang on the edges' last 0.1 s (which the nodes the scan
// happens to place decide).
inline constexpr double EgaliteDeDurees = 1.0 / 86400;  // 1 s

// PremierDesPlusLongs(intervalles, egalite): the earliest interval whose
// length is at least the longest's less egalite (days); nullptr when none.
inline const TIntervalle* PremierDesPlusLongs(const TIntervalles& intervalles, double egalite)
{
    double plusLong = -1;
    for (const TIntervalle& i : intervalles)
        plusLong = std::max(plusLong, i.Fin - i.Debut);
    const TIntervalle* premier = nullptr;
    for (const TIntervalle& i : intervalles)
        if (i.Fin - i.Debut >= plusLong - egalite && (!premier || i.Debut < premier->Debut))
            premier = &i;
    return premier;
}

} // namespace astro::passages

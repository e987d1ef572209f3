// The brute-force reference of the night's stretches: the same model
// scanned at 10-second steps, its longest run where an object is seen, and
// a stretch compared with that run to the minute.
#pragma once

#include "astro/Nuit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace scan {

inline constexpr double Minute = 1.0 / 1440;
inline constexpr double Pas = 10.0 / 86400;

struct TSuite {
    double debut = NAN, fin = NAN;
};

// The longest run of the scan over the night where vu(t) holds.
template <class F>
TSuite PlusLongueSuite(const astro::TCielNuit& ciel, const F& vu)
{
    TSuite meilleur, courant;
    for (double t = ciel.Debut(); t <= ciel.Fin(); t += Pas) {
        if (vu(t)) {
            if (std::isnan(courant.debut))
                courant.debut = t;
            courant.fin = t;
            if (std::isnan(meilleur.debut) || courant.fin - courant.debut > meilleur.fin - meilleur.debut)
                meilleur = courant;
        } else
            courant = {};
    }
    return meilleur;
}

// The stretch's ends within a minute of the run's; a run under a minute
// may be missed or found (under two minutes).
inline void Comparer(const astro::TPassage& p, const TSuite& brut, const std::string& quoi)
{
    if (std::isnan(brut.debut) || brut.fin - brut.debut < Minute) {
        EXPECT_TRUE(std::isnan(p.Debut) || p.Fin - p.Debut < 2 * Minute) << quoi;
        return;
    }
    ASSERT_FALSE(std::isnan(p.Debut)) << quoi;
    EXPECT_NEAR(p.Debut, brut.debut, Minute) << quoi;
    EXPECT_NEAR(p.Fin, brut.fin, Minute) << quoi;
}

} // namespace scan

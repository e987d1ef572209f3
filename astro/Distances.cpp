/*
 * Turns one distance into a table of values, one slot for each unit, in two stages. The switch
 * first finds light-years and light-days from whichever slot holds the input; the tests after it
 * then fill the slots still empty. Their order counts, since each reads a slot that an earlier
 * step has filled.
 */
#include "astro/Distances.h"

namespace astro {

namespace {
constexpr float JoursParAn = 365.25f;
constexpr float HeuresParJour = 24.0f;
constexpr float Soixante = 60.0f;
constexpr float MinutesParJour = 1440.0f;
constexpr float SecondesParJour = 86400.0f;
constexpr float SecondesParHeure = 3600.0f;
constexpr Etendu UAParAL = 63241.08L;
constexpr float MkmParAL = 9460730.0f;
} // namespace

std::array<Reel, NombreUnitesDistance> ConvertirDistance(UniteDistance entree, Reel x)
{
    std::array<Reel, NombreUnitesDistance> v{};
    v[entree] = x;
    switch (entree) {
    case AL: v[JL] = v[AL] * JoursParAn; break;
    case JL: v[AL] = v[JL] / JoursParAn; break;
    case HL:
        v[AL] = v[HL] / JoursParAn / HeuresParJour;
        v[JL] = v[HL] / HeuresParJour;
        break;
    case ML:
        v[AL] = v[ML] / JoursParAn / MinutesParJour;
        v[JL] = v[ML] / MinutesParJour;
        v[HL] = v[ML] / Soixante;
        break;
    case SL:
        v[AL] = v[SL] / JoursParAn / SecondesParJour;
        v[JL] = v[SL] / SecondesParJour;
        v[HL] = v[SL] / SecondesParHeure;
        v[ML] = v[SL] / Soixante;
        break;
    case UA:
        v[AL] = v[UA] / UAParAL;
        v[JL] = v[AL] * JoursParAn;
        break;
    case Mkm:
        v[AL] = v[Mkm] / MkmParAL;
        v[JL] = v[AL] * JoursParAn;
        break;
    }
    // The light-times below the input run down the chain from light-days.
    if (entree != HL && entree != ML && entree != SL)
        v[HL] = v[JL] * HeuresParJour;
    // From 2 light-hours: 120 minutes, then 7200 seconds.
    if (entree != ML && entree != SL)
        v[ML] = v[HL] * Soixante;
    if (entree != SL)
        v[SL] = v[ML] * Soixante;
    // Skipping the input's own slot keeps x as given, where a trip through light-years and back
    // could change its last digits.
    if (entree != UA)
        v[UA] = v[AL] * UAParAL;
    if (entree != Mkm)
        v[Mkm] = v[AL] * MkmParAL;
    return v;
}

} // namespace astro

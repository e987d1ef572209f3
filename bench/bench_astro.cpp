// Timings of the two calculations a window runs on each "Calcul": a
// calendar round trip, and one local coordinates computation.
#include "astro/Calendrier.h"
#include "astro/Sideral.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace astro;

namespace {

// Date to Julian Day and back, with the date and time texts.
void BM_AllerRetourCalendrier(benchmark::State& state)
{
    std::int16_t jour = 1;
    for (auto _ : state) {
        Reel jj;
        double t;
        JourJulien(1996, 10, jour, (9 + 17 / 60.0L) / 24, jj, t);
        TDateCalendaire d = DateCalendaire(jj);
        benchmark::DoNotOptimize(d);
        jour = static_cast<std::int16_t>(jour % 28 + 1);
    }
}
BENCHMARK(BM_AllerRetourCalendrier);

// Julian Day, sidereal time, azimuth and altitude, and the day's rise,
// transit and set lines, for Sirius seen from Paris.
void BM_CoordonneesLocales(benchmark::State& state)
{
    const Reel latitude = Reel(48.8333333333L * Pi / 180);
    const Reel longitude = Reel(-2.3333333333L * Pi / 180);
    const Reel ascDroite = (45.0L / 60 + 6) * Pi / 12;
    const Reel declinaison = -(16 + 43 / 60.0L) * Pi / 180;
    std::int16_t jour = 1;
    for (auto _ : state) {
        const Reel fraction = (21 + 30 / 60.0L) / 24;
        Reel jj;
        double t;
        JourJulien(1998, 1, jour, fraction, jj, t);
        TTempsSideral ts = TempsSideral(t, fraction, longitude);
        TCoordHorizontales h = CoordHorizontales(ts.TS, latitude, ascDroite, declinaison);
        TLeverPassageCoucher lpc = LeverPassageCoucher(t, ascDroite, declinaison, fraction, latitude, longitude);
        benchmark::DoNotOptimize(ts);
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(lpc);
        jour = static_cast<std::int16_t>(jour % 28 + 1);
    }
}
BENCHMARK(BM_CoordonneesLocales);

} // namespace

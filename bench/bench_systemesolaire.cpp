// Timing of one body's apparent place from a site, an hour apart from one
// call to the next: the Moon, Mars, and Saturn (the longest planetary
// series).
#include "astro/SystemeSolaire.h"

#include <benchmark/benchmark.h>

namespace {

void PositionDepuisParis(benchmark::State& state, astro::TCorps corps)
{
    const astro::TObservateur paris{0.8527, -0.0411, 35};
    double jj = 2460676.5;
    for (auto _ : state) {
        astro::TPositionCorps p = astro::PositionCorps(corps, jj, &paris);
        benchmark::DoNotOptimize(p);
        jj += 1.0 / 24;
    }
}
BENCHMARK_CAPTURE(PositionDepuisParis, Lune, astro::TCorps::Lune);
BENCHMARK_CAPTURE(PositionDepuisParis, Mars, astro::TCorps::Mars);
BENCHMARK_CAPTURE(PositionDepuisParis, Saturne, astro::TCorps::Saturne);

} // namespace

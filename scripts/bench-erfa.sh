#!/bin/sh
# The numeric core side by side with ERFA doing the same work, pinned to one
# core (CORE, by default the last one), REPETITIONS runs of each (15 by
# default) in rounds of random order, so that a slow spell of the machine
# falls on both sides of a pair alike; the table gives medians and ranges.
#   sh scripts/bench-erfa.sh [REPETITIONS]
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
CORE=${CORE:-$(($(nproc) - 1))}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j2 --target orvalis-bench-erfa >/dev/null
if command -v lscpu >/dev/null; then
    lscpu | grep -m1 'Model name' || true
fi
taskset -c "$CORE" "$BUILD"/bench/erfa/orvalis-bench-erfa --benchmark_repetitions="${1:-15}" \
    --benchmark_enable_random_interleaving=true

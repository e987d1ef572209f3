#!/bin/sh
# The numeric core side by side with ERFA doing the same work, pinned to one
# core (CORE, by default the last one), median of REPETITIONS runs of each.
#   sh scripts/bench-erfa.sh [REPETITIONS]
set -eu
cd "$(dirname "$0")/.."
BUILD=build
CORE=${CORE:-$(($(nproc) - 1))}
cmake -S . -B $BUILD -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build $BUILD -j2 --target orvalis-bench-erfa >/dev/null
taskset -c "$CORE" $BUILD/bench/erfa/orvalis-bench-erfa --benchmark_repetitions="${1:-5}" \
    --benchmark_report_aggregates_only=true

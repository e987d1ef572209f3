#!/bin/sh
# orvalis-calcul objet side by side with a pyerfa loop and vectorised astropy
# doing the same work on the same ROWS rows (default 100 000: catalogue
# objects by name, designation or other name, at varied dates), ROUNDS
# rounds (default 5) in random order, pinned to one core (CORE, by default
# the last one). Needs Debian's python3-erfa and python3-astropy.
#   sh scripts/bench-objets.sh [ROWS] [ROUNDS]
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
CORE=${CORE:-$(($(nproc) - 1))}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j2 --target orvalis-calcul >/dev/null
if command -v lscpu >/dev/null; then
    lscpu | grep -m1 'Model name' || true
fi
taskset -c "$CORE" /usr/bin/python3 scripts/bench-objets.py "$BUILD"/orvalis-calcul data/catalogue.tsv \
    "${1:-100000}" "${2:-5}"

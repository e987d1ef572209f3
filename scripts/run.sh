#!/bin/sh
# Set-up, Release build and start of the program.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVALIS_TESTS=OFF -DORVALIS_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target orvalis
exec build/orvalis

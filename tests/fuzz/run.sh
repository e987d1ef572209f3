#!/bin/sh
# Builds the fuzz targets with clang and runs each for SECONDS (default 10),
# all at once, one core each. A corpus folder per target is kept in the
# build folder between runs; a failing input is written there as crash-*.
# Usage: sh tests/fuzz/run.sh [SECONDS] [BUILD_DIR]
set -e
seconds=${1:-10}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../../build-fuzz}
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j"$(nproc)"

# Edit-field texts are at most 255 characters; the settings file may be any
# size, but 64 KB keeps each execution short; a batch gets room for a 1 MB
# field.
max_len() {
    case $1 in
    parametres) echo 65536 ;;
    lot) echo 1100000 ;; # a field of 1 MB
    *) echo 512 ;;
    esac
}

# Each registration flushes five files; on a memory file system the flushes
# cost nothing and the settings target runs many more inputs.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
targets="lecture_entier lecture_reel tranches coord_lieu parametres
         date_calendaire date_existante heure ascension_droite declinaison date_astro quantite lot"
pids=""
for target in $targets; do
    mkdir -p "$build/corpus/$target"
    (cd "$build/corpus" &&
        "$build/fuzz_$target" -max_total_time="$seconds" -max_len="$(max_len $target)" \
            -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$build/corpus/$target-" "$target" \
            >"$build/$target.log" 2>&1) &
    pids="$pids $!"
done
failed=0
for pid in $pids; do
    wait "$pid" || failed=1
done
for target in $targets; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
    echo "fuzz_$target: ${runs:-?} executions in ${seconds} s"
done
if [ "$failed" -ne 0 ]; then
    grep -l "ERROR\|property broken\|deadly signal" "$build"/*.log | while read -r log; do
        echo "--- $log"; tail -40 "$log"
    done
    exit 1
fi

#!/bin/sh
# Set-up, build and run of every test (offscreen: no display needed): once as
# released, once built with AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target for 10 s.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
# The set-up installed the generated files' sources: a regeneration test
# that finds them missing fails rather than skips.
export ORVALIS_SOURCES_EXIGEES=1
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

# Any sanitizer report, a leak included, fails the program that made it;
# only third-party leaks at exit are suppressed. The Debian package test
# checks packaging, not code, and is left to the run above. Signals stay
# fatal as they are (handle_segv=0): the scenario runner's tests crash a
# program on purpose and expect it to die by the signal.
export ASAN_OPTIONS=handle_segv=0:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALIS_SANITIZE=ON -DORVALIS_BENCHMARKS=OFF
cmake --build build-san -j"$(nproc)"
ctest --test-dir build-san --output-on-failure -j"$(nproc)" -E '^debian-package$'

sh tests/fuzz/run.sh 10

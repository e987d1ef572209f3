#!/bin/sh
# Start-up benchmark: wall time from launch to the first painted frame and
# peak memory, for orvalis (main window with its summary page) and for a
# minimal Qt Widgets program with one empty maximised window, alternated
# over RUNS runs each under Xvfb. Prints medians and ratios. A third program,
# the minimal one with a one-item menu bar and one child window showing one
# line of text, shows the floor for any window that draws text. With
# FORMER, a program built from an earlier commit (its folder holding the
# orvalis program), that program is launched in the same rotation and the
# after/before ratios printed, so that a change is judged under one load.
#   sh scripts/bench-startup.sh [RUNS [FORMER]]     (default 21)
set -eu
cd "$(dirname "$0")/.."
RUNS=${1:-21}
FORMER=${2:-}
BUILD=build
WORK=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT

cmake -S . -B $BUILD -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build $BUILD -j"$(nproc)" --target orvalis >/dev/null
cc -O2 -shared -fPIC bench/startup/premiere_image.c -o "$WORK/premiere_image.so" -ldl
for p in minimal minimal_texte; do
    c++ -O2 -std=c++20 -fPIC bench/startup/$p.cpp -o "$WORK/$p" $(pkg-config --cflags --libs Qt6Widgets)
done
mkdir "$WORK/orvalis"
cp $BUILD/orvalis packaging/orvalis.ini "$WORK/orvalis/"
if [ -n "$FORMER" ]; then
    mkdir "$WORK/former"
    cp "$FORMER/orvalis" packaging/orvalis.ini "$WORK/former/"
    # The drawing module the night curve loads, where the build has one.
    cp "$FORMER"/*.so "$WORK/former/" 2>/dev/null || true
fi

DISPLAY_NUM=:97
Xvfb $DISPLAY_NUM -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
sleep 1

# One launch: prints "milliseconds kilobytes".
mesurer() {
    debut=$(date +%s%N)
    DISPLAY=$DISPLAY_NUM QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 \
        LD_PRELOAD="$WORK/premiere_image.so" PREMIERE_IMAGE_FICHIER="$WORK/t" \
        /usr/bin/time -f %M -o "$WORK/m" "$1" >/dev/null 2>&1 || true
    fin=$(cat "$WORK/t")
    echo "$(( (fin - debut) / 1000 )) $(cat "$WORK/m")"
}

mediane() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

: > "$WORK/o"; : > "$WORK/q"; : > "$WORK/x"; : > "$WORK/f"
i=0
while [ $i -lt "$RUNS" ]; do
    mesurer "$WORK/orvalis/orvalis" >> "$WORK/o"
    mesurer "$WORK/minimal" >> "$WORK/q"
    mesurer "$WORK/minimal_texte" >> "$WORK/x"
    [ -z "$FORMER" ] || mesurer "$WORK/former/orvalis" >> "$WORK/f"
    i=$((i + 1))
done

to=$(cut -d' ' -f1 "$WORK/o" | mediane); mo=$(cut -d' ' -f2 "$WORK/o" | mediane)
tq=$(cut -d' ' -f1 "$WORK/q" | mediane); mq=$(cut -d' ' -f2 "$WORK/q" | mediane)
tx=$(cut -d' ' -f1 "$WORK/x" | mediane); mx=$(cut -d' ' -f2 "$WORK/x" | mediane)
awk -v to="$to" -v tq="$tq" -v tx="$tx" -v mo="$mo" -v mq="$mq" -v mx="$mx" -v n="$RUNS" 'BEGIN {
    printf "runs each:                         %d\n", n
    printf "first frame, orvalis:              %.1f ms (median)\n", to / 1000
    printf "first frame, minimal Qt:           %.1f ms (median)\n", tq / 1000
    printf "time ratio:                        %.2f (target <= 1.30)\n", to / tq
    printf "peak memory, orvalis:              %.1f MiB\n", mo / 1024
    printf "peak memory, minimal Qt:           %.1f MiB\n", mq / 1024
    printf "memory ratio:                      %.2f (target <= 1.20)\n", mo / mq
    printf "floor, minimal Qt with menu, text: %.1f ms (ratio %.2f), %.1f MiB (ratio %.2f)\n", \
        tx / 1000, tx / tq, mx / 1024, mx / mq
}'
if [ -n "$FORMER" ]; then
    tf=$(cut -d' ' -f1 "$WORK/f" | mediane); mf=$(cut -d' ' -f2 "$WORK/f" | mediane)
    awk -v to="$to" -v mo="$mo" -v tf="$tf" -v mf="$mf" 'BEGIN {
        printf "former program:                    %.1f ms, %.1f MiB\n", tf / 1000, mf / 1024
        printf "after/before:                      time %.3f, memory %.4f\n", to / tf, mo / mf
    }'
fi

#!/bin/sh
# orvalis-calcul at scale: ROWS rows (default 1 000 000) of varied stars and
# moments through "coordonnees", written to a file. Prints the time, the
# rows per second, the cost per row beside the core benchmark's local
# coordinates figure, and the peak memory.
#   sh scripts/bench-calcul.sh [ROWS]
set -eu
cd "$(dirname "$0")/.."
ROWS=${1:-1000000}
BUILD=${BUILD:-build}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

cmake -S . -B $BUILD -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build $BUILD -j2 --target orvalis-calcul astro_bench >/dev/null
awk -v n="$ROWS" 'BEGIN {
    print "etoile;date;heure;ad_h;ad_m;dec_d;dec_m"
    for (i = 0; i < n; i++)
        printf "E%d;%02d-%02d-%d;%02d:%02d;%02d;%04.1f;%+03d;%02d\n", i, i % 28 + 1, i % 12 + 1,
               1990 + i % 30, i % 24, i % 60, i % 24, (i * 7) % 600 / 10, i % 170 - 85, i % 60
}' > "$WORK/lignes.csv"
/usr/bin/time -f "%e %M" -o "$WORK/mesure" \
    $BUILD/orvalis-calcul coordonnees "$WORK/lignes.csv" --lieu +48:50/-002:20/+1 -o "$WORK/sortie.csv" 2>/dev/null
read -r secondes kio < "$WORK/mesure"
coeur=$($BUILD/bench/astro_bench --benchmark_filter=BM_CoordonneesLocales --benchmark_format=csv 2>/dev/null |
        awk -F, '/BM_CoordonneesLocales/ { print $4 }')
awk -v s="$secondes" -v n="$ROWS" -v k="$kio" -v c="$coeur" 'BEGIN {
    printf "%d rows in %.2f s: %.0f rows/s, %.2f us a row (core local coordinates: %.2f us, ratio %.2f), peak memory %.1f MiB\n",
           n, s, n / s, s * 1e6 / n, c / 1000, s * 1e9 / n / c, k / 1024
}'

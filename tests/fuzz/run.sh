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
# size, but 64 KB keeps each execution short; a batch is explored on small
# files, many a second (its 1 MB field is a test of its own, in tests/cli/).
max_len() {
    case $1 in
    parametres) echo 65536 ;;
    lot) echo 4096 ;;
    liste) echo 4096 ;;
    horizon) echo 4096 ;;
    *) echo 512 ;;
    esac
}

# Each registration flushes five files; on a memory file system the flushes
# cost nothing and the settings target runs many more inputs.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Seeds of the batch target, the shapes a mutation is slow to reach: the
# first byte picks the calculator (0: local coordinates), then a header
# alone, a cut row, NUL bytes, invalid UTF-8, a byte order mark with a
# quoted line break, header names as spreadsheets write them, a Windows-1252
# file with CR line ends and decimal commas, an unterminated quote, a
# column given twice, a row's own site, an earlier output read back; object
# names in the columns of local coordinates (0), precession (1), separation
# (3) and the object calculation (9), Greek letters, unknown names.
graines_lot() {
    d=$1
    rm -rf "$d"; mkdir -p "$d"
    entete='etoile;date;heure;ad_h;ad_m;dec_d;dec_m'
    printf '\000%s\n' "$entete" > "$d/entete"
    printf '\000%s\nSirius;01-01-1998;00:00;06;45.0;-16;43\nBet;01-01' "$entete" > "$d/coupee"
    printf '\000date;heure\n01-01\000-1998;00:00\n' > "$d/nul"
    printf '\000etoile;ad_h\n\377\376\303;06\n' > "$d/utf8-invalide"
    printf '\000\357\273\277etoile;ad_h\n"a;\nb";06\n' > "$d/bom-guillemets"
    printf '\001equinoxe;ad_h;ad_m;ad_s\n2000;02;31;50.4\n' > "$d/precession"
    printf '\000 Date ;HEURE;AD_H;ad_m ;D\303\251c_D;dec_m\r\n01-01-1998;00:00;06;45,0;07;24\r\n' > "$d/noms"
    printf '\000\351toile;date;ad_m;dec_d\rB\351telgeuse;01-01-1998;55,2;07\r' > "$d/windows-1252"
    printf '\000etoile;date\nSirius;01-01-1998\n"Rigel;01-01-1998\n' > "$d/guillemet-ouvert"
    printf '\003ad1;AD1;dec1\n07:34:32.2;07:34:32.2;+31:53:27\n' > "$d/colonne-double"
    printf '\000date;latitude;longitude;zone\n01-01-1998;48:50;-002:20;zz\n01-01-1998;+95:00;;\n' > "$d/lieu"
    printf '\002jour_julien;jour_julien_resultat;erreur\n2450375,8868;x;y\n' > "$d/sortie-relue"
    printf '\000objet;date;heure;ad_h\nvega;01-01-2025;22:00;06\nLune;25-03-2024;20:00;\nAtlantide;;;\n' > "$d/objet-coordonnees"
    printf '\001objet;date;dec_d\nArcturus;15-06-2090;\njupiter;01-01-2025;+10\n' > "$d/objet-precession"
    printf '\003objet1;objet2;date;heure\nvega;altair;01-01-2025;00:00\nlune;m 31;;\n' > "$d/objet-separation"
    printf '\011objet;date;heure;latitude\n\316\261 Lyr;01-01-2025;22:00;\nsoleil;21-06-2025;12:00;+69:39\nngc224;;;\n' > "$d/objet"
}

# Seeds of the observer's list: an exported table with a byte order mark and
# CR LF, names without a header, quoted fields across lines, a quote left
# open.
graines_liste() {
    d=$1
    rm -rf "$d"; mkdir -p "$d"
    printf '\357\273\277objet;designation;type\r\nMarfak;\316\261 Per;\303\211toile\r\n' > "$d/exporte"
    printf 'M 31\nSirius\n\n' > "$d/noms"
    printf 'type;objet\nx;"a;b"\n;"deux\nlignes ""x"""\n' > "$d/guillemets"
    printf 'objet\n"ouvert\n' > "$d/ouvert"
}

# Seeds of the horizon readers: a settings key, a file with comments, CR LF
# and decimal commas after semicolons, one with commas between the numbers,
# one with an azimuth given twice.
graines_horizon() {
    d=$1
    rm -rf "$d"; mkdir -p "$d"
    printf '0:10 90:5 180:20 270:0' > "$d/cle"
    printf '# Jardin\r\n0;10,5\r\n\r\n90;4 # haie\r\n180;21,25\r\n' > "$d/fichier"
    printf '0,10\n120.5,3\n240,-2\n' > "$d/virgules"
    printf '10 1\n10 2\n' > "$d/deux-fois"
}

targets="lecture_entier lecture_reel tranches coord_lieu parametres
         date_calendaire date_existante heure ascension_droite declinaison date_astro quantite lot liste horizon"
pids=""
for target in $targets; do
    mkdir -p "$build/corpus/$target"
    graines=""
    case $target in
    lot|liste|horizon)
        graines="$build/graines/$target"
        "graines_$target" "$graines" ;;
    esac
    (cd "$build/corpus" &&
        "$build/fuzz_$target" -max_total_time="$seconds" -max_len="$(max_len $target)" \
            -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$build/corpus/$target-" "$target" $graines \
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

#!/bin/sh
# -o writes the whole output or leaves the old file as it was, and leaves
# no temporary file behind.
set -eu
PROGRAMME=$1
CAS=$2
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
export LC_ALL=C
"$PROGRAMME" separation "$CAS/separation.csv" -o "$DIR/sortie.csv" 2>/dev/null && exit 1 || [ $? -eq 1 ]
cmp "$DIR/sortie.csv" "$CAS/separation.attendu"
echo ancien > "$DIR/sortie.csv"
if "$PROGRAMME" separation "$CAS/vide.csv" -o "$DIR/sortie.csv" 2>/dev/null; then exit 1; fi
[ "$(cat "$DIR/sortie.csv")" = ancien ] || { echo "old output file changed"; exit 1; }
[ "$(ls "$DIR")" = sortie.csv ] || { echo "temporary file left: $(ls "$DIR")"; exit 1; }
if "$PROGRAMME" separation "$CAS/separation.csv" -o "$DIR/absent/sortie.csv" 2>/dev/null; then exit 1; fi
echo "atomic output: ok"

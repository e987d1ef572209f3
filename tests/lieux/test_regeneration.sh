#!/bin/sh
# Regenerates the list of places from its Debian sources and compares it byte
# for byte with the committed file. The sources are the installed
# stellarium-data and kstars-data, or the packages unpacked under
# $ORVALIS_SOURCES_LIEUX; the generator also reads the system's tz tables
# (tzdata) and ISO 3166-2 subdivisions (iso-codes). Without them the test is
# skipped and says what is missing.
set -eu
SOURCE_DIR=$1
RACINE=${ORVALIS_SOURCES_LIEUX:-/}
manque=""
for f in "$RACINE/usr/share/stellarium/data/base_locations.bin.gz" "$RACINE/usr/share/stellarium/data/iso3166.tab" \
         "$RACINE/usr/share/stellarium/data/regions-geoscheme.tab" "$RACINE/usr/share/kstars/citydb.sqlite" \
         /usr/share/zoneinfo/zone1970.tab /usr/share/zoneinfo/zone.tab /usr/share/zoneinfo/tzdata.zi \
         /usr/share/iso-codes/json/iso_3166-2.json; do
    [ -f "$f" ] || manque="$manque $f"
done
if [ -n "$manque" ]; then
    echo "skipped: the list of places' sources are not installed (stellarium-data, kstars-data, tzdata, iso-codes); missing:$manque"
    exit 77
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 "$SOURCE_DIR/tools/lieux/generer.py" --racine "$RACINE" -o "$WORK/lieux.tsv" 2>"$WORK/avis"
cmp "$WORK/lieux.tsv" "$SOURCE_DIR/data/lieux.tsv" || { cat "$WORK/avis"; echo "the regenerated list of places differs from data/lieux.tsv"; exit 1; }

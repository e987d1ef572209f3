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
. "$SOURCE_DIR/tests/regeneration.sh"
sauter_si_manque "the list of places' sources (stellarium-data, kstars-data, tzdata, iso-codes)" "$manque"
comparer_regeneration tools/lieux/generer.py data/lieux.tsv "$RACINE"

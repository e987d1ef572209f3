#!/bin/sh
# Regenerates the sky charts' data (data/ciel) from its Debian sources and
# compares each file byte for byte with the committed one. The sources are
# the installed kstars-data and stellarium-data, or the packages unpacked
# under $ORVALIS_SOURCES_CIEL; without them the test is skipped and says
# what is missing.
set -eu
SOURCE_DIR=$1
RACINE=${ORVALIS_SOURCES_CIEL:-/}
manque=""
for f in usr/share/kstars/stars.dat usr/share/kstars/cnames.dat usr/share/kstars/OpenNGC.kscat usr/share/kstars/namedstars.dat \
         usr/share/kstars/unnamedstars.dat usr/share/stellarium/stars/default/cross-id.dat \
         usr/share/stellarium/stars/default/hip_pm.dat usr/share/stellarium/stars/default/name.fab \
         usr/share/stellarium/skycultures/western/star_names.fab \
         usr/share/stellarium/skycultures/western/constellationship.fab; do
    [ -f "$RACINE/$f" ] || manque="$manque $RACINE/$f"
done
. "$SOURCE_DIR/tests/regeneration.sh"
sauter_si_manque "the sky charts' sources (kstars-data, stellarium-data)" "$manque"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
/usr/bin/python3 "$SOURCE_DIR/tools/ciel/generer.py" --racine "$RACINE" -o "$travail" 2>"$travail.avis" ||
    { cat "$travail.avis"; rm -f "$travail.avis"; echo "the generator tools/ciel/generer.py failed"; exit 1; }
rm -f "$travail.avis"
fautes=0
for f in "$SOURCE_DIR"/data/ciel/*; do
    cmp "$travail/$(basename "$f")" "$f" || { echo "the regenerated file differs from data/ciel/$(basename "$f")"; fautes=1; }
done
[ "$(ls "$travail" | wc -l)" = "$(ls "$SOURCE_DIR/data/ciel" | wc -l)" ] ||
    { echo "the generator makes other files than data/ciel holds"; fautes=1; }
exit "$fautes"

#!/bin/sh
# Regenerates the catalogue from its Debian sources and compares it byte for
# byte with the committed file. The sources are the installed kstars-data and
# stellarium-data, or the packages unpacked under $ORVALIS_SOURCES_CATALOGUE;
# without them (or without python3-astropy and lconvert, which the generator
# needs), the test is skipped and says what is missing.
set -eu
SOURCE_DIR=$1
RACINE=${ORVALIS_SOURCES_CATALOGUE:-/}
manque=""
for f in usr/share/kstars/stars.dat usr/share/kstars/namedstars.dat usr/share/kstars/unnamedstars.dat usr/share/kstars/OpenNGC.kscat usr/share/locale/fr/LC_MESSAGES/kstars.mo \
         usr/share/stellarium/skycultures/western/star_names.fab usr/share/stellarium/stars/default/name.fab \
         usr/share/stellarium/translations/stellarium-skycultures/fr.qm usr/share/stellarium/stars/default/cross-id.dat \
         usr/share/stellarium/stars/default/hip_pm.dat \
         usr/share/stellarium/nebulae/default/catalog.dat usr/share/stellarium/nebulae/default/names.dat; do
    [ -f "$RACINE/$f" ] || manque="$manque $RACINE/$f"
done
/usr/bin/python3 -c 'import astropy.coordinates' 2>/dev/null || manque="$manque python3-astropy"
[ -x /usr/lib/qt6/bin/lconvert ] || manque="$manque lconvert (qt6-l10n-tools)"
. "$SOURCE_DIR/tests/regeneration.sh"
sauter_si_manque "the catalogue's sources (kstars-data, stellarium-data)" "$manque"
comparer_regeneration tools/catalogue/generer.py data/catalogue.tsv "$RACINE"

#!/bin/sh
# Regenerates the planets' VSOP87 coefficients from their Debian source and
# compares them byte for byte with the committed astro/Vsop87Termes.cpp. The
# source is the installed kstars-data, or the package unpacked under
# $ORVALIS_SOURCES_VSOP87; without it, the test is skipped and says what is
# missing.
set -eu
SOURCE_DIR=$1
RACINE=${ORVALIS_SOURCES_VSOP87:-/}
manque=""
for p in mercury venus mars jupiter saturn uranus neptune; do
    for c in L B R; do
        f=usr/share/kstars/$p.${c}0.vsop
        [ -f "$RACINE/$f" ] || manque="$manque $RACINE/$f"
    done
done
. "$SOURCE_DIR/tests/regeneration.sh"
sauter_si_manque "the VSOP87 series (kstars-data; or set ORVALIS_SOURCES_VSOP87 to the unpacked package)" "$manque"
comparer_regeneration tools/vsop87/generer.py astro/Vsop87Termes.cpp "$RACINE"

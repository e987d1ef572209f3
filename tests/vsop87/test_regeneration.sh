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
if [ -n "$manque" ]; then
    echo "skipped: the VSOP87 series are not installed (kstars-data; or set ORVALIS_SOURCES_VSOP87 to the unpacked package); missing:$manque"
    exit 77
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 "$SOURCE_DIR/tools/vsop87/generer.py" --racine "$RACINE" -o "$WORK/Vsop87Termes.cpp"
cmp "$WORK/Vsop87Termes.cpp" "$SOURCE_DIR/astro/Vsop87Termes.cpp" || { echo "the regenerated series differ from astro/Vsop87Termes.cpp"; exit 1; }

#!/bin/sh
# Builds the Debian package and checks that it holds the program, its curve
# module (and depends on Qt Charts and Qt SVG for it), depends on ERFA, its
# default settings file, the launcher, the desktop integration files and
# its documentation, and that Debian's package checker finds no error and
# no warning in it.
set -eu
BUILD_DIR=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
(cd "$WORK" && cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" >/dev/null)
DEB=$(ls "$WORK"/*.deb)
dpkg-deb -c "$DEB" > "$WORK/contents"
for f in ./usr/bin/orvalis ./usr/bin/orvalis-calcul ./usr/lib/orvalis/orvalis ./usr/lib/orvalis/orvalis.ini \
         ./usr/lib/orvalis/modules/orvalis-courbe.so \
         ./usr/share/applications/orvalis.desktop ./usr/share/metainfo/org.orvalis.Orvalis.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/orvalis.svg ./usr/share/icons/hicolor/256x256/apps/orvalis.png \
         ./usr/share/doc/orvalis/copyright ./usr/share/doc/orvalis/changelog.gz \
         ./usr/share/man/man1/orvalis.1.gz ./usr/share/man/man1/orvalis-calcul.1.gz ./usr/bin/orvalis-calcul \
         ./usr/share/orvalis/catalogue.tsv ./usr/share/orvalis/lieux.tsv; do
    grep -q -E " $f( -> .*)?\$" "$WORK/contents" || { echo "missing from package: $f"; exit 1; }
done
for p in libqt6widgets6 libqt6charts6 libqt6svg6 liberfa1 libdate-tz3 tzdata; do
    dpkg-deb -f "$DEB" Depends | grep -q "$p" || { echo "package does not depend on $p"; exit 1; }
done
if ! lintian --fail-on error,warning --tag-display-limit 0 "$DEB" > "$WORK/lintian" 2>&1; then
    grep -v '^running with root privileges' "$WORK/lintian"
    echo "lintian: errors or warnings above"
    exit 1
fi
echo "debian package: ok"

#!/bin/sh
# Builds the Debian package and checks that it holds the program, its curve
# module (and depends on Qt Charts and Qt SVG for it), depends on ERFA, its
# default settings file, the launcher, the desktop integration files and
# its documentation (the manual pages in French and in English); that it
# carries the project's version, newer than the changelog's previous
# release, as both programs' --version, the changelog and the AppStream
# data do; that no package is named twice in Depends and what the program
# runs without is only recommended; that Installed-Size is what its files
# take; that the copyright file holds the CC-BY-SA-4.0 licence in full; that
# its descriptions name Ce soir; and that Debian's package checker finds no
# error and no warning in it.
#   test_deb.sh BUILD_DIR VERSION SOURCE_DIR
set -eu
BUILD_DIR=$1
VERSION=$2
SOURCES=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
(cd "$WORK" && cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" >/dev/null)
DEB=$(ls "$WORK"/*.deb)
[ "$(basename "$DEB")" = "orvalis_${VERSION}_$(dpkg --print-architecture).deb" ] || { echo "package file: $(basename "$DEB")"; exit 1; }
dpkg-deb -c "$DEB" > "$WORK/contents"
for f in ./usr/bin/orvalis ./usr/bin/orvalis-calcul ./usr/lib/orvalis/orvalis ./usr/lib/orvalis/orvalis.ini \
         ./usr/lib/orvalis/modules/orvalis-courbe.so \
         ./usr/share/applications/orvalis.desktop ./usr/share/metainfo/org.orvalis.Orvalis.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/orvalis.svg ./usr/share/icons/hicolor/256x256/apps/orvalis.png \
         ./usr/share/doc/orvalis/copyright ./usr/share/doc/orvalis/changelog.gz \
         ./usr/share/man/man1/orvalis.1.gz ./usr/share/man/man1/orvalis-calcul.1.gz \
         ./usr/share/man/fr/man1/orvalis.1.gz ./usr/share/man/fr/man1/orvalis-calcul.1.gz \
         ./usr/share/orvalis/catalogue.tsv ./usr/share/orvalis/lieux.tsv \
         ./usr/share/orvalis/ciel/etoiles-6.5.bin ./usr/share/orvalis/ciel/lignes.tsv; do
    grep -q -E " $f( -> .*)?\$" "$WORK/contents" || { echo "missing from package: $f"; exit 1; }
done
dpkg-deb -x "$DEB" "$WORK/racine"
RACINE="$WORK/racine"

# One version everywhere, and apt offers it over the previous release.
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || { echo "package version $(dpkg-deb -f "$DEB" Version)"; exit 1; }
zcat "$RACINE/usr/share/doc/orvalis/changelog.gz" > "$WORK/changelog"
[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" = "$VERSION" ] || { echo "changelog's version"; exit 1; }
precedente=$(dpkg-parsechangelog -l "$WORK/changelog" --offset 1 --count 1 -S Version)
[ -n "$precedente" ] || { echo "changelog without the previous release"; exit 1; }
dpkg --compare-versions "$VERSION" gt "$precedente" || { echo "$VERSION is no upgrade of $precedente"; exit 1; }
for programme in usr/lib/orvalis/orvalis usr/bin/orvalis-calcul; do
    attendu="$(basename "$programme") $VERSION"
    [ "$(timeout 10 "$RACINE/$programme" --version)" = "$attendu" ] || { echo "$programme --version is not $attendu"; exit 1; }
done
METAINFO="$RACINE/usr/share/metainfo/org.orvalis.Orvalis.metainfo.xml"
grep -m 1 '<release ' "$METAINFO" | grep -q "version=\"$VERSION\"" || { echo "AppStream's last release"; exit 1; }

# Depends: each package once; the libraries found by dpkg-shlibdeps.
dpkg-deb -f "$DEB" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort > "$WORK/depends"
doubles=$(uniq -d "$WORK/depends")
[ -z "$doubles" ] || { echo "named twice in Depends:" $doubles; exit 1; }
for p in libqt6widgets6 libqt6charts6 libqt6svg6 liberfa1 libdate-tz3 tzdata; do
    grep -qx "$p" "$WORK/depends" || { echo "package does not depend on $p"; exit 1; }
done
for p in fonts-liberation qt6-translations-l10n; do
    dpkg-deb -f "$DEB" Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$p" \
        || { echo "package does not recommend $p"; exit 1; }
    if grep -qx "$p" "$WORK/depends"; then echo "package depends on $p"; exit 1; fi
done

# Installed-Size: the files' bytes in KiB, each entry (file, folder or link)
# rounded up by at most 1 KiB.
declaree=$(dpkg-deb -f "$DEB" Installed-Size)
fichiers=$(find "$RACINE" -type f -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')
entrees=$(find "$RACINE" -mindepth 1 | wc -l)
[ "$declaree" -ge "$fichiers" ] && [ "$declaree" -le $((fichiers + entrees)) ] \
    || { echo "Installed-Size $declaree KiB for $fichiers KiB of files in $entrees entries"; exit 1; }

# The CC-BY-SA-4.0 licence in full, in its stand-alone paragraph.
awk 'precedente == "" && /^License: CC-BY-SA-4.0$/ { dedans = 1 } dedans && /^$/ { exit } dedans { print } { precedente = $0 }' \
    "$RACINE/usr/share/doc/orvalis/copyright" > "$WORK/cc-by-sa"
for passage in "Attribution-ShareAlike 4.0 International Public" "Section 1 -- Definitions." \
               "Section 2 -- Scope." "Section 3 -- License Conditions." "Section 4 -- Sui Generis Database Rights." \
               "Section 5 -- Disclaimer of Warranties and Limitation of Liability." \
               "Section 6 -- Term and Termination." "Section 7 -- Other Terms and Conditions." \
               "Section 8 -- Interpretation." "Creative Commons may be contacted at creativecommons.org."; do
    grep -qF "$passage" "$WORK/cc-by-sa" || { echo "copyright: CC-BY-SA-4.0 without \"$passage\""; exit 1; }
done

# The descriptions name Ce soir; AppStream's screenshots are the README's
# pictures under the package's home page, and it provides both commands.
dpkg-deb -f "$DEB" Description | grep -q "Ce soir" || { echo "package description without Ce soir"; exit 1; }
grep -q "^Keywords=.*Ce soir" "$RACINE/usr/share/applications/orvalis.desktop" || { echo "desktop keywords without Ce soir"; exit 1; }
sed -n '/<description>/,/<\/description>/p' "$METAINFO" | grep -q "Ce soir" || { echo "AppStream description without Ce soir"; exit 1; }
accueil=$(dpkg-deb -f "$DEB" Homepage)
grep -qF "<url type=\"homepage\">$accueil</url>" "$METAINFO" || { echo "AppStream's home page is not $accueil"; exit 1; }
images=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$METAINFO")
[ -n "$images" ] || { echo "AppStream without screenshots"; exit 1; }
for image in $images; do
    case "$image" in
        "${accueil}docs/"*.png) [ -f "$SOURCES/docs/${image#"${accueil}docs/"}" ] || { echo "no picture for $image"; exit 1; } ;;
        *) echo "screenshot outside the home page's docs/: $image"; exit 1 ;;
    esac
done
for commande in orvalis orvalis-calcul; do
    grep -q "<binary>$commande</binary>" "$METAINFO" || { echo "AppStream does not provide $commande"; exit 1; }
done

if ! lintian --fail-on error,warning --tag-display-limit 0 "$DEB" > "$WORK/lintian" 2>&1; then
    grep -v '^running with root privileges' "$WORK/lintian"
    echo "lintian: errors or warnings above"
    exit 1
fi
echo "debian package: ok"

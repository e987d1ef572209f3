#!/bin/sh
# Installs into a scratch root, then starts the program through its launcher
# as a normal user: the user's own copy and settings file must appear in a
# folder that user can write, and the program must run.
set -eu
BUILD_DIR=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
DESTDIR="$WORK/root" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
chmod 755 "$WORK"
mkdir "$WORK/data"
RUN=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$WORK/data"
    RUN="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
status=0
env XDG_DATA_HOME="$WORK/data" HOME="$WORK/data" QT_QPA_PLATFORM=offscreen \
    timeout 3 $RUN "$WORK/root/usr/bin/orvalis" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "program did not keep running (status $status)"; exit 1; }
for f in orvalis orvalis.ini; do
    [ -f "$WORK/data/orvalis/$f" ] || { echo "missing user copy: $f"; exit 1; }
done
$RUN test -w "$WORK/data/orvalis/orvalis.ini" || { echo "settings file not writable by the user"; exit 1; }
cmp -s "$WORK/root/usr/lib/orvalis/orvalis.ini" "$WORK/data/orvalis/orvalis.ini"

# The command line reads the user's copy of the settings file, and without
# one the installed default.
printf 'nom\nSirius\n' > "$WORK/etoiles.csv"
for data in "$WORK/data" "$WORK/vide"; do
    env XDG_DATA_HOME="$data" LC_ALL=C "$WORK/root/usr/bin/orvalis-calcul" coordonnees --lieu Paris \
        "$WORK/etoiles.csv" > "$WORK/calcul.csv" 2>/dev/null || { echo "orvalis-calcul failed ($data)"; exit 1; }
    grep -q '^Sirius;2450814.5000;' "$WORK/calcul.csv" || { echo "orvalis-calcul: unexpected output"; exit 1; }
done

# A settings file already in place is never overwritten by an install.
echo "[Option]" > "$WORK/root/usr/lib/orvalis/orvalis.ini"
DESTDIR="$WORK/root" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
[ "$(cat "$WORK/root/usr/lib/orvalis/orvalis.ini")" = "[Option]" ] || { echo "install overwrote the settings file"; exit 1; }
echo "install and launcher: ok"

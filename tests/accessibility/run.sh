#!/bin/sh
# The program read through the real accessibility bridge: an X server of
# its own (Xvfb, a free display), a D-Bus session, the AT-SPI bus, then
# lecteur.py, with Debian's Python and its pyatspi.
#   run.sh PROGRAM MODULES_FOLDER SETTINGS_FILE CATALOGUE PLACES
# The program runs from a folder of its own with a copy of the default
# settings file, of the catalogue of named objects and of the list of
# places beside it, so that nothing of the build folder changes.
set -eu
ICI=$(cd "$(dirname "$0")" && pwd)
DOSSIER=$(mktemp -d)
XVFB=""
fin() {
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    rm -rf "$DOSSIER"
}
trap fin EXIT
trap "exit 1" INT TERM
cp "$1" "$DOSSIER/orvalis"
cp -r "$2" "$DOSSIER/modules"
cp "$3" "$DOSSIER/orvalis.ini"
cp "$4" "$DOSSIER/catalogue.tsv"
cp "$5" "$DOSSIER/lieux.tsv"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$DOSSIER/ecran" 2>"$DOSSIER/xvfb.err" &
XVFB=$!
for _ in $(seq 100); do
    [ -s "$DOSSIER/ecran" ] && break
    sleep 0.1
done
[ -s "$DOSSIER/ecran" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$DOSSIER/ecran")"
# The display named is the one that answers, or the run says why not;
# -noreset: the server would otherwise reset whenever its last client
# leaves, refusing the connections that come meanwhile.
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb does not answer on $DISPLAY"; cat "$DOSSIER/xvfb.err"; exit 1; }
# No accessibility settings of the user's desktop.
# In a sanitized build: libxkbcommon-x11 copies the X server's counted
# strings with strndup, which strict string checks take for an overflow.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
mkdir -m 700 "$DOSSIER/run"
export XDG_CONFIG_HOME="$DOSSIER" HOME="$DOSSIER" XDG_RUNTIME_DIR="$DOSSIER/run"
dbus-run-session -- /usr/bin/python3 "$ICI/lecteur.py" "$DOSSIER/orvalis"

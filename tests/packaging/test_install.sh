#!/bin/sh
# Installs into a scratch root, then starts the installed program as a
# normal user, as `orvalis` on the PATH would: it runs from its own folder,
# which the user cannot write, so the user's settings file appears in the
# configuration folder with the default sites; a settings file that the
# former launcher kept in ~/.local/share/orvalis moves there once, sites
# intact, and the program copy left beside it goes; nothing in the home
# folder needs to be executable (one case runs with a noexec home); the
# command line writes there only what its manual page says.
set -eu
BUILD_DIR=$1
WORK=$(mktemp -d)
trap 'umount "$WORK/noexec" 2>/dev/null || true; rm -rf "$WORK"' EXIT
DESTDIR="$WORK/root" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
chmod 755 "$WORK"
[ "$(readlink "$WORK/root/usr/bin/orvalis")" = "../lib/orvalis/orvalis" ] || { echo "orvalis is no link to the program"; exit 1; }
cmp -s "$WORK/root/usr/share/orvalis/catalogue.tsv" "$(dirname "$0")/../../data/catalogue.tsv" \
    || { echo "catalogue not installed in share/orvalis"; exit 1; }
cmp -s "$WORK/root/usr/share/orvalis/lieux.tsv" "$(dirname "$0")/../../data/lieux.tsv" \
    || { echo "list of places not installed in share/orvalis"; exit 1; }
for f in "$(dirname "$0")"/../../data/ciel/*; do
    cmp -s "$WORK/root/usr/share/orvalis/ciel/$(basename "$f")" "$f" \
        || { echo "sky data $(basename "$f") not installed in share/orvalis/ciel"; exit 1; }
done

RUN=""
if [ "$(id -u)" -eq 0 ]; then
    RUN="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi

# Starts the program for a user whose home is $1; it must keep running.
lancer() {
    status=0
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$1" QT_QPA_PLATFORM=offscreen \
        timeout 3 $RUN "$WORK/root/usr/bin/orvalis" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ] || { echo "program did not keep running (status $status)"; exit 1; }
}

maison() {
    mkdir -p "$1"
    [ -z "$RUN" ] || chown nobody "$1"
}

# A new user: the default settings file, in the configuration folder only.
maison "$WORK/neuf"
lancer "$WORK/neuf"
cmp -s "$WORK/root/usr/lib/orvalis/orvalis.ini" "$WORK/neuf/.config/orvalis/orvalis.ini" \
    || { echo "no default settings file in ~/.config/orvalis"; exit 1; }
$RUN test -w "$WORK/neuf/.config/orvalis/orvalis.ini" || { echo "settings file not writable by the user"; exit 1; }
[ ! -e "$WORK/neuf/.local/share/orvalis" ] || { echo "a copy of the program in the home folder"; exit 1; }

# A user of the former launcher: the sites move, the stale program goes.
maison "$WORK/ancien/.local/share/orvalis"
printf '[Liste Lieux]\r\nNombre=1\r\n1=Pic\r\n[Pic]\r\nlatitude=+42:56\r\nlongitude=+000:08\r\nzone heure=+1\r\n' \
    > "$WORK/ancien/.local/share/orvalis/orvalis.ini"
cp "$WORK/ancien/.local/share/orvalis/orvalis.ini" "$WORK/sites-avant"
cp "$WORK/root/usr/lib/orvalis/orvalis" "$WORK/ancien/.local/share/orvalis/orvalis"
[ -z "$RUN" ] || chown -R nobody "$WORK/ancien"
lancer "$WORK/ancien"
cmp -s "$WORK/sites-avant" "$WORK/ancien/.config/orvalis/orvalis.ini" || { echo "sites not moved intact"; exit 1; }
[ ! -e "$WORK/ancien/.local/share/orvalis" ] || { echo "the former copy was left behind"; exit 1; }
lancer "$WORK/ancien"
cmp -s "$WORK/sites-avant" "$WORK/ancien/.config/orvalis/orvalis.ini" || { echo "sites changed on the next start"; exit 1; }

# A home mounted noexec, where the root user may mount one.
mkdir "$WORK/noexec"
if mount -t tmpfs -o noexec,nosuid,nodev tmpfs "$WORK/noexec" 2>/dev/null; then
    maison "$WORK/noexec/home"
    lancer "$WORK/noexec/home"
    [ -f "$WORK/noexec/home/.config/orvalis/orvalis.ini" ] || { echo "no settings file in a noexec home"; exit 1; }
else
    echo "noexec home not checked: cannot mount here"
fi

# The command line reads the settings file the program uses: the sites of
# the user of the former launcher, and for a new user the default ones.
printf 'nom;date\nSirius;01-01-1998\n' > "$WORK/etoiles.csv"
for cas in "ancien Pic" "autre Paris"; do
    set -- $cas
    maison "$WORK/$1"
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$WORK/$1" LC_ALL=C $RUN "$WORK/root/usr/bin/orvalis-calcul" \
        coordonnees --lieu "$2" "$WORK/etoiles.csv" > "$WORK/calcul.csv" 2>/dev/null \
        || { echo "orvalis-calcul failed for the site $2"; exit 1; }
    grep -q '^Sirius;01-01-1998;2450814.5000;' "$WORK/calcul.csv" || { echo "orvalis-calcul: unexpected output"; exit 1; }
done
# The installed command finds the sky data in share/orvalis/ciel.
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$WORK/autre" LC_ALL=C $RUN "$WORK/root/usr/bin/orvalis-calcul" \
    carte --lieu Paris --date 04-01-2027 --heure 21:00 --format csv > "$WORK/carte.csv" 2>/dev/null \
    || { echo "orvalis-calcul carte failed"; exit 1; }
grep -q '^Capella;α Aur;' "$WORK/carte.csv" || { echo "orvalis-calcul carte: unexpected output"; exit 1; }
# What the manual page says the command writes: for a new user, a copy of
# the default settings file; nothing in a file already there; nothing at all
# for --aide or --version.
cmp -s "$WORK/root/usr/lib/orvalis/orvalis.ini" "$WORK/autre/.config/orvalis/orvalis.ini" \
    || { echo "orvalis-calcul: no copy of the default settings file for a new user"; exit 1; }
cmp -s "$WORK/sites-avant" "$WORK/ancien/.config/orvalis/orvalis.ini" || { echo "orvalis-calcul changed the sites"; exit 1; }
maison "$WORK/questions"
for question in "usr/bin/orvalis-calcul --version" "usr/bin/orvalis-calcul --aide" "usr/bin/orvalis --version"; do
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$WORK/questions" $RUN "$WORK/root/"$question >/dev/null
done
[ -z "$(ls -A "$WORK/questions")" ] || { echo "--aide or --version wrote in the home folder"; exit 1; }

# A settings file already in place is never overwritten by an install.
echo "[Option]" > "$WORK/root/usr/lib/orvalis/orvalis.ini"
DESTDIR="$WORK/root" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
[ "$(cat "$WORK/root/usr/lib/orvalis/orvalis.ini")" = "[Option]" ] || { echo "install overwrote the settings file"; exit 1; }
echo "install and launcher: ok"

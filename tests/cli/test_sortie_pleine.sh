#!/bin/sh
# -o onto a full file system (a small tmpfs, in a mount namespace of its
# own): status 2 with the reason, the old file byte for byte and no
# temporary file, for a long output and for one short enough to reach the
# disk only at its end.
set -eu
PROGRAMME=$1
CAS=$2
if [ "${3:-}" != dedans ]; then
    # Root makes the namespace; an ordinary user needs a user namespace.
    if unshare -m true 2>/dev/null; then exec unshare -m sh "$0" "$PROGRAMME" "$CAS" dedans; fi
    if [ "$(id -u)" -ne 0 ] && unshare -rm true 2>/dev/null; then
        exec unshare -rm sh "$0" "$PROGRAMME" "$CAS" dedans
    fi
    [ "$(id -u)" -ne 0 ] && exit 77
    echo "no mount namespace, as root"
    exit 1
fi
# Sourced in the namespace only: a folder made before the exec above would
# be left behind.
. "$(dirname "$0")/commun.sh"
DISQUE=$DIR/disque
trap 'umount "$DISQUE" 2>/dev/null || true; rm -rf "$DIR"' EXIT
lignes_separation 2000 > "$DIR/lignes.csv"
mkdir "$DISQUE"
mount -t tmpfs -o size=64k orvalis-test "$DISQUE"
printf 'ancien\r\n' > "$DISQUE/soir.csv"
dd if=/dev/zero of="$DISQUE/remplissage" bs=4k 2>/dev/null || true
for entree in "$DIR/lignes.csv" "$CAS/separation.csv"; do
    statut=0
    "$PROGRAMME" separation "$entree" -o "$DISQUE/soir.csv" 2>"$DIR/erreurs" || statut=$?
    [ $statut -eq 2 ] || { echo "$entree: status $statut"; exit 1; }
    grep -q "écriture impossible dans $DISQUE/soir.csv : disque plein" "$DIR/erreurs" ||
        { echo "$entree: no reason"; cat "$DIR/erreurs"; exit 1; }
    printf 'ancien\r\n' | cmp - "$DISQUE/soir.csv" || { echo "$entree: old output changed"; exit 1; }
    [ "$(ls "$DISQUE")" = "$(printf 'remplissage\nsoir.csv')" ] || { echo "$entree: left $(ls "$DISQUE")"; exit 1; }
done
echo "full disk: ok"

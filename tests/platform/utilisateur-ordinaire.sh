#!/bin/sh
# Runs a test program as an ordinary user: root writes through permissions,
# so the tests of refused writes into read-only folders and files check
# nothing as root, and CI runs as root. As root the program runs as `nobody`
# from a copy in a fresh folder of /tmp (the build folder may lie under a
# home that user cannot enter), LeakSanitizer's suppressions copied beside
# it, its temporary files in /tmp; as anyone else it runs as it is. Failing
# to drop root is an error, not a skip.
#   sh utilisateur-ordinaire.sh PROGRAM [ARGUMENTS...]
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
if ! command -v setpriv >/dev/null || ! id nobody >/dev/null 2>&1; then
    echo "utilisateur-ordinaire.sh: setpriv and the user nobody are needed to run as root" >&2
    exit 1
fi
programme=$1
shift
dossier=$(mktemp -d /tmp/orvalis-ordinaire-XXXXXX)
trap 'rm -rf "$dossier"' EXIT
cp "$programme" "$dossier/"
case ${LSAN_OPTIONS:-} in
*suppressions=*)
    suppressions=${LSAN_OPTIONS#*suppressions=}
    suppressions=${suppressions%%:*}
    cp "$suppressions" "$dossier/lsan.supp"
    LSAN_OPTIONS=$(printf '%s' "$LSAN_OPTIONS" | sed "s|suppressions=[^:]*|suppressions=$dossier/lsan.supp|")
    export LSAN_OPTIONS
    ;;
esac
chmod -R a+rX "$dossier"
statut=0
TMPDIR=/tmp setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups -- \
    "$dossier/$(basename "$programme")" "$@" || statut=$?
exit $statut

#!/bin/sh
# Each regeneration test, given an empty folder for its sources: skipped
# (77) on a developer's machine, failed (1) naming what is missing where the
# sources are required (ORVALIS_SOURCES_EXIGEES=1). Under CI the sources are
# always required, so that a regeneration test there never passes by
# skipping.
set -u
SOURCE_DIR=$1
vide=$(mktemp -d)
trap 'rmdir "$vide"' EXIT
fautes=0
# test_script VARIABLE: run with VARIABLE pointing at the empty folder.
for cas in catalogue:ORVALIS_SOURCES_CATALOGUE vsop87:ORVALIS_SOURCES_VSOP87 lieux:ORVALIS_SOURCES_LIEUX ciel:ORVALIS_SOURCES_CIEL; do
    dossier=${cas%%:*}
    variable=${cas#*:}
    script=$SOURCE_DIR/tests/$dossier/test_regeneration.sh
    sortie=$(env -u ORVALIS_SOURCES_EXIGEES "$variable=$vide" sh "$script" "$SOURCE_DIR" 2>&1)
    statut=$?
    [ "$statut" = 77 ] || { echo "$dossier: without the sources and not required: status $statut, not 77: $sortie"; fautes=1; }
    sortie=$(env ORVALIS_SOURCES_EXIGEES=1 "$variable=$vide" sh "$script" "$SOURCE_DIR" 2>&1)
    statut=$?
    [ "$statut" = 1 ] || { echo "$dossier: without the sources, required: status $statut, not 1: $sortie"; fautes=1; }
    case $sortie in
        *"$vide/usr/share/"*) ;;
        *) echo "$dossier: the failure does not name what is missing: $sortie"; fautes=1 ;;
    esac
done
if [ "${CI:-}" = true ] && [ "${ORVALIS_SOURCES_EXIGEES:-}" != 1 ]; then
    echo "CI runs the tests without ORVALIS_SOURCES_EXIGEES=1: the regeneration tests could skip"
    fautes=1
fi
[ "$fautes" = 0 ] && echo "regeneration tests: skipped on a developer's machine, failed where required"
exit "$fautes"

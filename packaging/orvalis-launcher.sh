#!/bin/sh
# Starts Orvalis from the user's own copy of the program.
#
# The program keeps its settings file beside its program file, so each user
# runs a copy in a folder of their own: the installed program is copied there
# (again when the installed one changes), with the default settings file when
# the user has none yet.
set -e
INSTALLED="$(dirname "$(readlink -f "$0")")/../lib/orvalis"
OWN="${XDG_DATA_HOME:-$HOME/.local/share}/orvalis"
mkdir -p "$OWN"
if ! cmp -s "$INSTALLED/orvalis" "$OWN/orvalis"; then
    cp "$INSTALLED/orvalis" "$OWN/orvalis.new"
    mv -f "$OWN/orvalis.new" "$OWN/orvalis"
fi
[ -e "$OWN/orvalis.ini" ] || cp "$INSTALLED/orvalis.ini" "$OWN/orvalis.ini"
exec "$OWN/orvalis"

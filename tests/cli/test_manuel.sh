#!/bin/sh
# The manual pages of orvalis-calcul (French, then English) name every
# calculator and every column (and the night planner's types) that the
# command's own help lists, so that they stay true when one is added.
#   test_manuel.sh PROGRAMME PAGE...
set -eu
PROGRAMME=$1
shift
noms=$("$PROGRAMME" --aide | sed -n -e 's/^  \([a-z_]*\) : .*/\1/p' \
    -e 's/^    \(entrées\|résultats\) : //p' | tr -d '()' | tr ' ' '\n' | sort -u)
[ -n "$noms" ] || { echo "no calculator in the help"; exit 1; }
# The night planner's types and columns.
noms="$noms nuit $("$PROGRAMME" nuit --aide | sed -n 's/^    \(types\|colonnes\) : //p' | tr ' ' '\n')"
for MANUEL in "$@"; do
    manque=""
    for nom in $noms; do
        grep -q "\*\*$nom\*\*" "$MANUEL" || manque="$manque $nom"
    done
    [ -z "$manque" ] || { echo "not in the manual page $MANUEL:$manque"; exit 1; }
done
echo "manual pages: every calculator and column named"

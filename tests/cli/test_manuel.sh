#!/bin/sh
# The manual page of orvalis-calcul names every calculator and every column
# (and the night planner's types) that the command's own help lists, so that
# it stays true when one is added.
set -eu
PROGRAMME=$1
MANUEL=$2
noms=$("$PROGRAMME" --aide | sed -n -e 's/^  \([a-z_]*\) : .*/\1/p' \
    -e 's/^    \(entrées\|résultats\) : //p' | tr -d '()' | tr ' ' '\n' | sort -u)
[ -n "$noms" ] || { echo "no calculator in the help"; exit 1; }
# The night planner's types and columns.
noms="$noms nuit $("$PROGRAMME" nuit --aide | sed -n 's/^    \(types\|colonnes\) : //p' | tr ' ' '\n')"
manque=""
for nom in $noms; do
    grep -q "\*\*$nom\*\*" "$MANUEL" || manque="$manque $nom"
done
[ -z "$manque" ] || { echo "not in the manual page:$manque"; exit 1; }
echo "manual page: every calculator and column named"

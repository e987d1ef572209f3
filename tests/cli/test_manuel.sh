#!/bin/sh
# The manual pages name what the program offers, so that they stay true
# when something is added: orvalis-calcul's page every calculator and every
# column (and the night planner's types) that the command's own help lists;
# orvalis's page every menu command of the table of the windows (by its
# caption, or its submenu's). The windows come from the table itself
# (LISTE, tests/cli/liste_fenetres.cpp), and each window's calculation must
# be one the command offers. An extra table row (tab-separated, as LISTE
# writes them) may be given to show that a new window is checked.
set -eu
PROGRAMME=$1
LISTE=$2
MANUEL_CALCUL=$3
MANUEL=$4
fenetres=$("$LISTE")
[ -n "$fenetres" ] || { echo "no window in the table"; exit 1; }
[ $# -lt 5 ] || fenetres=$(printf '%s\n%s' "$fenetres" "$5")

calculs=$("$PROGRAMME" --aide | sed -n 's/^  \([a-z_]*\) : .*/\1/p')
[ -n "$calculs" ] || { echo "no calculator in the help"; exit 1; }
noms=$("$PROGRAMME" --aide | sed -n -e 's/^  \([a-z_]*\) : .*/\1/p' \
    -e 's/^    \(entrées\|résultats\) : //p' | tr -d '()' | tr ' ' '\n' | sort -u)
# The night planner's types and columns.
noms="$noms nuit $("$PROGRAMME" nuit --aide | sed -n 's/^    \(types\|colonnes\) : //p' | tr ' ' '\n')"

fautes=0
non_offerts=""
for calcul in $(printf '%s\n' "$fenetres" | cut -f6); do
    printf '%s\n' "$calculs" | grep -qx "$calcul" || non_offerts="$non_offerts $calcul"
    noms="$noms $calcul"
done
[ -z "$non_offerts" ] || { echo "windows' calculations that orvalis-calcul does not offer:$non_offerts"; fautes=1; }

manque=""
for nom in $noms; do
    grep -q "\*\*$nom\*\*" "$MANUEL_CALCUL" || manque="$manque $nom"
done
[ -z "$manque" ] || { echo "not in the manual page $(basename "$MANUEL_CALCUL"):$manque"; fautes=1; }

# Each menu command's caption (without the blanks that end one), or its
# submenu's: the page describes a submenu's commands under its name.
manque=""
commandes=$(printf '%s\n' "$fenetres" | cut -f3,4 | grep -v "^$(printf '\t')")
while IFS= read -r ligne; do
    titre=$(printf '%s' "$ligne" | cut -f1 | sed 's/ *$//')
    sous=$(printf '%s' "$ligne" | cut -f2)
    grep -qF "**$titre**" "$MANUEL" || { [ -n "$sous" ] && grep -qF "**$sous**" "$MANUEL"; } ||
        manque="$manque «$titre»"
done <<FIN
$commandes
FIN
[ -z "$manque" ] || { echo "not in the manual page $(basename "$MANUEL"):$manque"; fautes=1; }

[ "$fautes" = 1 ] || echo "manual pages: every calculator, column and menu command named"
exit "$fautes"

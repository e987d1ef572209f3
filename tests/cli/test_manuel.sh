#!/bin/sh
# The manual pages name what the program offers, so that they stay true
# when something is added: orvalis-calcul's pages every calculator and every
# column (and the night planner's types) that the command's own help lists;
# orvalis's pages every menu command of the table of the windows (by its
# caption, or its submenu's) and every page of the "Aide" menu (by its
# caption). The windows and pages come from the table itself
# (LISTE, tests/cli/liste_fenetres.cpp), and each window's calculation must
# be one the command offers. EXTRA, when not empty, is a further table row
# (tab-separated, as LISTE writes them), to show that a new window is checked.
#   test_manuel.sh PROGRAMME LISTE EXTRA ORVALIS_PAGE... -- CALCUL_PAGE...
set -eu
PROGRAMME=$1
LISTE=$2
EXTRA=$3
shift 3
fenetres=$("$LISTE")
[ -n "$fenetres" ] || { echo "no window in the table"; exit 1; }
[ -z "$EXTRA" ] || fenetres=$(printf '%s\n%s' "$fenetres" "$EXTRA")

calculs=$("$PROGRAMME" --aide | sed -n 's/^  \([a-z_]*\) : .*/\1/p')
[ -n "$calculs" ] || { echo "no calculator in the help"; exit 1; }
noms=$("$PROGRAMME" --aide | sed -n -e 's/^  \([a-z_]*\) : .*/\1/p' \
    -e 's/^    \(entrées\|résultats\) : //p' | tr -d '()' | tr ' ' '\n' | sort -u)
# The night planner's types and columns, the season's columns.
noms="$noms nuit $("$PROGRAMME" nuit --aide | sed -n 's/^    \(types\|colonnes\) : //p' | tr ' ' '\n')"
noms="$noms saison $("$PROGRAMME" saison --aide | sed -n 's/^    colonnes : //p' | tr ' ' '\n')"
# The calendar of phenomena's kinds and columns.
noms="$noms phenomenes $("$PROGRAMME" phenomenes --aide | sed -n 's/^    \(types\|colonnes\) : //p' | tr ' ' '\n')"
# The charts' columns, of the whole sky and of the finder chart.
noms="$noms carte $("$PROGRAMME" carte --aide | sed -n 's/^    colonnes[^:]* : //p' | tr ' ' '\n')"
# The season's, the calendar's and the charts' options, as the pages write
# them (**\-\-annee**).
options=$( ("$PROGRAMME" saison --aide; "$PROGRAMME" phenomenes --aide; "$PROGRAMME" carte --aide) |
    sed -n 's/^  --\([a-z-]*\).*/\1/p' | sort -u)

fautes=0
non_offerts=""
for calcul in $(printf '%s\n' "$fenetres" | cut -f6); do
    printf '%s\n' "$calculs" | grep -qx "$calcul" || non_offerts="$non_offerts $calcul"
    noms="$noms $calcul"
done
[ -z "$non_offerts" ] || { echo "windows' calculations that orvalis-calcul does not offer:$non_offerts"; fautes=1; }

# Each menu command's caption (without the blanks that end one), or its
# submenu's: the page describes a submenu's commands under its name.
commandes=$(printf '%s\n' "$fenetres" | cut -f3,4 | grep -v "^$(printf '\t')")
aides=$("$LISTE" --aide)
[ -n "$aides" ] || { echo "no page in the Aide menu"; exit 1; }
commandes=$(printf '%s\n%s' "$commandes" "$aides")
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    manque=""
    while IFS= read -r ligne; do
        titre=$(printf '%s' "$ligne" | cut -f1 | sed 's/ *$//')
        sous=$(printf '%s' "$ligne" | cut -f2)
        grep -qF "**$titre**" "$1" || { [ -n "$sous" ] && grep -qF "**$sous**" "$1"; } ||
            manque="$manque «$titre»"
    done <<FIN
$commandes
FIN
    [ -z "$manque" ] || { echo "not in the manual page $1:$manque"; fautes=1; }
    shift
done
[ $# -gt 0 ] && shift

for page in "$@"; do
    manque=""
    for nom in $noms; do
        grep -q "\*\*$nom\*\*" "$page" || manque="$manque $nom"
    done
    for option in $options; do
        grep -qF "**\\-\\-$option**" "$page" || manque="$manque --$option"
    done
    [ -z "$manque" ] || { echo "not in the manual page $page:$manque"; fautes=1; }
done

[ "$fautes" = 1 ] || echo "manual pages: every calculator, column and menu command named"
exit "$fautes"

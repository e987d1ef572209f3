#!/bin/sh
# orvalis-calcul nuit: the table's header and rows, the filters seen from
# the command line, the observer's list (a damaged line, unknown names),
# the empty result, and the usage errors that leave the output file as it
# was.
set -eu
PROGRAMME=$1
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
export LC_ALL=C
nuit() { "$PROGRAMME" nuit --lieu Paris --date 25-12-2026 "$@"; }
echec() { echo "$*"; exit 1; }

nuit -o "$DIR/tout.csv" 2>"$DIR/avis"
entete='objet;designation;type;constellation;magnitude;taille;debut;fin;duree;passage;hauteur_passage;passage_de_nuit;separation_lune;lune_levee;date_debut'
[ "$(head -1 "$DIR/tout.csv" | tr -d '\r')" = "$entete" ] || echec "header: $(head -1 "$DIR/tout.csv")"
grep -q '^Coucher du Soleil : 16:59$' "$DIR/avis" || echec "summary: $(cat "$DIR/avis")"
tout=$(wc -l < "$DIR/tout.csv")
[ "$tout" -gt 1000 ] || echec "rows: $tout"
# Every row: HH:MM times, a duration of at least 30 minutes, the evening's
# or the next date.
tr -d '\r' < "$DIR/tout.csv" | tail -n +2 | awk -F';' '
    $7 !~ /^[0-2][0-9]:[0-5][0-9]$/ || $8 !~ /^[0-2][0-9]:[0-5][0-9]$/ || $9 < 30 ||
    $15 !~ /^2[56]-12-2026$/ { print "row: " $0; bad = 1 } END { exit bad }'

# Types, magnitude (an unknown one fails, unless --sans-magnitude asks for
# it), duration 0, the Moon.
nuit --type galaxies,amas-globulaires --magnitude 9 > "$DIR/g.csv" 2>/dev/null
tr -d '\r' < "$DIR/g.csv" | tail -n +2 | awk -F';' '
    ($3 != "Galaxie" && $3 != "Amas globulaire" && $3 != "Amas de galaxies") || $5 == "" || $5 > 9 { print "row: " $0; bad = 1 }
    END { exit bad }'
[ "$(wc -l < "$DIR/g.csv")" -gt 10 ] || echec "galaxies: $(wc -l < "$DIR/g.csv")"
nuit --lieu Paris --magnitude 6 > "$DIR/m6.csv" 2>/dev/null
tr -d '\r' < "$DIR/m6.csv" | tail -n +2 | awk -F';' '$5 == "" || $5 > 6 { print "row: " $0; bad = 1 } END { exit bad }'
[ "$(wc -l < "$DIR/m6.csv")" -gt 100 ] || echec "magnitude 6: $(wc -l < "$DIR/m6.csv")"
nuit --lieu Paris --magnitude 6 --sans-magnitude > "$DIR/m6s.csv" 2>/dev/null
sans=$(tr -d '\r' < "$DIR/m6s.csv" | tail -n +2 | awk -F';' '$5 == ""' | wc -l)
[ "$sans" -gt 0 ] || echec "--sans-magnitude lists no object without a magnitude"
[ "$(tr -d '\r' < "$DIR/m6s.csv" | tail -n +2 | awk -F';' '$5 != ""' | wc -l)" -eq "$(($(wc -l < "$DIR/m6.csv") - 1))" ] ||
    echec "--sans-magnitude changes the rows with a magnitude"
[ "$(nuit --duree 0 2>/dev/null | wc -l)" -gt "$tout" ] || echec "--duree 0 lists no more rows"
nuit --lune 90 2>/dev/null | tr -d '\r' | tail -n +2 | awk -F';' '$13 < 90 && $14 != "non" { print "row: " $0; bad = 1 } END { exit bad }'

# The empty result says why, and writes the header alone.
nuit --hauteur 90 -o "$DIR/vide.csv" 2>"$DIR/avis"
grep -q 'Aucun objet ne répond à ces critères' "$DIR/avis" || echec "empty result: $(cat "$DIR/avis")"
[ "$(wc -l < "$DIR/vide.csv")" -eq 1 ] || echec "empty table: $(cat "$DIR/vide.csv")"

# The observer's list: the exported table reads back as the same rows;
# unknown names are named and make the status 1; a damaged line is refused.
nuit --liste "$DIR/tout.csv" -o "$DIR/relu.csv" 2>/dev/null
cmp "$DIR/tout.csv" "$DIR/relu.csv" || echec "the exported table read back gives other rows"
printf 'objet\nM 42\nPlanète X\n' > "$DIR/liste.csv"
statut=0; nuit --liste "$DIR/liste.csv" > "$DIR/l.csv" 2>"$DIR/avis" || statut=$?
[ "$statut" -eq 1 ] || echec "unknown name: status $statut"
grep -q 'Planète X' "$DIR/avis" || echec "unknown name not said: $(cat "$DIR/avis")"
[ "$(tail -n +2 "$DIR/l.csv" | cut -d';' -f1)" = "Grande Nébuleuse d'Orion" ] || echec "list rows: $(cat "$DIR/l.csv")"
printf 'objet\nM 42\n"M 31\n' > "$DIR/abimee.csv"

# The exported table as a French spreadsheet saves it by default, in
# Windows-1252 (the rows the code page can write): read back as the same
# rows, and said on standard error as the batch says it.
nuit --type nebuleuses -o "$DIR/nebuleuses.csv" 2>/dev/null
while IFS= read -r ligne; do
    if printf '%s\n' "$ligne" | iconv -f UTF-8 -t WINDOWS-1252 > /dev/null 2>&1; then printf '%s\n' "$ligne"; fi
done < "$DIR/nebuleuses.csv" > "$DIR/ecrivables.csv"
[ "$(wc -l < "$DIR/ecrivables.csv")" -gt 100 ] || echec "rows in Windows-1252: $(wc -l < "$DIR/ecrivables.csv")"
grep -q 'Nébuleuse' "$DIR/ecrivables.csv" || echec "no accent to read"
iconv -f UTF-8 -t WINDOWS-1252 "$DIR/ecrivables.csv" > "$DIR/tableur.csv"
statut=0; nuit --type nebuleuses --liste "$DIR/tableur.csv" -o "$DIR/relu.csv" 2>"$DIR/avis" || statut=$?
[ "$statut" -eq 0 ] || echec "Windows-1252 list: status $statut: $(cat "$DIR/avis")"
cmp "$DIR/ecrivables.csv" "$DIR/relu.csv" || echec "the Windows-1252 table read back gives other rows"
grep -qxF "$DIR/tableur.csv : le fichier n'est pas en UTF-8 (ligne 2) : lu comme Windows-1252 à partir de cette ligne" \
    "$DIR/avis" || echec "Windows-1252 not said: $(cat "$DIR/avis")"

# A list past the window's limit is refused unread, a device that never
# ends too, in bounded memory (but for a sanitized build, which reserves
# its shadow memory).
limite=400000
if ldd "$PROGRAMME" 2>/dev/null | grep -q libasan; then limite=unlimited; fi
for grande in /dev/zero "$DIR/grande.csv"; do
    [ "$grande" = /dev/zero ] || head -c 16777217 /dev/zero | tr '\0' 'x' > "$grande"
    statut=0
    ( ulimit -v "$limite"; exec "$PROGRAMME" nuit --lieu Paris --liste "$grande" ) > /dev/null 2>"$DIR/avis" || statut=$?
    [ "$statut" -eq 2 ] || echec "$grande: status $statut"
    grep -qF "$grande : fichier trop grand pour une liste (plus de 16 Mo)" "$DIR/avis" || echec "$grande: $(cat "$DIR/avis")"
done
rm "$DIR/grande.csv"

# A place of the list of places, for a program without any settings file
# (its copy beside the data, a home without configuration): named on
# standard error, in its zone's civil time. Sunset at Lyon (45.7485 N,
# 4.8467 E) on 25-12-2026 by PyEphem: 16:01:31 UT, 17:01 in Europe/Paris.
mkdir "$DIR/seul" "$DIR/maison"
cp "$PROGRAMME" "$DIR/seul/orvalis-calcul"
cp "$(dirname "$PROGRAMME")/lieux.tsv" "$(dirname "$PROGRAMME")/catalogue.tsv" "$DIR/seul/"
HOME="$DIR/maison" XDG_CONFIG_HOME="$DIR/maison" "$DIR/seul/orvalis-calcul" nuit --lieu lyon --date 25-12-2026 \
    > "$DIR/lyon.csv" 2>"$DIR/avis" || echec "--lieu lyon: $(cat "$DIR/avis")"
grep -qx 'Lieu pris dans la liste des lieux : Lyon (Auvergne-Rhône-Alpes, France)' "$DIR/avis" || echec "place: $(cat "$DIR/avis")"
grep -qx 'Coucher du Soleil : 17:01' "$DIR/avis" || echec "Lyon's sunset: $(cat "$DIR/avis")"
[ "$(wc -l < "$DIR/lyon.csv")" -gt 1000 ] || echec "Lyon's rows: $(wc -l < "$DIR/lyon.csv")"
# A site of the settings file comes before the list's place of that name.
nuit > /dev/null 2>"$DIR/avis"
! grep -q 'liste des lieux' "$DIR/avis" || echec "Paris taken from the list: $(cat "$DIR/avis")"

# Usage errors: status 2, a French message, the output file untouched.
echo ancien > "$DIR/sortie.csv"
for cas in "--date 31-02-2026:Date incorrecte (--date)" "--date 2026-12-25:Date incorrecte (--date)" \
           "--type cometes:Type inconnu ; types : etoiles, doubles" "--lieu Atlantide:lieu inconnu" \
           "--hauteur 95:Hauteur incorrecte : de 0 à 90° (--hauteur 95)" "--duree x:Durée incorrecte" \
           "--constellation Xyz:Constellation inconnue" \
           "--liste $DIR/abimee.csv:Liste, ligne 3 : guillemet non fermé" "--liste $DIR/absente.csv:impossible de lire" \
           "--vite:option inconnue : --vite"; do
    options=${cas%%:*}
    message=${cas#*:}
    statut=0
    # shellcheck disable=SC2086
    "$PROGRAMME" nuit --lieu Paris $options -o "$DIR/sortie.csv" 2>"$DIR/avis" || statut=$?
    [ "$statut" -eq 2 ] || echec "$options: status $statut"
    grep -qF -- "$message" "$DIR/avis" || echec "$options: $(cat "$DIR/avis")"
    [ "$(cat "$DIR/sortie.csv")" = ancien ] || echec "$options: output file changed"
done
[ "$(ls "$DIR" | grep -c tmp)" -eq 0 ] || echec "temporary file left"

# The help names every type.
for type in etoiles doubles amas-ouverts amas-globulaires nebuleuses nebuleuses-planetaires galaxies systeme-solaire; do
    "$PROGRAMME" nuit --aide | grep -q "types :.* $type" || echec "help: $type"
done
echo "orvalis-calcul nuit: table, filters, list, errors"

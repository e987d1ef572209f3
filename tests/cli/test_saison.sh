#!/bin/sh
# orvalis-calcul saison: the table's header and a known row, the filters,
# the Moon, the observer's list (unknown names, a body left out), and the
# usage errors that leave the output file as it was.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
saison() { "$PROGRAMME" saison --lieu Paris --annee 2026 "$@"; }

saison -o "$DIR/tout.csv" 2>"$DIR/avis"
entete='objet;designation;type;constellation;magnitude;taille;heures_annee;janvier;fevrier;mars;avril;mai;juin;juillet;aout;septembre;octobre;novembre;decembre;meilleurs_mois;meilleure_nuit;nuits_utiles'
[ "$(head -1 "$DIR/tout.csv" | tr -d '\r')" = "$entete" ] || echec "header: $(head -1 "$DIR/tout.csv")"
grep -qx 'Saison 2026, Paris' "$DIR/avis" || echec "summary: $(cat "$DIR/avis")"
tout=$(wc -l < "$DIR/tout.csv")
[ "$tout" -gt 5000 ] || echec "rows: $tout"
# Every row: the months add up to the year (to the roundings), a best
# night of 2026, at least one useful night; no body of the Solar System.
tr -d '\r' < "$DIR/tout.csv" | tail -n +2 | awk -F';' '
    { s = 0; for (i = 8; i <= 19; ++i) s += $i
      if (s - $7 > 0.7 || $7 - s > 0.7 || $21 !~ /^[0-3][0-9]-[01][0-9]-2026$/ || $22 < 1 || $3 ~ /Plan.te|Lune/)
          { print "row: " $0; bad = 1 } }
    END { exit bad }'
# M 42 from Paris: winter's object, none from April to August.
orion=$(grep "^Grande Nébuleuse d'Orion;M 42;" "$DIR/tout.csv" | tr -d '\r')
[ -n "$orion" ] || echec "no M 42"
[ "$(echo "$orion" | cut -d';' -f20)" = "novembre à janvier" ] || echec "M 42's months: $orion"
[ "$(echo "$orion" | cut -d';' -f11-15)" = "0.0;0.0;0.0;0.0;0.0" ] || echec "M 42 in summer: $orion"

# Types, magnitude, the Moon, the duration.
saison --type galaxies --magnitude 10 > "$DIR/g.csv" 2>/dev/null
tr -d '\r' < "$DIR/g.csv" | tail -n +2 | awk -F';' '
    ($3 != "Galaxie" && $3 != "Amas de galaxies") || ($5 == "" || $5 > 10) { print "row: " $0; bad = 1 }
    END { exit bad }'
[ "$(wc -l < "$DIR/g.csv")" -gt 10 ] || echec "galaxies: $(wc -l < "$DIR/g.csv")"
# A magnitude limit leaves out the objects of unknown magnitude, as in nuit,
# unless --sans-magnitude asks for them.
sans=$(saison --magnitude 6 2>/dev/null | tr -d '\r' | tail -n +2 | awk -F';' '$5 == ""' | wc -l)
avec=$(saison --magnitude 6 --sans-magnitude 2>/dev/null | tr -d '\r' | tail -n +2 | awk -F';' '$5 == ""' | wc -l)
[ "$sans" -eq 0 ] && [ "$avec" -gt 0 ] || echec "objects without magnitude: $sans, with --sans-magnitude $avec"
sans_lune=$(saison --lune 2>/dev/null | grep "^Grande Nébuleuse d'Orion;" | cut -d';' -f7)
awk -v a="$sans_lune" -v b="$(echo "$orion" | cut -d';' -f7)" 'BEGIN { exit !(a > 0.3 * b && a < 0.8 * b) }' ||
    echec "--lune: $sans_lune hours of $(echo "$orion" | cut -d';' -f7)"
longues=$(saison --duree 150 2>/dev/null | grep "^Grande Nébuleuse d'Orion;" | cut -d';' -f22)
[ "$longues" -lt "$(echo "$orion" | cut -d';' -f22)" ] || echec "--duree 150: $longues nights"

# The observer's list: its objects alone; an unknown name is said and
# makes the status 1; a body is left out, and said.
printf 'objet\nM 42\nMars\nPlanète X\n' > "$DIR/liste.csv"
statut=0; saison --liste "$DIR/liste.csv" > "$DIR/l.csv" 2>"$DIR/avis" || statut=$?
[ "$statut" -eq 1 ] || echec "unknown name: status $statut"
grep -q 'Objet inconnu du catalogue (liste) : Planète X' "$DIR/avis" || echec "unknown name not said: $(cat "$DIR/avis")"
grep -q 'Système solaire laissé de côté (liste) : Mars' "$DIR/avis" || echec "Mars not said: $(cat "$DIR/avis")"
[ "$(tail -n +2 "$DIR/l.csv" | tr -d '\r')" = "$orion" ] || echec "list rows: $(cat "$DIR/l.csv")"

# Usage errors: status 2, a French message, the output file untouched.
echo ancien > "$DIR/sortie.csv"
for cas in "--annee 26:Année incorrecte : de 1000 à 3000 (--annee) : 26" "--annee 3001:Année incorrecte" \
           "--type cometes:Type inconnu" "--lieu Atlantide:lieu inconnu" \
           "--hauteur 95:Hauteur incorrecte : de 0 à 90° (--hauteur 95)" "--duree x:Durée incorrecte" \
           "--constellation Ori:option inconnue : --constellation" "--liste $DIR/absente.csv:impossible de lire" \
           "--liste $DIR/sortie.csv:est le fichier de la liste" "--annee:l'option --annee attend une valeur"; do
    options=${cas%%:*}
    message=${cas#*:}
    statut=0
    # shellcheck disable=SC2086
    "$PROGRAMME" saison --lieu Paris -o "$DIR/sortie.csv" $options 2>"$DIR/avis" || statut=$?
    [ "$statut" -eq 2 ] || echec "$options: status $statut"
    grep -qF -- "$message" "$DIR/avis" || echec "$options: $(cat "$DIR/avis")"
    [ "$(cat "$DIR/sortie.csv")" = ancien ] || echec "$options: output file changed"
done

# The main help names the command; its own help every option and column.
"$PROGRAMME" --aide | grep -q 'orvalis-calcul saison' || echec "main help"
for option in --lieu --annee --hauteur --duree --magnitude --type --lune --liste --heure-ete --tableur -o; do
    "$PROGRAMME" saison --aide | grep -q -- "^  $option " || echec "help: $option"
done
echo "orvalis-calcul saison: table, filters, Moon, list, errors"

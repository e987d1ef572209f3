#!/bin/sh
# orvalis-calcul carte: the whole sky's and the finder chart's rows (their
# columns, decimals and order, the projection's formulas between the
# columns, the horizon and the field), the output file, and the usage
# errors that leave it as it was. The places themselves are checked
# against astropy in tests/calculations/test_carte.cpp.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CATALOGUE=$2
carte() { "$PROGRAMME" carte --lieu Lyon --date 04-01-2027 --heure 21:00 --format csv "$@"; }

carte > "$DIR/ciel.csv" 2>"$DIR/avis"
[ "$(head -1 "$DIR/ciel.csv" | tr -d '\r')" = 'objet;designation;type;magnitude;x;y;azimut;hauteur' ] ||
    echec "header: $(head -1 "$DIR/ciel.csv")"
grep -q 'Carte du ciel, Lyon : [0-9]* objets' "$DIR/avis" || echec "summary: $(cat "$DIR/avis")"
# Every row: x, y to 6 decimals and the rest to 5, above the horizon, in
# the circle, x = -r sin A and y = r cos A with r = tan((90 - h) / 2), the
# brightest first.
tr -d '\r' < "$DIR/ciel.csv" | tail -n +2 | awk -F';' '
    function nombre(v, d) { return v ~ /^-?[0-9]+\.[0-9]+$/ && length(substr(v, index(v, ".") + 1)) == d }
    { if (!nombre($4, 5) || !nombre($5, 6) || !nombre($6, 6) || !nombre($7, 5) || !nombre($8, 5)) { print "format: " $0; bad = 1 }
      pi = atan2(0, -1); r = sin((90 - $8) * pi / 360) / cos((90 - $8) * pi / 360)
      if ($8 < 0 || $5 * $5 + $6 * $6 > 1.000001 || $7 < 0 || $7 >= 360) { print "outside: " $0; bad = 1 }
      if ((-r * sin($7 * pi / 180) - $5) ^ 2 + (r * cos($7 * pi / 180) - $6) ^ 2 > 1e-10) { print "projection: " $0; bad = 1 }
      if (NR > 1 && $4 + 0 < previous) { print "order: " $0; bad = 1 }
      previous = $4 + 0; n++ }
    END { if (n < 2000) { print n " rows"; bad = 1 }; exit bad }' || echec "whole sky rows"
# The named objects and the bodies of that evening: Jupiter rising in the
# east, Capella near the zenith; the Sun below the horizon is not drawn.
grep -q '^Jupiter;Jupiter;Planète;' "$DIR/ciel.csv" || echec "no Jupiter"
grep -q '^Capella;α Aur;Étoile;0.08000;' "$DIR/ciel.csv" || echec "no Capella"
! grep -q '^Soleil;' "$DIR/ciel.csv" || echec "the Sun at night"
# A magnitude limit: fewer stars, none fainter.
carte --magnitude 3 2>/dev/null | tr -d '\r' | tail -n +2 | awk -F';' '
    $3 == "Étoile" && $4 > 3 { print "fainter: " $0; bad = 1 } { n++ } END { exit bad || n > 200 || n < 20 }' ||
    echec "--magnitude 3"

# The finder chart: the centre at 0, 0, every object in the field, its
# place of date.
carte --objet M31 --champ 5 --magnitude 9 -o "$DIR/m31.csv" 2>"$DIR/avis"
[ "$(head -1 "$DIR/m31.csv" | tr -d '\r')" = 'objet;designation;type;magnitude;x;y;ad;dec' ] ||
    echec "finder header: $(head -1 "$DIR/m31.csv")"
grep -q "^Galaxie d'Andromède;M 31;Galaxie;4.36000;0.000000;0.000000;" "$DIR/m31.csv" || echec "M 31 not at the centre"
tr -d '\r' < "$DIR/m31.csv" | tail -n +2 | awk -F';' '
    $5 < -2.5 || $5 > 2.5 || $6 < -2.5 || $6 > 2.5 || $8 < 38 || $8 > 45 { print "outside: " $0; bad = 1 }
    { n++ } END { exit bad || n < 50 }' || echec "finder rows"
carte --objet M31 --champ 5 --magnitude 9 2>/dev/null | cmp -s - "$DIR/m31.csv" || echec "-o differs from the standard output"
# The Moon at the centre of its own chart, the instruments accepted.
carte --objet Lune --champ 2 --camera "Capteur" --oculaire "Plössl 25" 2>/dev/null |
    sed -n 2p | grep -q '^Lune;Lune;Lune;-[0-9.]*;0.000000;0.000000;' || echec "the Moon's chart"

# Usage errors: status 2, a French message, the output file untouched.
echo ancien > "$DIR/sortie.csv"
for cas in "--objet M31|--objet demande --champ" "--champ 5|--champ demande --objet" \
           "--camera X|--camera et --oculaire demandent --objet" \
           "--objet M31 --champ 0.2|Champ incorrect : de 0.5 à 60 degrés (--champ) : 0.2" \
           "--objet M31 --champ 61|Champ incorrect" "--objet Atlantide --champ 5|objet inconnu du catalogue : Atlantide" \
           "--magnitude 12|Magnitude incorrecte : de -2 à 9 (--magnitude) : 12" \
           "--date 31-02-2027|Date incorrecte (--date, JJ-MM-AAAA) : 31-02-2027" \
           "--heure 24:00|Heure incorrecte (--heure, HH:MM) : 24:00" "--heure 9h|Heure incorrecte" \
           "--format tsv|format inconnu (--format csv) : tsv" "--vite|option inconnue : --vite" \
           "--lieu Atlantide|lieu inconnu" "--heure|l'option --heure attend une valeur"; do
    options=${cas%%|*}
    message=${cas#*|}
    statut=0
    # shellcheck disable=SC2086
    carte -o "$DIR/sortie.csv" $options 2>"$DIR/avis" || statut=$?
    [ "$statut" -eq 2 ] || echec "$options: status $statut"
    grep -qF -- "$message" "$DIR/avis" || echec "$options: $(cat "$DIR/avis")"
    [ "$(cat "$DIR/sortie.csv")" = ancien ] || echec "$options: output file changed"
done
# No format, or a drawing's file, which this command does not make.
for options in "" "--format csv -o $DIR/carte.svg" "-o $DIR/carte.PDF"; do
    statut=0
    # shellcheck disable=SC2086
    "$PROGRAMME" carte --lieu Lyon $options 2>"$DIR/avis" >/dev/null || statut=$?
    [ "$statut" -eq 2 ] || echec "'$options': status $statut"
    grep -qE "le format manque|n'est pas encore disponible" "$DIR/avis" || echec "'$options': $(cat "$DIR/avis")"
done
[ ! -e "$DIR/carte.svg" ] || echec "a drawing's file written"

# Without the sky's data files beside the program: said, status 2.
copier_a_part "$PROGRAMME" "$CATALOGUE"
statut=0
"$DIR/orvalis-calcul" carte --lieu +45:45/-004:51/+1 --format csv >/dev/null 2>"$DIR/avis" || statut=$?
[ "$statut" -eq 2 ] || echec "without the data: status $statut"
grep -q "Fichier du ciel illisible : $DIR/ciel/etoiles-6.5.bin" "$DIR/avis" || echec "without the data: $(cat "$DIR/avis")"

# The main help names the command; its own help every option and column.
"$PROGRAMME" --aide | grep -q 'orvalis-calcul carte' || echec "main help"
for option in --lieu --date --heure --magnitude --objet --champ --camera --oculaire --format -o; do
    "$PROGRAMME" carte --aide | grep -q -- "^  $option " || echec "help: $option"
done
echo "orvalis-calcul carte: whole sky, finder chart, output, errors"

#!/bin/sh
# orvalis-calcul nuit with a camera of instruments.ini: without --camera the
# table is as it was; with it, a last column taille_champ, the major axis
# over the smaller side of the sensor's field (2 atan(h / 2F), the focal
# length times the Barlow's factor) in per cent, and --tient-dans-le-champ
# keeps exactly the objects with a size that fit. The command is copied
# beside a settings file and an instruments file of its own.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CATALOGUE=$2

copier_a_part "$PROGRAMME" "$CATALOGUE"
{
    printf "[Lieu d'observation]\nlieu d\351faut=Paris\n[Liste Lieux]\nNombre=1\n1=Paris\n"
    printf '[Paris]\nlatitude=+48:50\nlongitude=-002:20\nzone heure=+1\n'
    printf "[Heure d'\351t\351]\nH.Et\351=non\n[Option]\nsauver configuration=non\n"
} > "$DIR/orvalis.ini"
{
    printf '[instrument 1]\ngenre=telescope\nnom=Newton 200/1000\nfocale=1000\ndiametre=200\n'
    printf '[instrument 2]\ngenre=camera\nnom=APS-C\nlargeur=23.5\nhauteur=15.6\npixel=3.76\n'
    printf 'pixels_largeur=6248\npixels_hauteur=4176\n'
    printf '[instrument 3]\ngenre=multiplicateur\nnom=Barlow 2x\nfacteur=2\n'
} > "$DIR/instruments.ini"
nuit() { "$DIR/orvalis-calcul" nuit --date 25-12-2026 "$@" 2>"$DIR/avis"; }

nuit > "$DIR/sans.csv"
nuit --magnitude 30 --sans-magnitude > "$DIR/sans2.csv"
cmp -s "$DIR/sans.csv" "$DIR/sans2.csv" || echec "the plain table depends on the magnitude options"
entete=$(head -1 "$DIR/sans.csv" | tr -d '\r')
[ "$(printf '%s' "$entete" | awk -F';' '{ print NF }')" -eq 15 ] || echec "plain header: $entete"

# The column: the same rows, each with its ratio recomputed here.
tr -d '\r' < "$DIR/sans.csv" > "$DIR/sans.lf"
colonne() {
    focale=$1
    shift
    nuit --telescope "Newton 200/1000" --camera APS-C "$@" > "$DIR/avec.csv"
    [ "$(head -1 "$DIR/avec.csv" | tr -d '\r')" = "$entete;taille_champ" ] || echec "header: $(head -1 "$DIR/avec.csv")"
    tr -d '\r' < "$DIR/avec.csv" | cut -d';' -f1-15 | cmp -s - "$DIR/sans.lf" || echec "$focale mm: rows changed"
    tr -d '\r' < "$DIR/avec.csv" | tail -n +2 | awk -F';' -v F="$focale" '
        BEGIN { cote = 2 * atan2(15.6, 2 * F) * 180 / 3.14159265358979 * 60 }
        $6 == "" { if ($16 != "") { print "no size, a ratio: " $0; bad = 1 }; next }
        { split($6, axes, " "); r = axes[1] / cote * 100
          if ($16 == "" || $16 - r > 0.051 || r - $16 > 0.051) { print "ratio " r ": " $0; bad = 1 } }
        END { exit bad }' || echec "$focale mm: taille_champ"
}
colonne 1000
colonne 2000 --barlow "Barlow 2x"
m31=$(nuit --telescope "Newton 200/1000" --camera APS-C | tr -d '\r' | awk -F';' '$2 == "M 31" { print $16 }')
[ -n "$m31" ] || echec "M31 has no ratio"

# The criterion: the rows that fit, and an object without size fails.
nuit --telescope "Newton 200/1000" --camera APS-C > "$DIR/avec.csv"
nuit --telescope "Newton 200/1000" --camera APS-C --tient-dans-le-champ > "$DIR/tient.csv"
attendu=$(tr -d '\r' < "$DIR/avec.csv" | tail -n +2 | awk -F';' '
    BEGIN { cote = 2 * atan2(15.6, 2000) * 180 / 3.14159265358979 * 60 }
    $6 != "" { split($6, axes, " "); if (axes[1] <= cote) print }')
[ -n "$attendu" ] || echec "nothing fits"
[ "$(tr -d '\r' < "$DIR/tient.csv" | tail -n +2)" = "$attendu" ] || echec "--tient-dans-le-champ: $(wc -l < "$DIR/tient.csv") rows"
! tr -d '\r' < "$DIR/tient.csv" | awk -F';' '$2 == "M 31"' | grep -q . || echec "M31 fits in 54'"

# Usage errors: exit 2, a message, nothing written.
refus() {
    code=0
    "$DIR/orvalis-calcul" nuit --date 25-12-2026 "$@" -o "$DIR/refus.csv" 2>"$DIR/avis" || code=$?
    [ "$code" -eq 2 ] || echec "$*: exit $code"
    [ ! -e "$DIR/refus.csv" ] || echec "$*: output written"
    grep -q 'camera\|instruments.ini' "$DIR/avis" || echec "$*: $(cat "$DIR/avis")"
}
refus --barlow Inconnue
refus --tient-dans-le-champ
refus --telescope "Newton 200/1000"
refus --telescope Inconnu --camera APS-C
refus --telescope "Newton 200/1000" --camera Inconnue
refus --telescope "Newton 200/1000" --camera APS-C --barlow Inconnue
"$DIR/orvalis-calcul" nuit --aide | grep -q '^    colonnes :.* taille_champ$' || echec "help: taille_champ"
echo "orvalis-calcul nuit: the camera's field, its column and its criterion"

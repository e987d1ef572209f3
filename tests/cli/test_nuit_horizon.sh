#!/bin/sh
# orvalis-calcul nuit --lieu SITE takes that site's horizon from the
# settings file: a level horizon at 20° gives the table of a 20° minimum
# altitude, and a wall in the south hides Sirius (which culminates at 24°
# there) that a site without horizon sees, also when the wall is the end of
# a key of 1,000 or 3,600 points (far past 255 characters). The command is
# copied beside a settings file of its own, which it reads as the windowed
# program's.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CATALOGUE=$2

copier_a_part "$PROGRAMME" "$CATALOGUE"
site() {
    printf '[%s]\nlatitude=+48:50\nlongitude=-002:20\nzone heure=+1\n' "$1"
    [ -z "${2:-}" ] || printf 'horizon=%s\n' "$2"
}
# N points a full turn, level but for a wall 45° high from 150° to 205°,
# whose points come last in the key.
profil() {
    awk -v n="$1" 'BEGIN {
        for (i = 0; i < n; i++) { a = i * 360 / n; if (a < 150 || a > 205) printf "%s%g:0", (k++ ? " " : ""), a }
        for (i = 0; i < n; i++) { a = i * 360 / n; if (a >= 150 && a <= 205) printf " %g:45", a }
    }'
}
{
    printf "[Lieu d'observation]\nlieu d\351faut=Paris\n[Liste Lieux]\nNombre=5\n1=Paris\n2=Niveau\n3=Mur\n"
    printf "4=Mur1000\n5=Mur3600\n"
    site Paris
    site Niveau '0:20'
    site Mur '0:0 140:0 160:45 200:45 205:0'
    site Mur1000 "$(profil 1000)"
    site Mur3600 "$(profil 3600)"
    printf "[Heure d'\351t\351]\nH.Et\351=non\n[Option]\nsauver configuration=non\n"
} > "$DIR/orvalis.ini"
nuit() { "$DIR/orvalis-calcul" nuit --date 25-12-2026 --duree 0 "$@" 2>/dev/null; }

nuit --lieu Paris --hauteur 20 > "$DIR/paris20.csv"
nuit --lieu Niveau --hauteur 0 > "$DIR/niveau.csv"
[ "$(wc -l < "$DIR/paris20.csv")" -gt 1000 ] || echec "rows: $(wc -l < "$DIR/paris20.csv")"
cmp "$DIR/paris20.csv" "$DIR/niveau.csv" || echec "a level horizon at 20° is not a 20° minimum altitude"

sirius() { tr -d '\r' | awk -F';' '$1 == "Sirius" { print $9 }'; }
sansMur=$(nuit --lieu Paris --hauteur 5 | sirius)
avecMur=$(nuit --lieu Mur --hauteur 5 | sirius)
[ -n "$sansMur" ] || echec "Sirius not seen from Paris"
[ "${avecMur:-0}" -lt $((sansMur - 60)) ] || echec "the wall does not hide Sirius: $sansMur then $avecMur minutes"
for points in 1000 3600; do
    "$DIR/orvalis-calcul" nuit --date 25-12-2026 --duree 0 --lieu Mur$points --hauteur 5 > "$DIR/long.csv" 2> "$DIR/avis"
    ! grep -q 'Horizon illisible' "$DIR/avis" || echec "$points points: $(grep 'Horizon illisible' "$DIR/avis")"
    long=$(sirius < "$DIR/long.csv")
    [ "${long:-0}" -lt $((sansMur - 60)) ] || echec "$points points: the wall does not hide Sirius: $sansMur then $long minutes"
done
echo "orvalis-calcul nuit: the site's horizon from the settings file"

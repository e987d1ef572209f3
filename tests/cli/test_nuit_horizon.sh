#!/bin/sh
# orvalis-calcul nuit --lieu SITE takes that site's horizon from the
# settings file: a level horizon at 20° gives the table of a 20° minimum
# altitude, and a wall in the south hides Sirius (which culminates at 24°
# there) that a site without horizon sees. The command is copied beside a
# settings file of its own, which it reads as the windowed program's.
set -eu
PROGRAMME=$1
CATALOGUE=$2
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
export LC_ALL=C
echec() { echo "$*"; exit 1; }

cp "$PROGRAMME" "$DIR/orvalis-calcul"
cp "$CATALOGUE" "$DIR/catalogue.tsv"
: > "$DIR/orvalis"  # the windowed program beside the command: its settings file is ours
site() {
    printf '[%s]\nlatitude=+48:50\nlongitude=-002:20\nzone heure=+1\n' "$1"
    [ -z "${2:-}" ] || printf 'horizon=%s\n' "$2"
}
{
    printf "[Lieu d'observation]\nlieu d\351faut=Paris\n[Liste Lieux]\nNombre=3\n1=Paris\n2=Niveau\n3=Mur\n"
    site Paris
    site Niveau '0:20'
    site Mur '0:0 140:0 160:45 200:45 205:0'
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
echo "orvalis-calcul nuit: the site's horizon from the settings file"

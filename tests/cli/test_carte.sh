#!/bin/sh
# orvalis-calcul carte: the whole sky's and the finder chart's rows (their
# columns, decimals and order, the projection's formulas between the
# columns, the horizon and the field), the output file, the drawings in
# SVG, PNG and PDF with the instruments' fields, and the usage errors that
# leave the output as it was. The places themselves are checked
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
# The Moon at the centre of its own chart.
carte --objet Lune --champ 2 2>/dev/null |
    sed -n 2p | grep -q '^Lune;Lune;Lune;-[0-9.]*;0.000000;0.000000;' || echec "the Moon's chart"

# Usage errors: status 2, a French message, the output file untouched.
echo ancien > "$DIR/sortie.csv"
for cas in "--objet M31|--objet demande --champ" "--champ 5|--champ demande --objet" \
           "--camera X|--camera, --oculaire, --telescope et --barlow demandent --objet" \
           "--telescope X|--camera, --oculaire, --telescope et --barlow demandent --objet" \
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
# No format, or CSV asked into a drawing's file.
for options in "" "--format csv -o $DIR/carte.svg"; do
    statut=0
    # shellcheck disable=SC2086
    "$PROGRAMME" carte --lieu Lyon $options 2>"$DIR/avis" >/dev/null || statut=$?
    [ "$statut" -eq 2 ] || echec "'$options': status $statut"
    grep -qE "le format manque|écrit des lignes, pas un dessin" "$DIR/avis" || echec "'$options': $(cat "$DIR/avis")"
done
[ ! -e "$DIR/carte.svg" ] || echec "a drawing's file written"

# The drawings, through the chart module: an SVG that parses, a PNG of
# 1000 by 1000 pixels, a PDF whose text names a star.
carte_dessin() { "$PROGRAMME" carte --lieu Lyon --date 04-01-2027 --heure 21:00 "$@"; }
carte_dessin -o "$DIR/ciel.svg" 2>/dev/null || echec "SVG not written"
carte_dessin -o "$DIR/ciel.PNG" 2>/dev/null || echec "PNG not written"
carte_dessin --magnitude 3 -o "$DIR/ciel.pdf" 2>/dev/null || echec "PDF not written"
/usr/bin/python3 - "$DIR/ciel.svg" "$DIR/ciel.PNG" <<'PY' || echec "SVG or PNG"
import struct, sys, xml.etree.ElementTree as ET
racine = ET.parse(sys.argv[1]).getroot()
assert racine.tag == "{http://www.w3.org/2000/svg}svg", racine.tag
assert len(list(racine.iter())) > 1000, "an empty drawing"
octets = open(sys.argv[2], "rb").read()
assert octets[:8] == b"\x89PNG\r\n\x1a\n" and octets[12:16] == b"IHDR", "not a PNG"
assert struct.unpack(">II", octets[16:24]) == (1000, 1000), struct.unpack(">II", octets[16:24])
PY
command -v pdftotext > /dev/null || echec "pdftotext (poppler-utils) is needed"
pdftotext "$DIR/ciel.pdf" "$DIR/ciel.txt"
grep -q "Capella" "$DIR/ciel.txt" || echec "no star named in the PDF: $(head -c 300 "$DIR/ciel.txt")"

# The instruments of instruments.ini beside the settings file of a copy of
# the program: a 25 mm, 52° eyepiece on 1000 mm shows 1.3°, an APS-C
# sensor 2 atan(23.5 / 2000) by 2 atan(15.6 / 2000), drawn on a 5° chart
# of 1000 pixels at the centre; the telescope the file's first one.
copier_a_part "$PROGRAMME" "$CATALOGUE"
cp "$(dirname "$CATALOGUE")/lieux.tsv" "$DIR/lieux.tsv"
CONSTRUCTION=$(cd "$(dirname "$PROGRAMME")" && pwd)
ln -s "$CONSTRUCTION/modules" "$DIR/modules"
ln -s "$CONSTRUCTION/ciel" "$DIR/ciel"
printf '%s\n' '[instrument 1]' genre=telescope nom=Newton focale=1000 diametre=200 \
    '[instrument 2]' genre=telescope nom=Lunette focale=500 diametre=80 \
    '[instrument 3]' genre=oculaire 'nom=Plössl 25' focale=25 champ=52 \
    '[instrument 4]' genre=camera nom=APS-C largeur=23.5 hauteur=15.6 pixel=3.76 pixels_largeur=6248 \
    pixels_hauteur=4176 '[instrument 5]' genre=multiplicateur 'nom=Barlow 2' facteur=2 > "$DIR/instruments.ini"
copie() { "$DIR/orvalis-calcul" carte --lieu Lyon --date 04-01-2027 --heure 21:00 --objet M31 --champ 5 "$@"; }
champs() {  # the eyepiece's circle radius and the sensor's sides, pixels
    /usr/bin/python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
s = "{http://www.w3.org/2000/svg}"
racine = ET.parse(sys.argv[1]).getroot()
cercles = [float(c.get("r")) for c in racine.iter(s + "circle") if (c.get("cx"), c.get("cy")) == ("500", "500")]
rectangles = [(float(r.get("width")), float(r.get("height"))) for r in racine.iter(s + "rect")
              if abs(float(r.get("x")) * 2 + float(r.get("width"))) < 0.01 and float(r.get("width")) < 1000]
print(" ".join("%.1f" % r for r in cercles), "|", " ".join("%.1fx%.1f" % r for r in rectangles))
PY
}
copie -o "$DIR/m31.svg" 2>/dev/null || echec "finder chart without instruments"
[ "$(champs "$DIR/m31.svg")" = " | " ] || echec "instruments drawn unasked: $(champs "$DIR/m31.svg")"
copie --oculaire "Plössl 25" --camera APS-C -o "$DIR/m31.svg" 2>/dev/null || echec "finder chart with instruments"
[ "$(champs "$DIR/m31.svg")" = "130.0 | 269.3x178.8" ] || echec "fields: $(champs "$DIR/m31.svg")"
copie --telescope Lunette --barlow "Barlow 2" --oculaire "Plössl 25" -o "$DIR/m31.svg" 2>/dev/null || echec "--telescope"
[ "$(champs "$DIR/m31.svg")" = "130.0 | " ] || echec "Lunette with a Barlow: $(champs "$DIR/m31.svg")"
copie --oculaire "Plössl 25" -o "$DIR/m31.pdf" 2>/dev/null || echec "finder chart PDF"
pdftotext "$DIR/m31.pdf" - | grep -q "Andromède" || echec "no name in the finder chart's PDF"
# An unknown instrument, whatever the output: status 2, said, no file.
for cas in "--oculaire Nagler|oculaire inconnu d'instruments.ini : Nagler" \
           "--camera Plein|caméra inconnue d'instruments.ini : Plein" \
           "--telescope Dobson|télescope inconnu d'instruments.ini : Dobson" \
           "--barlow X3|Barlow ou réducteur inconnu d'instruments.ini : X3"; do
    options=${cas%%|*}
    statut=0
    # shellcheck disable=SC2086
    copie $options -o "$DIR/inconnu.svg" 2>"$DIR/avis" || statut=$?
    [ "$statut" -eq 2 ] || echec "$options: status $statut"
    grep -qF -- "${cas#*|}" "$DIR/avis" || echec "$options: $(cat "$DIR/avis")"
    [ ! -e "$DIR/inconnu.svg" ] || echec "$options: a file written"
done
# Without the module: said, status 2, no file.
rm "$DIR/modules"
statut=0
copie -o "$DIR/seul.png" 2>"$DIR/avis" || statut=$?
[ "$statut" -eq 2 ] || echec "without the module: status $statut"
grep -q "module orvalis-carte.so est introuvable" "$DIR/avis" || echec "without the module: $(cat "$DIR/avis")"
[ ! -e "$DIR/seul.png" ] || echec "a file written without the module"
rm -f "$DIR/ciel" "$DIR/instruments.ini"

# Without the sky's data files beside the program: said, status 2.
statut=0
"$DIR/orvalis-calcul" carte --lieu +45:45/-004:51/+1 --format csv >/dev/null 2>"$DIR/avis" || statut=$?
[ "$statut" -eq 2 ] || echec "without the data: status $statut"
grep -q "Fichier du ciel illisible : $DIR/ciel/etoiles-6.5.bin" "$DIR/avis" || echec "without the data: $(cat "$DIR/avis")"

# The main help names the command; its own help every option and column.
"$PROGRAMME" --aide | grep -q 'orvalis-calcul carte' || echec "main help"
for option in --lieu --date --heure --magnitude --objet --champ --telescope --barlow --camera --oculaire --format -o; do
    "$PROGRAMME" carte --aide | grep -q -- "^  $option " || echec "help: $option"
done
echo "orvalis-calcul carte: whole sky, finder chart, output, errors"

#!/bin/sh
# The settings file the package ships: its site Paris gives its times in
# Paris's civil time, summer hour included, as the list of places' Paris
# does; its lines keep the older program's bytes (Windows-1252, CR LF).
# Sunset at Paris (48:50 N, 2:20 E) on 15-07-2026 by PyEphem (the Sun's
# centre at -0:50, no refraction): 19:49:27 UT, 21:49 in Europe/Paris.
#   /usr/bin/python3 -c "import ephem; o=ephem.Observer(); o.lat,o.lon='48:50','2:20'; o.pressure=0;
#     o.horizon='-0:50'; print(o.next_setting(ephem.Sun(),start='2026/7/15 12:00',use_center=True))"
set -eu
PROGRAMME=$1
DEFAUT=$2
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
export LC_ALL=C
echec() { echo "$*"; exit 1; }

# Every line ends in CR LF; the older keys are there as they were.
[ "$(tr -cd '\n' < "$DEFAUT" | wc -c)" = "$(tr -cd '\r' < "$DEFAUT" | wc -c)" ] || echec "not CR LF throughout"
for ligne in '[Paris]' 'latitude=+48:50' 'longitude=-002:20' 'zone heure=+1' 'fuseau=Europe/Paris'; do
    tr -d '\r' < "$DEFAUT" | grep -qxF "$ligne" || echec "missing line: $ligne"
done

mkdir "$DIR/seul" "$DIR/maison"
cp "$PROGRAMME" "$DIR/seul/orvalis-calcul"
cp "$(dirname "$PROGRAMME")/lieux.tsv" "$(dirname "$PROGRAMME")/catalogue.tsv" "$DIR/seul/"
cp "$DEFAUT" "$DIR/seul/orvalis.ini"
for lieu in Paris "Paris France"; do
    HOME="$DIR/maison" XDG_CONFIG_HOME="$DIR/maison" "$DIR/seul/orvalis-calcul" nuit --lieu "$lieu" --date 15-07-2026 \
        > /dev/null 2>"$DIR/avis" || echec "--lieu $lieu: $(cat "$DIR/avis")"
    grep -qx 'Coucher du Soleil : 21:49' "$DIR/avis" || echec "sunset at $lieu: $(cat "$DIR/avis")"
    ! grep -q 'sans fuseau horaire' "$DIR/avis" || echec "$lieu without zone: $(cat "$DIR/avis")"
done
# A site without a zone name says so.
HOME="$DIR/maison" XDG_CONFIG_HOME="$DIR/maison" "$DIR/seul/orvalis-calcul" nuit --lieu +48:50/-002:20/+1 \
    --date 15-07-2026 > /dev/null 2>"$DIR/avis" || echec "fixed zone: $(cat "$DIR/avis")"
grep -qx 'Coucher du Soleil : 20:49' "$DIR/avis" || echec "fixed zone's sunset: $(cat "$DIR/avis")"
grep -qx 'Heure légale : TU+1, lieu sans fuseau horaire' "$DIR/avis" || echec "fixed zone's note: $(cat "$DIR/avis")"

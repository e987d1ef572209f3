#!/bin/sh
# orvalis-calcul --tableur under French settings, opened by LibreOffice as a
# French user's spreadsheet opens a CSV file: every result a number or a
# time is a cell of that type, not a text (a Julian Day "2450814.5000", an
# azimuth "  2 °", a right ascension "18:37:51.2") nor a duration (a
# declination "-16:42:58"). The batch calculations and the night's table.
set -eu
PROGRAMME=$1
LOCALES=$2
SCRIPT=$(dirname "$0")/types_tableur.py
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
echec() { echo "$*"; exit 1; }
command -v soffice >/dev/null || echec "soffice not found: install libreoffice-calc-nogui (scripts/setup.sh)"
calcul() { LOCPATH=$LOCALES LC_ALL=fr_FR.UTF-8 "$PROGRAMME" "$@" --tableur 2>>"$DIR/avis"; }

printf 'etoile;date;heure;ad_h;ad_m;dec_d;dec_m\nSirius;01/01/1998;00:00:00;06;45.0;-16;43\nVéga;21/03/2026;20:30;18;36.9;+38;47\n' \
    | calcul coordonnees --lieu +48:50/-002:20/+1 > "$DIR/coordonnees.csv"
printf 'objet;date;heure\nVéga;01/01/1998;00:00:00\nM 31;25/12/2026;22:00\nLune;25/12/2026;22:00:30\nM 13;25/12/2026;22:00\n' \
    | calcul objet --lieu +48:50/-002:20/+1 > "$DIR/objet.csv"
printf 'equinoxe;ad_h;ad_m;ad_s;dec_d;dec_m;dec_s;mu_ad;mu_dec;date\n2000;06;45;8,9;-16;42;58;-0,0379;-1,21;01/01/2050\n' \
    | calcul precession > "$DIR/precession.csv"
printf 'ad1;dec1;ad2;dec2\n07:34:33.0;+31:53:27;07:45:15.3;+28:01:43\n' | calcul separation > "$DIR/separation.csv"
printf 'date;heure\n01/01/1998;12:00:30\n' | calcul calendrier > "$DIR/calendrier.csv"
printf 'date1;heure1;date2;heure2\n21/10/1996;12:00;01/11/1996;00:00:30\n' | calcul intervalle > "$DIR/intervalle.csv"
calcul nuit --lieu +48:50/-002:20/+1 --date 25-12-2026 --type galaxies,amas-globulaires --magnitude 9 > "$DIR/nuit.csv"

# LibreOffice wants a home of its own; the CSV filter: ";" separated, UTF-8,
# French (1036) number and time recognition.
(cd "$DIR" && env -u LOCPATH HOME="$DIR" LC_ALL=C.UTF-8 soffice --headless --infilter="CSV:59,34,76,1,,1036" \
    --convert-to fods --outdir "$DIR" coordonnees.csv objet.csv precession.csv separation.csv calendrier.csv \
    intervalle.csv nuit.csv > "$DIR/soffice.log" 2>&1) || echec "soffice: $(cat "$DIR/soffice.log")"

types() {
    nom=$1
    shift
    python3 "$SCRIPT" "$DIR/$nom.fods" "$@" || { cat "$DIR/$nom.csv"; exit 1; }
}
types coordonnees jour_julien=float temps_sideral=time azimut=float hauteur=float heure_evenement_1=time \
    heure_evenement_2=time
types objet ad=time dec=float magnitude=float grand_axe=float petit_axe=float distance=float diametre=float \
    phase=float
types precession ad=time dec=float
types separation separation=float degres=float minutes=float
types calendrier jour_julien_resultat=float heure_resultat=time
types intervalle jours_resultat=float total_ans=float total_jours=float heures_resultat=float \
    minutes_resultat=float secondes_resultat=float
types nuit magnitude=float grand_axe=float debut=time fin=time duree=float passage=time hauteur_passage=float \
    separation_lune=float
echo "spreadsheet: every number and time read as one"

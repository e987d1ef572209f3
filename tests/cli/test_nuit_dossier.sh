#!/bin/sh
# orvalis-calcul nuit --dossier: the night's folder as PDF through the chart
# module, read back by pdftotext (poppler-utils): the night, the site, each
# listed object's name and its stretch's times as the table gives them;
# the table itself as without the folder; the finder charts at the chosen
# instrument's field; a folder that cannot be written, an unknown
# instrument and a missing module refused (exit code 2).
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CATALOGUE=$2
command -v pdftotext > /dev/null || echec "pdftotext (poppler-utils) is needed"
nuit() { "$PROGRAMME" nuit --lieu Lyon --date 12-08-2026 --liste "$DIR/liste.csv" "$@"; }
printf 'objet\nVéga\nM 13\n' > "$DIR/liste.csv"

nuit -o "$DIR/sans.csv" 2>/dev/null
nuit -o "$DIR/avec.csv" --dossier "$DIR/nuit.pdf" 2>/dev/null || echec "--dossier failed"
cmp -s "$DIR/sans.csv" "$DIR/avec.csv" || echec "the table changes with --dossier"
pdftotext "$DIR/nuit.pdf" "$DIR/nuit.txt"
for attendu in "Nuit du 12-08-2026 au 13-08-2026" "Lieu : Lyon" "Ma liste" "Véga" "Grand Amas d'Hercule"; do
    grep -qF "$attendu" "$DIR/nuit.txt" || echec "not in the folder: $attendu"
done
# Each object's start and end as the table writes them.
tr -d '\r' < "$DIR/avec.csv" | tail -n +2 | while IFS=';' read -r objet _ _ _ _ _ debut fin _; do
    grep -qF "$objet — Au-dessus de 30° en nuit noire : $debut" "$DIR/nuit.txt" || echec "$objet: not from $debut"
    grep -F "$objet — " "$DIR/nuit.txt" | grep -qF "$fin" || echec "$objet: not to $fin"
done
[ "$(tail -n +2 "$DIR/avec.csv" | wc -l)" -eq 2 ] || echec "rows: $(cat "$DIR/avec.csv")"

# A folder in place of the file.
mkdir "$DIR/dossier.pdf"
if nuit --dossier "$DIR/dossier.pdf" > /dev/null 2> "$DIR/erreur"; then echec "a folder accepted"; else rc=$?; fi
[ "$rc" -eq 2 ] || echec "exit code $rc"
grep -q "dossier.pdf" "$DIR/erreur" || echec "message: $(cat "$DIR/erreur")"

# The charts at the instrument's field: the camera's larger side (2 atan
# (23.5 / 2000), 1.35°) before the eyepiece's (52° / 40, 1.3°), from a copy
# of the program beside its instruments.ini; an unknown name refused, and
# an instrument without --dossier.
grep -qF "Carte de recherche, champ de 5°" "$DIR/nuit.txt" || echec "the default field"
copier_a_part "$PROGRAMME" "$CATALOGUE"
cp "$(dirname "$CATALOGUE")/lieux.tsv" "$DIR/lieux.tsv"
CONSTRUCTION=$(cd "$(dirname "$PROGRAMME")" && pwd)
ln -s "$CONSTRUCTION/modules" "$DIR/modules"
ln -s "$CONSTRUCTION/ciel" "$DIR/ciel"
printf '%s\n' '[instrument 1]' genre=telescope nom=Newton focale=1000 diametre=200 \
    '[instrument 2]' genre=oculaire 'nom=Plössl 25' focale=25 champ=52 \
    '[instrument 3]' genre=camera nom=APS-C largeur=23.5 hauteur=15.6 pixel=3.76 pixels_largeur=6248 \
    pixels_hauteur=4176 > "$DIR/instruments.ini"
copie() { "$DIR/orvalis-calcul" nuit --lieu Lyon --date 12-08-2026 --liste "$DIR/liste.csv" -o "$DIR/copie.csv" "$@"; }
champ_des_cartes() {  # $1 the field the folder's two charts say, then the options
    attendu=$1; shift
    copie --dossier "$DIR/instrument.pdf" "$@" 2>/dev/null || echec "$*: the folder not written"
    [ "$(pdftotext "$DIR/instrument.pdf" - | grep -cF "Carte de recherche, champ de $attendu")" -eq 2 ] ||
        echec "$*: $(pdftotext "$DIR/instrument.pdf" - | grep "Carte de recherche")"
}
champ_des_cartes "1,3°" --oculaire "Plössl 25"
champ_des_cartes "1,35°" --oculaire "Plössl 25" --camera APS-C
echo ancien > "$DIR/copie.csv"
for cas in "--dossier $DIR/inconnu.pdf --camera Plein|caméra inconnue d'instruments.ini : Plein" \
           "--oculaire X|--oculaire demande --dossier"; do
    statut=0
    # shellcheck disable=SC2086
    copie ${cas%%|*} > /dev/null 2> "$DIR/erreur" || statut=$?
    [ "$statut" -eq 2 ] || echec "${cas%%|*}: exit code $statut"
    grep -qF -- "${cas#*|}" "$DIR/erreur" || echec "${cas%%|*}: $(cat "$DIR/erreur")"
done
[ ! -e "$DIR/inconnu.pdf" ] || echec "a folder written for an unknown camera"
[ "$(cat "$DIR/copie.csv")" = ancien ] || echec "the table written for an unknown camera"
rm "$DIR/modules" "$DIR/ciel" "$DIR/instruments.ini"

# The program without its modules folder.
if "$DIR/orvalis-calcul" nuit --lieu Lyon --date 12-08-2026 --dossier "$DIR/seul.pdf" > /dev/null 2> "$DIR/erreur"; then
    echec "no module, yet accepted"
else rc=$?; fi
[ "$rc" -eq 2 ] || echec "exit code $rc"
grep -q "module orvalis-carte.so est introuvable" "$DIR/erreur" || echec "message: $(cat "$DIR/erreur")"
[ ! -e "$DIR/seul.pdf" ] || echec "a file written without the module"

#!/bin/sh
# orvalis-calcul nuit --dossier: the night's folder as PDF through the chart
# module, read back by pdftotext (poppler-utils): the night, the site, each
# listed object's name and its stretch's times as the table gives them;
# the table itself as without the folder; a folder that cannot be written
# and a missing module both refused (exit code 2).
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

# The program without its modules folder.
copier_a_part "$PROGRAMME" "$CATALOGUE"
cp "$(dirname "$CATALOGUE")/lieux.tsv" "$DIR/lieux.tsv"
if "$DIR/orvalis-calcul" nuit --lieu Lyon --date 12-08-2026 --dossier "$DIR/seul.pdf" > /dev/null 2> "$DIR/erreur"; then
    echec "no module, yet accepted"
else rc=$?; fi
[ "$rc" -eq 2 ] || echec "exit code $rc"
grep -q "module orvalis-carte.so est introuvable" "$DIR/erreur" || echec "message: $(cat "$DIR/erreur")"
[ ! -e "$DIR/seul.pdf" ] || echec "a file written without the module"

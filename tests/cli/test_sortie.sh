#!/bin/sh
# -o writes the whole output or leaves the old file as it was, and leaves
# no temporary file behind; it keeps the permissions of the file it
# replaces, and never replaces the file read.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CAS=$2
"$PROGRAMME" separation "$CAS/separation.csv" -o "$DIR/sortie.csv" 2>/dev/null && exit 1 || [ $? -eq 1 ]
cmp "$DIR/sortie.csv" "$CAS/separation.attendu"
echo ancien > "$DIR/sortie.csv"
if "$PROGRAMME" separation "$CAS/vide.csv" -o "$DIR/sortie.csv" 2>/dev/null; then exit 1; fi
[ "$(cat "$DIR/sortie.csv")" = ancien ] || { echo "old output file changed"; exit 1; }
[ "$(ls "$DIR")" = sortie.csv ] || { echo "temporary file left: $(ls "$DIR")"; exit 1; }
if "$PROGRAMME" separation "$CAS/separation.csv" -o "$DIR/absent/sortie.csv" 2>/dev/null; then exit 1; fi

# The permissions of the file replaced; a new file gets the usual ones.
chmod 640 "$DIR/sortie.csv"
"$PROGRAMME" separation "$CAS/separation.csv" -o "$DIR/sortie.csv" 2>/dev/null || [ $? -eq 1 ]
cmp "$DIR/sortie.csv" "$CAS/separation.attendu"
[ "$(stat -c %a "$DIR/sortie.csv")" = 640 ] || { echo "permissions not kept: $(stat -c %a "$DIR/sortie.csv")"; exit 1; }
(umask 022; "$PROGRAMME" separation "$CAS/separation.csv" -o "$DIR/neuf.csv" 2>/dev/null || [ $? -eq 1 ])
[ "$(stat -c %a "$DIR/neuf.csv")" = 644 ] || { echo "new file: $(stat -c %a "$DIR/neuf.csv")"; exit 1; }

# The file read, by its name, another name, or as standard input.
cp "$CAS/separation.csv" "$DIR/entree.csv"
ln -s entree.csv "$DIR/lien.csv"
for sortie in "$DIR/entree.csv" "$DIR/lien.csv" "$DIR/../$(basename "$DIR")/entree.csv"; do
    statut=0
    "$PROGRAMME" separation "$DIR/entree.csv" -o "$sortie" 2>"$DIR/erreurs" || statut=$?
    [ $statut -eq 2 ] || { echo "-o $sortie over the input: status $statut"; exit 1; }
    grep -q "est le fichier lu" "$DIR/erreurs" || { echo "no message: $(cat "$DIR/erreurs")"; exit 1; }
    cmp "$DIR/entree.csv" "$CAS/separation.csv" || { echo "input replaced"; exit 1; }
done
statut=0
"$PROGRAMME" separation -o "$DIR/entree.csv" < "$DIR/entree.csv" 2>/dev/null || statut=$?
[ $statut -eq 2 ] || { echo "-o over the standard input's file: status $statut"; exit 1; }
cmp "$DIR/entree.csv" "$CAS/separation.csv"
rm "$DIR/erreurs" "$DIR/lien.csv" "$DIR/entree.csv" "$DIR/neuf.csv"
[ "$(ls "$DIR")" = sortie.csv ] || { echo "temporary file left: $(ls "$DIR")"; exit 1; }
echo "atomic output: ok"

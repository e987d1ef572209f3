#!/bin/sh
# -o onto what is not a plain file. A FIFO and a device are written straight
# into and stay what they were (a full device: status 2); a symbolic link
# stays, the file it points to being replaced beside itself with its
# permissions; links planted where a temporary file might be made, under the
# name an earlier version used (the process number) or at a guess, are never
# followed.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CAS=$2
ATTENDU=$CAS/separation.attendu

# The case file's batch into $1; its status in $statut (1: a row is refused).
calculer() {
    statut=0
    "$PROGRAMME" separation "$CAS/separation.csv" -o "$1" 2>"$DIR/erreurs" || statut=$?
}
echouer() {
    echo "$*"
    cat "$DIR/erreurs"
    exit 1
}

# A FIFO: its reader gets the output, and it is still a FIFO.
mkfifo "$DIR/tube"
cat "$DIR/tube" > "$DIR/lu" &
lecteur=$!
calculer "$DIR/tube"
if [ ! -p "$DIR/tube" ]; then
    kill $lecteur
    echouer "the FIFO was replaced"
fi
wait $lecteur
[ $statut -eq 1 ] || echouer "FIFO: status $statut"
cmp "$DIR/lu" "$ATTENDU" || echouer "FIFO: not what its reader got"

# The always-full device, through a link and, where nodes can be made, as a
# node of its own: status 2 with the reason, the link and the node kept.
ln -s /dev/full "$DIR/plein"
noeuds=plein
if mknod "$DIR/noeud-plein" c 1 7 2>/dev/null; then noeuds="plein noeud-plein"; fi
for noeud in $noeuds; do
    calculer "$DIR/$noeud"
    [ $statut -eq 2 ] || echouer "$noeud: status $statut"
    grep -q "écriture impossible dans $DIR/$noeud : disque plein" "$DIR/erreurs" || echouer "$noeud: no reason"
done
[ -L "$DIR/plein" ] && [ "$(readlink "$DIR/plein")" = /dev/full ] ||
    echouer "the link to /dev/full was replaced"
[ "$noeuds" = plein ] || [ -c "$DIR/noeud-plein" ] || echouer "the device node was replaced"

# Standard output through a link, when it is a pipe.
ln -s /dev/stdout "$DIR/sortie-standard"
statut=0
{
    "$PROGRAMME" separation "$CAS/separation.csv" -o "$DIR/sortie-standard" 2>"$DIR/erreurs" || statut=$?
    echo $statut > "$DIR/statut"
} | cat > "$DIR/par-le-tube"
[ "$(cat "$DIR/statut")" -eq 1 ] || echouer "standard output: status $(cat "$DIR/statut")"
cmp "$DIR/par-le-tube" "$ATTENDU" || echouer "standard output: not what the pipe got"
[ -L "$DIR/sortie-standard" ] || echouer "the link to /dev/stdout was replaced"

# A link to a file elsewhere: the link stays, the file is replaced with its
# permissions, and the temporary file was beside it (none is left anywhere).
mkdir "$DIR/ailleurs"
echo ancien > "$DIR/ailleurs/cible.csv"
chmod 640 "$DIR/ailleurs/cible.csv"
ln -s ailleurs/cible.csv "$DIR/lien.csv"
calculer "$DIR/lien.csv"
[ $statut -eq 1 ] || echouer "link: status $statut"
[ -L "$DIR/lien.csv" ] && [ "$(readlink "$DIR/lien.csv")" = ailleurs/cible.csv ] ||
    echouer "the link was replaced"
cmp "$DIR/ailleurs/cible.csv" "$ATTENDU" || echouer "the link's file not replaced"
[ "$(stat -c %a "$DIR/ailleurs/cible.csv")" = 640 ] ||
    echouer "permissions not kept: $(stat -c %a "$DIR/ailleurs/cible.csv")"
# A link to a file not there yet: the file is made where it points.
ln -s ailleurs/neuf.csv "$DIR/pendant.csv"
calculer "$DIR/pendant.csv"
[ -L "$DIR/pendant.csv" ] || echouer "the dangling link was replaced"
cmp "$DIR/ailleurs/neuf.csv" "$ATTENDU" || echouer "the dangling link's file not made"
[ "$(ls "$DIR/ailleurs")" = "$(printf 'cible.csv\nneuf.csv')" ] || echouer "left beside the link's file: $(ls "$DIR/ailleurs")"

# Links planted under the names of temporary files: the process's own number
# (set just before the program takes over the process) and guesses.
echo "à protéger" > "$DIR/victime"
echo ancien > "$DIR/soir.csv"
for devine in XXXXXX 000000 aaaaaa AAAAAA; do ln -s victime "$DIR/soir.csv.tmp-$devine"; done
statut=0
sh -c 'ln -s victime "$1/soir.csv.tmp-$$" && exec "$2" separation "$3" -o "$1/soir.csv"' sh "$DIR" "$PROGRAMME" \
    "$CAS/separation.csv" 2>"$DIR/erreurs" || statut=$?
[ $statut -eq 1 ] || echouer "planted links: status $statut"
[ "$(cat "$DIR/victime")" = "à protéger" ] || echouer "a planted link was followed"
[ ! -L "$DIR/soir.csv" ] && cmp "$DIR/soir.csv" "$ATTENDU" || echouer "output not in place"
[ "$(ls "$DIR" | grep -c '^soir\.csv\.tmp-')" -eq 5 ] || echouer "planted links: $(ls "$DIR")"
for lien in "$DIR"/soir.csv.tmp-*; do
    [ -L "$lien" ] && [ "$(readlink "$lien")" = victime ] || echouer "$lien changed"
done
echo "output onto FIFOs, devices and links: ok"

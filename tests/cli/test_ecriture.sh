#!/bin/sh
# A write that fails stops the run with status 2 and a message, and the
# summary never claims rows that were not written: the always-full device,
# a pipe closed early with SIGPIPE ignored. "-" reads standard input.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CAS=$2

# "-" is standard input, as no file is.
statut=0
"$PROGRAMME" separation - < "$CAS/separation.csv" > "$DIR/tiret.csv" 2>/dev/null || statut=$?
[ $statut -eq 1 ] || { echo "\"-\": status $statut"; exit 1; }
cmp "$DIR/tiret.csv" "$CAS/separation.attendu"

# Enough rows to fill a pipe's buffer many times over.
lignes_separation 20000 > "$DIR/lignes.csv"

verifier() {
    [ "$1" -eq 2 ] || { echo "$2: status $1"; cat "$DIR/erreurs"; exit 1; }
    grep -q "écriture impossible dans la sortie standard" "$DIR/erreurs" || { echo "$2: no message"; cat "$DIR/erreurs"; exit 1; }
    if grep -q "lignes\? calculées\?" "$DIR/erreurs"; then echo "$2: summary given"; cat "$DIR/erreurs"; exit 1; fi
}

statut=0
"$PROGRAMME" separation "$DIR/lignes.csv" > /dev/full 2>"$DIR/erreurs" || statut=$?
verifier $statut /dev/full
# Even a short output, whose only write is the last flush.
statut=0
"$PROGRAMME" separation "$CAS/separation.csv" > /dev/full 2>"$DIR/erreurs" || statut=$?
verifier $statut "/dev/full, short output"

# SIGPIPE ignored: the write fails with EPIPE instead of ending the program.
trap '' PIPE
{ statut=0; "$PROGRAMME" separation "$DIR/lignes.csv" 2>"$DIR/erreurs" || statut=$?; echo $statut > "$DIR/statut"; } |
    head -c 100 > /dev/null
verifier "$(cat "$DIR/statut")" "closed pipe"
echo "failed writes: ok"

#!/bin/sh
# A run of -o stopped by SIGTERM, SIGINT or SIGHUP in the middle of its
# output leaves no temporary file and the old file as it was; the temporary
# file's name is random, never the process's number.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
trap 'exec 3>&-; rm -rf "$DIR"' EXIT

# Rows enough for the output to reach the disk before the end of the input.
lignes_separation 5000 > "$DIR/lignes.csv"
mkfifo "$DIR/entree"
echo ancien > "$DIR/soir.csv"

for cas in TERM:143 INT:130 HUP:129; do
    signal=${cas%:*}
    attendu=${cas#*:}
    # The FIFO held open here too: the run reads the rows, then waits for
    # more with its output half written.
    exec 3<>"$DIR/entree"
    env --default-signal=INT "$PROGRAMME" separation -o "$DIR/soir.csv" < "$DIR/entree" 2>/dev/null &
    programme=$!
    cat "$DIR/lignes.csv" >&3
    essais=0
    until [ -n "$(find "$DIR" -name 'soir.csv.tmp-*' -size +0)" ]; do
        essais=$((essais + 1))
        [ $essais -lt 3000 ] || { echo "$signal: no temporary file written"; kill $programme; exit 1; }
        sleep 0.01
    done
    temporaire=$(basename "$(find "$DIR" -name 'soir.csv.tmp-*')")
    if [ "$temporaire" = "soir.csv.tmp-$programme" ]; then
        echo "temporary file named after the process"
        kill $programme
        exit 1
    fi
    statut=0
    kill -$signal $programme
    wait $programme || statut=$?
    exec 3>&-
    [ $statut -eq $attendu ] || { echo "$signal: status $statut"; exit 1; }
    [ "$(ls "$DIR")" = "$(printf 'entree\nlignes.csv\nsoir.csv')" ] || { echo "$signal: left $(ls "$DIR")"; exit 1; }
    [ "$(cat "$DIR/soir.csv")" = ancien ] || { echo "$signal: old output changed"; exit 1; }
done
echo "signals: ok"

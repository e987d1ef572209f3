#!/bin/sh
# orvalis-calcul phenomenes: the table's header and rows in time order, a
# known meteor peak, the --type and --visibles filters, -o, the iCalendar
# form read back by a strict parser (twice, the same), and the usage
# errors that leave the output file as it was.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
LIRE_ICS=$2
phenomenes() { "$PROGRAMME" phenomenes --lieu Paris "$@"; }

phenomenes --de 01-01-2026 --a 31-12-2026 -o "$DIR/tout.csv" 2>"$DIR/avis"
entete='tu;date;heure;decalage;type;objets;details;visible;hauteur;separation;magnitude'
[ "$(head -1 "$DIR/tout.csv" | tr -d '\r')" = "$entete" ] || echec "header: $(head -1 "$DIR/tout.csv")"
grep -q '^Phénomènes, Paris : [0-9]* événements$' "$DIR/avis" || echec "summary: $(cat "$DIR/avis")"
# Every row: a UT instant of 2026 in time order, the legal date and time
# of Paris, a known kind, oui or non, numbers with a point.
types=$("$PROGRAMME" phenomenes --aide | sed -n 's/^    types : //p')
[ -n "$types" ] || echec "no types in the help"
tr -d '\r' < "$DIR/tout.csv" | tail -n +2 | awk -F';' -v types="$types" '
    BEGIN { n = split(types, t, " "); for (i = 1; i <= n; ++i) connu[t[i]] = 1 }
    $1 !~ /^2026-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9]Z$/ || $1 < avant ||
    $2 !~ /^[0-3][0-9]-[01][0-9]-202[67]$/ || $3 !~ /^[0-2][0-9]:[0-5][0-9]$/ || $4 !~ /^TU\+[12]$/ ||
    !($5 in connu) || ($8 != "oui" && $8 != "non") || $9 !~ /^(-?[0-9]+\.[0-9])?$/ ||
    $10 !~ /^([0-9]+\.[0-9][0-9][0-9])?$/ || $11 !~ /^(-?[0-9]+\.[0-9]+)?$/ { print "row: " $0; bad = 1 }
    { avant = $1 }
    END { exit bad }' || echec "rows"
# The Perseids of 2026: solar longitude 140.0 on 13 August at 02:09 UT,
# 04:09 in Paris's summer time.
grep -q '^2026-08-13T02:0[89]:[0-9][0-9]Z;13-08-2026;04:[01][0-9];TU+2;essaim;Perséides;ZHR 100, radiant 48,0° +58,0°' \
    "$DIR/tout.csv" || echec "Perseids: $(grep Perséides "$DIR/tout.csv")"

# --type keeps its kinds alone; --visibles the visible ones.
phenomenes --de 01-01-2026 --a 31-12-2026 --type essaim,pleine_lune > "$DIR/t.csv" 2>/dev/null
tr -d '\r' < "$DIR/t.csv" | tail -n +2 | awk -F';' '$5 != "essaim" && $5 != "pleine_lune" { print; bad = 1 } END { exit bad }' ||
    echec "--type"
[ "$(grep -c ';essaim;' "$DIR/t.csv")" -eq "$(grep -c ';essaim;' "$DIR/tout.csv")" ] || echec "--type lost showers"
phenomenes --de 01-01-2026 --a 31-12-2026 --visibles > "$DIR/v.csv" 2>/dev/null
tr -d '\r' < "$DIR/v.csv" | tail -n +2 | awk -F';' '$8 != "oui" { print; bad = 1 } END { exit bad }' || echec "--visibles"
[ "$(grep -c ';oui;' "$DIR/tout.csv")" -eq "$(($(wc -l < "$DIR/v.csv") - 1))" ] || echec "--visibles lost rows"
# --a is the last day, included: the Geminids' peak of 14 December 2026.
phenomenes --de 14-12-2026 --a 14-12-2026 --type essaim 2>/dev/null | grep -q ';Géminides;' || echec "--a excluded"
phenomenes --de 15-12-2026 --a 15-12-2026 --type essaim 2>/dev/null | grep -q ';Géminides;' && echec "--de after the peak"

# Without --de and --a: the month from today, a table all the same.
phenomenes --type essaim > "$DIR/mois.csv" 2>/dev/null || echec "no dates: status $?"
[ "$(head -1 "$DIR/mois.csv" | tr -d '\r')" = "$entete" ] || echec "no dates: $(head -1 "$DIR/mois.csv")"

# The iCalendar form, one VEVENT per row, the same file each run.
lignes=$(($(wc -l < "$DIR/tout.csv") - 1))
phenomenes --de 01-01-2026 --a 31-12-2026 --format ics -o "$DIR/a.ics" 2>/dev/null
phenomenes --de 01-01-2026 --a 31-12-2026 --format ics > "$DIR/b.ics" 2>/dev/null
/usr/bin/python3 "$LIRE_ICS" "$lignes" "$DIR/a.ics" "$DIR/b.ics" || echec "the iCalendar file"
cmp -s "$DIR/a.ics" "$DIR/b.ics" || echec "two runs differ"

# Usage errors: status 2, a French message, the output file untouched.
echo ancien > "$DIR/sortie.csv"
for cas in "--de 32-01-2026:Date incorrecte (--de) : 32-01-2026" "--a 2026-01-01:Date incorrecte (--a)" \
           "--de 02-01-2026 --a 01-01-2026:la date de fin (--a) précède celle du début (--de)" \
           "--de 01-01-1900 --a 01-01-2101:période trop longue" "--type comete:Type inconnu (--type) : comete" \
           "--type essaim,:Type inconnu (--type) : " "--format pdf:Format inconnu (--format) : pdf" \
           "--separation 0:Séparation incorrecte" "--magnitude x:Magnitude incorrecte" \
           "--lieu Atlantide:lieu inconnu" "--date 01-01-2026:option inconnue : --date"; do
    options=${cas%%:*}
    message=${cas#*:}
    statut=0
    # shellcheck disable=SC2086
    phenomenes $options -o "$DIR/sortie.csv" 2>"$DIR/erreur" >/dev/null || statut=$?
    [ "$statut" -eq 2 ] || echec "$options: status $statut"
    grep -qF "$message" "$DIR/erreur" || echec "$options: $(cat "$DIR/erreur")"
    [ "$(cat "$DIR/sortie.csv")" = ancien ] || echec "$options: output touched"
done
statut=0
phenomenes --de 2>"$DIR/erreur" >/dev/null || statut=$?
[ "$statut" -eq 2 ] && grep -qF "l'option --de attend une valeur" "$DIR/erreur" || echec "--de alone: $(cat "$DIR/erreur")"
echo ok

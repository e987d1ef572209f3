#!/bin/sh
# A site's values the settings file gives but the program cannot use (an
# unknown time zone name, a horizon or an elevation out of range): the
# command says so on its error output with the windows' message, once a
# run however many rows it computes, and computes without the value. The
# default site is read at start-up and again when --lieu names it.
. "$(dirname "$0")/commun.sh"
PROGRAMME=$1
CATALOGUE=$2
CAS=$3

copier_a_part "$PROGRAMME" "$CATALOGUE"
site() { printf '[%s]\nlatitude=+48:50\nlongitude=-002:20\nzone heure=+1\n%s\n' "$1" "$2"; }
{
    printf "[Lieu d'observation]\nlieu d\351faut=Mars\n[Liste Lieux]\nNombre=4\n1=Mars\n2=Haut\n3=Ciel\n4=Paris\n"
    site Mars 'fuseau=Mars/Olympus'
    site Haut 'horizon=400:10'
    site Ciel 'altitude=1e9'
    site Paris ''
    printf "[Heure d'\351t\351]\nH.Et\351=non\n[Option]\nsauver configuration=non\n"
} > "$DIR/orvalis.ini"

# Three rows of the batch.
{ head -n 2 "$CAS/coordonnees.csv"; sed -n 2p "$CAS/coordonnees.csv"; sed -n 2p "$CAS/coordonnees.csv"; } > "$DIR/lignes.csv"
[ "$(wc -l < "$DIR/lignes.csv")" -eq 4 ] || echec "fixture: $(cat "$DIR/lignes.csv")"

fuseau='Fuseau horaire inconnu pour le lieu Mars : Mars/Olympus. Les heures de ce lieu suivent sa zone fixe et l'"'"'heure d'"'"'été du programme.'
horizon='Horizon illisible pour le lieu Haut (azimut hors de 0 à 360° « 400 »). Le lieu est pris sans horizon.'
altitude='Altitude illisible pour le lieu Ciel : 1e9. Le lieu est pris au niveau de la mer.'

# Exactly once each message the run should give, and no other of them.
verifier() {
    quoi=$1
    shift
    for message in "$fuseau" "$horizon" "$altitude"; do
        attendu=0
        for donne in "$@"; do [ "$donne" != "$message" ] || attendu=1; done
        vu=$(grep -cxF "$message" "$DIR/avis" || true)
        [ "$vu" -eq "$attendu" ] || echec "$quoi: « $message » $vu times, expected $attendu:
$(cat "$DIR/avis")"
    done
}

for lieu in Mars Haut Ciel; do
    # The default site Mars gives its warning at start-up, whatever site is used.
    case $lieu in
    Mars) set -- "$fuseau" ;;
    Haut) set -- "$fuseau" "$horizon" ;;
    Ciel) set -- "$fuseau" "$altitude" ;;
    esac
    "$DIR/orvalis-calcul" coordonnees "$DIR/lignes.csv" --lieu $lieu > "$DIR/sortie.csv" 2> "$DIR/avis"
    [ "$(wc -l < "$DIR/sortie.csv")" -eq 4 ] || echec "coordonnees --lieu $lieu: $(cat "$DIR/sortie.csv" "$DIR/avis")"
    grep -q '^3 lignes calculées, 0 refusée$' "$DIR/avis" || echec "coordonnees --lieu $lieu: $(cat "$DIR/avis")"
    verifier "coordonnees --lieu $lieu" "$@"
    "$DIR/orvalis-calcul" nuit --lieu $lieu --date 25-12-2026 > "$DIR/sortie.csv" 2> "$DIR/avis"
    [ "$(wc -l < "$DIR/sortie.csv")" -gt 1000 ] || echec "nuit --lieu $lieu: $(wc -l < "$DIR/sortie.csv") rows"
    verifier "nuit --lieu $lieu" "$@"
done

# The default site used, and a site without faults: nothing more.
"$DIR/orvalis-calcul" coordonnees "$DIR/lignes.csv" > /dev/null 2> "$DIR/avis"
verifier "coordonnees" "$fuseau"
sed -i "s/^lieu d.faut=Mars/lieu d\xe9faut=Paris/" "$DIR/orvalis.ini"
"$DIR/orvalis-calcul" coordonnees "$DIR/lignes.csv" --lieu Paris > /dev/null 2> "$DIR/avis"
verifier "coordonnees --lieu Paris"
echo "orvalis-calcul: the settings file's site warnings, once a run"

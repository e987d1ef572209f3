#!/bin/sh
# The manual pages as they are installed, French in man/fr/man1 and English
# in man1, read as man shows them: no Markdown left in the text (** or
# _word_), each program's page points to the other's under VOIR AUSSI / SEE
# ALSO, its footer gives the version, every option that the program's option
# parser knows has an entry in both pages and a line in the program's help,
# and the window program's pages describe Ce soir, the list and the sites.
#   test_pages.sh DOC_DIR SOURCE_DIR ORVALIS ORVALIS_CALCUL VERSION
set -eu
DOC=$1
SOURCES=$2
ORVALIS=$3
CALCUL=$4
VERSION=$5
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
echec=0
faute() { echo "$*"; echec=1; }

# The options a parser compares its arguments with, in the given sources.
options() {
    grep -ohE '== "-[-a-z]+"' "$@" | sed 's/^== "\(.*\)"$/\1/' | sort -u
}

# Whether the text file $1 holds the option $2 as a word of its own.
nomme() {
    grep -qE -- "(^|[^-a-z])$2([^-a-z]|\$)" "$1"
}

# The page as man shows it, without hyphenation, in $2; in $2.plat, its
# text on one line, blanks squeezed and apostrophes plain, for phrases that
# a line break cuts.
rendre() {
    LC_ALL=C.UTF-8 MANWIDTH=250 man --nh --nj -l "$1" 2>"$WORK/avertissements" > "$2"
    [ ! -s "$WORK/avertissements" ] || { faute "$1: man says:"; cat "$WORK/avertissements"; }
    tr -s ' \n' '  ' < "$2" | sed "s/’/'/g" > "$2.plat"
}

# The lines of one section (its heading alone on a line), up to the next.
section() {
    awk -v titre="$2" '$0 == titre { dedans = 1; next } /^[^ ]/ { dedans = 0 } dedans' "$1"
}

# A program that does not know --aide would open its window: bounded.
timeout 10 "$ORVALIS" --aide > "$WORK/aide-orvalis"
timeout 10 "$CALCUL" --aide > "$WORK/aide-calcul"
timeout 10 "$CALCUL" nuit --aide > "$WORK/aide-nuit"
timeout 10 "$CALCUL" saison --aide > "$WORK/aide-saison"
timeout 10 "$CALCUL" phenomenes --aide > "$WORK/aide-phenomenes"
options "$SOURCES/shell/main.cpp" > "$WORK/options-orvalis"
options "$SOURCES"/cli/*.cpp > "$WORK/options-calcul"
[ -s "$WORK/options-orvalis" ] && [ -s "$WORK/options-calcul" ] || { echo "no option found in the parsers"; exit 1; }

# Each option in the help that its parser's file prints.
for fichier in "$SOURCES/shell/main.cpp:aide-orvalis" "$SOURCES/cli/Options.cpp:aide-calcul" \
               "$SOURCES/cli/Nuit.cpp:aide-nuit" "$SOURCES/cli/Saison.cpp:aide-saison" \
               "$SOURCES/cli/Phenomenes.cpp:aide-phenomenes"; do
    for option in $(options "${fichier%%:*}"); do
        nomme "$WORK/${fichier##*:}" "$option" || faute "${fichier##*:}: $option not in the help"
    done
done
for aide in aide-orvalis aide-calcul aide-nuit aide-saison aide-phenomenes; do
    if grep -q "fichier de paramètres" "$WORK/$aide"; then faute "$aide: says fichier de paramètres"; fi
done

# langue:folder:heading of the page's name:heading of its cross-references
for cas in "fr:$DOC/fr:NOM:VOIR AUSSI" "en:$DOC:NAME:SEE ALSO"; do
    IFS=: read -r langue dossier nom voir <<EOF
$cas
EOF
    for page in orvalis orvalis-calcul; do
        fichier="$dossier/$page.1.gz"
        [ -f "$fichier" ] || { faute "$langue: no page $fichier"; continue; }
        texte="$WORK/$langue-$page"
        rendre "$fichier" "$texte"
        grep -qx "$nom" "$texte" || faute "$langue $page: no $nom section (wrong language?)"
        if grep -n '\*\*\|`' "$texte"; then faute "$langue $page: Markdown left in the page"; fi
        if grep -nE '(^|[ (])_[^ _]+_([ ).,;:]|$)' "$texte"; then faute "$langue $page: Markdown left in the page"; fi
        tail -n 1 "$texte" | grep -q "Orvalis $VERSION " || faute "$langue $page: footer without the version $VERSION"
        autre=orvalis-calcul
        [ "$page" = orvalis ] || autre=orvalis
        section "$texte" "$voir" | grep -q "$autre(1)" || faute "$langue $page: $voir does not name $autre(1)"
        # The options' entries: lines that start the definitions of a section.
        grep -E '^ {7}-' "$texte" > "$WORK/entrees" || true
        options="$WORK/options-calcul"
        [ "$page" = orvalis-calcul ] || options="$WORK/options-orvalis"
        for option in $(cat "$options"); do
            nomme "$WORK/entrees" "$option" || faute "$langue $page: no entry for $option"
        done
    done
    # What the window program's page must tell.
    for sujet in "Ce soir" "Ma liste" liste.csv lieux.tsv "Modifier le lieu choisi" \
                 "Supprimer le lieu choisi" "Horizon" "Visibilité dans l'année"; do
        grep -q "$sujet" "$WORK/$langue-orvalis.plat" || faute "$langue orvalis: nothing about $sujet"
    done
done
if grep -q "fichier de paramètres" "$WORK/fr-orvalis" "$WORK/fr-orvalis-calcul"; then
    faute "fr: says fichier de paramètres"
fi
[ "$echec" -eq 0 ] || exit 1
echo "manual pages: both languages, no markup, cross-references, every option"

# Sourced by the command-line scripts ("$(dirname "$0")/commun.sh"): strict
# mode, the C locale, a temporary folder $DIR removed at exit (a script that
# needs more at exit sets its own trap after this), and the helpers the
# scripts share.
set -eu
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
export LC_ALL=C

# Says why and fails.
echec() { echo "$*"; exit 1; }

# The separation's header and $1 rows of the same pair of stars.
lignes_separation() {
    echo "ad1;dec1;ad2;dec2"
    i=0
    while [ "$i" -lt "$1" ]; do
        echo "07:34:32.2;+31:53:27;07:45:15.3;+28:01:43"
        i=$((i + 1))
    done
}

# The command $1 and the catalogue $2 copied into $DIR, beside an empty
# windowed program: the copy reads $DIR/orvalis.ini as that program's
# settings file.
copier_a_part() {
    cp "$1" "$DIR/orvalis-calcul"
    cp "$2" "$DIR/catalogue.tsv"
    : > "$DIR/orvalis"
}

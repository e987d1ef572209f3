# Shared by the regeneration tests, which source it: a generated file made
# again from its Debian sources and compared byte for byte with the
# committed one, or the test skipped (exit 77) with what is missing.

# sauter_si_manque WHAT MISSING: skips, naming the sources and what is
# missing, when MISSING is not empty.
sauter_si_manque() {
    if [ -n "$2" ]; then
        echo "skipped: $1 are not installed; missing:$2"
        exit 77
    fi
}

# comparer_regeneration GENERATOR COMMITTED ROOT: runs the generator on the
# sources under ROOT and compares its output with the committed file (both
# paths from the source tree); the generator's notices are shown when it
# fails or its output differs.
comparer_regeneration() {
    travail=$(mktemp -d)
    trap 'rm -rf "$travail"' EXIT
    sortie="$travail/$(basename "$2")"
    /usr/bin/python3 "$SOURCE_DIR/$1" --racine "$3" -o "$sortie" 2>"$travail/avis" ||
        { cat "$travail/avis"; echo "the generator $1 failed"; exit 1; }
    cmp "$sortie" "$SOURCE_DIR/$2" || { cat "$travail/avis"; echo "the regenerated file differs from $2"; exit 1; }
}

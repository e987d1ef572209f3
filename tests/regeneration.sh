# Shared by the regeneration tests, which source it: a generated file made
# again from its Debian sources and compared byte for byte with the
# committed one, or the test skipped (exit 77) with what is missing, or
# failed when the sources are required.

# sauter_si_manque WHAT MISSING: when MISSING is not empty, skips, naming
# the sources and what is missing; fails instead where the sources must be
# there (ORVALIS_SOURCES_EXIGEES=1, as scripts/test.sh sets it after
# installing them), so that a run meant to regenerate never passes without.
sauter_si_manque() {
    [ -z "$2" ] && return 0
    if [ "${ORVALIS_SOURCES_EXIGEES:-0}" = 1 ]; then
        echo "failed: $1 are required (ORVALIS_SOURCES_EXIGEES=1) but not installed; missing:$2"
        echo "install them with: sh scripts/setup.sh"
        exit 1
    fi
    echo "skipped: $1 are not installed; missing:$2 (sh scripts/setup.sh installs them)"
    exit 77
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

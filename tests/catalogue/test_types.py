#!/usr/bin/python3
"""The catalogue's NGC and IC entries typed as their source types them:
OpenNGC (kstars-data's OpenNGC.kscat) marks some entries as stars, double
or multiple stars, and others as "other" (duplicates of another entry,
non-existent objects). A star stays a star; an "other" entry is in the
catalogue only when it holds a Messier or Caldwell number that no other
entry holds, typed then as stellarium-data's catalogue types it. Exit 77
(skipped) without the source, as the regeneration test, or a failure
where the sources are required."""

import csv
import os
import re
import sqlite3
import sys

ETOILES = {0: "Étoile", 17: "Étoile multiple"}
AUTRE = 255


def main(source_dir, racine):
    kscat = os.path.join(racine, "usr/share/kstars/OpenNGC.kscat")
    if not os.path.isfile(kscat):
        if os.environ.get("ORVALIS_SOURCES_EXIGEES") == "1":
            print(f"failed: {kscat} is required (ORVALIS_SOURCES_EXIGEES=1) but not installed")
            return 1
        print(f"skipped: {kscat} is not installed (sh scripts/setup.sh installs kstars-data)")
        return 77
    base = sqlite3.connect(f"file:{kscat}?mode=ro", uri=True)
    genres = {}
    for genre, identifiant in base.execute("SELECT type, catalog_identifier FROM cat"):
        m = re.fullmatch(r"(NGC|IC)0*(\d+)(.*)", identifiant or "")
        if m:
            genres[f"{m.group(1)} {m.group(2)}{m.group(3)}"] = genre
    with open(os.path.join(source_dir, "data/catalogue.tsv"), encoding="utf-8") as f:
        lignes = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    numeros = {}
    for l in lignes:
        for d in l["designations"].split("|"):
            if re.fullmatch(r"(M|C) \d+", d):
                numeros.setdefault(d, []).append(l)
    fautes = []
    for l in lignes:
        designations = l["designations"].split("|")
        source = [genres[d] for d in designations if d in genres]
        if not source:
            continue
        if source[0] in ETOILES and l["genre"] != ETOILES[source[0]]:
            fautes.append(f"{designations[0]}: a star in OpenNGC, typed {l['genre']}")
        if source[0] == AUTRE:
            propres = [d for d in designations if d in numeros and len(numeros[d]) == 1]
            if not propres:
                fautes.append(f"{designations[0]}: a duplicate or non-existent entry in OpenNGC, kept")
    for faute in fautes:
        print(faute)
    etoiles_ngc = sum(1 for l in lignes if l["genre"] == "Étoile" and re.match(r"(NGC|IC) ", l["designations"]))
    print(f"{len(lignes)} objects, {etoiles_ngc} NGC/IC entries typed as stars, {len(fautes)} faults")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], os.environ.get("ORVALIS_SOURCES_CATALOGUE", "/")))

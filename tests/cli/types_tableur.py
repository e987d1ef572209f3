#!/usr/bin/python3
"""The value types a spreadsheet gave the cells of a flat OpenDocument file.

types_tableur.py FILE.fods COLUMN=TYPE...: every non-empty cell of each
named column (by the first row's names) must have that office:value-type
("float", "time"); prints each cell that has not, and exits 1. A column
missing from the header, or with no non-empty cell, fails too.
"""
import sys
import xml.etree.ElementTree as ET

TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"


def rangees(chemin):
    """Each row of the first table as a list of (type, text)."""
    table = ET.parse(chemin).getroot().find(f".//{{{TABLE}}}table")
    for rangee in table.iter(f"{{{TABLE}}}table-row"):
        cellules = []
        for cellule in rangee.iter(f"{{{TABLE}}}table-cell"):
            fois = int(cellule.get(f"{{{TABLE}}}number-columns-repeated", "1"))
            texte = "".join("".join(p.itertext()) for p in cellule.iter(f"{{{TEXT}}}p"))
            cellules += [(cellule.get(f"{{{OFFICE}}}value-type", ""), texte)] * min(fois, 64)
        yield cellules


def main():
    toutes = list(rangees(sys.argv[1]))
    entete = [texte for _, texte in toutes[0]]
    fautes = []
    for demande in sys.argv[2:]:
        colonne, attendu = demande.split("=")
        if colonne not in entete:
            fautes.append(f"{colonne}: not in the header {entete}")
            continue
        i = entete.index(colonne)
        vues = [r[i] for r in toutes[1:] if i < len(r) and r[i][1] != ""]
        if not vues:
            fautes.append(f"{colonne}: no value")
        fautes += [f"{colonne}: {texte!r} is {genre}, not {attendu}" for genre, texte in vues if genre != attendu]
    for faute in fautes:
        print(f"{sys.argv[1]}: {faute}")
    sys.exit(1 if fautes else 0)


main()

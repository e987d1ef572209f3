"""The reviewed French names (noms_francais.tsv) applied over the names the
packages give: for each object of the table, its first name there becomes
the name shown, its other names there come first among its other names,
and the packages' French translations of its names give way to them (the
original names stay);
a name of the table belongs to that object alone, and is taken from any
other object that the packages give it to (which then shows its
designation if that was its shown name).

The table: a header line, then designation, name, source of the usage,
tab-separated; lines starting with # are comments.
"""

import sys
import unicodedata


def cle(nom):
    """A name as the catalogue's search compares it: no case, accents,
    blanks or punctuation."""
    texte = nom.lower().replace("œ", "oe").replace("æ", "ae")
    texte = unicodedata.normalize("NFD", texte)
    return "".join(c for c in texte if c.isalnum() and not unicodedata.combining(c))


def lire_table(fichier):
    """{designation: [names]} in the table's order; stops on a malformed
    line or on a name given to two objects."""
    table = {}
    proprietaire = {}
    with open(fichier, encoding="utf-8") as f:
        lignes = f.read().splitlines()
    if not lignes or lignes[0] != "designation\tnom\tsource":
        sys.exit(f"{fichier}: header line expected")
    for numero, ligne in enumerate(lignes[1:], 2):
        if not ligne or ligne.startswith("#"):
            continue
        champs = ligne.split("\t")
        if len(champs) != 3 or not all(champs):
            sys.exit(f"{fichier}, line {numero}: designation, name and source expected")
        designation, nom, _ = champs
        autre = proprietaire.setdefault(cle(nom), designation)
        if autre != designation:
            sys.exit(f"{fichier}, line {numero}: {nom!r} given to {autre} and {designation}")
        table.setdefault(designation, []).append(nom)
    return table


def appliquer(lignes, table):
    par_designation = {}
    for l in lignes:
        for d in l["designations"]:
            par_designation.setdefault(d, []).append(l)
    proprietaires = {}
    for designation, noms in table.items():
        objets = par_designation.get(designation, [])
        if len(objets) != 1:
            sys.exit(f"{designation} names {len(objets)} objects of the catalogue")
        objet = objets[0]
        for nom in noms:
            proprietaires[cle(nom)] = objet
        anciens = [n for n in [objet["nom"]] + objet["autres_noms"]
                   if n not in objet["designations"] and n not in objet.get("traductions", ())]
        objet["nom"] = noms[0]
        objet["autres_noms"] = [n for n in noms[1:] + anciens if cle(n) != cle(noms[0])]
        vus = set()
        objet["autres_noms"] = [n for n in objet["autres_noms"] if not (n in vus or vus.add(n))]
    for l in lignes:
        if cle(l["nom"]) in proprietaires and proprietaires[cle(l["nom"])] is not l:
            l["nom"] = l["designations"][0]
        l["autres_noms"] = [n for n in l["autres_noms"]
                            if proprietaires.get(cle(n), l) is l and n != l["nom"]]

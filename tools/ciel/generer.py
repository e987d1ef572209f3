#!/usr/bin/python3
"""Builds the sky charts' data from Debian's kstars-data and stellarium-data
packages (installed, or unpacked with `dpkg-deb -x` under --racine): the
stars by magnitude band (compact binary files, read only when a chart goes
that deep), the deep-sky objects' position angles, with their Hipparcos numbers as the catalogue's generator finds
them (tools/catalogue/identification.py), the constellation lines and the constellations' French names
with a label place.

The output is the same bytes for the same sources: rows in a fixed order,
numbers in fixed formats, no dates.

    /usr/bin/python3 tools/ciel/generer.py [--racine DIR] [-o FOLDER]

Star files (little-endian): "ORVE", the number of stars (uint32), then for
each star its J2000 right ascension and declination (int32, microdegrees),
its proper motion in right ascension times cos(dec) and in declination
(int32, hundredths of mas/yr), its V magnitude (int16, hundredths) and its
Hipparcos number (int32, 0 when unknown); ordered by declination, then
right ascension.
"""

import argparse
import math
import os
import re
import sqlite3
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../catalogue"))
from identification import CELLULE, Identification  # noqa: E402
import importlib.util  # noqa: E402

# The catalogue's generator, for its reading of designations and names.
_spec = importlib.util.spec_from_file_location(
    "generer_catalogue", os.path.join(os.path.dirname(os.path.abspath(__file__)), "../catalogue/generer.py"))
catalogue = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(catalogue)

# The magnitude bands' upper limits, one file each: the first is the naked
# eye's, which the whole sky draws; the others only finder charts read.
BANDES = [6.5, 8.0, 9.0]
ENREGISTREMENT = struct.Struct("<iiiihi")


class Sources:
    def __init__(self, racine):
        kstars = os.path.join(racine, "usr/share/kstars")
        stellarium = os.path.join(racine, "usr/share/stellarium")
        self.etoiles = os.path.join(kstars, "stars.dat")
        self.noms = os.path.join(kstars, "cnames.dat")
        self.binaires = [os.path.join(kstars, f) for f in ("namedstars.dat", "unnamedstars.dat")]
        self.identifiants = os.path.join(stellarium, "stars/default/cross-id.dat")
        self.mouvements = os.path.join(stellarium, "stars/default/hip_pm.dat")
        self.lignes = os.path.join(stellarium, "skycultures/western/constellationship.fab")
        self.openngc = os.path.join(kstars, "OpenNGC.kscat")
        self.designations = os.path.join(stellarium, "stars/default/name.fab")
        self.noms_propres = os.path.join(stellarium, "skycultures/western/star_names.fab")
        self.francais = os.path.join(os.path.dirname(os.path.abspath(__file__)), "noms_constellations.tsv")

    def manquantes(self):
        fichiers = [f for v in vars(self).values() for f in (v if isinstance(v, list) else [v])]
        return [f for f in fichiers if not os.path.isfile(f)]


# The binary star files that give HD numbers reach this magnitude; fainter
# stars are left without a Hipparcos number.
MAGNITUDE_IDENTIFIEE = 8.0


def numeros_par_nom(sources):
    """Bayer or Flamsteed designation -> HIP numbers, and proper name ->
    HIP numbers, as the catalogue's generator reads them."""
    par_designation, par_nom = {}, {}
    for hip, liste in catalogue.lire_fab(sources.designations, r"\s*(\d+)\|(\S+)").items():
        for d in liste:
            par_designation.setdefault(catalogue.designation_fab(d), []).append(hip)
    for hip, liste in catalogue.lire_fab(sources.noms_propres, r'\s*(\d+)\|_\("(.*?)"\)').items():
        for n in liste:
            par_nom.setdefault(n, []).append(hip)
    return par_designation, par_nom


def numero_nomme(ligne, par_designation, par_nom):
    """The HIP number of a named line of stars.dat, as the catalogue's
    generator gives it: by the designation when it names one star only,
    else by the proper name; None otherwise."""
    champs = ligne.rstrip("\n").split(", ")
    if len(champs) < 2:
        return None
    principale = catalogue.designation_kstars(champs[1])
    candidats = par_designation.get(principale, []) if principale else []
    nom = champs[2].strip() if len(champs) > 2 else ""
    if len(candidats) != 1 and nom:
        candidats = par_nom.get(nom, [])
    return candidats[0] if len(candidats) == 1 else None


def etoiles(sources, identification):
    """(ra, dec in microdegrees, pm ra, pm dec in hundredths of mas/yr,
    V in hundredths, HIP or 0) of every star of stars.dat."""
    par_designation, par_nom = numeros_par_nom(sources)
    liste = []
    with open(sources.etoiles, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#"):
                continue
            fixe = ligne[:51]
            ad = (int(fixe[0:2]) + int(fixe[2:4]) / 60 + float(fixe[4:9]) / 3600) * 15
            signe = -1 if fixe[10] == "-" else 1
            dec = signe * (int(fixe[11:13]) + int(fixe[13:15]) / 60 + float(fixe[15:19]) / 3600)
            mu_ad, mu_dec, mag = float(fixe[20:29]), float(fixe[29:38]), float(fixe[46:51])
            # The designation or the proper name first, then the place, as
            # the catalogue's generator does.
            hip = numero_nomme(ligne, par_designation, par_nom)
            if hip is None and mag <= MAGNITUDE_IDENTIFIEE:
                hip = identification.numeros(ad, dec, mu_ad, mu_dec, mag)[0]
            hip = hip or 0
            liste.append((round(ad * 1e6) % 360000000, round(dec * 1e6), round(mu_ad * 100),
                          round(mu_dec * 100), round(mag * 100), hip))
    liste = completer_hip(liste, identification)
    liste.sort(key=lambda e: (e[1], e[0], e[4]))
    return liste


def completer_hip(liste, identification):
    """Gives the Hipparcos stars the place match missed (a motion or a
    magnitude beyond the tolerances) to the star of stars.dat nearest the
    binary record of their HD number, within 1' and 1 mag."""
    connus = {e[5] for e in liste if e[5]}
    par_hd = {}
    for cellule in identification.cellules.values():
        for r in cellule:
            if r[5]:
                par_hd[r[5]] = r
    cellules = {}
    for k, e in enumerate(liste):
        cellules.setdefault((int(e[0] / 1e6 / CELLULE), int(e[1] / 1e6 / CELLULE)), []).append(k)
    for hd, (hip, _) in sorted(identification.par_hd.items()):
        if hip in connus or hd not in par_hd:
            continue
        ad, dec, _, _, mag, _ = par_hd[hd]
        meilleur = None
        i0, j0 = int(ad / CELLULE), int(dec / CELLULE)
        for i in range(i0 - 1, i0 + 2):
            for j in range(j0 - 1, j0 + 2):
                for k in cellules.get((i, j), []):
                    e = liste[k]
                    ecart = math.hypot((e[0] / 1e6 - ad) * math.cos(math.radians(dec)), e[1] / 1e6 - dec) * 3600
                    if not e[5] and ecart < 60 and abs(e[4] / 100 - mag) < 1 and (meilleur is None or ecart < meilleur[0]):
                        meilleur = (ecart, k)
        if meilleur:
            liste[meilleur[1]] = liste[meilleur[1]][:5] + (hip,)
            connus.add(hip)
    return liste


def ecrire_bandes(liste, dossier):
    bas = -10000
    ecrites = 0
    for haut in BANDES:
        bande = [e for e in liste if bas < e[4] <= round(haut * 100)]
        with open(os.path.join(dossier, f"etoiles-{haut:.1f}.bin"), "wb") as f:
            f.write(b"ORVE" + struct.pack("<I", len(bande)))
            for e in bande:
                f.write(ENREGISTREMENT.pack(*e))
        bas = round(haut * 100)
        ecrites += len(bande)
    if ecrites != len(liste):
        sys.exit(f"{len(liste) - ecrites} stars outside the bands")


def degres(micro):
    return f"{micro / 1e6:.6f}"


def ecrire_lignes(sources, liste, dossier):
    """The western sky culture's lines, one pair of stars a row with both
    ends' J2000 places and motions, in the file's order."""
    par_hip = {}
    for e in liste:
        if e[5] and (e[5] not in par_hip or e[4] < par_hip[e[5]][4]):
            par_hip[e[5]] = e
    rangs = []
    with open(sources.lignes, encoding="utf-8") as f:
        for ligne in f:
            champs = ligne.split()
            if not champs:
                continue
            abreviation, nombre, hips = champs[0], int(champs[1]), [int(h) for h in champs[2:]]
            if len(hips) != 2 * nombre:
                sys.exit(f"{abreviation}: {nombre} lines but {len(hips)} stars")
            for a, b in zip(hips[0::2], hips[1::2]):
                manque = [h for h in (a, b) if h not in par_hip]
                if manque:
                    print(f"{abreviation}: HIP {manque} not in stars.dat, line left out", file=sys.stderr)
                    continue
                bouts = []
                for h in (a, b):
                    e = par_hip[h]
                    bouts += [str(h), degres(e[0]), degres(e[1]), f"{e[2] / 100:.2f}", f"{e[3] / 100:.2f}"]
                rangs.append("\t".join([abreviation] + bouts))
    with open(os.path.join(dossier, "lignes.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("constellation\thip1\tad1\tdec1\tmu_ad1\tmu_dec1\thip2\tad2\tdec2\tmu_ad2\tmu_dec2\n")
        for r in rangs:
            f.write(r + "\n")


def ecrire_noms(sources, dossier):
    """The French name and the label's J2000 place (KStars' western
    labels; the Serpent's two parts each labelled)."""
    francais = {}
    with open(sources.francais, encoding="utf-8") as f:
        for ligne in f:
            if not ligne.startswith("#"):
                abreviation, nom = ligne.rstrip("\n").split("\t")
                francais[abreviation] = nom
    if len(francais) != 88:
        sys.exit(f"{len(francais)} French names, not 88")
    rangs, vues = [], set()
    with open(sources.noms, encoding="utf-8") as f:
        section = None
        for ligne in f:
            if ligne.startswith("C "):
                section = ligne[2:].strip()
                continue
            if section != "Western":
                continue
            ad = (int(ligne[0:2]) + int(ligne[2:4]) / 60 + int(ligne[4:6]) / 3600) * 15
            signe = -1 if ligne[6] == "-" else 1
            dec = signe * (int(ligne[7:9]) + int(ligne[9:11]) / 60 + int(ligne[11:13]) / 3600)
            abreviation = {"SCp": "Ser", "SCd": "Ser"}.get(ligne[13:16], ligne[13:16])
            if abreviation not in francais:
                sys.exit(f"no French name for {abreviation}")
            vues.add(abreviation)
            rangs.append(f"{abreviation}\t{francais[abreviation]}\t{ad:.4f}\t{dec:.4f}")
    if vues != set(francais):
        sys.exit("constellations without a label: " + ", ".join(sorted(set(francais) - vues)))
    with open(os.path.join(dossier, "constellations.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("constellation\tnom\tad\tdec\n")
        for r in rangs:
            f.write(r + "\n")


def ecrire_angles(sources, dossier):
    """The deep-sky objects' position angles (degrees from the north through
    the east, as OpenNGC gives them) by NGC or IC designation, written as the
    catalogue writes it ("NGC 224"); the first of a designation kept."""
    base = sqlite3.connect(f"file:{sources.openngc}?mode=ro", uri=True)
    vues = set()
    with open(os.path.join(dossier, "angles.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("designation\tangle\n")
        for identifiant, angle in base.execute(
                "SELECT catalog_identifier, position_angle FROM cat"
                " WHERE position_angle IS NOT NULL ORDER BY name, catalog_identifier"):
            m = re.fullmatch(r"(NGC|IC)0*(\d+)(.*)", identifiant or "")
            if not m:
                continue
            designation = f"{m.group(1)} {m.group(2)}{m.group(3)}"
            if designation not in vues:
                vues.add(designation)
                f.write(f"{designation}\t{angle % 180:.1f}\n")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--racine", default="/", help="folder the packages are installed or unpacked under")
    arguments.add_argument("-o", dest="sortie", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "../../data/ciel"))
    options = arguments.parse_args()
    sources = Sources(options.racine)
    manquantes = sources.manquantes()
    if manquantes:
        sys.exit("missing: " + ", ".join(manquantes))
    os.makedirs(options.sortie, exist_ok=True)
    identification = Identification(sources.binaires, sources.identifiants, sources.mouvements)
    liste = etoiles(sources, identification)
    ecrire_bandes(liste, options.sortie)
    ecrire_lignes(sources, liste, options.sortie)
    ecrire_noms(sources, options.sortie)
    ecrire_angles(sources, options.sortie)


if __name__ == "__main__":
    main()

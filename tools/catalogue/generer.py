#!/usr/bin/python3
"""Builds the catalogue of named stars and deep-sky objects from Debian's
kstars-data and stellarium-data packages (installed, or unpacked with
`dpkg-deb -x` under a folder given by --racine).

Needs Debian's python3-astropy (constellations, offline) and qt6-l10n-tools
(lconvert, to read the French sky-culture translations). The output is the
same bytes for the same sources: rows in a fixed order, numbers in fixed
formats, no dates.

    /usr/bin/python3 tools/catalogue/generer.py [--racine DIR] [-o FILE]
"""

import argparse
import gettext
import gzip
import os
import re
import sqlite3
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from identification import Identification
import noms as noms_francais

COLONNES = ["genre", "nom", "designations", "autres_noms", "ad", "dec", "mu_ad", "mu_dec",
            "magnitude", "grand_axe", "petit_axe", "constellation", "hip"]

LCONVERT = "/usr/lib/qt6/bin/lconvert"

# Bayer letters as stars.dat abbreviates them.
GREC = {"alp": "α", "bet": "β", "gam": "γ", "del": "δ", "eps": "ε", "zet": "ζ", "eta": "η",
        "the": "θ", "iot": "ι", "kap": "κ", "lam": "λ", "mu": "μ", "nu": "ν", "xi": "ξ",
        "omi": "ο", "pi": "π", "rho": "ρ", "sig": "σ", "tau": "τ", "ups": "υ", "phi": "φ",
        "chi": "χ", "psi": "ψ", "ome": "ω"}

# OpenNGC's object types as the KStars catalogue numbers them.
GENRES_OPENNGC = {0: "Étoile", 3: "Amas ouvert", 4: "Amas globulaire", 5: "Nébuleuse diffuse",
                  6: "Nébuleuse planétaire", 7: "Rémanent de supernova", 8: "Galaxie",
                  13: "Astérisme", 14: "Amas de galaxies", 17: "Étoile multiple", 255: "Autre"}
DOUBLON = 255

# Types of the stellarium catalogue's objects that OpenNGC lacks (three
# Caldwell objects), any other type there stops the generator; of the
# objects that OpenNGC marks "other" (among them duplicates and
# non-existent objects, dropped unless they hold a Messier or Caldwell
# number that no other entry holds); and of the galaxies beyond the NGC
# and IC that the table of French names asks for by their PGC number.
GENRES_STELLARIUM = {0: "Galaxie", 6: "Amas ouvert", 12: "Nébuleuse obscure", 17: "Nébuleuse diffuse"}


class Sources:
    def __init__(self, racine):
        kstars = os.path.join(racine, "usr/share/kstars")
        stellarium = os.path.join(racine, "usr/share/stellarium")
        self.etoiles = os.path.join(kstars, "stars.dat")
        self.etoiles_binaires = [os.path.join(kstars, f) for f in ("namedstars.dat", "unnamedstars.dat")]
        self.identifiants = os.path.join(stellarium, "stars/default/cross-id.dat")
        self.mouvements = os.path.join(stellarium, "stars/default/hip_pm.dat")
        self.openngc = os.path.join(kstars, "OpenNGC.kscat")
        self.kstars_mo = os.path.join(racine, "usr/share/locale/fr/LC_MESSAGES/kstars.mo")
        self.noms_propres = os.path.join(stellarium, "skycultures/western/star_names.fab")
        self.designations = os.path.join(stellarium, "stars/default/name.fab")
        self.traductions = os.path.join(stellarium, "translations/stellarium-skycultures/fr.qm")
        self.nebuleuses = os.path.join(stellarium, "nebulae/default/catalog.dat")
        self.noms_nebuleuses = os.path.join(stellarium, "nebulae/default/names.dat")

        self.noms_francais = os.path.join(os.path.dirname(os.path.abspath(__file__)), "noms_francais.tsv")

    def manquantes(self):
        fichiers = [f for v in vars(self).values() for f in (v if isinstance(v, list) else [v])]
        return [f for f in fichiers if not os.path.isfile(f)]


def traductions_francaises(fichier_qm):
    """The French sky-culture translations: English name -> French name
    (messages without a comment, or commented as a star)."""
    with tempfile.TemporaryDirectory() as dossier:
        ts = os.path.join(dossier, "fr.ts")
        subprocess.run([LCONVERT, "-i", fichier_qm, "-o", ts], check=True)
        arbre = ET.parse(ts)
    table = {}
    for message in arbre.iter("message"):
        commentaire = message.findtext("comment")
        traduction = message.findtext("translation")
        if commentaire not in (None, "star") or not traduction:
            continue
        table.setdefault(message.findtext("source"), traduction)
    return table


class Traducteur:
    def __init__(self, sources):
        self.qm = traductions_francaises(sources.traductions)
        with open(sources.kstars_mo, "rb") as f:
            self.kstars = gettext.GNUTranslations(f)

    def etoile(self, nom):
        if nom in self.qm:
            return self.qm[nom]
        return self.kstars.pgettext("star name", nom)

    def nebuleuse(self, nom):
        return self.qm.get(nom)


def sans_doublons(liste):
    vus = []
    for x in liste:
        if x and x not in vus:
            vus.append(x)
    return vus


# --- stars ---------------------------------------------------------------

def designation_fab(texte):
    # "α_Lyr", "γ1_And", "22_And" -> "α Lyr", "γ1 And", "22 And"
    return texte.replace("_", " ")


def designation_kstars(genitif):
    # 7 characters: letter or number (3), component (1), constellation (3);
    # lower-case Latin letters are written ".a".
    lettre, composante, constellation = genitif[0:3].strip(), genitif[3].strip(), genitif[4:7]
    if not lettre:
        return None
    lettre = GREC.get(lettre, lettre.lstrip("."))
    return f"{lettre}{composante} {constellation}"


def lire_fab(fichier, motif):
    table = {}
    with open(fichier, encoding="utf-8") as f:
        for ligne in f:
            m = re.match(motif, ligne)
            if m:
                table.setdefault(int(m.group(1)), []).append(m.group(2))
    return table


# Stars without a name or a Bayer or Flamsteed designation in stars.dat are
# kept down to this magnitude, the naked eye's under a dark sky.
MAGNITUDE_SANS_NOM = 6.5


def champs_etoile(fixe):
    """Place (degrees), motion (mas/yr) and V magnitude of stars.dat's fixed
    columns."""
    ad = (int(fixe[0:2]) + int(fixe[2:4]) / 60 + float(fixe[4:9]) / 3600) * 15
    signe = -1 if fixe[10] == "-" else 1
    dec = signe * (int(fixe[11:13]) + int(fixe[13:15]) / 60 + float(fixe[15:19]) / 3600)
    return ad, dec, float(fixe[20:29]), float(fixe[29:38]), float(fixe[46:51])


def etoiles(sources, traducteur):
    designations_hip = lire_fab(sources.designations, r"\s*(\d+)\|(\S+)")
    noms_hip = lire_fab(sources.noms_propres, r'\s*(\d+)\|_\("(.*?)"\)')
    hip_de = {}
    for hip, liste in designations_hip.items():
        for d in liste:
            hip_de.setdefault(designation_fab(d), []).append(hip)
    hip_du_nom = {}
    for hip, liste in noms_hip.items():
        for n in liste:
            hip_du_nom.setdefault(n, []).append(hip)
    identification = Identification(sources.etoiles_binaires, sources.identifiants, sources.mouvements)

    fiches = []
    with open(sources.etoiles, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#"):
                continue
            champs = ligne.rstrip("\n").split(", ")
            ad, dec, mu_ad, mu_dec, magnitude = champs_etoile(champs[0])
            nomme = len(champs) > 1
            if magnitude > 8 or (not nomme and magnitude >= MAGNITUDE_SANS_NOM):
                continue
            principale = designation_kstars(champs[1]) if nomme else None
            nom_kstars = champs[2].strip() if len(champs) > 2 else ""
            # The HIP number: by the designation when it names one star
            # only, else by the proper name, else by the place.
            candidats = hip_de.get(principale, []) if principale else []
            if len(candidats) != 1 and nom_kstars:
                candidats = hip_du_nom.get(nom_kstars, [])
            numeros = (candidats[0], None, None) if len(candidats) == 1 else None
            par_la_place = numeros is None
            if par_la_place:
                numeros = identification.numeros(ad, dec, mu_ad, mu_dec, magnitude)
            fiches.append([principale, nom_kstars, numeros, par_la_place, (ad, dec, mu_ad, mu_dec, magnitude)])
    sans_doublons_hip(fiches)

    lignes = []
    for principale, nom_kstars, (hip, hd, hr), _, (ad, dec, mu_ad, mu_dec, magnitude) in fiches:
        designations = [principale] if principale else []
        noms_anglais = []
        if hip is not None:
            designations += [designation_fab(d) for d in designations_hip.get(hip, [])]
            noms_anglais += noms_hip.get(hip, [])
        noms_anglais.append(nom_kstars)
        designations = sans_doublons(designations)
        # Bayer letters first, then Flamsteed numbers, then the rest.
        designations.sort(key=lambda d: (d != principale, d[0].isdigit(), ))
        if not designations:
            designations = ([f"HR {hr}"] if hr else []) + ([f"HD {hd}"] if hd else [])
        if hip is not None:
            designations.append(f"HIP {hip}")
        if not designations and not nom_kstars:
            continue  # a star that none of the sources names
        # The French names first, then the original ones, which are
        # searched too ("Polaris" finds the Pole Star).
        noms_anglais = [n for n in noms_anglais if n]
        traductions = [traducteur.etoile(n) for n in noms_anglais]
        noms = sans_doublons(traductions + noms_anglais)
        nom = noms[0] if noms else designations[0]
        lignes.append({"genre": "Étoile", "nom": nom, "designations": designations,
                       "autres_noms": noms[1:], "ad": ad, "dec": dec, "mu_ad": mu_ad,
                       "mu_dec": mu_dec, "magnitude": magnitude, "grand_axe": None,
                       "petit_axe": None, "hip": hip, "traductions": set(traductions) - set(noms_anglais)})
    lignes.sort(key=lambda e: (e["magnitude"], e["ad"], e["dec"]))
    return lignes


def sans_doublons_hip(fiches):
    # A HIP number found by the place yields to the star that its
    # designation or proper name gives it to (the place finds the fainter
    # star of a close pair), and is kept by neither of two stars that the
    # place gives it to.
    par_le_nom = {f[2][0] for f in fiches if not f[3]}
    par_la_place = {}
    for f in fiches:
        if f[3] and f[2][0] is not None:
            par_la_place[f[2][0]] = par_la_place.get(f[2][0], 0) + 1
    for f in fiches:
        hip = f[2][0]
        if f[3] and hip is not None and (hip in par_le_nom or par_la_place[hip] > 1):
            f[2] = (None, None, None)


# --- deep-sky objects ----------------------------------------------------

# Catalogue numbers of a record of stellarium's nebula catalogue, in the
# order they are stored; the fields at STRINGS are texts.
NUMEROS = ["NGC", "IC", "M", "C", "B", "SH2", "VDB", "RCW", "LDN", "LBN", "CR", "MEL", "PGC", "UGC"]
CHAMPS_NUMEROS = 29
STRINGS = {14, 17, 18, 19, 20, 21, 22, 23}
# Those of them whose numbers are used to look up common names.
NUMEROS_NOMS = ["NGC", "IC", "M", "C", "SH2", "LBN", "CR", "MEL"]


def catalogue_stellarium(fichier):
    """Records of the gzipped Qt data stream: (ra, dec in radians, V mag,
    type, major and minor axis in degrees, {catalogue: number})."""
    with gzip.open(fichier, "rb") as f:
        b = f.read()
    p = 0

    def texte(p):
        n, = struct.unpack_from(">I", b, p)
        p += 4
        if n == 0xFFFFFFFF:
            return "", p
        return b[p:p + n].decode("utf-16-be"), p + n

    _, p = texte(p)  # version
    _, p = texte(p)  # edition
    fiches = []
    while p < len(b):
        _, ra, dec, _, vmag, genre = struct.unpack_from(">IddddI", b, p)
        p += 40
        _, p = texte(p)  # morphological type
        grand, petit = struct.unpack_from(">dd", b, p)
        p += 20 + 48  # axes, orientation, redshift, parallax, distance and errors
        numeros = {}
        for k in range(CHAMPS_NUMEROS):
            if k in STRINGS:
                _, p = texte(p)
            else:
                n, = struct.unpack_from(">I", b, p)
                p += 4
                if k < len(NUMEROS) and n:
                    numeros[NUMEROS[k]] = n
        fiches.append((ra, dec, vmag, genre, grand, petit, numeros))
    return fiches


def noms_nebuleuses(fichier):
    table = {}
    with open(fichier, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#") or len(ligne) < 21:
                continue
            m = re.match(r'\s*_\("(.*?)"\)', ligne[20:])
            if m:
                cle = (ligne[0:5].strip(), ligne[5:20].strip())
                table.setdefault(cle, []).append(m.group(1))
    return table


def cle_designation(d):
    # "NGC 224" -> ("NGC", "224"), the key names.dat uses
    catalogue, _, numero = d.partition(" ")
    return catalogue.upper(), numero


def nebuleuses(sources, traducteur, pgc_demandes):
    fiches = catalogue_stellarium(sources.nebuleuses)
    caldwell = {}  # "NGC 869" -> [14]
    autres_numeros = {}  # "NGC 869" -> {catalogue: number}
    genres_stellarium = {}  # "NGC 2244" -> 6
    sans_ngc = []
    for fiche in fiches:
        numeros = fiche[6]
        principales = [f"{c} {numeros[c]}" for c in ("NGC", "IC") if c in numeros]
        if "M" in numeros and not principales:
            principales = [f"M {numeros['M']}"]
        for d in principales:
            autres_numeros.setdefault(d, {}).update(numeros)
            genres_stellarium.setdefault(d, fiche[3])
            if "C" in numeros:
                caldwell.setdefault(d, []).append(numeros["C"])
        if "C" in numeros and not principales:
            sans_ngc.append(fiche)
    noms = noms_nebuleuses(sources.noms_nebuleuses)

    base = sqlite3.connect(f"file:{sources.openngc}?mode=ro", uri=True)
    lignes = []
    doublons = []
    for (genre, ra, dec, mag, nom, nom_long, identifiant, grand, petit) in base.execute(
            "SELECT type, ra, dec, magnitude, name, long_name, catalog_identifier,"
            " major_axis, minor_axis FROM cat ORDER BY name"):
        elements = [e.strip() for e in (nom_long or "").split(",") if e.strip()]
        messier = [e for e in [nom] + elements if re.fullmatch(r"M \d+", e)]
        m = re.fullmatch(r"(NGC|IC)0*(\d+)(.*)", identifiant or "")
        ngc = [f"{m.group(1)} {m.group(2)}{m.group(3)}"] if m else []
        if nom not in messier and nom not in ngc:
            ngc.insert(0, nom)
        numeros_c = sorted(set(n for d in ngc for n in caldwell.get(d, [])))
        if genre == DOUBLON and not messier and not numeros_c:
            continue
        autres = [e for e in elements if re.fullmatch(r"(PGC|UGC|UGC A|MCG|ESO|Mel|Cr|Winnecke) [\d\-+.]+", e)]
        designations = sans_doublons(messier + ngc + [f"C {n}" for n in numeros_c] + autres)
        numeros = {}
        for d in messier + ngc:
            numeros.update(autres_numeros.get(d, {}))
        ligne = objet_nebuleux(GENRES_OPENNGC[genre], designations, numeros, noms,
                               traducteur, ra, dec, mag, grand, petit)
        (doublons if genre == DOUBLON else lignes).append(ligne)
    lignes += numeros_propres(doublons, lignes, genres_stellarium)

    for (ra, dec, vmag, genre, grand, petit, numeros) in sans_ngc:
        if genre not in GENRES_STELLARIUM:
            sys.exit(f"type {genre} of C {numeros['C']} unknown")
        rad = 180 / 3.141592653589793
        lignes.append(objet_nebuleux(GENRES_STELLARIUM[genre], [f"C {numeros['C']}"], numeros, noms,
                                     traducteur, (ra * rad) % 360, dec * rad,
                                     None if vmag >= 99 else round(vmag, 2),
                                     grand * 60 or None, petit * 60 or None))

    for pgc in pgc_demandes:
        fiche = [f for f in fiches if f[6].get("PGC") == pgc]
        if len(fiche) != 1 or fiche[0][3] not in GENRES_STELLARIUM:
            sys.exit(f"PGC {pgc}: {len(fiche)} objects of a known type in the stellarium catalogue")
        ra, dec, vmag, genre, grand, petit, numeros = fiche[0]
        rad = 180 / 3.141592653589793
        lignes.append(objet_nebuleux(GENRES_STELLARIUM[genre], [f"PGC {pgc}"], numeros, noms, traducteur,
                                     (ra * rad) % 360, dec * rad, round(vmag, 2), grand * 60, petit * 60))

    for catalogue, nombre in (("M", 110), ("C", 109)):
        presents = {d for l in lignes for d in l["designations"] if d.startswith(catalogue + " ")}
        manquants = [n for n in range(1, nombre + 1) if f"{catalogue} {n}" not in presents]
        if manquants:
            sys.exit(f"{catalogue} {manquants} missing")
    lignes.sort(key=lambda l: ordre_designation(l["designations"][0]))
    return lignes


def numeros_propres(doublons, lignes, genres_stellarium):
    """The entries of OpenNGC's "other" type that hold a Messier or Caldwell
    number no other entry holds, typed as stellarium's catalogue types
    them (else "Autre"); the others are duplicates of an entry kept."""
    tenus = {d for l in lignes for d in l["designations"] if re.fullmatch(r"(M|C) \d+", d)}
    gardes = []
    for l in doublons:
        if any(re.fullmatch(r"(M|C) \d+", d) and d not in tenus for d in l["designations"]):
            genre = next((genres_stellarium[d] for d in l["designations"] if d in genres_stellarium), None)
            l["genre"] = GENRES_STELLARIUM.get(genre, "Autre")
            gardes.append(l)
    return gardes


def objet_nebuleux(genre, designations, numeros, noms, traducteur, ra, dec, mag, grand, petit):
    cles = [cle_designation(d) for d in designations]
    cles += [(c, str(n)) for c, n in sorted(numeros.items()) if c in NUMEROS_NOMS]
    anglais = sans_doublons([n for cle in cles for n in noms.get(cle, [])])
    francais = sans_doublons([traducteur.nebuleuse(n) for n in anglais])
    # Shown by its French name or else its designation; the original names
    # are searched too.
    nom = francais[0] if francais else designations[0]
    return {"genre": genre, "nom": nom, "designations": designations,
            "autres_noms": [n for n in sans_doublons(francais + anglais) if n != nom], "ad": ra, "dec": dec,
            "mu_ad": None, "mu_dec": None, "magnitude": mag, "grand_axe": grand,
            "petit_axe": petit, "hip": None, "traductions": set(francais) - set(anglais)}


def ordre_designation(d):
    # Messier, then NGC, IC, Caldwell, each by number.
    catalogue, _, reste = d.partition(" ")
    m = re.match(r"(\d+)(.*)", reste)
    rang = {"M": 0, "NGC": 1, "IC": 2, "C": 3}.get(catalogue, 4)
    return (rang, catalogue, int(m.group(1)) if m else 0, m.group(2) if m else reste)


# --- output --------------------------------------------------------------

def constellations(lignes):
    from astropy.coordinates import SkyCoord, get_constellation
    import astropy.units as u
    positions = SkyCoord([l["ad"] for l in lignes] * u.deg, [l["dec"] for l in lignes] * u.deg,
                         frame="fk5", equinox="J2000")
    return list(get_constellation(positions, short_name=True))


def nombre(x, decimales):
    if x is None:
        return ""
    texte = f"{x:.{decimales}f}"
    return "0." + "0" * decimales if texte == "-0." + "0" * decimales else texte


def texte(champ):
    if any(c in champ for c in "\t|\n\r"):
        sys.exit(f"separator in {champ!r}")
    return champ


def ecrire(lignes, sortie):
    abreviations = constellations(lignes)
    with open(sortie, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(COLONNES) + "\n")
        for l, constellation in zip(lignes, abreviations):
            champs = [texte(l["genre"]), texte(l["nom"]),
                      "|".join(texte(d) for d in l["designations"]),
                      "|".join(texte(n) for n in l["autres_noms"]),
                      nombre(l["ad"] % 360, 6), nombre(l["dec"], 6),
                      nombre(l["mu_ad"], 1), nombre(l["mu_dec"], 1),
                      nombre(l["magnitude"], 2), nombre(l["grand_axe"], 2),
                      nombre(l["petit_axe"], 2), constellation,
                      "" if l["hip"] is None else str(l["hip"])]
            f.write("\t".join(champs) + "\n")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--racine", default="/", help="folder the packages are installed or unpacked under")
    arguments.add_argument("-o", dest="sortie", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "../../data/catalogue.tsv"))
    options = arguments.parse_args()
    sources = Sources(options.racine)
    manquantes = sources.manquantes()
    if manquantes:
        sys.exit("missing: " + ", ".join(manquantes))
    traducteur = Traducteur(sources)
    table = noms_francais.lire_table(sources.noms_francais)
    pgc = sorted(int(d[4:]) for d in table if re.fullmatch(r"PGC \d+", d))
    lignes = etoiles(sources, traducteur) + nebuleuses(sources, traducteur, pgc)
    noms_francais.appliquer(lignes, table)
    ecrire(lignes, options.sortie)


if __name__ == "__main__":
    main()

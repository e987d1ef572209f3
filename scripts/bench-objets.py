#!/usr/bin/python3
"""`orvalis-calcul objet` side by side with a pyerfa loop and vectorised
astropy doing the same work on the same rows: each row's name found in the
catalogue, its J2000 place moved by its proper motion and precessed to the
mean equator and equinox of the row's date, written as text with its
magnitude and size (astropy's FK5 precesses as IAU 1976 does, the others
as IAU 2006). Rounds in random order; medians and ranges per row, and how
many rows each side writes as orvalis-calcul does.

    bench-objets.py ORVALIS_CALCUL CATALOGUE ROWS ROUNDS

The Python sides are timed from reading the rows to writing the results
(their imports and the catalogue's dictionary left out); orvalis-calcul as
a whole process, its start and its catalogue's loading included."""
import math
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
import unicodedata

import erfa
import numpy as np
from astropy import units as u
from astropy.coordinates import FK5, SkyCoord
from astropy.time import Time

MAS = math.pi / (180 * 3600 * 1000)


def plier(texte):
    """The name as a key: no accents, no case, letters and digits only."""
    texte = unicodedata.normalize("NFKD", texte)
    return "".join(c for c in texte.casefold() if c.isalnum() and not unicodedata.combining(c))


def lire_catalogue(chemin):
    """The objects (ra, dec radians; motions mas/yr; magnitude; size; the
    row's texts) and a dictionary from every folded name to the first."""
    objets, index = [], {}
    with open(chemin, encoding="utf-8") as f:
        next(f)
        for ligne in f:
            c = ligne.rstrip("\n").split("\t")
            o = (math.radians(float(c[4])), math.radians(float(c[5])), float(c[6] or 0), float(c[7] or 0),
                 c[8], c[9], c[10], c[1])
            objets.append(o)
            for nom in [c[1]] + c[2].split("|") + c[3].split("|"):
                if nom:
                    index.setdefault(plier(nom), len(objets) - 1)
    return objets, index


def ecrire_lignes(chemin, objets, n):
    """n rows naming the objects in turn by name, designation or other name."""
    rangs = list(range(len(objets)))
    random.Random(1).shuffle(rangs)
    with open(chemin, "w", encoding="utf-8") as f:
        f.write("objet;date;heure\n")
        for i in range(n):
            nom = objets[rangs[i % len(rangs)]][7]
            f.write(f"{nom};{i % 28 + 1:02d}-{i % 12 + 1:02d}-{1990 + i % 40};{i % 24:02d}:{i % 60:02d}\n")


def lire_lignes(chemin):
    with open(chemin, encoding="utf-8") as f:
        next(f)
        return [ligne.rstrip("\n").split(";") for ligne in f]


def magnitude(texte):
    return f"{float(texte):.2f}" if texte else ""


def taille(grand, petit):
    if not grand:
        return ""
    return f"{float(grand):.2f}" + (f" x {float(petit):.2f}" if petit else "")


def texte_ad(ra):
    _, (h, m, s, f) = erfa.a2tf(1, ra)
    return f"{h:02d}:{m:02d}:{s:02d}.{f}"


def texte_dec(dec):
    signe, (d, m, s, _) = erfa.a2af(0, dec)
    return f"{signe.decode() if isinstance(signe, bytes) else signe}{d:02d}:{m:02d}:{s:02d}"


def boucle_erfa(lignes, objets, index, sortie):
    """One row at a time: the lookup, then ERFA's calls for that row."""
    textes = []
    for nom, date, heure in lignes:
        ra, dec, mua, mud, mag, grand, petit, _ = objets[index[plier(nom)]]
        d1, d2 = erfa.cal2jd(int(date[6:]), int(date[3:5]), int(date[0:2]))
        d2 += (int(heure[0:2]) * 60 + int(heure[3:5])) / 1440
        ans = (d1 + d2 - erfa.DJ00) / erfa.DJY
        # The motion along the tangent plane, then IAU 2006 bias-precession.
        p = erfa.s2c(ra, dec)
        est = np.array([-math.sin(ra), math.cos(ra), 0.0])
        nord = np.array([-math.sin(dec) * math.cos(ra), -math.sin(dec) * math.sin(ra), math.cos(dec)])
        p = p + ans * MAS * (mua * est + mud * nord)
        ra2, dec2 = erfa.c2s(erfa.rxp(erfa.pmat06(d1, d2), p))
        textes.append(f"{nom};{date};{heure};{texte_ad(erfa.anp(ra2))};{texte_dec(dec2)};{magnitude(mag)};"
                      f"{taille(grand, petit)}\n")
    with open(sortie, "w", encoding="utf-8") as f:
        f.writelines(textes)


def vectorise_astropy(lignes, objets, index, sortie):
    """All rows at once: arrays of places and dates, one transformation."""
    rangs = np.array([index[plier(nom)] for nom, _, _ in lignes])
    table = np.array([o[:4] for o in objets])[rangs]
    ra, dec, mua, mud = table.T
    dates = np.array([(int(d[6:]), int(d[3:5]), int(d[0:2]), int(h[0:2]), int(h[3:5])) for _, d, h in lignes])
    instants = Time({"year": dates[:, 0], "month": dates[:, 1], "day": dates[:, 2], "hour": dates[:, 3],
                     "minute": dates[:, 4]}, format="ymdhms", scale="tt")
    ans = (instants.jd - 2451545.0) / 365.25
    p = np.stack([np.cos(dec) * np.cos(ra), np.cos(dec) * np.sin(ra), np.sin(dec)])
    est = np.stack([-np.sin(ra), np.cos(ra), np.zeros_like(ra)])
    nord = np.stack([-np.sin(dec) * np.cos(ra), -np.sin(dec) * np.sin(ra), np.cos(dec)])
    p = p + ans * MAS * (mua * est + mud * nord)
    depart = SkyCoord(x=p[0], y=p[1], z=p[2], representation_type="cartesian", frame=FK5(equinox="J2000"))
    depart.representation_type = "spherical"
    place = depart.transform_to(FK5(equinox=instants))
    ads = place.ra.to_string(unit=u.hour, sep=":", precision=1, pad=True)
    decs = place.dec.to_string(unit=u.deg, sep=":", precision=0, pad=True, alwayssign=True)
    mags = [objets[r][4] for r in rangs]
    with open(sortie, "w", encoding="utf-8") as f:
        f.writelines(f"{l[0]};{l[1]};{l[2]};{a};{d};{magnitude(m)};{taille(objets[r][5], objets[r][6])}\n"
                     for l, a, d, m, r in zip(lignes, ads, decs, mags, rangs))


def places(chemin, colonne):
    """The place texts of an output's rows, from column `colonne` on."""
    with open(chemin, encoding="utf-8") as f:
        return [tuple(ligne.rstrip("\n").split(";")[colonne:colonne + 2]) for ligne in f]


def main():
    calcul, catalogue, n, tours = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    objets, index = lire_catalogue(catalogue)
    with tempfile.TemporaryDirectory() as dossier:
        entree = os.path.join(dossier, "lignes.csv")
        ecrire_lignes(entree, objets, n)
        sorties = [os.path.join(dossier, f"sortie{i}.csv") for i in range(3)]

        def orvalis():
            subprocess.run([calcul, "objet", entree, "--lieu", "+48:50/-002:20/+1", "-o", sorties[0]], check=True,
                           stderr=subprocess.DEVNULL)

        def avec(f, sortie):
            return lambda: f(lire_lignes(entree), objets, index, sortie)

        cotes = {"orvalis-calcul objet": orvalis, "pyerfa, a loop over the rows": avec(boucle_erfa, sorties[1]),
                 "astropy, vectorised": avec(vectorise_astropy, sorties[2])}
        mesures = {nom: [] for nom in cotes}
        for _ in range(tours):
            ordre = list(cotes)
            random.shuffle(ordre)
            for nom in ordre:
                debut = time.perf_counter()
                cotes[nom]()
                mesures[nom].append((time.perf_counter() - debut) * 1e6 / n)
        nous = places(sorties[0], 7)[1:]
        accords = [sum(a == b for a, b in zip(nous, places(s, 3))) / n for s in sorties[1:]]
    print(f"{n} rows, {tours} rounds: microseconds a row, median (range), the ratio to orvalis-calcul,"
          " and the rows whose place texts are orvalis-calcul's")
    reference = statistics.median(mesures["orvalis-calcul objet"])
    for (nom, m), accord in zip(mesures.items(), [1.0] + accords):
        mediane = statistics.median(m)
        print(f"  {nom:30s} {mediane:9.2f} ({min(m):.2f} to {max(m):.2f})  x{mediane / reference:<6.1f}"
              f" {accord:.1%}")


if __name__ == "__main__":
    main()

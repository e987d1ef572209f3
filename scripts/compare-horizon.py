#!/usr/bin/python3
"""The night planner behind a horizon profile beside a numpy brute force
with the same profile, in one run: each one's time, their ratio, and the
largest difference of the time each object is seen.

    /usr/bin/python3 scripts/compare-horizon.py [BUILD_DIR] [POINTS] [dentele]

The profile is the benchmark's (bench/bench_nuit.cpp, HorizonDePoints):
trees at 20° to 35° and a house to 45° in the south, sampled at POINTS
(default 1000) evenly spaced azimuths, each point moved by up to ±3° with
"dentele". orvalis-calcul nuit (copied beside a settings file of its own
whose site has that profile) lists the catalogue above 10° with --duree 0,
the best of 5 runs. numpy scans every object on a 1-minute grid of the night:
the place of date (J2000 precessed, IAU 1976), the mean sidereal time, the
Sun from the Astronomical Almanac's low-precision formulas for the darkness
(centre below -18°), the profile interpolated at each azimuth, an object's
time its longest run of samples seen; the best of 3 runs (numpy as Debian builds it: run it with OPENBLAS_CORETYPE
and OPENBLAS_L2_SIZE unset). Paris (+48:50,
-002:20, UT+1), the night of 25-12-2026, 12:00 to 12:00 civil time. Not
needed to build or test.
"""
import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONSTRUCTION = sys.argv[1] if len(sys.argv) > 1 else os.path.join(RACINE, "build")
POINTS = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
DENTELE = len(sys.argv) > 3 and sys.argv[3] == "dentele"
LAT, LON = 48 + 50 / 60, 2 + 20 / 60  # degrees, longitude east
MINIMUM = 10
DEBUT = 2461399.958333333  # 25-12-2026 11:00 UT, 12:00 civil time
TRANCHE = 2000  # objects at a time, to bound the memory

BASE = [(0, 20), (60, 35), (100, 10), (150, 15), (160, 45), (200, 45), (210, 15), (270, 32), (320, 20)]


def hauteur_base(azimut):
    for (a1, h1), (a2, h2) in zip(BASE, BASE[1:] + BASE[:1]):
        largeur = (a2 - a1) % 360 or 360
        ecart = (azimut - a1) % 360
        if ecart <= largeur:
            return h1 + (h2 - h1) * ecart / largeur
    raise ValueError(azimut)


profil = [(i * 360.0 / POINTS, hauteur_base(i * 360.0 / POINTS) + (((7919 * i) % 13 - 6) * 0.5 if DENTELE else 0))
          for i in range(POINTS)]


def orvalis():
    """The command's rows' times, minutes, by (name, designation), and its best time."""
    with tempfile.TemporaryDirectory() as dossier:
        shutil.copy(os.path.join(CONSTRUCTION, "orvalis-calcul"), dossier)
        shutil.copy(os.path.join(RACINE, "data", "catalogue.tsv"), dossier)
        open(os.path.join(dossier, "orvalis"), "w").close()
        cle = " ".join("%r:%r" % p for p in profil)
        reglages = ("[Lieu d'observation]\nlieu d\u00e9faut=Paris\n[Liste Lieux]\nNombre=1\n1=Paris\n"
                    "[Paris]\nlatitude=+48:50\nlongitude=-002:20\nzone heure=+1\nhorizon=%s\n"
                    "[Heure d'\u00e9t\u00e9]\nH.Et\u00e9=non\n[Option]\nsauver configuration=non\n" % cle)
        with open(os.path.join(dossier, "orvalis.ini"), "wb") as f:
            f.write(reglages.encode("latin-1"))
        commande = [os.path.join(dossier, "orvalis-calcul"), "nuit", "--lieu", "Paris", "--date", "25-12-2026",
                    "--hauteur", str(MINIMUM), "--duree", "0"]
        meilleur = None
        for _ in range(5):
            debut = time.perf_counter()
            sortie = subprocess.run(commande, capture_output=True, check=True, env=dict(os.environ, LC_ALL="C"))
            duree = time.perf_counter() - debut
            meilleur = duree if meilleur is None else min(meilleur, duree)
    lignes = {}
    for rang in csv.DictReader(io.StringIO(sortie.stdout.decode("utf-8")), delimiter=";"):
        if rang["type"] != "Syst\u00e8me solaire":
            lignes[(rang["objet"], rang["designation"])] = int(rang["duree"])
    return lignes, meilleur


def precession(ad, dec, jj):
    """J2000 to the mean equator of date (IAU 1976), radians."""
    t = (jj - 2451545.0) / 36525
    s = np.pi / 180 / 3600
    zeta, z, theta = (2306.2181 * t + 0.30188 * t * t) * s, (2306.2181 * t + 1.09468 * t * t) * s, \
        (2004.3109 * t - 0.42665 * t * t) * s
    a = np.cos(dec) * np.sin(ad + zeta)
    b = np.cos(theta) * np.cos(dec) * np.cos(ad + zeta) - np.sin(theta) * np.sin(dec)
    c = np.sin(theta) * np.cos(dec) * np.cos(ad + zeta) + np.cos(theta) * np.sin(dec)
    return np.arctan2(a, b) + z, np.arcsin(np.clip(c, -1, 1))


def brut(ad, dec):
    """Each object's longest run seen on the 1-minute grid, minutes."""
    jj = DEBUT + np.arange(0, 1441) / 1440
    n = jj - 2451545.0
    lst = np.radians(280.46061837 + 360.98564736629 * n + LON)
    g = np.radians(357.528 + 0.9856003 * n)
    lam = np.radians(280.460 + 0.9856474 * n + 1.915 * np.sin(g) + 0.020 * np.sin(2 * g))
    eps = np.radians(23.439 - 0.0000004 * n)
    ad_s, dec_s = np.arctan2(np.cos(eps) * np.sin(lam), np.cos(lam)), np.arcsin(np.sin(eps) * np.sin(lam))
    phi = np.radians(LAT)
    noir = np.sin(phi) * np.sin(dec_s) + np.cos(phi) * np.cos(dec_s) * np.cos(lst - ad_s) <= np.sin(np.radians(-18))
    ad, dec = precession(np.radians(ad), np.radians(dec), DEBUT + 0.5)
    azimuts = np.array([p[0] for p in profil])
    hauteurs = np.array([p[1] for p in profil])
    minutes = np.zeros(len(ad), dtype=int)
    for i in range(0, len(ad), TRANCHE):
        a, d = ad[i:i + TRANCHE, None], dec[i:i + TRANCHE, None]
        angle = lst[None, :] - a
        sin_h = np.sin(phi) * np.sin(d) + np.cos(phi) * np.cos(d) * np.cos(angle)
        h = np.degrees(np.arcsin(np.clip(sin_h, -1, 1)))
        az = np.degrees(np.arctan2(-np.cos(d) * np.sin(angle),
                                   np.cos(phi) * np.sin(d) - np.sin(phi) * np.cos(d) * np.cos(angle))) % 360
        vu = noir[None, :] & (h >= MINIMUM) & (h >= np.interp(az, azimuts, hauteurs, period=360))
        # The runs: where a row turns on and off, paired in order.
        bords = np.diff(np.pad(vu, ((0, 0), (1, 1))).astype(np.int8), axis=1)
        debuts, fins = np.argwhere(bords == 1), np.argwhere(bords == -1)
        plus_long = np.zeros(vu.shape[0], dtype=int)
        np.maximum.at(plus_long, debuts[:, 0], fins[:, 1] - debuts[:, 1] - 1)
        minutes[i:i + TRANCHE] = plus_long
    return minutes


objets = {}
with open(os.path.join(RACINE, "data", "catalogue.tsv"), encoding="utf-8") as f:
    for ligne in csv.DictReader(f, delimiter="\t"):
        cle = (ligne["nom"], ligne["designations"].split("|")[0])
        objets.setdefault(cle, (float(ligne["ad"]), float(ligne["dec"])))
cles = list(objets)
ad = np.array([objets[c][0] for c in cles])
dec = np.array([objets[c][1] for c in cles])

nous, temps_orvalis = orvalis()
temps_numpy = None
for _ in range(3):
    debut = time.perf_counter()
    eux = brut(ad, dec)
    duree = time.perf_counter() - debut
    temps_numpy = duree if temps_numpy is None else min(temps_numpy, duree)

ecart, pire, proches = 0, None, 0
for cle, m in zip(cles, eux):
    d = abs(nous.get(cle, 0) - int(m))
    proches += d <= 2
    if d > ecart:
        ecart, pire = d, cle
print("objets : %d, Paris, nuit du 25-12-2026, hauteur %d°, horizon de %d points%s"
      % (len(cles), MINIMUM, POINTS, " dentelé" if DENTELE else ""))
print("orvalis-calcul nuit : %.3f s (toute la commande)" % temps_orvalis)
print("numpy (grille de 1 min) : %.3f s" % temps_numpy)
print("rapport : %.1f" % (temps_numpy / temps_orvalis))
print("durées à 2 min près (le pas de la grille) : %d objets sur %d" % (proches, len(cles)))
# An object seen in two stretches of nearly the same length behind the
# profile may have the other one on the grid: the largest differences.
print("plus grand écart des durées : %d min (%s, %s)" % (ecart, pire[0], pire[1]))

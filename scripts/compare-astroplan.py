#!/usr/bin/python3
"""The night planner beside astroplan on the same objects, site and night:
each program's time, their ratio, and the largest difference of the time
each object spends above the minimum altitude in astronomical darkness.

    /usr/bin/python3 scripts/compare-astroplan.py [BUILD_DIR]

astroplan (Debian python3-astroplan, offline: no IERS download) samples the
night every 5 minutes with AltitudeConstraint(30 deg) and
AtNightConstraint.twilight_astronomical(); an object's time is its longest
run of observable samples. orvalis-calcul nuit lists the same catalogue
(the Solar System left out) with --duree 0. Paris (+48:50, -002:20, UT+1),
the night of 25-12-2026, 12:00 to 12:00 civil time. Not needed to build or
test.
"""
import csv
import io
import os
import subprocess
import sys
import time
import warnings

import numpy as np
from astropy import units as u
from astropy.coordinates import EarthLocation, SkyCoord
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
iers.conf.auto_max_age = None
warnings.filterwarnings("ignore")
from astroplan import AltitudeConstraint, AtNightConstraint, FixedTarget, Observer  # noqa: E402
from astroplan import is_event_observable  # noqa: E402

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONSTRUCTION = sys.argv[1] if len(sys.argv) > 1 else os.path.join(RACINE, "build-test")
PAS = 5  # minutes
LIEU = "+48:50/-002:20/+1"
LAT, LON = 48 + 50 / 60, 2 + 20 / 60

# The catalogue's objects, keyed as the planner's rows name them.
objets = {}
with open(os.path.join(RACINE, "data", "catalogue.tsv"), encoding="utf-8") as f:
    for ligne in csv.DictReader(f, delimiter="\t"):
        cle = (ligne["nom"], ligne["designations"].split("|")[0])
        objets.setdefault(cle, (float(ligne["ad"]), float(ligne["dec"])))
cles = list(objets)

debut = time.perf_counter()
sortie = subprocess.run([os.path.join(CONSTRUCTION, "orvalis-calcul"), "nuit", "--lieu", LIEU, "--date", "25-12-2026",
                         "--duree", "0"], capture_output=True, check=True, env=dict(os.environ, LC_ALL="C"))
temps_orvalis = time.perf_counter() - debut
nous = {}
for rang in csv.DictReader(io.StringIO(sortie.stdout.decode("utf-8")), delimiter=";"):
    if rang["type"] != "Système solaire":
        nous[(rang["objet"], rang["designation"])] = int(rang["duree"])

debut = time.perf_counter()
observateur = Observer(location=EarthLocation(lat=LAT * u.deg, lon=LON * u.deg, height=0 * u.m))
midi = Time("2026-12-25 11:00:00", scale="utc")  # 12:00 civil time, UT+1
grille = midi + np.arange(0, 24 * 60 + PAS, PAS) * u.min
contraintes = [AltitudeConstraint(30 * u.deg), AtNightConstraint.twilight_astronomical()]
eux = {}
TRANCHE = 2000  # objects at a time, to bound the memory
for i in range(0, len(cles), TRANCHE):
    tranche = cles[i:i + TRANCHE]
    coordonnees = SkyCoord([objets[c][0] for c in tranche] * u.deg, [objets[c][1] for c in tranche] * u.deg)
    cibles = [FixedTarget(coord=c) for c in coordonnees]
    visible = is_event_observable(contraintes, observateur, cibles, times=grille)
    for cle, ligne in zip(tranche, visible):
        plus_long = courant = 0
        for v in ligne:
            courant = courant + 1 if v else 0
            plus_long = max(plus_long, courant)
        eux[cle] = plus_long * PAS
temps_astroplan = time.perf_counter() - debut

ecart, pire = 0, None
for cle in cles:
    d = abs(nous.get(cle, 0) - eux[cle])
    if d > ecart:
        ecart, pire = d, cle
print("objets : %d, Paris, nuit du 25-12-2026" % len(cles))
print("orvalis-calcul nuit : %.3f s (toute la commande)" % temps_orvalis)
print("astroplan (grille de %d min) : %.2f s" % (PAS, temps_astroplan))
print("rapport : %.0f" % (temps_astroplan / temps_orvalis))
print("plus grand écart des durées en nuit noire : %d min (%s, %s)" % (ecart, pire[0], pire[1]))

#!/usr/bin/python3
"""The night planner beside astroplan and a numpy brute force on the same
objects, site and night: each one's time (median and range of several runs),
its ratio to the planner's, and how far each object's time above the minimum
altitude in astronomical darkness is from the planner's.

    /usr/bin/python3 scripts/compare-astroplan.py [BUILD_DIR] [--fois N]

BUILD_DIR (build-test by default) holds orvalis-calcul and, if built,
bench/astro_bench, whose BM_NuitCatalogueEntier times the planner's own work
(the night and its table, no reading or writing). Each contender runs once
untimed, then N times (5 by default; the planner 4 N times).

astroplan 0.7 (Debian python3-astroplan, offline: no IERS download) is used
at its fastest: every target in one FixedTarget (one SkyCoord, as its
get_skycoord advises), one is_event_observable call over one shared time
grid (the constraints' masks, targets x times), AltitudeConstraint(30 deg)
and AtNightConstraint.twilight_astronomical().
The grid runs from noon to noon, or only over the night, between the
twilights astroplan itself gives (the fastest use; the masks still apply the
darkness). The numpy brute force samples every minute from noon to noon:
the Sun's altitude (the Astronomical Almanac's low-precision Sun) once per
minute, then every object's altitude at each dark minute at once, from its
J2000 place carried to the true equator of the night (ERFA's pnm06a). An
object's time is its longest run of observable samples times the step;
orvalis-calcul nuit lists the same catalogue (the Solar System left out)
with --duree 0. Paris (+48:50, -002:20, UT+1), the night of 25-12-2026.

OpenBLAS, when it is the BLAS numpy loads, reads OPENBLAS_CORETYPE and
OPENBLAS_L2_SIZE as it loads: the script starts itself again without both,
so that it picks its own kernel for this processor, and prints the BLAS
library numpy loaded, threadpoolctl's view of it and numpy's SIMD targets
(the brute force is elementwise work; its one matrix product is tiny). Not
needed to build or test.
"""
import os
import sys

_FORCAGES_BLAS = ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE")
if any(v in os.environ for v in _FORCAGES_BLAS):
    os.execve(sys.executable, [sys.executable] + sys.argv,
              {k: v for k, v in os.environ.items() if k not in _FORCAGES_BLAS})

import argparse  # noqa: E402
import csv  # noqa: E402
import io  # noqa: E402
import json  # noqa: E402
import statistics  # noqa: E402
import subprocess  # noqa: E402
import time  # noqa: E402
import warnings  # noqa: E402

import erfa  # noqa: E402
import numpy as np  # noqa: E402
from astropy import units as u  # noqa: E402
from astropy.coordinates import EarthLocation, SkyCoord  # noqa: E402
from astropy.time import Time  # noqa: E402
from astropy.utils import iers  # noqa: E402

iers.conf.auto_download = False
iers.conf.auto_max_age = None
warnings.filterwarnings("ignore")
from astroplan import AltitudeConstraint, AtNightConstraint, FixedTarget, Observer  # noqa: E402
from astroplan import is_event_observable  # noqa: E402

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIEU = "+48:50/-002:20/+1"
DATE = "25-12-2026"
LAT, LON = np.radians(48 + 50 / 60), np.radians(2 + 20 / 60)  # east positive
MINIMUM = np.radians(30)
MIDI = Time("2026-12-25 11:00:00", scale="utc")  # 12:00 civil time, UT+1
MINUTES = 24 * 60


def lire_catalogue():
    """The catalogue's objects, keyed as the planner's rows name them:
    (name, main designation) -> (J2000 RA, Dec) in degrees."""
    objets = {}
    with open(os.path.join(RACINE, "data", "catalogue.tsv"), encoding="utf-8") as f:
        for ligne in csv.DictReader(f, delimiter="\t"):
            cle = (ligne["nom"], ligne["designations"].split("|")[0])
            objets.setdefault(cle, (float(ligne["ad"]), float(ligne["dec"])))
    return objets


def chronometrer(travail, fois):
    """Runs travail once untimed, then fois times; gives the times in
    seconds and the last result."""
    resultat = travail()
    temps = []
    for _ in range(fois):
        debut = time.perf_counter()
        resultat = travail()
        temps.append(time.perf_counter() - debut)
    return temps, resultat


def plus_longues_series(masque):
    """Takes a boolean array objects x samples; gives each object's longest
    run of True samples (0 when none)."""
    bords = np.diff(np.pad(masque, ((0, 0), (1, 1))).astype(np.int8), axis=1)
    lignes, debuts = np.nonzero(bords == 1)
    _, fins = np.nonzero(bords == -1)  # row-major order: pairs with the starts
    series = np.zeros(masque.shape[0], dtype=np.int64)
    np.maximum.at(series, lignes, fins - debuts)
    return series


# --- orvalis-calcul -------------------------------------------------------

def commande_orvalis(construction):
    return [os.path.join(construction, "orvalis-calcul"), "nuit", "--lieu", LIEU, "--date", DATE, "--duree", "0"]


def durees_orvalis(construction):
    """Each object's dark time above 30 deg, minutes, from the planner's rows."""
    sortie = subprocess.run(commande_orvalis(construction), capture_output=True, check=True,
                            env=dict(os.environ, LC_ALL="C"))
    durees = {}
    for rang in csv.DictReader(io.StringIO(sortie.stdout.decode("utf-8")), delimiter=";"):
        if rang["type"] != "Système solaire":
            durees[(rang["objet"], rang["designation"])] = int(rang["duree"])
    return durees


def temps_du_banc(construction, fois):
    """The planner's in-process work (BM_NuitCatalogueEntier), one time per
    repetition in seconds; None when the benchmark is not built."""
    banc = os.path.join(construction, "bench", "astro_bench")
    if not os.access(banc, os.X_OK):
        return None
    sortie = subprocess.run([banc, "--benchmark_filter=^BM_NuitCatalogueEntier$", "--benchmark_format=json",
                             "--benchmark_repetitions=%d" % fois], capture_output=True, check=True)
    mesures = json.loads(sortie.stdout)["benchmarks"]
    return [m["real_time"] / 1000 for m in mesures if m.get("run_type") == "iteration"]


# --- astroplan ------------------------------------------------------------

def astroplan_une_fois(cibles, pas, sur_la_nuit):
    """Every target's longest observable run, minutes, from one
    is_event_observable call over one grid of pas minutes. A new Observer
    each time: astroplan keeps the altitudes it computed on the observer."""
    observateur = Observer(location=EarthLocation(lat=LAT * u.rad, lon=LON * u.rad, height=0 * u.m))
    if sur_la_nuit:
        debut = observateur.twilight_evening_astronomical(MIDI, which="next")
        fin = observateur.twilight_morning_astronomical(debut, which="next")
        grille = debut + np.arange(0, (fin - debut).to_value(u.min) + pas, pas) * u.min
    else:
        grille = MIDI + np.arange(0, MINUTES + pas, pas) * u.min
    contraintes = [AltitudeConstraint(30 * u.deg), AtNightConstraint.twilight_astronomical()]
    return plus_longues_series(is_event_observable(contraintes, observateur, cibles, times=grille)) * pas


# --- numpy brute force ----------------------------------------------------

def soleil_de_date(jd):
    """Takes UT Julian days (array); gives the Sun's apparent RA and Dec,
    radians, from the Astronomical Almanac's low-precision formulae (0.01 deg
    from 1950 to 2050)."""
    n = jd - 2451545.0
    longitude_moyenne = np.radians(280.460 + 0.9856474 * n)
    anomalie = np.radians(357.528 + 0.9856003 * n)
    longitude = longitude_moyenne + np.radians(1.915 * np.sin(anomalie) + 0.020 * np.sin(2 * anomalie))
    obliquite = np.radians(23.439 - 0.0000004 * n)
    return (np.arctan2(np.cos(obliquite) * np.sin(longitude), np.cos(longitude)),
            np.arcsin(np.sin(obliquite) * np.sin(longitude)))


def numpy_une_fois(ad_j2000, dec_j2000):
    """Every object's longest run above 30 deg in astronomical darkness,
    minutes, sampled every minute from noon to noon. UT1 is taken as UTC."""
    jd = MIDI.jd1 + (MIDI.jd2 + np.arange(MINUTES + 1) / MINUTES)
    tt = jd + 69.184 / 86400  # TT - UTC: 32.184 s + 37 leap seconds
    sideral = erfa.gst06a(jd, 0.0, tt, 0.0) + LON  # local sidereal time, radians
    ad_soleil, dec_soleil = soleil_de_date(jd)
    hauteur_soleil = np.arcsin(np.sin(LAT) * np.sin(dec_soleil)
                               + np.cos(LAT) * np.cos(dec_soleil) * np.cos(sideral - ad_soleil))
    nuit = np.flatnonzero(hauteur_soleil < np.radians(-18))
    assert np.all(np.diff(nuit) == 1), "one dark stretch from noon to noon"
    # J2000 places to the true equator of the middle of the night.
    matrice = erfa.pnm06a(tt[MINUTES // 2], 0.0)
    vecteurs = erfa.s2c(ad_j2000, dec_j2000) @ matrice.T
    ad, dec = erfa.c2s(vecteurs)
    sinus = np.sin(LAT) * np.sin(dec)[:, None] + (np.cos(LAT) * np.cos(dec))[:, None] * np.cos(
        sideral[nuit][None, :] - ad[:, None])
    return plus_longues_series(sinus >= np.sin(MINIMUM))


def noyaux_numpy():
    """Prints what runs numpy's work: the BLAS library loaded, its threads
    as threadpoolctl sees them, and the SIMD targets numpy dispatches to."""
    from numpy.core._multiarray_umath import __cpu_baseline__, __cpu_dispatch__, __cpu_features__
    with open("/proc/self/maps", encoding="utf-8") as f:
        blas = sorted({ligne.split()[-1] for ligne in f if "blas" in ligne.rsplit("/", 1)[-1]})
    print("numpy %s, BLAS chargée : %s" % (np.__version__, ", ".join(blas) or "aucune"))
    try:
        from threadpoolctl import threadpool_info
        pools = ["%s %s, noyau %s, %d fils" % (b.get("internal_api"), b.get("version"), b.get("architecture"),
                                                b.get("num_threads")) for b in threadpool_info()]
        print("threadpoolctl : %s" % ("; ".join(pools) or "aucune bibliothèque à fils reconnue"))
    except ImportError:
        print("threadpoolctl : absent")
    print("SIMD de numpy : base %s ; choisis à l'exécution %s" % (
        " ".join(__cpu_baseline__), " ".join(f for f in __cpu_dispatch__ if __cpu_features__.get(f))))
    print("OPENBLAS_CORETYPE, OPENBLAS_L2_SIZE : %s" % (
        "absents" if not any(v in os.environ for v in _FORCAGES_BLAS) else "présents"))


# --- report ---------------------------------------------------------------

def resume(temps):
    return statistics.median(temps), min(temps), max(temps)


def ligne_de_temps(nom, temps, reference=None):
    """One line: median and range, and the ratios to the planner's median
    (with the range of this contender's runs over that median)."""
    med, bas, haut = resume(temps)
    texte = "%-48s %9.4f s  (%.4f – %.4f, %d fois)" % (nom, med, bas, haut, len(temps))
    if reference:
        texte += "  " + "  ".join("× %.3g (%.3g – %.3g) %s" % (med / r, bas / r, haut / r, n) for n, r in reference)
    print(texte)


def accord(nom, durees, nous, cles, pas):
    """How far a contender's times are from the planner's, over every object
    and over a sample of every 100th, against the grid step."""
    ecarts = np.array([abs(nous.get(c, 0) - d) for c, d in zip(cles, durees)])
    pire = int(np.argmax(ecarts))
    echantillon = ecarts[::100]
    print("%-48s écart max %d min (%s), %d objets au-delà de %d min ; échantillon de %d : max %d min"
          % (nom, ecarts[pire], cles[pire][1], int(np.sum(ecarts > pas)), pas, len(echantillon), echantillon.max()))


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("construction", nargs="?", default=os.path.join(RACINE, "build-test"))
    arguments.add_argument("--fois", type=int, default=5)
    options = arguments.parse_args()

    objets = lire_catalogue()
    cles = list(objets)
    ad = np.radians([objets[c][0] for c in cles])
    dec = np.radians([objets[c][1] for c in cles])
    cibles = FixedTarget(coord=SkyCoord(ad * u.rad, dec * u.rad))

    fois_orvalis = 4 * options.fois
    temps_commande, nous = chronometrer(lambda: durees_orvalis(options.construction), fois_orvalis)
    temps_banc = temps_du_banc(options.construction, fois_orvalis)
    reference = [("commande", statistics.median(temps_commande))]
    if temps_banc:
        reference.append(("calcul", statistics.median(temps_banc)))

    noyaux_numpy()
    print("objets : %d, Paris, nuit du %s" % (len(cles), DATE))
    print()

    concurrents = [("numpy, grille de 1 min, la nuit", 1, lambda: numpy_une_fois(ad, dec))]
    for pas, sur_la_nuit, nom in ((5, False, "midi à midi"), (5, True, "la nuit"), (1, True, "la nuit")):
        concurrents.append(("astroplan, grille de %d min, %s" % (pas, nom), pas,
                            lambda p=pas, n=sur_la_nuit: astroplan_une_fois(cibles, p, n)))

    ligne_de_temps("orvalis-calcul nuit, toute la commande", temps_commande)
    if temps_banc:
        ligne_de_temps("orvalis, calcul seul (BM_NuitCatalogueEntier)", temps_banc)
    resultats = []
    for nom, pas, travail in concurrents:
        temps, durees = chronometrer(travail, options.fois)
        ligne_de_temps(nom, temps, reference)
        resultats.append((nom, pas, durees))
    print()
    for nom, pas, durees in resultats:
        accord(nom, durees, nous, cles, pas)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes to standard output tests/astro/ReferencesPhenomenes.h: the Moon's
phases, perigees and apogees, the seasons, the planets' oppositions and
conjunctions with the Sun and the greatest elongations of Mercury and
Venus, from 1900 to 2100, as PyEphem (Debian's python3-ephem) places the
bodies, for the tests of astro/PhasesSaisons and astro/PhenomenesPlanetes.

The phases and the seasons are PyEphem's own (next_new_moon, ...,
next_spring_equinox, ...). The others are found here by a scan of PyEphem's
apparent geocentric places (a step of hours or days), each change narrowed
by bisection, each extreme by a golden-section search: the geocentric
distance of the Moon, the planet's ecliptic longitude of date less the
Sun's, the angle between the planet and the Sun. Each perigee and apogee
has a second instant, in TT: the extreme of the distance of the centres
from ERFA's eraMoon98 (python3-erfa), by golden section within half a day
of PyEphem's.

PyEphem takes its dates as UT and adds its own Delta T; each row keeps that
Delta T so that a test compares the instants in TT.

Run from the repository's root:
    /usr/bin/python3 tools/ephemerides/references_phenomenes.py > tests/astro/ReferencesPhenomenes.h
"""
import math
import random
import sys

import ephem
import erfa

JJ_PYEPHEM = 2415020.0  # PyEphem counts days from 1899 December 31, 12 h
SECONDE = 1 / 86400.0
PLANETES = {"Mercure": ephem.Mercury, "Venus": ephem.Venus, "Mars": ephem.Mars,
            "Jupiter": ephem.Jupiter, "Saturne": ephem.Saturn, "Uranus": ephem.Uranus,
            "Neptune": ephem.Neptune}


def dates(graine, nombre):
    """Instants drawn over 1900-2100 (a fixed seed keeps the table the
    same from one run to the next)."""
    tirage = random.Random(graine)
    debut, fin = ephem.Date("1900/01/01"), ephem.Date("2100/10/01")
    return sorted(ephem.Date(tirage.uniform(debut, fin)) for _ in range(nombre))


def ecart(angle):
    """The angle (radians) brought into [-pi, pi)."""
    return (angle + math.pi) % (2 * math.pi) - math.pi


def longitude(corps, date):
    """Apparent geocentric ecliptic longitude of date (radians)."""
    corps.compute(date)
    equatoriales = ephem.Equatorial(corps.g_ra, corps.g_dec, epoch=date)
    return float(ephem.Ecliptic(equatoriales, epoch=date).lon)


def bisection(f, a, b):
    fa = f(a)
    while b - a > SECONDE / 2:
        m = (a + b) / 2
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def maximum(f, a, b, precision=SECONDE):
    """The maximum of f between a and b, by golden section."""
    r = (math.sqrt(5) - 1) / 2
    c, d = b - r * (b - a), a + r * (b - a)
    fc, fd = f(c), f(d)
    while b - a > precision:
        if fc > fd:
            b, d, fd = d, c, fc
            c = b - r * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + r * (b - a)
            fd = f(d)
    return (a + b) / 2


def extremes(f, debut, fin, pas):
    """The local maxima of f over [debut, fin], scanned by pas and refined."""
    trouves = []
    t0, t1 = debut, debut + pas
    f0, f1 = f(t0), f(t1)
    while t1 + pas <= fin:
        t2 = t1 + pas
        f2 = f(t2)
        if f1 > f0 and f1 >= f2:
            trouves.append(maximum(f, t0, t2))
        t0, f0, t1, f1 = t1, f1, t2, f2
    return trouves


def changements(f, debut, fin, pas):
    """Where f changes sign through 0 (not through a jump of 2 pi)."""
    trouves = []
    a, fa = debut, f(debut)
    while a < fin:
        b = a + pas
        fb = f(b)
        if (fa < 0) != (fb < 0) and abs(fa) < 1 and abs(fb) < 1:
            trouves.append(bisection(f, a, b))
        a, fa = b, fb
    return trouves


def ligne(genre, corps, variante, date, valeur=0.0, planete=None):
    """A row; a planet's magnitude and diameter (arcsec) at the instant."""
    magnitude = diametre = 0.0
    if planete is not None:
        planete.compute(ephem.Date(date))
        magnitude, diametre = planete.mag, planete.size
    return "    {G::%s, TCorps::%s, %d, %.8f, %.3f, %.6f, %.2f, %.3f}," % (
        genre, corps, variante, float(date) + JJ_PYEPHEM, ephem.delta_t(ephem.Date(date)), valeur,
        magnitude, diametre)


def phases():
    premiere = ephem.next_new_moon("1923/01/01")  # Brown's lunation 1
    lunaison = lambda d: int(round((float(ephem.previous_new_moon(d + SECONDE)) - premiere)
                                   / 29.530588853)) + 1
    suivantes = [("NouvelleLune", ephem.next_new_moon), ("PremierQuartier", ephem.next_first_quarter_moon),
                 ("PleineLune", ephem.next_full_moon), ("DernierQuartier", ephem.next_last_quarter_moon)]
    lignes = []
    for date in dates(31, 12):
        for genre, suivante in suivantes:
            d = suivante(date)
            lignes.append(ligne(genre, "Lune", lunaison(d), d))
    return lignes


def saisons():
    suivantes = [("Equinoxe", 0, ephem.next_spring_equinox), ("Solstice", 1, ephem.next_summer_solstice),
                 ("Equinoxe", 2, ephem.next_autumn_equinox), ("Solstice", 3, ephem.next_winter_solstice)]
    lignes = []
    for annee in (1900, 1937, 1968, 2000, 2026, 2051, 2083, 2100):
        for genre, variante, suivante in suivantes:
            lignes.append(ligne(genre, "Soleil", variante, suivante("%d/01/01" % annee)))
    return lignes


extremes_erfa = []


def perigees():
    lune = ephem.Moon()

    def distance(t):
        lune.compute(ephem.Date(t))
        return lune.earth_distance * ephem.meters_per_au / 1000

    lignes = []
    for date in dates(32, 10):
        debut = float(date)
        apogee = extremes(distance, debut, debut + 32, 0.25)[0]
        perigee = extremes(lambda t: -distance(t), debut, debut + 32, 0.25)[0]
        for genre, t, signe in (("Perigee", perigee, -1), ("Apogee", apogee, 1)):
            lignes.append(ligne(genre, "Lune", 0, t, distance(t)))
            tt = float(t) + JJ_PYEPHEM + ephem.delta_t(ephem.Date(t)) / 86400
            centres = lambda x: signe * math.sqrt(sum(c * c for c in erfa.moon98(tt, x)["p"]))
            extremes_erfa.append("    %.8f," % (tt + maximum(centres, -0.5, 0.5)))
    return lignes


def alignements():
    soleil = ephem.Sun()
    lignes = []
    for numero, (nom, classe) in enumerate(PLANETES.items()):
        corps = classe()
        interieure = nom in ("Mercure", "Venus")
        cibles = [("Conjonction", 0.0)] if interieure else [("Conjonction", 0.0), ("Opposition", math.pi)]
        tirage = iter(dates(40 + numero, 4))
        for genre, cible in cibles:
            f = lambda t, c=cible: ecart(longitude(corps, t) - longitude(soleil, t) - c)
            for _ in range(4 if interieure else 2):
                debut = float(next(tirage))
                t = changements(f, debut, debut + 800, 2.0)[0]
                corps.compute(ephem.Date(t))
                variante = 1 if interieure and corps.earth_distance < 1 else 0
                lignes.append(ligne(genre, nom, variante, t, planete=corps))
    return lignes


def elongations():
    soleil = ephem.Sun()
    lignes = []
    for numero, nom in enumerate(("Mercure", "Venus")):
        corps = PLANETES[nom]()
        tirage = iter(dates(50 + numero, 6))

        def separation(t):
            d = ephem.Date(t)
            corps.compute(d)
            soleil.compute(d)
            return float(ephem.separation((corps.g_ra, corps.g_dec), (soleil.g_ra, soleil.g_dec)))

        for _ in range(6):
            debut = float(next(tirage))
            t = [m for m in extremes(separation, debut, debut + 600, 1.0) if separation(m) > 0.17][0]
            ouest = ecart(longitude(corps, t) - longitude(soleil, t)) < 0
            lignes.append(ligne("ElongationMax", nom, 1 if ouest else 0, t, math.degrees(separation(t)), corps))
    return lignes


def nouvelles_lunes(annee):
    d, fin, lignes = ephem.Date("%d/01/01" % annee), ephem.Date("%d/01/01" % (annee + 1)), []
    while True:
        d = ephem.next_new_moon(d)
        if d >= fin:
            return lignes
        lignes.append("    {%.8f, %.3f}," % (float(d) + JJ_PYEPHEM, ephem.delta_t(d)))


def main():
    sortie = sys.stdout
    sortie.write("// Generated by tools/ephemerides/references_phenomenes.py (PyEphem %s): do not edit.\n"
                 % ephem.__version__)
    sortie.write("// kind, body, variant (Brown's lunation, season, inferior, west), JD (UT),\n"
                 "// PyEphem's Delta T (s), value (the Moon's distance, km; the elongation, degrees),\n"
                 "// a planet's magnitude and diameter (arcsec) at the instant.\n"
                 "#pragma once\n\n#include \"astro/Evenements.h\"\n#include \"astro/SystemeSolaire.h\"\n\n"
                 "namespace references {\n\nusing astro::TCorps;\nusing G = astro::TGenrePhenomene;\n\n"
                 "struct TReferenceEvenement {\n    G Genre;\n    TCorps Corps;\n    int Variante;\n"
                 "    double JJ, DeltaT, Valeur, Magnitude, Diametre;\n};\n\n"
                 "inline constexpr TReferenceEvenement Evenements[] = {\n")
    for l in phases() + saisons() + perigees() + alignements() + elongations():
        sortie.write(l + "\n")
    sortie.write("};\n\n// The perigees and apogees above, in their order, as ERFA's eraMoon98\n"
                 "// places the centres: JD (TT).\n"
                 "inline constexpr double ExtremesErfa[] = {\n")
    for l in extremes_erfa:
        sortie.write(l + "\n")
    sortie.write("};\n\n// Every new moon of 2026: JD (UT), Delta T (s).\n"
                 "struct TInstant {\n    double JJ, DeltaT;\n};\n\n"
                 "inline constexpr TInstant NouvellesLunes2026[] = {\n")
    for l in nouvelles_lunes(2026):
        sortie.write(l + "\n")
    sortie.write("};\n\n} // namespace references\n")


if __name__ == "__main__":
    main()

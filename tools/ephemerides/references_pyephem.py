#!/usr/bin/python3
"""Writes to standard output tests/astro/ReferencesPyEphem.h: the Sun, the Moon and the planets
as PyEphem (Debian's python3-ephem) computes them at instants from 1900 to
2100 (drawn over the two centuries, and each planet's nearest approach to
the Earth in the first and the last fifteen years), seen from the Earth's
centre and from a few sites, for the tests of astro/SystemeSolaire.

PyEphem takes its dates as UT and adds its own Delta T; each row keeps that
Delta T so that a test can compare the ephemerides at the same TT instant.
Refraction is off (pressure 0): ra/dec are the apparent topocentric place of
date, g_ra/g_dec the apparent geocentric one.

Run from the repository's root:
    /usr/bin/python3 tools/ephemerides/references_pyephem.py > tests/astro/ReferencesPyEphem.h
"""
import math
import random
import sys

import ephem

CORPS = [("Soleil", ephem.Sun), ("Lune", ephem.Moon), ("Mercure", ephem.Mercury),
         ("Venus", ephem.Venus), ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter),
         ("Saturne", ephem.Saturn), ("Uranus", ephem.Uranus), ("Neptune", ephem.Neptune)]

# Distances and diameters are topocentric.
# Latitude and longitude (degrees, east positive as PyEphem takes them), metres.
SITES = [(48.8566, 2.3522, 35.0), (19.8207, -155.4681, 4205.0), (-33.4489, -70.6693, 570.0),
         (69.6496, 18.9560, 10.0), (-25.9, 28.2, 1500.0)]

JJ_PYEPHEM = 2415020.0  # PyEphem counts days from 1899 December 31, 12 h


def instants():
    # Both ends of the range, and instants drawn over it (a fixed seed keeps
    # the table the same from one run to the next).
    dates = [ephem.Date("1900/01/01 00:00:00"), ephem.Date("2100/12/31 18:00:00")]
    tirage = random.Random(22)
    debut, fin = ephem.Date("1900/01/01"), ephem.Date("2100/12/31")
    while len(dates) < 60:
        dates.append(ephem.Date(tirage.uniform(debut, fin)))
    return sorted(dates)


def plus_proche(classe, debut, fin):
    """The instant, to the minute, when the planet comes nearest the Earth
    between two dates: the day found by steps of a day, then a ternary
    search."""
    corps = classe()
    jour, plus_petite = None, None
    date = ephem.Date(debut)
    while date < ephem.Date(fin):
        corps.compute(date)
        if plus_petite is None or corps.earth_distance < plus_petite:
            jour, plus_petite = date, corps.earth_distance
        date = ephem.Date(date + 1)
    a, b = jour - 1, jour + 1
    for _ in range(40):
        t1, t2 = a + (b - a) / 3, b - (b - a) / 3
        corps.compute(ephem.Date(t1))
        d1 = corps.earth_distance
        corps.compute(ephem.Date(t2))
        if d1 < corps.earth_distance:
            b = t2
        else:
            a = t1
    return ephem.Date(round((a + b) / 2 * 1440) / 1440)


def rapprochements():
    # Each planet at its nearest to the Earth in the first and the last
    # fifteen years, where a heliocentric error shows most and the
    # theories' polynomial terms have grown.
    planetes = [classe for nom, classe in CORPS[2:]]
    return [plus_proche(classe, debut, fin) for classe in planetes
            for debut, fin in (("1900/01/01", "1916/01/01"), ("2085/01/01", "2100/12/31"))]


def main():
    lignes = []
    # The drawn instants keep their sites when rows are added.
    tirages = [(date, SITES[k % len(SITES)]) for k, date in enumerate(instants())]
    ajouts = [(date, SITES[k % len(SITES)]) for k, date in enumerate(rapprochements())]
    for date, (lat, lon, alt) in sorted(tirages + ajouts):
        site = ephem.Observer()
        site.lat, site.lon, site.elevation = str(lat), str(lon), alt
        site.pressure = 0
        site.date = date
        site.epoch = date
        for nom, classe in CORPS:
            corps = classe(site)
            # Waxing: the illuminated fraction an hour later is larger.
            apres = ephem.Observer()
            apres.lat, apres.lon, apres.elevation, apres.pressure = site.lat, site.lon, alt, 0
            apres.date, apres.epoch = date + 1 / 24.0, date
            croissante = classe(apres).phase > corps.phase
            soleil = 0.0 if nom == "Soleil" else corps.sun_distance
            # The fraction is geocentric in PyEphem (the same with or without
            # a site); the Moon's own field is the finer of its two.
            fraction = corps.moon_phase if nom == "Lune" else corps.phase / 100
            lignes.append(
                "    {TCorps::%s, %.8f, %.3f, {%.6f, %.6f, %.1f}, %.10f, %.10f, %.10f, %.10f, "
                "%.9f, %.9f, %.4f, %.3f, %.5f, %s},"
                % (nom, float(date) + JJ_PYEPHEM, ephem.delta_t(date), lat, lon, alt,
                   float(corps.ra), float(corps.dec), float(corps.g_ra), float(corps.g_dec),
                   corps.earth_distance, soleil, corps.size, corps.mag, fraction,
                   "true" if croissante else "false"))
    # The Moon from a site at sea level and 9000 m above it: the parallax
    # of the height alone.
    hauteurs = []
    for k, date in enumerate(instants()[::6]):
        lat, lon, _ = SITES[k % len(SITES)]
        places = []
        for alt in (0.0, 9000.0):
            site = ephem.Observer()
            site.lat, site.lon, site.elevation, site.pressure = str(lat), str(lon), alt, 0
            site.date = site.epoch = date
            lune = ephem.Moon(site)
            places += [float(lune.ra), float(lune.dec)]
        hauteurs.append("    {%.8f, %.3f, {%.6f, %.6f, 9000.0}, %.10f, %.10f, %.10f, %.10f},"
                        % ((float(date) + JJ_PYEPHEM, ephem.delta_t(date), lat, lon) + tuple(places)))
    sortie = sys.stdout
    sortie.write("// Generated by tools/ephemerides/references_pyephem.py (PyEphem %s): do not edit.\n"
                 % ephem.__version__)
    sortie.write("// body, JD (UT), PyEphem's Delta T (s), site {lat, lon east, m}, topocentric ra,\n"
                 "// dec, geocentric ra, dec (radians, apparent of date), distance to the Earth and\n"
                 "// to the Sun (au), diameter (arcsec), magnitude, illuminated fraction, waxing.\n")
    sortie.write("#pragma once\n\n#include \"astro/SystemeSolaire.h\"\n\nnamespace references {\n\n"
                 "using astro::TCorps;\n\n"
                 "struct TSite {\n    double Latitude, Longitude, Altitude;\n};\n\n"
                 "struct TReference {\n    TCorps Corps;\n    double JJ, DeltaT;\n    TSite Site;\n"
                 "    double AscDroite, Declinaison, AscDroiteGeo, DeclinaisonGeo;\n"
                 "    double Distance, DistanceSoleil, Diametre, Magnitude, Fraction;\n"
                 "    bool Croissante;\n};\n\n"
                 "inline constexpr TReference PyEphem[] = {\n")
    sortie.write("\n".join(lignes) + "\n};\n\n")
    sortie.write("// The Moon at sea level and from 9000 m: JD (UT), Delta T, site, ra, dec at 0 m,\n"
                 "// ra, dec at 9000 m.\n"
                 "struct TReferenceHauteur {\n    double JJ, DeltaT;\n    TSite Site;\n"
                 "    double AscDroite0, Declinaison0, AscDroite, Declinaison;\n};\n\n"
                 "inline constexpr TReferenceHauteur LuneEnHauteur[] = {\n")
    sortie.write("\n".join(hauteurs) + "\n};\n\n} // namespace references\n")


if __name__ == "__main__":
    main()

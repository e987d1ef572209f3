#!/usr/bin/python3
"""Writes to standard output tests/astro/ReferencesEclipses.h: solar eclipses
seen from sites and lunar eclipses from 1900 to 2100, found by a scan of
PyEphem's (Debian's python3-ephem) places, for the tests of astro/Eclipses.

Solar: the Sun's and the Moon's topocentric apparent places (refraction off)
every minute for five hours either side of PyEphem's new Moon; the contacts
where the centres' distance crosses the sum of the radii, halved to 0.01 s;
the maximum where the distance is least, by golden section. Lunar: the
geocentric apparent Moon against the point opposite the apparent Sun, with
Danjon's shadow (the Earth's radius at latitude 45 degrees, 0.998340 of the
equatorial, enlarged by 1/85, on both parallaxes; the umbra's radius minus
the Sun's, the penumbra's plus), every eclipse of the years listed. The
radii are those of astro/SystemeSolaire.cpp (the Sun 696 000 km, the Moon
1737.4 km, the Earth's equatorial radius 6378.137 km) on PyEphem's
distances: PyEphem's own Moon is 1740 km.

The instants are UTC on this program's time scale (TT - UTC from ERFA's
leap-second table while it vouches for the year, else the Espenak-Meeus
polynomials of Delta T shifted to meet the table, as astro/SystemeSolaire.cpp
computes it): PyEphem is evaluated at the same TT, its own Delta T taken
back, and the site turned by the Earth's rotation over the difference, so
that the comparison bears on the eclipses and not on two Delta T.

Run from the repository's root:
    /usr/bin/python3 tools/ephemerides/references_eclipses.py > tests/astro/ReferencesEclipses.h
"""
import math
import sys
import warnings

import ephem
import erfa

JJ_PYEPHEM = 2415020.0  # PyEphem counts days from 1899 December 31, 12 h
UA_KM = 149597870.7
RAYON_SOLEIL, RAYON_LUNE, RAYON_TERRE = 696000.0, 1737.4, 6378.137
DANJON = 0.998340 * (1 + 1 / 85)
ROTATION = 2 * math.pi * 1.00273790935  # radians a day

# Site, latitude, longitude (degrees, east positive), metres, a date near the new Moon.
SOLAIRES = [
    ("Burgos", 42.3440, -3.6969, 860, "2026/08/12"),
    ("Leon", 42.5987, -5.5671, 840, "2026/08/12"),
    ("Paris", 48.8566, 2.3522, 35, "2026/08/12"),
    ("Reykjavik", 64.1466, -21.9426, 20, "2026/08/12"),
    # The Sun set (22 degrees below the horizon at the maximum), the Earth taken as transparent.
    ("Le Caire", 30.0444, 31.2357, 23, "2026/08/12"),
    ("Santiago", -33.4489, -70.6693, 570, "2026/08/12"),
    ("Sydney", -33.8688, 151.2093, 40, "2026/08/12"),
    ("Tarifa", 36.0143, -5.6044, 10, "2027/08/02"),
    ("Louxor", 25.6872, 32.6396, 80, "2027/08/02"),
    ("Paris", 48.8566, 2.3522, 35, "2027/08/02"),
    ("Marseille", 43.2965, 5.3698, 40, "2027/08/02"),
    ("Burgos", 42.3440, -3.6969, 860, "1905/08/30"),
    ("Paris", 48.8566, 2.3522, 35, "1927/06/29"),
    ("Paris", 48.8566, 2.3522, 35, "1961/02/15"),
    ("Reims", 49.2583, 4.0317, 85, "1999/08/11"),
    ("Paris", 48.8566, 2.3522, 35, "1999/08/11"),
    ("Madrid", 40.4168, -3.7038, 650, "2005/10/03"),
    ("Paris", 48.8566, 2.3522, 35, "2015/03/20"),
    ("Albuquerque", 35.0844, -106.6504, 1500, "2023/10/14"),
    ("Dallas", 32.7767, -96.7970, 140, "2024/04/08"),
    ("Sydney", -33.8688, 151.2093, 40, "2028/07/22"),
    ("Paris", 48.8566, 2.3522, 35, "2081/09/03"),
    ("Paris", 48.8566, 2.3522, 35, "2090/09/23"),
]

# Every lunar eclipse of these years.
ANNEES_LUNAIRES = [1901, 1950, 2000, 2026, 2027, 2099]


def polynome_delta_t(annee):
    """Delta T (s) by the Espenak-Meeus polynomials, 1900-2150."""
    y = annee
    if y < 1920:
        t = y - 1900
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)))
    if y < 1941:
        t = y - 1920
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936))
    if y < 1961:
        t = y - 1950
        return 29.07 + t * (0.407 + t * (-1.0 / 233 + t / 2547))
    if y < 1986:
        t = y - 1975
        return 45.45 + t * (1.067 + t * (-1.0 / 260 - t / 718))
    if y < 2005:
        t = y - 2000
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))))
    if y < 2050:
        t = y - 2000
        return 62.92 + t * (0.32217 + t * 0.005589)
    u = (y - 1820) / 100
    return -20 + 32 * u * u - 0.5628 * (2150 - y)


def annee_decimale(jj):
    return 2000 + (jj - 2451545.0) / 365.25


def table(jj):
    """TAI - UTC from ERFA's table, None where it does not vouch for the date."""
    a, m, j, f = erfa.jd2cal(jj, 0.0)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        try:
            return float(erfa.dat(a, m, j, f))
        except Exception:
            return None


def fin_table():
    annee = 2017
    while annee < 2200 and table(erfa.cal2jd(annee, 1, 1)[0] + erfa.cal2jd(annee, 1, 1)[1]) is not None:
        annee += 1
    d0, d1 = erfa.cal2jd(annee, 1, 1)
    jj = d0 + d1
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        tai = float(erfa.dat(annee, 1, 1, 0.0))
    return jj, 32.184 + tai - polynome_delta_t(annee_decimale(jj))


FIN_TABLE = fin_table()


def tt_moins_utc(jj):
    tai = table(jj) if jj >= 2436934.5 else None
    if tai is not None:
        return 32.184 + tai
    modele = polynome_delta_t(annee_decimale(jj))
    return modele + FIN_TABLE[1] if jj >= FIN_TABLE[0] else modele


def date_pyephem(jj):
    """PyEphem's date whose TT (PyEphem's Delta T) is the TT of the UTC jj."""
    tt = jj + tt_moins_utc(jj) / 86400
    d = tt - JJ_PYEPHEM
    for _ in range(3):
        d = tt - JJ_PYEPHEM - ephem.delta_t(ephem.Date(d)) / 86400
    return ephem.Date(d)


def soleil_lune(jj, site):
    """The Sun and the Moon at the UTC jj: topocentric from site (lat, lon
    east, m), geocentric without: ((ra, dec), radius) each, and the Sun's
    distance, km."""
    date = date_pyephem(jj)
    soleil, lune = ephem.Sun(), ephem.Moon()
    if site is None:
        soleil.compute(date)
        lune.compute(date)
        s, l = (soleil.g_ra, soleil.g_dec), (lune.g_ra, lune.g_dec)
    else:
        o = ephem.Observer()
        o.date = date
        o.pressure = 0
        o.lat = math.radians(site[0])
        # The site where the Earth's rotation at our UT puts it.
        o.lon = math.radians(site[1]) + ROTATION * (jj - (float(date) + JJ_PYEPHEM))
        o.elevation = site[2]
        soleil.compute(o)
        lune.compute(o)
        s, l = (soleil.ra, soleil.dec), (lune.ra, lune.dec)
    ds, dl = soleil.earth_distance * UA_KM, lune.earth_distance * UA_KM
    return s, l, math.asin(RAYON_SOLEIL / ds), math.asin(RAYON_LUNE / dl), ds, dl


def ecart(a, b):
    return float(ephem.separation(a, b))


def bissection(f, a, b):
    fa = f(a)
    while b - a > 0.01 / 86400:
        c = (a + b) / 2
        if (f(c) < 0) == (fa < 0):
            a, fa = c, f(c)
        else:
            b = c
    return (a + b) / 2


def minimum(f, a, b):
    """Golden section over [a, b], f unimodal there."""
    r = (math.sqrt(5) - 1) / 2
    c, d = b - r * (b - a), a + r * (b - a)
    fc, fd = f(c), f(d)
    while b - a > 0.01 / 86400:
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - r * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + r * (b - a)
            fd = f(d)
    return (a + b) / 2


def scan(distance, bord, centre):
    """The least of distance within five hours of centre (a step of a
    minute, then golden section), and the crossings of bord (negative in the
    eclipse) before and after it, or None where bord stays positive."""
    pas = 1 / 1440
    instants = [centre + (i - 300) * pas for i in range(601)]
    valeurs = [distance(t) for t in instants]
    i = min(range(len(valeurs)), key=valeurs.__getitem__)
    maximum = minimum(distance, instants[i - 1], instants[i + 1])
    if bord(maximum) >= 0:
        return maximum, None, None
    avant = max(j for j in range(i + 1) if bord(instants[j]) >= 0)
    apres = min(j for j in range(i, len(instants)) if bord(instants[j]) >= 0)
    return (maximum, bissection(bord, instants[avant], instants[avant + 1]),
            bissection(bord, instants[apres - 1], instants[apres]))


def obscuration(d, rs, rl):
    """The Sun's area the Moon hides, by summing the chords' overlap across
    the line of centres."""
    n = 20000
    total = 0.0
    for i in range(n):
        x = -rs + (i + 0.5) * 2 * rs / n
        demi_soleil = math.sqrt(max(0.0, rs * rs - x * x))
        if abs(x - d) >= rl:
            continue
        demi_lune = math.sqrt(rl * rl - (x - d) ** 2)
        total += 2 * min(demi_soleil, demi_lune)
    return total * (2 * rs / n) / (math.pi * rs * rs)


def solaire(site, vers):
    nouvelle = float(ephem.next_new_moon(ephem.Date(vers) - 3)) + JJ_PYEPHEM
    lieu = site[1:4]

    def distance(t):
        s, l, _, _, _, _ = soleil_lune(t, lieu)
        return ecart(s, l)

    def bord(t):
        s, l, rs, rl, _, _ = soleil_lune(t, lieu)
        return ecart(s, l) - rs - rl

    maximum, debut, fin = scan(distance, bord, nouvelle)
    if debut is None:
        return (site[0],) + tuple(lieu) + (maximum, False, "Partielle", 0, maximum, 0, 0, 0)
    s, l, rs, rl, _, _ = soleil_lune(maximum, lieu)
    d = ecart(s, l)
    if rl >= rs and d <= rl - rs:
        sorte, magnitude = "Totale", rl / rs
    elif rl < rs and d <= rs - rl:
        sorte, magnitude = "Annulaire", rl / rs
    else:
        sorte, magnitude = "Partielle", (rs + rl - d) / (2 * rs)
    return (site[0],) + tuple(lieu) + (maximum, True, sorte, debut, maximum, fin, magnitude,
                                       obscuration(d, rs, rl))


def ombre(t):
    """The Moon's distance from the shadow's centre, its radius, Danjon's radii."""
    s, l, rs, rl, ds, dl = soleil_lune(t, None)
    centre = (ephem.degrees(s[0] + math.pi), ephem.degrees(-s[1]))
    parallaxes = math.asin(RAYON_TERRE / dl) + math.asin(RAYON_TERRE / ds)
    return ecart(l, centre), rl, DANJON * parallaxes - rs, DANJON * parallaxes + rs


def lunaires(annee):
    r = []
    date = ephem.Date("%d/01/01" % annee)
    while True:
        pleine = ephem.next_full_moon(date)
        if pleine >= ephem.Date("%d/01/01" % (annee + 1)):
            return r
        date = ephem.Date(pleine + 1)
        centre = float(pleine) + JJ_PYEPHEM
        d, rl, ru, rp = ombre(centre)
        if d > rp + rl + 0.02:
            continue

        def bord(t):
            d, rl, ru, _ = ombre(t)
            return d - ru - rl

        maximum, debut, fin = scan(lambda t: ombre(t)[0], bord, centre)
        d, rl, ru, rp = ombre(maximum)
        umbrale, penombrale = (ru + rl - d) / (2 * rl), (rp + rl - d) / (2 * rl)
        if penombrale <= 0:
            continue
        sorte = "Totale" if umbrale >= 1 else "Partielle" if umbrale > 0 else "Penombre"
        r.append((annee, sorte, debut or 0, maximum, fin or 0, umbrale, penombrale))


def main():
    sortie = sys.stdout
    sortie.write("// Generated by tools/ephemerides/references_eclipses.py (PyEphem %s): do not edit.\n"
                 % ephem.__version__)
    sortie.write(
        "// Solar eclipses from sites: site {lat, lon east (degrees), m}, the new Moon's instant\n"
        "// near which the scan looked, whether the site sees the eclipse, its kind there, first\n"
        "// contact, maximum, last contact (JD UTC), magnitude, obscuration. Lunar eclipses:\n"
        "// every one of the years listed, kind, first and last umbral contacts (0: none),\n"
        "// maximum, umbral and penumbral magnitudes (Danjon's shadow).\n"
        "#pragma once\n\n#include \"astro/Evenements.h\"\n\nnamespace references {\n\n"
        "using astro::TSorteEclipse;\n\n"
        "struct TReferenceSolaire {\n    const char* Site;\n    double Latitude, Longitude, Altitude;\n"
        "    double Vers;\n    bool Vue;\n    TSorteEclipse Sorte;\n"
        "    double Debut, Maximum, Fin, Magnitude, Obscuration;\n};\n\n"
        "inline constexpr TReferenceSolaire Solaires[] = {\n")
    for site in SOLAIRES:
        r = solaire(site[:4], site[4])
        sortie.write('    {"%s", %.4f, %.4f, %.0f, %.6f, %s, TSorteEclipse::%s, %.8f, %.8f, %.8f, %.5f, %.5f},\n'
                     % (r[0], r[1], r[2], r[3], r[4], "true" if r[5] else "false", r[6], r[7], r[8], r[9],
                        r[10], r[11]))
    sortie.write("};\n\ninline constexpr int AnneesLunaires[] = {%s};\n\n"
                 % ", ".join(str(a) for a in ANNEES_LUNAIRES))
    sortie.write("struct TReferenceLunaire {\n    int Annee;\n    TSorteEclipse Sorte;\n"
                 "    double Debut, Maximum, Fin, Magnitude, MagnitudePenombre;\n};\n\n"
                 "inline constexpr TReferenceLunaire Lunaires[] = {\n")
    for annee in ANNEES_LUNAIRES:
        for r in lunaires(annee):
            sortie.write("    {%d, TSorteEclipse::%s, %.8f, %.8f, %.8f, %.5f, %.5f},\n" % r)
    sortie.write("};\n\n} // namespace references\n")


main()

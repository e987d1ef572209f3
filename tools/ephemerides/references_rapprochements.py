#!/usr/bin/python3
"""Reference close approaches and lunar occultations, seen from a site, by a
topocentric scan of PyEphem's places written for the test: the least
separation of two objects (the first local minimum below 5 degrees from a
start date, found on a scan and narrowed by a golden-section search to a
second), and the instants where a star or a planet's centre crosses the
Moon's limb (PyEphem's topocentric apparent places, the Moon's apparent
radius from its topocentric distance and a radius of 1737.4 km, the Moon
by ERFA's own theory and pipeline, class Limbe; a scan at two-minute steps, each crossing halved to 0.05 s), with the position angle
of the contact point.

    /usr/bin/python3 tools/ephemerides/references_rapprochements.py > tests/astro/ReferencesRapprochements.h

Stars from data/catalogue.tsv (J2000 place, proper motion applied to the
event's date, then PyEphem's precession, nutation and aberration). Needs
python3-ephem and python3-erfa (Debian's /usr/bin/python3); not needed to build or test.
"""
import math
import os

import warnings

import ephem
import erfa

# ERFA calls a year past its leap-second table "dubious": the offset of 2017
# (37 s) holds there.
warnings.simplefilter("ignore")

DUBLIN = 2415020.0
RAYON_LUNE_KM = 1737.4
UA_KM = 149597870.7

# name, latitude (degrees, north), longitude (degrees, east), altitude (m)
SITES = [
    ("Paris", 48.8333, 2.3333, 35),
    ("Sydney", -33.87, 151.21, 40),
    ("Quito", -0.22, -78.51, 2850),
    ("Reykjavik", 64.15, -21.95, 10),
    ("Tokyo", 35.68, 139.69, 40),
    ("Le Cap", -33.92, 18.42, 10),
]

# site, the two objects (catalogue names), start date
RAPPROCHEMENTS = [
    ("Paris", "Lune", "Vénus", (1905, 3, 1)),
    ("Sydney", "Lune", "Jupiter", (1987, 7, 1)),
    ("Quito", "Lune", "Regulus", (2044, 1, 1)),
    ("Reykjavik", "Lune", "Mars", (2093, 5, 1)),
    ("Tokyo", "Lune", "Pléiades", (1950, 9, 1)),
    ("Le Cap", "Lune", "Antarès", (2072, 3, 1)),
    ("Paris", "Lune", "Saturne", (2026, 1, 1)),
    ("Paris", "Lune", "Amas de la Ruche", (2027, 2, 1)),
    ("Sydney", "Lune", "Épi", (1912, 4, 1)),
    ("Paris", "Jupiter", "Saturne", (2020, 10, 1)),
    ("Sydney", "Vénus", "Jupiter", (2023, 2, 1)),
    ("Quito", "Mars", "Saturne", (2022, 3, 1)),
    ("Tokyo", "Mercure", "Vénus", (1921, 1, 1)),
    ("Reykjavik", "Vénus", "Regulus", (2006, 5, 1)),
    ("Le Cap", "Mars", "Épi", (2098, 1, 1)),
    ("Paris", "Vénus", "Pléiades", (2020, 3, 1)),
    ("Tokyo", "Mars", "Jupiter", (2024, 7, 1)),
    ("Le Cap", "Mercure", "Saturne", (2099, 6, 1)),
    ("Quito", "Jupiter", "Amas de la Ruche", (1967, 1, 1)),
]

# site, the hidden body, the span scanned (from, to)
OCCULTATIONS = [
    ("Paris", "Regulus", (2026, 1, 1), (2028, 1, 1)),
    ("Paris", "Alcyone", (2026, 1, 1), (2028, 1, 1)),
    ("Paris", "Électre", (2026, 1, 1), (2027, 1, 1)),
    ("Paris", "Maïa", (2026, 1, 1), (2027, 1, 1)),
    ("Sydney", "Antarès", (2023, 1, 1), (2024, 1, 1)),
    ("Tokyo", "Aldébaran", (2017, 1, 1), (2018, 1, 1)),
    ("Quito", "Épi", (1994, 1, 1), (1995, 1, 1)),
    ("Le Cap", "Antarès", (2027, 1, 1), (2028, 1, 1)),
    ("Reykjavik", "Aldébaran", (2016, 1, 1), (2017, 1, 1)),
    ("Paris", "Vénus", (2026, 1, 1), (2028, 1, 1)),
    ("Paris", "Jupiter", (2026, 1, 1), (2027, 1, 1)),
    ("Sydney", "Saturne", (2024, 1, 1), (2025, 1, 1)),
]

PLANETES = {"Lune": ephem.Moon, "Mercure": ephem.Mercury, "Vénus": ephem.Venus, "Mars": ephem.Mars,
            "Jupiter": ephem.Jupiter, "Saturne": ephem.Saturn, "Uranus": ephem.Uranus, "Neptune": ephem.Neptune}


def catalogue():
    chemin = os.path.join(os.path.dirname(__file__), "..", "..", "data", "catalogue.tsv")
    objets = {}
    with open(chemin, encoding="utf-8") as f:
        next(f)
        for ligne in f:
            c = ligne.rstrip("\n").split("\t")
            if c[1] not in objets:
                objets[c[1]] = (float(c[4]), float(c[5]), float(c[6] or 0), float(c[7] or 0))
    return objets


CATALOGUE = catalogue()


def observateur(nom):
    site = next(s for s in SITES if s[0] == nom)
    o = ephem.Observer()
    o.lat, o.lon = str(site[1]), str(site[2])
    o.elevation = site[3]
    o.pressure = 0
    return o, site


def objet(nom, jj):
    """A PyEphem body; a star's J2000 place moved by its proper motion to jj."""
    if nom in PLANETES:
        return PLANETES[nom]()
    ad, dec, mu_ad, mu_dec = CATALOGUE[nom]
    annees = (jj - 2451545.0) / 365.25
    b = ephem.FixedBody()
    b._dec = math.radians(dec + mu_dec / 3.6e6 * annees)
    b._ra = math.radians(ad + mu_ad / 3.6e6 * annees / math.cos(math.radians(dec)))
    b._epoch = ephem.J2000
    return b


def vecteur(ad, dec):
    return (math.cos(dec) * math.cos(ad), math.cos(dec) * math.sin(ad), math.sin(dec))


def angle(u, v):
    x = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    return math.atan2(math.sqrt(sum(c * c for c in x)), sum(a * b for a, b in zip(u, v)))


class Ciel:
    """Two objects from a site in PyEphem's topocentric apparent places."""

    def __init__(self, site, a, b, jj):
        self.o = observateur(site)[0]
        self.a, self.b = objet(a, jj), objet(b, jj)

    def places(self, jj):
        self.o.date = jj - DUBLIN
        self.o.epoch = self.o.date
        self.a.compute(self.o)
        self.b.compute(self.o)
        return vecteur(self.a.ra, self.a.dec), vecteur(self.b.ra, self.b.dec)

    def separation(self, jj):
        return angle(*self.places(jj))


class Limbe:
    """A star or a planet against the Moon's limb from a site. The Moon by
    ERFA's own pipeline: eraMoon98's geocentric place, moved back along
    its barycentric velocity over the light time, less the site's position (eraApco13, UT1 = UTC), ERFA's
    aberration (eraAb, the site's velocity included) and the
    bias-precession-nutation to the CIRS, then the equation of the origins
    to the true equinox of date; its apparent radius from its topocentric
    distance. A star by eraAtciq (proper motion, aberration, deflection),
    a planet by PyEphem's topocentric place."""

    def __init__(self, site, corps):
        self.o, self.site = observateur(site)
        self.corps = corps
        self.planete = PLANETES[corps]() if corps in PLANETES else None
        ad, dec, mu_ad, mu_dec = (0, 0, 0, 0) if self.planete else CATALOGUE[corps]
        self.etoile = (math.radians(ad), math.radians(dec),
                       math.radians(mu_ad / 3.6e6 / math.cos(math.radians(dec))), math.radians(mu_dec / 3.6e6))

    def places(self, jj):
        """The Moon's and the body's unit vectors, the Moon's radius."""
        lon, lat = math.radians(self.site[2]), math.radians(self.site[1])
        astrom, eo = erfa.apco13(jj, 0.0, 0.0, lon, lat, self.site[3], 0, 0, 0, 0, 0, 0)
        tai1, tai2 = erfa.utctai(jj, 0.0)
        tt1, tt2 = erfa.taitt(tai1, tai2)
        terre = erfa.epv00(tt1, tt2)[1]
        site = [astrom["eb"][k] - terre["p"][k] for k in range(3)]
        lune = erfa.moon98(tt1, tt2)
        # The Moon's barycentric velocity, for where its light left it.
        p, v = lune["p"], [lune["v"][k] + terre["v"][k] for k in range(3)]
        topo = [p[k] - site[k] for k in range(3)]
        for _ in range(3):
            d = math.sqrt(sum(x * x for x in topo))
            retard = d / erfa.DC
            topo = [p[k] - v[k] * retard - site[k] for k in range(3)]
        d = math.sqrt(sum(x * x for x in topo))
        n = [x / d for x in topo]
        cirs = erfa.rxp(astrom["bpn"], erfa.ab(n, astrom["v"], astrom["em"], astrom["bm1"]))
        ad_lune, dec_lune = erfa.c2s(cirs)
        lune = vecteur(ad_lune - eo, dec_lune)
        rayon = math.asin(RAYON_LUNE_KM / (d * UA_KM))
        if self.planete:
            self.o.date = jj - DUBLIN
            self.o.epoch = self.o.date
            self.planete.compute(self.o)
            corps = vecteur(self.planete.ra, self.planete.dec)
        else:
            ad, dec = erfa.atciq(*self.etoile, 0.0, 0.0, astrom)
            corps = vecteur(ad - eo, dec)
        return lune, corps, rayon

    def bord(self, jj):
        lune, corps, rayon = self.places(jj)
        return angle(lune, corps) - rayon

    def angle_position(self, jj):
        lune, corps, _ = self.places(jj)
        h = math.hypot(lune[0], lune[1])
        est = (-lune[1] / h, lune[0] / h, 0)
        nord = (-lune[2] * est[1], lune[2] * est[0], lune[0] * est[1] - lune[1] * est[0])
        return math.degrees(math.atan2(sum(a * b for a, b in zip(corps, est)),
                                       sum(a * b for a, b in zip(corps, nord)))) % 360


def jj_de(date):
    return ephem.julian_date(ephem.Date(date))


def dore(f, a, b, tolerance):
    g = (math.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = f(c), f(d)
    while b - a > tolerance:
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = f(d)
    return (a + b) / 2


def rapprochement(site, a, b, debut):
    pas = 1 / 24 if a == "Lune" else 0.25
    t = jj_de(debut)
    ciel = Ciel(site, a, b, t + 30)
    s0, s1 = ciel.separation(t), ciel.separation(t + pas)
    while True:
        s2 = ciel.separation(t + 2 * pas)
        if s1 < s0 and s1 <= s2 and s1 < math.radians(5):
            break
        t, s0, s1 = t + pas, s1, s2
    jj = dore(ciel.separation, t, t + 2 * pas, 1 / 86400)
    return jj, math.degrees(ciel.separation(jj))


def contact(limbe, u, fu, v):
    """The crossing between u and v, halved to 0.05 s."""
    a, b, fa = u, v, fu
    while (b - a) * 86400 > 0.05:
        m = (a + b) / 2
        fm = limbe.bord(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    c = (a + b) / 2
    return c, fu >= 0, limbe.angle_position(c)


def occultations(site, corps, debut, fin):
    t, t1 = jj_de(debut), jj_de(fin)
    limbe = Limbe(site, corps)
    contacts = []
    pas = 2 / 1440
    while t < t1:
        # Hourly: farther than 2.5 degrees from the limb, no contact within
        # the hour (the Moon moves under 1 degree an hour from a site).
        if limbe.bord(t) < math.radians(2.5):
            fu = limbe.bord(t)
            for k in range(30):
                u, v = t + k * pas, t + (k + 1) * pas
                fv = limbe.bord(v)
                if (fu < 0) != (fv < 0):
                    contacts.append(contact(limbe, u, fu, v))
                fu = fv
        t += 1 / 24
    return contacts


def main():
    print("// Made by tools/ephemerides/references_rapprochements.py from PyEphem %s and pyerfa %s; do not edit."
          % (ephem.__version__, erfa.__version__))
    print("#pragma once\n\n#include <vector>\n\nnamespace references {\n")
    print("struct TSiteRapprochement {\n    const char* nom;\n    double latitude, longitude, altitude;"
          "  // degrees (east), metres\n};\n")
    print("inline const std::vector<TSiteRapprochement> SitesRapprochements = {")
    for s in SITES:
        print('    {"%s", %.4f, %.4f, %d},' % s)
    print("};\n")
    print("struct TRapprochementReference {\n    const char* site;\n    const char* a;\n    const char* b;\n"
          "    double jj;          // UTC Julian Day of the least separation\n"
          "    double separation;  // degrees, topocentric\n};\n")
    print("inline const std::vector<TRapprochementReference> Rapprochements = {")
    for site, a, b, debut in RAPPROCHEMENTS:
        jj, s = rapprochement(site, a, b, debut)
        print('    {"%s", "%s", "%s", %.6f, %.5f},' % (site, a, b, jj, s))
    print("};\n")
    print("struct TContactReference {\n    double jj;\n    bool debut;    // disappearance\n"
          "    double angle;  // position angle on the limb, degrees\n};\n")
    print("struct TOccultationReference {\n    const char* site;\n    const char* corps;\n"
          "    double debut, fin;  // the span scanned, UTC Julian Days\n"
          "    std::vector<TContactReference> contacts;\n};\n")
    print("inline const std::vector<TOccultationReference> Occultations = {")
    for site, corps, debut, fin in OCCULTATIONS:
        contacts = occultations(site, corps, debut, fin)
        print('    {"%s", "%s", %.1f, %.1f, {' % (site, corps, jj_de(debut), jj_de(fin)))
        for c, d, pa in contacts:
            print("        {%.6f, %s, %.2f}," % (c, "true" if d else "false", pa))
        print("    }},")
    print("};\n\n} // namespace references")


main()

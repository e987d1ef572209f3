#!/usr/bin/python3
"""Writes to standard output tests/calculations/ReferencesCarte.h: where the
sky charts must draw stars (with their proper motion), the Sun, the Moon
(topocentric) and the planets, as astropy (Debian's python3-astropy) and
ERFA compute them, for a table of instants from 1900 to 2100, sites and
finder-chart fields.

Each object's apparent place of date: a star's J2000 place (read from
data/ciel, the charts' own input) carried by apply_space_motion, the Sun
and the Moon from get_body (astropy's built-in ephemeris), all turned to
TETE (the true equator and equinox of date, annual aberration included) at
the Earth's centre; the planets' apparent geocentric place from PyEphem;
a body then seen from the site (the site from erfa.gd2gc on WGS84,
turned by the apparent sidereal time erfa.gst06a). Azimuth and altitude
without refraction from erfa.hd2ae; the whole sky's x = -r sin A,
y = r cos A with r = tan((90 - h) / 2); a finder chart's standard
coordinates from erfa.tpxes. No IERS download: UT1 is the instant given
(UT1 = UTC) and TT follows the program's rule (ERFA's leap seconds where
its table answers, the Espenak-Meeus polynomials elsewhere, shifted after
the table's end to meet it), so that only the places are compared.

Run from the repository's root:
    /usr/bin/python3 tools/ephemerides/references_carte.py > tests/calculations/ReferencesCarte.h
"""
import math
import os
import struct
import sys
import warnings

import astropy
import astropy.units as u
import ephem
import erfa
import numpy as np
from astropy.coordinates import TETE, SkyCoord, get_body, solar_system_ephemeris
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False

RACINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../..")

# Stars by Hipparcos number: the brightest, the pole star and the two of
# largest proper motion that the charts' data number.
ETOILES = [32349, 69673, 91262, 11767, 57939, 104214]
# The Sun and the Moon from astropy; the planets from PyEphem (Debian's
# python3-ephem: the whole VSOP87 series, where astropy's built-in
# ephemeris holds them to an arcminute only).
CORPS_ASTROPY = [("Soleil", "sun"), ("Lune", "moon")]
PLANETES = [("Mercure", ephem.Mercury), ("Vénus", ephem.Venus), ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter),
            ("Saturne", ephem.Saturn), ("Uranus", ephem.Uranus), ("Neptune", ephem.Neptune)]
UA_KM = 149597870.7

# UT instants (year, month, day, hour, minute).
INSTANTS = [(1900, 3, 1, 22, 0), (1931, 7, 15, 2, 30), (1958, 11, 2, 20, 0), (1977, 5, 20, 3, 15),
            (2000, 1, 1, 12, 0), (2024, 4, 8, 18, 20), (2051, 9, 23, 21, 45), (2099, 12, 31, 23, 0)]
# Sites: name, latitude (degrees, north), longitude (degrees, east), metres.
SITES = [("Lyon", 45.75, 4.85, 170), ("Sydney", -33.87, 151.21, 50), ("Tromso", 69.65, 18.96, 0),
         ("Quito", -0.18, -78.47, 2850)]
# Finder charts: centre (a star's HIP number or a body's name), field
# (degrees), at each instant from Lyon.
CHAMPS = [(91262, 60), (32349, 30), ("Lune", 20), ("Jupiter", 60), (11767, 10)]


def etoiles_j2000():
    """HIP -> (ra, dec in degrees, pm ra cos dec, pm dec in mas/yr)."""
    trouvees = {}
    for nom in sorted(os.listdir(os.path.join(RACINE, "data/ciel"))):
        if nom.endswith(".bin"):
            with open(os.path.join(RACINE, "data/ciel", nom), "rb") as f:
                b = f.read()
            n, = struct.unpack_from("<I", b, 4)
            for i in range(n):
                ad, dec, mad, mdec, _, hip = struct.unpack_from("<iiiihi", b, 8 + 22 * i)
                if hip in ETOILES:
                    trouvees[hip] = (ad / 1e6, dec / 1e6, mad / 100, mdec / 100)
    manquantes = set(ETOILES) - set(trouvees)
    if manquantes:
        sys.exit(f"stars not in data/ciel: {sorted(manquantes)}")
    return trouvees


def modele_delta_t(y):
    if y < 1920:
        t = y - 1900
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)))
    if y < 1941:
        t = y - 1920
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936))
    if y < 1961:
        t = y - 1950
        return 29.07 + t * (0.407 + t * (-1.0 / 233 + t / 2547))
    if y < 2050:
        t = y - 2000
        return 62.92 + t * (0.32217 + t * 0.005589)
    uu = (y - 1820) / 100
    return -20 + 32 * uu * uu - 0.5628 * (2150 - y)


def annee_decimale(jj):
    return 2000 + (jj - 2451545.0) / 365.25


def tai_moins_utc(annee, mois, jour, fraction):
    """ERFA's TAI - UTC, or None where its table does not vouch for it."""
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        try:
            return erfa.dat(annee, mois, jour, fraction)
        except (erfa.ErfaWarning, erfa.ErfaError):
            return None


def tt_moins_utc(jj, instant):
    annee, mois, jour, heure, minute = instant
    tai = tai_moins_utc(annee, mois, jour, (heure * 60 + minute) / 1440)
    if tai is not None:
        return 32.184 + tai
    fin = 2017
    while fin < 2200 and tai_moins_utc(fin, 1, 1, 0) is not None:
        fin += 1
    jj_fin = sum(erfa.cal2jd(fin, 1, 1))
    modele = modele_delta_t(annee_decimale(jj))
    if jj >= jj_fin:
        return modele + 32.184 + tai_moins_utc(fin - 1, 12, 31, 0) - modele_delta_t(annee_decimale(jj_fin))
    return modele


def vecteur(ad, dec):
    return np.array([math.cos(dec) * math.cos(ad), math.cos(dec) * math.sin(ad), math.sin(dec)])


def places_de_date(instant, etoiles):
    """Name -> (TETE geocentric vector, km, or a unit vector for a star;
    True for a body), the UT1 and TT Julian Days."""
    jj = sum(erfa.cal2jd(*instant[:3])) + (instant[3] * 60 + instant[4]) / 1440
    tt = jj + tt_moins_utc(jj, instant) / 86400
    date = Time(tt, format="jd", scale="tt")
    tete = TETE(obstime=date)
    places = {}
    for hip, (ad, dec, mad, mdec) in etoiles.items():
        e = SkyCoord(ra=ad * u.deg, dec=dec * u.deg, pm_ra_cosdec=mad * u.mas / u.yr, pm_dec=mdec * u.mas / u.yr,
                     distance=1e6 * u.pc, radial_velocity=0 * u.km / u.s, frame="icrs", obstime=Time("J2000"))
        p = e.apply_space_motion(new_obstime=date).transform_to(tete)
        places[hip] = (vecteur(p.ra.rad, p.dec.rad), False)
    with solar_system_ephemeris.set("builtin"):
        for nom, nom_astropy in CORPS_ASTROPY:
            p = get_body(nom_astropy, date).transform_to(tete)
            places[nom] = (vecteur(p.ra.rad, p.dec.rad) * p.distance.to(u.km).value, True)
    # PyEphem's apparent geocentric place of date (its dates are UT; its
    # own Delta T differs from the rule above by seconds, which move a
    # planet by under 0.1").
    for nom, classe in PLANETES:
        p = classe(ephem.Date(instant))
        places[nom] = (vecteur(float(p.g_ra), float(p.g_dec)) * p.earth_distance * UA_KM, True)
    return places, jj, tt


def vu_du_site(place, site, jj, tt):
    """The apparent RA and Dec of date (radians) seen from the site, and the
    local apparent sidereal time."""
    _, lat, lon, altitude = site
    gast = erfa.gst06a(jj, 0, tt, 0)
    v, corps = place
    if corps:
        terrestre = erfa.gd2gc(1, math.radians(lon), math.radians(lat), altitude) / 1000
        c, s = math.cos(gast), math.sin(gast)
        v = v - np.array([c * terrestre[0] - s * terrestre[1], s * terrestre[0] + c * terrestre[1], terrestre[2]])
    ad = math.atan2(v[1], v[0]) % (2 * math.pi)
    dec = math.atan2(v[2], math.hypot(v[0], v[1]))
    return ad, dec, gast + math.radians(lon)


def ligne_ciel(instant, site, nom, ad, dec, local):
    azimut, hauteur = erfa.hd2ae(local - ad, dec, math.radians(site[1]))
    r = math.tan((math.pi / 2 - hauteur) / 2)
    x, y = -r * math.sin(azimut), r * math.cos(azimut)
    return ("    {%s, \"%s\", %s, %.8f, %.8f, %.9f, %.9f},"
            % (cas_texte(instant, site), site[0], objet_texte(nom), math.degrees(azimut), math.degrees(hauteur), x, y))


def cas_texte(instant, site):
    return "{%d, %d, %d, %d, %d}, %.4f, %.4f, %.0f" % (*instant, site[1], site[2], site[3])


def objet_texte(nom):
    return "%d, \"\"" % nom if isinstance(nom, int) else "0, \"%s\"" % nom


def main():
    warnings.simplefilter("ignore")
    etoiles = etoiles_j2000()
    ciel, recherche = [], []
    for instant in INSTANTS:
        places, jj, tt = places_de_date(instant, etoiles)
        for site in SITES:
            for nom, place in places.items():
                ad, dec, local = vu_du_site(place, site, jj, tt)
                ciel.append(ligne_ciel(instant, site, nom, ad, dec, local))
        lyon = SITES[0]
        for centre, champ in CHAMPS:
            ad0, dec0, _ = vu_du_site(places[centre], lyon, jj, tt)
            for nom, place in places.items():
                ad, dec, _ = vu_du_site(place, lyon, jj, tt)
                if np.dot(vecteur(ad, dec), vecteur(ad0, dec0)) < 0.5:
                    continue
                xi, eta = erfa.tpxes(ad, dec, ad0, dec0)
                xi, eta = math.degrees(xi), math.degrees(eta)
                if max(abs(xi), abs(eta)) > champ / 2 * 1.5:
                    continue
                recherche.append("    {%s, %s, %g, %s, %.9f, %.9f, %.8f, %.8f},"
                                 % (cas_texte(instant, lyon), objet_texte(centre), champ, objet_texte(nom),
                                    xi, eta, math.degrees(ad), math.degrees(dec)))
    sys.stdout.write(
        "// Generated by tools/ephemerides/references_carte.py (astropy %s, pyerfa %s): do not edit.\n"
        "// The charts' expected positions: the UT instant {year, month, day, hour,\n"
        "// minute}, the site (latitude north, longitude east, degrees; metres), the\n"
        "// object (a HIP number, or 0 and a body's name).\n#pragma once\n\nnamespace references {\n\n"
        "struct TInstantCarte {\n    int annee, mois, jour, heure, minute;\n};\n\n"
        "// Whole sky: azimuth from the north through the east and altitude without\n"
        "// refraction (degrees), x, y on the stereographic plane.\n"
        "struct TReferenceCiel {\n    TInstantCarte instant;\n    double latitude, longitude, altitude;\n"
        "    const char* site;\n    int hip;\n    const char* corps;\n    double azimut, hauteur, x, y;\n};\n\n"
        "// Finder charts from the same sites: the centre, the field (degrees), the\n"
        "// object's standard coordinates xi, eta (degrees) and its apparent place of\n"
        "// date (degrees); the objects within one and a half fields of the centre.\n"
        "struct TReferenceRecherche {\n    TInstantCarte instant;\n    double latitude, longitude, altitude;\n"
        "    int hipCentre;\n    const char* corpsCentre;\n    double champ;\n    int hip;\n    const char* corps;\n"
        "    double xi, eta, ad, dec;\n};\n\n"
        "inline const TReferenceCiel ReferencesCiel[] = {\n%s\n};\n\n"
        "inline const TReferenceRecherche ReferencesRecherche[] = {\n%s\n};\n\n} // namespace references\n"
        % (astropy.__version__, erfa.__version__, "\n".join(ciel), "\n".join(recherche)))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes to standard output tests/calculations/ReferencesObjets.h: named
objects' places as the windows' fields take them, for the tests of
calculations/Objets: catalogue objects (their J2000 place and motion read
from data/catalogue.tsv) by astropy (Debian's python3-astropy), the mean
place of date as tests/astro/ReferencesEtoiles.h makes it; the Sun, the Moon
and the planets by PyEphem (python3-ephem), with no refraction and at sea
level: the apparent place from the site and from the Earth's centre at the
instant, the astrometric J2000 place from the Earth's centre at 0 h UT, and
the day's rises, transits and sets with the program's horizon for a star
(-0.01 rad, the upper limb), with the distance, diameter, magnitude and
illuminated part.

Run from the repository's root:
    /usr/bin/python3 tools/ephemerides/references_objets.py > tests/calculations/ReferencesObjets.h
"""
import math
import sys
import warnings

import astropy.units as u
import ephem
from astropy.coordinates import FK5, SkyCoord
from astropy.time import Time

JJ_PYEPHEM = 2415020.0
CORPS = {"Soleil": ephem.Sun, "Lune": ephem.Moon, "Jupiter": ephem.Jupiter, "Saturne": ephem.Saturn}

# Query, catalogue name or body, date, time (UT), site latitude and longitude
# (degrees, east positive).
CAS = [("véga", "Véga", "01-01-2025", "22:00", 48.8333, 2.3333),
       ("arcturus", "Arcturus", "15-06-2090", "03:30", -33.4489, -70.6693),
       ("alpha cmi", "Procyon", "10-02-1910", "20:15", 48.8333, 2.3333),
       ("M31", "Galaxie d'Andromède", "20-10-2026", "23:45", 45.0, 6.0),
       ("lune", "Lune", "25-03-2024", "20:00", 48.8333, 2.3333),
       ("Lune", "Lune", "12-07-2031", "04:10", -33.4489, -70.6693),
       ("jupiter", "Jupiter", "01-01-2025", "18:00", 48.8333, 2.3333),
       ("soleil", "Soleil", "21-06-2025", "12:00", 69.6496, 18.9560),
       ("saturne", "Saturne", "05-09-2026", "01:00", 19.8207, -155.4681)]


def catalogue():
    objets = {}
    with open("data/catalogue.tsv", encoding="utf-8") as f:
        entete = f.readline().rstrip("\n").split("\t")
        for ligne in f:
            champs = dict(zip(entete, ligne.rstrip("\n").split("\t")))
            objets.setdefault(champs["nom"], champs)
    return objets


def jour_julien(date, heure):
    j, m, a = (int(x) for x in date.split("-"))
    h, mi = (int(x) for x in heure.split(":"))
    return ephem.Date("%d/%d/%d %d:%d" % (a, m, j, h, mi))


def moyenne_de_date(o, jj):
    pm_ad = float(o["mu_ad"] or 0)
    pm_dec = float(o["mu_dec"] or 0)
    etoile = SkyCoord(ra=float(o["ad"]) * u.deg, dec=float(o["dec"]) * u.deg, pm_ra_cosdec=pm_ad * u.mas / u.yr,
                      pm_dec=pm_dec * u.mas / u.yr, distance=1e6 * u.pc, radial_velocity=0 * u.km / u.s,
                      frame="icrs", obstime=Time("J2000"))
    date = Time(jj, format="jd", scale="utc")
    place = etoile.apply_space_motion(new_obstime=date).transform_to(FK5(equinox=date))
    return place.ra.deg, place.dec.deg


def observateur(lat, lon, date):
    site = ephem.Observer()
    site.lat, site.lon, site.elevation, site.pressure = str(lat), str(lon), 0, 0
    site.horizon = -0.01
    site.date = site.epoch = date
    return site


def evenements(classe, lat, lon, jour):
    trouves = []
    for genre, methode in (("Passage", "next_transit"), ("Lever", "next_rising"), ("Coucher", "next_setting")):
        site = observateur(lat, lon, jour)
        while True:
            try:
                t = getattr(site, methode)(classe())
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if t >= jour + 1:
                break
            trouves.append(((t - jour) * 1440, genre))
            site.date = ephem.Date(t + ephem.minute)
    return sorted(trouves)


def main():
    warnings.simplefilter("ignore")
    objets = catalogue()
    lignes = []
    for requete, nom, date, heure, lat, lon in CAS:
        instant = jour_julien(date, heure)
        minuit = ephem.Date(math.floor(instant - 0.5) + 0.5)
        jj = float(instant) + JJ_PYEPHEM
        if nom in CORPS:
            classe = CORPS[nom]
            topo = classe(observateur(lat, lon, instant))
            geo = classe(instant)
            j2000 = classe(minuit)  # astrometric, epoch J2000, from the Earth's centre
            distance = topo.earth_distance * (ephem.meters_per_au / 1000 if nom == "Lune" else 1)
            fraction = topo.moon_phase if nom == "Lune" else topo.phase / 100
            place = (math.degrees(topo.ra), math.degrees(topo.dec), math.degrees(geo.g_ra), math.degrees(geo.g_dec),
                     math.degrees(j2000.a_ra), math.degrees(j2000.a_dec))
            corps = (distance, topo.size, topo.mag, fraction * 100)
            jour = evenements(classe, lat, lon, minuit)
        else:
            o = objets[nom]
            ad, dec = moyenne_de_date(o, jj)
            place = (ad, dec, ad, dec, float(o["ad"]), float(o["dec"]))
            corps = (0, 0, 0, 0)
            jour = []
            # The place at 0 h, which the precession window computes.
            place0 = moyenne_de_date(o, float(minuit) + JJ_PYEPHEM)
        liste = ", ".join("{%.3f, astro::TGenreEvenement::%s}" % e for e in jour)
        zero = place0 if nom not in CORPS else (0, 0)
        lignes.append("    {\"%s\", \"%s\", \"%s\", \"%s\", %.4f, %.4f, %s, {%.7f, %.7f}, %.4f, %.3f, %.3f, %.3f, {%s}},"
                      % (requete, nom, date, heure, lat, lon, ", ".join("%.7f" % x for x in place), zero[0], zero[1],
                         corps[0], corps[1], corps[2], corps[3], liste))
    sys.stdout.write(
        "// Generated by tools/ephemerides/references_objets.py (astropy, PyEphem %s): do not edit.\n"
        "// query, name, date, time (UT), site {latitude, longitude east}, places (degrees): from\n"
        "// the site, from the Earth's centre, J2000; the mean place of date at 0 h (catalogue\n"
        "// objects); distance (au; km for the Moon), diameter (arcsec), magnitude,\n"
        "// illuminated part (%%); the day's events (minutes after 0 h UT).\n"
        "#pragma once\n\n#include \"astro/Sideral.h\"\n\n#include <vector>\n\nnamespace references {\n\n"
        "struct TEvenementObjet {\n    double Minutes;\n    astro::TGenreEvenement Genre;\n};\n\n"
        "struct TReferenceObjet {\n    const char* Requete;\n    const char* Nom;\n    const char* Date;\n"
        "    const char* Heure;\n    double Latitude, Longitude;\n    double AdLieu, DecLieu, AdCentre, DecCentre, "
        "AdJ2000, DecJ2000;\n    struct {\n        double Ad, Dec;\n    } MoyenneMinuit;\n"
        "    double Distance, Diametre, Magnitude, Phase;\n    std::vector<TEvenementObjet> Evenements;\n};\n\n"
        "inline const TReferenceObjet Objets[] = {\n" % ephem.__version__)
    sys.stdout.write("\n".join(lignes) + "\n};\n\n} // namespace references\n")


main()

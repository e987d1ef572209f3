#!/usr/bin/python3
"""Writes ReferencesCourbe.h: bodies' altitudes and azimuths along a night
curve's hours, the Moon's altitude and illuminated fraction, and the
bodies' rises, transits and sets in civil time, from PyEphem (Debian's
python3-ephem), for the night curve's tests.

Run from this folder: /usr/bin/python3 references_courbe.py > ReferencesCourbe.h
"""
import math

import ephem

# name, body (the TCorps name), date, latitude, longitude east (degrees,
# minutes), the site's zone and the summer hour (civil time is UT + their
# sum all night), RA/Dec for a star (hours, degrees, or None for a body)
CAS = [
    ("the Moon near full from Paris", "Lune", (2025, 3, 15), (48, 50), (2, 20), (1, 0), None),
    ("Jupiter from Paris", "Jupiter", (2026, 12, 25), (48, 50), (2, 20), (1, 0), None),
    ("the Sun from Paris in summer time", "Soleil", (2025, 6, 21), (48, 50), (2, 20), (1, 1), None),
    ("Mars from Washington", "Mars", (2025, 2, 10), (38, 55), (-77, -4), (-5, 0), None),
    ("Venus from Paris", "Venus", (2026, 12, 25), (48, 50), (2, 20), (1, 0), None),
    ("Sirius typed from Paris", "Aucun", (1998, 1, 1), (48, 50), (2, 20), (1, 0), (6 + 45.0 / 60, -(16 + 43 / 60))),
]

CORPS = {"Lune": ephem.Moon, "Jupiter": ephem.Jupiter, "Soleil": ephem.Sun, "Mars": ephem.Mars,
         "Venus": ephem.Venus}

# The window's horizon for rises and sets: the upper limb at -0.01 radian.
HORIZON = ephem.degrees(-0.01)


def observateur(lat, lon):
    o = ephem.Observer()
    o.lat = ephem.degrees("%d:%d" % lat)
    o.lon = ephem.degrees("%s%d:%d" % ("-" if lon[0] < 0 else "", abs(lon[0]), abs(lon[1])))
    o.elevation = 0
    o.pressure = 0
    return o


def corps(nom, radec, date):
    if radec is None:
        return CORPS[nom]()
    etoile = ephem.FixedBody()
    etoile._ra = ephem.hours(math.radians(radec[0] * 15))
    etoile._dec = ephem.degrees(math.radians(radec[1]))
    etoile._epoch = date
    return etoile


def civil(d, decalage):
    minutes = round((float(d) % 1 + 0.5) * 1440 + decalage * 60) % 1440
    return "%02d:%02d" % (minutes // 60, minutes % 60)


def main():
    print("// Written by references_courbe.py from PyEphem %s: do not edit." % ephem.__version__)
    print("#pragma once\n\nnamespace references_courbe {\n")
    print("struct TEvenement {\n    char genre;          // 'L' rise, 'P' transit, 'C' set\n"
          "    const char* texte;   // civil time\n};\n")
    print("// Hourly from 12:20 civil time, 24 samples (between the curve's half-hour")
    print("// nodes of a body's place): the object's altitude and azimuth (from the")
    print("// north through the east) and the Moon's altitude, degrees; the Moon's")
    print("// illuminated fraction at 00:00.")
    print("struct TCas {\n    const char* nom;\n    const char* corps;\n    const char* date;\n"
          "    const char* latitude;\n    const char* longitude;  // positive west\n    int zone, heureEte;\n"
          "    const char* ad[2];  // typed RA hours, minutes; Dec degrees, minutes\n"
          "    const char* dec[2];\n"
          "    double hauteur[24], azimut[24], lune[24];\n    double fractionLune;\n"
          "    TEvenement evenements[8];\n};\n")
    print("inline const TCas Cas[] = {")
    for nom, nomCorps, (a, m, j), lat, lon, (zone, ete), radec in CAS:
        decalage = zone + ete
        o = observateur(lat, lon)
        debut = ephem.Date((a, m, j, 12 - decalage, 0, 0))
        b = corps(nomCorps, radec, ephem.Date((a, m, j)))
        lune = ephem.Moon()
        hauteurs, azimuts, lunes = [], [], []
        for k in range(24):
            o.date = ephem.Date(debut + k * ephem.hour + 20 * ephem.minute)
            b.compute(o)
            lune.compute(o)
            hauteurs.append(math.degrees(b.alt))
            azimuts.append(math.degrees(b.az))
            lunes.append(math.degrees(lune.alt))
        o.date = ephem.Date(debut + 12 * ephem.hour)
        lune.compute(o)
        fraction = lune.moon_phase
        evenements = []
        if radec is None:
            o.horizon = HORIZON
            for genre, suivant in (("L", o.next_rising), ("P", o.next_transit), ("C", o.next_setting)):
                o.date = debut
                while True:
                    try:
                        d = suivant(b) if genre == "P" else suivant(b, use_center=False)
                    except (ephem.AlwaysUpError, ephem.NeverUpError):
                        break
                    if d > debut + 1:
                        break
                    evenements.append((float(d), genre, civil(d, decalage)))
                    o.date = ephem.Date(d + ephem.minute)
            o.horizon = 0
        evenements.sort()
        latitude = "%+03d:%02d" % lat
        longitude = "%s%03d:%02d" % ("+" if lon[0] < 0 else "-", abs(lon[0]), abs(lon[1]))
        if radec:
            h = int(radec[0])
            ad = '{"%02d", "%04.1f"}' % (h, (radec[0] - h) * 60)
            dd = abs(radec[1])
            dec = '{"%s%02d", "%02d"}' % ("-" if radec[1] < 0 else "+", int(dd), round((dd - int(dd)) * 60))
        else:
            ad, dec = '{"00", "00.0"}', '{"+00", "00"}'
        liste = lambda v: "{" + ", ".join("%.4f" % x for x in v) + "}"
        print('    {"%s", "%s", "%02d-%02d-%04d", "%s", "%s", %d, %d, %s, %s,' % (
            nom, nomCorps, j, m, a, latitude, longitude, zone, ete, ad, dec))
        print("     %s,\n     %s,\n     %s,\n     %.4f," % (liste(hauteurs), liste(azimuts), liste(lunes), fraction))
        print("     {" + ", ".join("{'%s', \"%s\"}" % (g, t) for _, g, t in evenements) + "}},")
    print("};\n\n} // namespace references_courbe")


main()

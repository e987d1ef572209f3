#!/usr/bin/python3
"""The rise, transit and set line of the local coordinates window at the ends
of the UT day, from PyEphem: a body that sets in the day's last half minute
and a star that sets twice in one UT day. Each event of the day, in seconds
after 0 h UT: the centre at -0.01 radian (-34.38'), no refraction, as the
window takes rises and sets.

    /usr/bin/python3 tools/ephemerides/references_fin_de_jour.py > tests/calculations/ReferencesFinDeJour.h

Needs python3-ephem (Debian's /usr/bin/python3); not needed to build or test.
"""
import ephem

# query, date (UT), latitude and longitude (degrees, east), body or
# catalogue star (J2000 place in degrees, proper motion in mas a year)
CAS = [
    ("uranus", (1945, 9, 20), -33.8667, 151.2167, ephem.Uranus()),
    ("alpha ori", (2084, 3, 28), 48.8333, 2.3333, ("5:55:10.305", "7:24:25.43", 27.54, 11.3)),
]

GENRES = {"Lever": "Lever", "Coucher": "Coucher", "Passage": "Passage"}


def corps(c):
    if not isinstance(c, tuple):
        return c
    etoile = ephem.FixedBody()
    etoile._ra, etoile._dec, etoile._epoch = c[0], c[1], ephem.J2000
    etoile._pmra, etoile._pmdec = c[2], c[3]
    return etoile


def evenements(date, lat, lon, c):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation, o.pressure, o.horizon = str(lat), str(lon), 0, 0, "-0:34.38"
    debut = ephem.Date(date)
    trouves = []
    for sens, genre in ((o.next_rising, "Lever"), (o.next_setting, "Coucher"), (o.next_transit, "Passage")):
        t = debut
        while True:
            o.date = t
            try:
                e = sens(c)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if e >= debut + 1:
                break
            trouves.append(((e - debut) * 86400, genre))
            t = ephem.Date(e + ephem.minute)
    return sorted(trouves)


print("// Made by tools/ephemerides/references_fin_de_jour.py from PyEphem %s; do not edit." % ephem.__version__)
print("#pragma once\n\n#include \"astro/Sideral.h\"\n\n#include <vector>\n\nnamespace references {\n")
print("struct TEvenementFinDeJour {\n    double Secondes;  // after 0 h UT\n    astro::TGenreEvenement Genre;\n};\n")
print("struct TJourneeFinDeJour {\n    const char* Requete;\n    const char* Date;\n"
      "    double Latitude, Longitude;  // degrees, longitude east\n    std::vector<TEvenementFinDeJour> Evenements;\n};\n")
print("inline const TJourneeFinDeJour JourneesFinDeJour[] = {")
for requete, (a, m, j), lat, lon, c in CAS:
    liste = ", ".join("{%.1f, astro::TGenreEvenement::%s}" % e for e in evenements((a, m, j), lat, lon, corps(c)))
    print('    {"%s", "%02d-%02d-%04d", %.4f, %.4f, {%s}},' % (requete, j, m, a, lat, lon, liste))
print("};\n\n} // namespace references")

#!/usr/bin/python3
"""Whether the Sun sets and rises in the planner's night (from 12:00 civil
time for one day), from PyEphem: its sunset and sunrise (the centre at
-0:50, no refraction), or that it stays up (midnight sun) or down (polar
night) the whole night.

    /usr/bin/python3 tools/ephemerides/references_soleil.py > tests/calculations/ReferencesSoleil.h

Needs python3-ephem (Debian's /usr/bin/python3); not needed to build or test.
"""
import ephem

# name, latitude (degrees, north), longitude (degrees, east), zone + summer
# hour (hours), evening's date
CAS = [
    ("Tromso, nuit polaire", 69.6492, 18.9553, 1, (2026, 12, 21)),
    ("Tromso, soleil de minuit", 69.6492, 18.9553, 2, (2027, 6, 21)),
    ("Tromso, equinoxe", 69.6492, 18.9553, 1, (2027, 3, 20)),
    ("Paris, hiver", 48.8333, 2.3333, 1, (2026, 12, 25)),
]

DUBLIN = 2415020.0


def jj(date):
    return float(date) + DUBLIN


print("// Made by tools/ephemerides/references_soleil.py from PyEphem %s; do not edit." % ephem.__version__)
print("#pragma once\n\nnamespace references {\n")
print("enum class TSoleilNuit { CoucherEtLever, ResteLeve, ResteCouche };\n")
print("struct TNuitSoleil {\n    const char* nom;\n    double latitude, longitude;  // degrees, longitude east\n"
      "    double zone;\n    int annee, mois, jour;\n    TSoleilNuit soleil;\n"
      "    double coucher, lever;  // UTC Julian Days; 0 when the Sun stays up or down\n};\n")
print("inline const TNuitSoleil NuitsSoleil[] = {")
for nom, lat, lon, zone, (a, m, j) in CAS:
    t0 = jj(ephem.Date((a, m, j, 12, 0, 0))) - zone / 24
    o = ephem.Observer()
    o.lat, o.lon, o.elevation, o.pressure, o.horizon = str(lat), str(lon), 0, 0, "-0:50"
    depart = ephem.Date(t0 - DUBLIN)
    try:
        coucher = jj(o.next_setting(ephem.Sun(), start=depart, use_center=True))
        lever = jj(o.next_rising(ephem.Sun(), start=depart, use_center=True))
        assert coucher < lever < t0 + 1
        etat = "CoucherEtLever"
    except ephem.AlwaysUpError:
        coucher = lever = 0
        etat = "ResteLeve"
    except ephem.NeverUpError:
        coucher = lever = 0
        etat = "ResteCouche"
    print('    {"%s", %.4f, %.4f, %d, %d, %d, %d, TSoleilNuit::%s, %.6f, %.6f},'
          % (nom, lat, lon, zone, a, m, j, etat, coucher, lever))
print("};\n\n} // namespace references")

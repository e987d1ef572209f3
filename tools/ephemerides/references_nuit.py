#!/usr/bin/python3
"""Reference times of the planner's night from PyEphem: the Moon's rises and
sets (upper limb on the horizon, PyEphem's refraction at 1010 mbar), the
sunset and sunrise (the Sun's centre at -0:50, no refraction) and the ends of
astronomical twilight (the centre at -18 degrees, no refraction), within the
night that runs from 12:00 civil time for one day.

    /usr/bin/python3 tools/ephemerides/references_nuit.py > tests/astro/ReferencesNuit.h

Needs python3-ephem (Debian's /usr/bin/python3); not needed to build or test.
"""
import ephem

# name, latitude (degrees, north), longitude (degrees, east), zone + summer
# hour (hours), evening's date
CAS = [
    ("Paris, hiver", 48.8333, 2.3333, 1, (2026, 12, 25)),
    ("Paris, ete", 48.8333, 2.3333, 2, (2026, 6, 21)),
    ("Paris, printemps", 48.8333, 2.3333, 1, (2025, 3, 14)),
    ("Paris, automne", 48.8333, 2.3333, 2, (2024, 10, 17)),
    ("Reykjavik, ete", 64.15, -21.95, 0, (2025, 6, 10)),
    ("Tromso, hiver", 65.0, 18.95, 1, (2025, 12, 21)),
    ("Quito", -0.22, -78.51, -5, (2025, 9, 7)),
    ("Santiago, hiver", -33.45, -70.67, -4, (2025, 7, 10)),
    ("Sydney, ete", -33.87, 151.21, 11, (2026, 1, 3)),
    ("Ushuaia, ete", -54.8, -68.3, -3, (2025, 12, 20)),
    ("Sud 60, hiver", -60.0, -45.0, -3, (2026, 6, 20)),
    ("Sud 60, ete", -60.0, -45.0, -3, (2025, 12, 5)),
    ("Honolulu", 21.3, -157.86, -10, (2026, 4, 2)),
    ("Pekin", 39.9, 116.4, 8, (2026, 8, 28)),
]

DUBLIN = 2415020.0


def jj(date):
    return float(date) + DUBLIN


def debut(cas):
    _, _, _, zone, (a, m, j) = cas
    return jj(ephem.Date((a, m, j, 12, 0, 0))) - zone / 24


def evenements(observateur, corps, t0, t1):
    trouves = []
    for sens, nom in ((observateur.next_rising, "Lever"), (observateur.next_setting, "Coucher")):
        t = ephem.Date(t0 - DUBLIN)
        while True:
            try:
                e = sens(corps, start=t)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if jj(e) >= t1:
                break
            trouves.append((jj(e), nom))
            t = ephem.Date(e + ephem.minute)
    return sorted(trouves)


def observateur(lat, lon):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation = str(lat), str(lon), 0
    return o


def soleil(lat, lon, t0, t1, horizon):
    o = observateur(lat, lon)
    o.pressure = 0
    o.horizon = horizon
    s = ephem.Sun()
    trouves = []
    for sens, nom in ((o.next_setting, "Coucher"), (o.next_rising, "Lever")):
        try:
            e = sens(s, start=ephem.Date(t0 - DUBLIN), use_center=True)
            if jj(e) < t1:
                trouves.append((jj(e), nom))
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            pass
    return trouves


def temps(liste):
    return "{" + ", ".join("{%.6f, %s}" % (t, "true" if n == "Lever" else "false") for t, n in liste) + "}"


print("// Made by tools/ephemerides/references_nuit.py from PyEphem %s; do not edit." % ephem.__version__)
print("#pragma once\n\n#include <vector>\n\nnamespace references {\n")
print("struct TTempsNuit {\n    double jj;\n    bool lever;\n};\n")
print("struct TNuitReference {\n    const char* nom;\n    double latitude, longitude;  // degrees, longitude east\n"
      "    double zone;\n    int annee, mois, jour;\n    double debut;  // UTC Julian Day of 12:00 civil time\n"
      "    std::vector<TTempsNuit> lune, soleil, crepuscule;\n};\n")
print("inline const std::vector<TNuitReference> Nuits = {")
for cas in CAS:
    nom, lat, lon, zone, (a, m, j) = cas
    t0 = debut(cas)
    t1 = t0 + 1
    o = observateur(lat, lon)
    lune = evenements(o, ephem.Moon(), t0, t1)
    print('    {"%s", %.4f, %.4f, %d, %d, %d, %d, %.6f,' % (nom, lat, lon, zone, a, m, j, t0))
    print("     %s," % temps(lune))
    print("     %s," % temps(sorted(soleil(lat, lon, t0, t1, "-0:50"))))
    print("     %s}," % temps(sorted(soleil(lat, lon, t0, t1, "-18"))))
print("};\n\n} // namespace references")

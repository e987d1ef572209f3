#!/usr/bin/python3
"""Reference times of the planner's nights in which summer time begins or
ends, and of ordinary nights beside them: sunset and sunrise from PyEphem
(the Sun's centre at -0:50, no refraction, as references_nuit.py), and, from
Python's zoneinfo over the system's tz database, the UTC offset at each, and
the change of civil time (its instant, the clock's reading before and after,
written as the planner's summary writes it).

    /usr/bin/python3 tools/ephemerides/references_changement.py > tests/calculations/ReferencesChangement.h

Needs python3-ephem (Debian's /usr/bin/python3); not needed to build or test.
"""
import datetime
import zoneinfo

import ephem

# name, latitude (degrees, north), longitude (degrees, east), zone, evening's date
CAS = [
    ("Paris, passage a l'heure d'ete", 48.8333, 2.3333, "Europe/Paris", (2026, 3, 28)),
    ("Paris, retour a l'heure d'hiver", 48.8333, 2.3333, "Europe/Paris", (2026, 10, 24)),
    ("Paris, nuit ordinaire", 48.8333, 2.3333, "Europe/Paris", (2026, 3, 27)),
    ("Sydney, fin de l'heure d'ete", -33.87, 151.21, "Australia/Sydney", (2026, 4, 4)),
    ("Sydney, debut de l'heure d'ete", -33.87, 151.21, "Australia/Sydney", (2026, 10, 3)),
    ("Sydney, nuit ordinaire", -33.87, 151.21, "Australia/Sydney", (2026, 10, 4)),
    ("Santiago, fin de l'heure d'ete", -33.45, -70.67, "America/Santiago", (2026, 4, 4)),
    ("Santiago, debut de l'heure d'ete", -33.45, -70.67, "America/Santiago", (2026, 9, 5)),
    ("Tokyo", 35.68, 139.69, "Asia/Tokyo", (2026, 3, 28)),
]

DUBLIN = 2415020.0
UNIX = 2440587.5
UTC = datetime.timezone.utc


def jj(date):
    return float(date) + DUBLIN


def instant(t):
    return datetime.datetime(1970, 1, 1, tzinfo=UTC) + datetime.timedelta(days=t - UNIX)


def decalage(zone, t):
    """The offset in minutes east at the UT Julian Day t."""
    return int(instant(t).astimezone(zone).utcoffset().total_seconds() // 60)


def texte_decalage(minutes):
    if minutes == 0:
        return "TU"
    signe = "+" if minutes > 0 else "-"
    h, m = divmod(abs(minutes), 60)
    return "TU%s%d" % (signe, h) + (":%02d" % m if m else "")


def midi(zone, a, m, j):
    local = datetime.datetime(a, m, j, 12, 0, tzinfo=zone)
    return UNIX + (local.astimezone(UTC) - datetime.datetime(1970, 1, 1, tzinfo=UTC)).total_seconds() / 86400


def soleil(lat, lon, t0, sens):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation = str(lat), str(lon), 0
    o.pressure = 0
    o.horizon = "-0:50"
    methode = o.next_setting if sens == "coucher" else o.next_rising
    return jj(methode(ephem.Sun(), start=ephem.Date(t0 - DUBLIN), use_center=True))


def changement(zone, t0, t1):
    """The change within [t0, t1), to the second: instant, offsets, text."""
    avant, apres = decalage(zone, t0), decalage(zone, t1)
    if avant == apres:
        return None
    a, b = t0, t1
    while (b - a) * 86400 > 0.5:
        m = (a + b) / 2
        if decalage(zone, m) == avant:
            a = m
        else:
            b = m
    secondes = round((b - UNIX) * 86400)
    t = UNIX + secondes / 86400
    exact = datetime.datetime(1970, 1, 1, tzinfo=UTC) + datetime.timedelta(seconds=secondes)
    horloge = lambda minutes: (exact + datetime.timedelta(minutes=minutes)).strftime("%H:%M")
    texte = "%s (%s) devient %s (%s)" % (horloge(avant), texte_decalage(avant), horloge(apres), texte_decalage(apres))
    return t, avant, apres, texte


print("// Made by tools/ephemerides/references_changement.py from PyEphem %s and Python's zoneinfo;"
      " do not edit." % ephem.__version__)
print("#pragma once\n\nnamespace references {\n")
print("struct TTempsChangement {\n    double jj;        // UTC Julian Day\n"
      "    int decalage;     // the zone's offset then, minutes east\n"
      "    int minuteLocale; // the civil time, minutes from midnight\n"
      "    const char* texteDecalage;  // the offset as the planner labels it: \"TU+2\"\n};\n")
print("struct TNuitChangement {\n    const char* nom;\n    double latitude, longitude;  // degrees, longitude east\n"
      "    const char* fuseau;\n    int annee, mois, jour;\n    TTempsChangement coucher, lever;\n"
      "    double changement;  // UTC Julian Day of the change of civil time; 0 when none\n"
      "    const char* texte;  // the summary's line; \"\" when none\n};\n")
print("inline const TNuitChangement NuitsChangement[] = {")
for nom, lat, lon, fuseau, (a, m, j) in CAS:
    zone = zoneinfo.ZoneInfo(fuseau)
    t0 = midi(zone, a, m, j)
    suivant = datetime.date(a, m, j) + datetime.timedelta(days=1)
    t1 = midi(zone, suivant.year, suivant.month, suivant.day)
    temps = []
    for sens in ("coucher", "lever"):
        t = soleil(lat, lon, t0, sens)
        local = instant(t).astimezone(zone)
        d = decalage(zone, t)
        temps.append('{%.6f, %d, %d, "%s"}' % (t, d, local.hour * 60 + local.minute, texte_decalage(d)))
    c = changement(zone, t0, t1)
    print('    {"%s", %.4f, %.4f, "%s", %d, %d, %d,' % (nom, lat, lon, fuseau, a, m, j))
    print("     %s, %s, %s, \"%s\"}," % (temps[0], temps[1], "%.8f" % c[0] if c else "0", c[3] if c else ""))
print("};\n\n} // namespace references")

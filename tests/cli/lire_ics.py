#!/usr/bin/python3
"""Reads back orvalis-calcul's iCalendar files with python3-icalendar and
checks what a desktop calendar relies on: every line ends in CR LF and
holds at most 75 octets, every VEVENT parses with its UID, DTSTAMP,
DTSTART in UTC and SUMMARY, the UIDs are unique, and the files given are
the same events (the same UIDs) when more than one is given.

    lire_ics.py NOMBRE FICHIER [FICHIER...]   NOMBRE: the VEVENTs expected
"""
import datetime
import sys

try:
    import icalendar
except ImportError:
    print("python3-icalendar missing")
    sys.exit(77)


def lire(chemin, attendus):
    with open(chemin, "rb") as f:
        octets = f.read()
    lignes = octets.split(b"\r\n")
    if lignes[-1] != b"":
        sys.exit("%s: the last line does not end in CR LF" % chemin)
    for ligne in lignes[:-1]:
        if b"\n" in ligne or b"\r" in ligne:
            sys.exit("%s: a bare line end in %r" % (chemin, ligne))
        if len(ligne) > 75:
            sys.exit("%s: %d octets: %r" % (chemin, len(ligne), ligne))
        ligne.decode("utf-8")  # a fold inside a character would not decode
    calendrier = icalendar.Calendar.from_ical(octets.decode("utf-8"))
    if str(calendrier["VERSION"]) != "2.0" or "PRODID" not in calendrier:
        sys.exit("%s: VERSION or PRODID" % chemin)
    uids = []
    for evenement in calendrier.walk("VEVENT"):
        for cle in ("UID", "DTSTAMP", "DTSTART", "SUMMARY", "DESCRIPTION"):
            if cle not in evenement:
                sys.exit("%s: a VEVENT without %s" % (chemin, cle))
        debut = evenement.decoded("DTSTART")
        if not isinstance(debut, datetime.datetime) or debut.utcoffset() != datetime.timedelta(0):
            sys.exit("%s: DTSTART not in UTC: %r" % (chemin, debut))
        uids.append(str(evenement["UID"]))
    if len(uids) != attendus:
        sys.exit("%s: %d VEVENTs, %d expected" % (chemin, len(uids), attendus))
    if len(set(uids)) != len(uids):
        sys.exit("%s: UIDs given twice" % chemin)
    return uids


def main():
    attendus = int(sys.argv[1])
    premiers = lire(sys.argv[2], attendus)
    for chemin in sys.argv[3:]:
        if lire(chemin, attendus) != premiers:
            sys.exit("%s: UIDs differ from %s's" % (chemin, sys.argv[2]))


main()

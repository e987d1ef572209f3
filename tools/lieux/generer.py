#!/usr/bin/python3
"""Builds the list of places (data/lieux.tsv) from Debian's stellarium-data
(data/base_locations.bin.gz: towns, observatories, IANA zones, populations)
and kstars-data (citydb.sqlite: cities with fixed offsets), installed or
unpacked with `dpkg-deb -x` under a folder given by --racine.

Stellarium's places carry no country: it comes from the place's IANA zone
(tzdata's zone1970.tab and zone.tab), narrowed by the place's UN region and,
where a zone spans several countries, by its province's name in ISO 3166-2
(iso-codes). Those two come from the system, not from --racine.

Three committed tables beside this script complete the sources:
noms_francais.tsv, the French names of foreign places (other names of the
place: "Londres" finds London); sites_observation.tsv, the observing sites
French amateurs go to, and lieux_corriges.tsv, the places whose sources' row
is wrong. Each row of those two is a place with the source of its position
and elevation; it stands for the sources' rows it names under `remplace`
(of its country, within REMPLACE_KM), whose names become its other names
and whose population it keeps when it gives none; without a position, it is
the first row it names, renamed.

The output is the same bytes for the same sources: rows in a fixed order,
numbers in fixed formats, no dates.

    /usr/bin/python3 tools/lieux/generer.py [--racine DIR] [-o FILE]
"""

import argparse
import collections
import gzip
import json
import math
import os
import sqlite3
import struct
import sys
import unicodedata
from datetime import datetime, timezone
from zoneinfo import ZoneInfo

COLONNES = ["nom", "region", "pays", "latitude", "longitude", "altitude", "fuseau", "population", "code_pays",
            "capitale", "autres_noms"]

ICI = os.path.dirname(os.path.abspath(__file__))

ZONEINFO = "/usr/share/zoneinfo"
ISO_3166_2 = "/usr/share/iso-codes/json/iso_3166-2.json"

# French names of the countries most often looked for; the others keep the
# English name of stellarium's iso3166.tab.
PAYS_FRANCAIS = {
    "AD": "Andorre", "AE": "Émirats arabes unis", "AR": "Argentine", "AT": "Autriche", "AU": "Australie",
    "BE": "Belgique", "BG": "Bulgarie", "BR": "Brésil", "CA": "Canada", "CH": "Suisse", "CL": "Chili",
    "CN": "Chine", "CO": "Colombie", "CY": "Chypre", "CZ": "Tchéquie", "DE": "Allemagne", "DK": "Danemark",
    "DZ": "Algérie", "EG": "Égypte", "ES": "Espagne", "FI": "Finlande", "FR": "France", "GB": "Royaume-Uni",
    "GR": "Grèce", "HR": "Croatie", "HU": "Hongrie", "ID": "Indonésie", "IE": "Irlande", "IL": "Israël",
    "IN": "Inde", "IS": "Islande", "IT": "Italie", "JP": "Japon", "KR": "Corée du Sud", "LU": "Luxembourg",
    "MA": "Maroc", "MC": "Monaco", "MX": "Mexique", "NC": "Nouvelle-Calédonie", "NL": "Pays-Bas",
    "NO": "Norvège", "NZ": "Nouvelle-Zélande", "PE": "Pérou", "PF": "Polynésie française", "PL": "Pologne",
    "PM": "Saint-Pierre-et-Miquelon", "PT": "Portugal", "RO": "Roumanie", "RU": "Russie", "SE": "Suède",
    "SK": "Slovaquie", "SN": "Sénégal", "TN": "Tunisie", "TR": "Turquie", "UA": "Ukraine",
    "US": "États-Unis", "VN": "Viêt Nam", "WF": "Wallis-et-Futuna", "ZA": "Afrique du Sud",
    "AF": "Afghanistan", "AL": "Albanie", "AM": "Arménie", "AZ": "Azerbaïdjan", "BA": "Bosnie-Herzégovine",
    "BD": "Bangladesh", "BJ": "Bénin", "BO": "Bolivie", "BY": "Biélorussie", "CD": "République démocratique du Congo",
    "CG": "République du Congo", "CI": "Côte d'Ivoire", "CM": "Cameroun", "CU": "Cuba", "EC": "Équateur",
    "EE": "Estonie", "ET": "Éthiopie", "GE": "Géorgie", "GH": "Ghana", "GN": "Guinée", "IQ": "Irak",
    "IR": "Iran", "JO": "Jordanie", "KE": "Kenya", "KH": "Cambodge", "KP": "Corée du Nord", "KZ": "Kazakhstan",
    "LA": "Laos", "LB": "Liban", "LI": "Liechtenstein", "LK": "Sri Lanka", "LT": "Lituanie", "LV": "Lettonie",
    "LY": "Libye", "MD": "Moldavie", "ME": "Monténégro", "MG": "Madagascar", "MK": "Macédoine du Nord",
    "ML": "Mali", "MM": "Birmanie", "MN": "Mongolie", "MT": "Malte", "MY": "Malaisie", "NE": "Niger",
    "NG": "Nigeria", "NP": "Népal", "PH": "Philippines", "PK": "Pakistan", "PY": "Paraguay",
    "SA": "Arabie saoudite", "SD": "Soudan", "SG": "Singapour", "SI": "Slovénie", "RS": "Serbie", "SY": "Syrie",
    "TD": "Tchad", "TG": "Togo", "TH": "Thaïlande", "TW": "Taïwan", "UY": "Uruguay", "UZ": "Ouzbékistan",
    "VA": "Vatican", "VE": "Venezuela", "YE": "Yémen",
}

# The overseas departments, listed as France with the department as region.
OUTRE_MER = {"GP": "Guadeloupe", "MQ": "Martinique", "GF": "Guyane", "RE": "La Réunion", "YT": "Mayotte"}

# France's regions as stellarium writes them (without accents, some in
# English), to their names.
REGIONS_FRANCE = {
    "Auvergne-Rhone-Alpes": "Auvergne-Rhône-Alpes", "Bourgogne-Franche-Comte": "Bourgogne-Franche-Comté",
    "Brittany": "Bretagne", "Centre": "Centre-Val de Loire", "Corsica": "Corse", "Grand Est": "Grand Est",
    "Hauts-de-France": "Hauts-de-France", "Ile-de-France": "Île-de-France", "Normandy": "Normandie",
    "Nouvelle-Aquitaine": "Nouvelle-Aquitaine", "Occitanie": "Occitanie", "Pays de la Loire": "Pays de la Loire",
    "Provence-Alpes-Cote d'Azur": "Provence-Alpes-Côte d'Azur",
}

# The prefectures, as they are written, and their country code (the
# overseas ones are found under their own): each must be in the list, and
# gives its spelling to the place of that name.
PREFECTURES = [
    "Bourg-en-Bresse", "Laon", "Moulins", "Digne-les-Bains", "Gap", "Nice", "Privas", "Charleville-Mézières",
    "Foix", "Troyes", "Carcassonne", "Rodez", "Marseille", "Caen", "Aurillac", "Angoulême", "La Rochelle",
    "Bourges", "Tulle", "Ajaccio", "Bastia", "Dijon", "Saint-Brieuc", "Guéret", "Périgueux", "Besançon",
    "Valence", "Évreux", "Chartres", "Quimper", "Nîmes", "Toulouse", "Auch", "Bordeaux", "Montpellier",
    "Rennes", "Châteauroux", "Tours", "Grenoble", "Lons-le-Saunier", "Mont-de-Marsan", "Blois",
    "Saint-Étienne", "Le Puy-en-Velay", "Nantes", "Orléans", "Cahors", "Agen", "Mende", "Angers", "Saint-Lô",
    "Châlons-en-Champagne", "Chaumont", "Laval", "Nancy", "Bar-le-Duc", "Vannes", "Metz", "Nevers", "Lille",
    "Beauvais", "Alençon", "Arras", "Clermont-Ferrand", "Pau", "Tarbes", "Perpignan", "Strasbourg", "Colmar",
    "Lyon", "Vesoul", "Mâcon", "Le Mans", "Chambéry", "Annecy", "Paris", "Rouen", "Melun", "Versailles",
    "Niort", "Amiens", "Albi", "Montauban", "Toulon", "Avignon", "La Roche-sur-Yon", "Poitiers", "Limoges",
    "Épinal", "Auxerre", "Belfort", "Évry", "Nanterre", "Bobigny", "Créteil", "Cergy",
]
PREFECTURES_OUTRE_MER = [("Basse-Terre", "GP"), ("Fort-de-France", "MQ"), ("Cayenne", "GF"),
                         ("Saint-Denis", "RE"), ("Mamoudzou", "YT")]

# kstars' country names that stellarium's iso3166.tab spells otherwise.
PAYS_KSTARS = {
    "USA": "US", "US Territory": "US", "Bénin": "BJ", "Ivory coast": "CI", "Congo": "CG",
    "Congo (Democratic Republic)": "CD", "Dem rep of Congo": "CD", "Guinea Bissau": "GW", "Swaziland": "SZ",
    "Macedonia": "MK", "Cape Verde": "CV", "Ascension Island": "SH", "Pitcairn Islands": "PN",
    "St. Lucia": "LC", "Virgin Islands": "VI", "Yugoslavia": "RS", "Western sahara": "EH",
}

# A kstars city within this distance of a stellarium place of the same name
# is that place.
MEME_LIEU_KM = 50
# The farthest stellarium place a kstars city takes its IANA zone from.
ZONE_VOISINE_KM = 400
# The farthest a row of the committed tables' `remplace` lies from it.
REMPLACE_KM = 30


# Letters that do not decompose into a base letter and an accent.
LETTRES_SIMPLES = str.maketrans({"đ": "d", "Đ": "d", "ł": "l", "Ł": "l", "ø": "o", "Ø": "o", "ß": "ss",
                                 "æ": "ae", "Æ": "ae", "œ": "oe", "Œ": "oe", "ı": "i", "þ": "th", "ð": "d"})


def cle(texte):
    """The text's letters and digits, lower case, without accents."""
    decompose = unicodedata.normalize("NFKD", texte.translate(LETTRES_SIMPLES))
    return "".join(c for c in decompose if c.isalnum() and not unicodedata.combining(c)).lower()


def distance_km(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    a = (math.sin((p2 - p1) / 2) ** 2
         + math.cos(p1) * math.cos(p2) * math.sin(math.radians(lon2 - lon1) / 2) ** 2)
    return 2 * 6371 * math.asin(math.sqrt(min(1.0, a)))


class Flux:
    """Big-endian Qt data stream: QString is a 32-bit byte count (all ones
    for a null string) then UTF-16BE; QChar two bytes; double eight."""

    def __init__(self, octets):
        self.octets, self.position = octets, 0

    def lire(self, format_):
        valeur = struct.unpack_from(">" + format_, self.octets, self.position)[0]
        self.position += struct.calcsize(">" + format_)
        return valeur

    def texte(self):
        taille = self.lire("I")
        if taille == 0xFFFFFFFF:
            return ""
        debut = self.position
        self.position += taille
        return self.octets[debut:self.position].decode("utf-16-be")


def sans_etat(nom, etat):
    """Stellarium tells places of one name apart by their state in brackets,
    "Santiago (Santiago Metropolitan)": the state has its own column here,
    and the name alone is what is typed. Other brackets stay: "Halle (Saale)"."""
    if nom.endswith(")") and " (" in nom:
        base, precision = nom[:-1].rsplit(" (", 1)
        if base and cle(precision) == cle(etat):
            return base
    return nom


def lire_stellarium(chemin):
    """base_locations.bin.gz: a QMap from "name, region" to a place: name,
    state, UN region (QStrings), role (QChar: "C" a country's capital),
    population (int32), latitude, longitude (doubles, degrees east),
    altitude, light pollution (int32s), IANA zone, planet, landscape
    (QStrings), then one byte."""
    flux = Flux(gzip.open(chemin).read())
    lieux = []
    for _ in range(flux.lire("I")):
        flux.texte()
        nom, etat, region = flux.texte(), flux.texte(), flux.texte()
        role = chr(flux.lire("H"))
        population = flux.lire("i")
        latitude, longitude = flux.lire("d"), flux.lire("d")
        altitude = flux.lire("i")
        flux.lire("i")
        fuseau, planete = flux.texte(), flux.texte()
        flux.texte()
        flux.lire("B")
        if planete == "Earth":
            lieux.append({"nom": sans_etat(nom.strip(), etat.strip()), "etat": etat.strip(), "region_onu": region,
                          "population": population, "latitude": latitude, "longitude": longitude,
                          "altitude": altitude, "fuseau": fuseau, "capitale": role == "C", "autres": []})
    if flux.position != len(flux.octets):
        sys.exit(f"{chemin}: {len(flux.octets) - flux.position} octets inattendus en fin de fichier")
    return lieux


def lire_dms(texte):
    """kstars' ' 45° 43\\' 59"' (the sign in front of the degrees)."""
    t = texte.strip()
    signe = -1 if t.startswith("-") else 1
    champs = t.lstrip("+-").replace("°", " ").replace("'", " ").replace('"', " ").split()
    valeur = sum(float(c) / 60 ** i for i, c in enumerate(champs))
    return signe * valeur


def lire_kstars(chemin):
    base = sqlite3.connect(f"file:{chemin}?mode=ro", uri=True)
    villes = []
    for nom, province, pays, lat, lon, tz, altitude in base.execute(
            "SELECT Name, Province, Country, Latitude, Longitude, TZ, Elevation FROM city ORDER BY id"):
        villes.append({"nom": nom.strip(), "province": (province or "").strip(), "pays": pays.strip(),
                       "latitude": lire_dms(lat), "longitude": lire_dms(lon), "tz": tz,
                       "altitude": None if altitude in (-10, 0) else altitude})
    base.close()
    return villes


def lire_tab(chemin, colonne_pays, colonne_zone):
    table = {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#") or not ligne.strip():
                continue
            champs = ligne.rstrip("\n").split("\t")
            table[champs[colonne_zone]] = champs[colonne_pays].split(",")
    return table


def lire_liens(chemin):
    """tzdata.zi's links: an old zone name to the zone it now stands for."""
    liens = {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            champs = ligne.split()
            if len(champs) == 3 and champs[0] == "L":
                liens[champs[2]] = champs[1]
    return liens


def lire_regions_onu(chemin):
    regions = {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            champs = ligne.rstrip("\n").split("\t")
            if not ligne.startswith("#") and len(champs) >= 3 and champs[1] == "Earth":
                regions[champs[2]] = set(champs[3].split(",")) if len(champs) > 3 and champs[3] else set()
    return regions


def lire_pays_anglais(chemin):
    noms = {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            if not ligne.startswith("#") and "\t" in ligne:
                code, nom = ligne.rstrip("\n").split("\t")[:2]
                noms[code] = nom.strip()
    return noms


def lire_subdivisions(chemin):
    """ISO 3166-2: the countries that have a subdivision of each name."""
    pays = collections.defaultdict(set)
    with open(chemin, encoding="utf-8") as f:
        for s in json.load(f)["3166-2"]:
            pays[cle(s["name"])].add(s["code"][:2])
    return pays


def lire_table(nom):
    """A committed table beside this script: rows as dicts by its header,
    after the "#" lines."""
    with open(os.path.join(ICI, nom), encoding="utf-8") as f:
        lignes = [l.rstrip("\n").split("\t") for l in f if not l.startswith("#") and l.strip()]
    for champs in lignes[1:]:
        if len(champs) != len(lignes[0]):
            sys.exit(f"{nom} : ligne illisible {champs!r}")
    return [dict(zip(lignes[0], champs)) for champs in lignes[1:]]


def ajouter_nom(lieu, nom):
    """Another name of the place, unless it folds to one it has."""
    if cle(nom) and all(cle(nom) != cle(n) for n in [lieu["nom"]] + lieu["autres"]):
        lieu["autres"].append(nom)


def appliquer_noms_francais(lieux, table):
    for r in table:
        l = principal(lieux, r["nom"], r["pays"])
        if l is None or cle(r["nom_francais"]) == cle(l["nom"]):
            sys.exit(f"noms_francais.tsv : {r['nom']} ({r['pays']}) absent des sources, ou de même nom")
        ajouter_nom(l, r["nom_francais"])


def remplacer_par_tables(lieux, table, fichier):
    """The places of a committed table, in place of the sources' rows each
    names (every one must be found)."""
    for r in table:
        if r["latitude"]:
            lat, lon = float(r["latitude"]), float(r["longitude"])
            altitude = int(r["altitude"]) if r["altitude"] else None
        else:
            # A new name for a row of the sources: its position and elevation.
            nom = r["remplace"].split("|")[0]
            source = [l for l in lieux if l["nom"] == nom and l.get("code") == r["pays"]]
            if len(source) != 1:
                sys.exit(f"{fichier} : {nom} ({r['pays']}) absent des sources, ou plusieurs fois")
            lat, lon, altitude = source[0]["latitude"], source[0]["longitude"], source[0]["altitude"]
        lieu = {"nom": r["nom"], "etat": r["region"], "region_onu": "", "latitude": lat, "longitude": lon,
                "altitude": altitude, "fuseau": r["fuseau"],
                "code": r["pays"], "candidats": {r["pays"]}, "capitale": False, "autres": [],
                "population": int(r["population"]) if r["population"] else 0}
        for nom in filter(None, r["autres_noms"].split("|")):
            ajouter_nom(lieu, nom)
        for nom in filter(None, r["remplace"].split("|")):
            remplaces = [l for l in lieux if l["nom"] == nom and l.get("code") == r["pays"]
                         and distance_km(lat, lon, l["latitude"], l["longitude"]) < REMPLACE_KM]
            if not remplaces:
                sys.exit(f"{fichier} : {nom} ({r['pays']}) absent des sources près de {r['nom']}")
            for l in remplaces:
                lieux.remove(l)
                ajouter_nom(lieu, l["nom"])
                for autre in l["autres"]:
                    ajouter_nom(lieu, autre)
                lieu["capitale"] = lieu["capitale"] or l["capitale"]
                if not r["population"]:
                    lieu["population"] = max(lieu["population"], l["population"])
        lieux.append(lieu)


def decalage_normal(fuseau, cache={}):
    """The zone's smaller offset of January and July 2025, in hours."""
    if fuseau not in cache:
        try:
            zone = ZoneInfo(fuseau)
            cache[fuseau] = min(datetime(2025, m, 1, tzinfo=timezone.utc).astimezone(zone).utcoffset()
                                for m in (1, 7)).total_seconds() / 3600
        except (KeyError, ValueError, OSError):
            cache[fuseau] = None
    return cache[fuseau]


def attribuer_pays(lieux, zones1970, zones, liens, regions_onu, subdivisions):
    """Each place's country code: its zone's countries within its UN region;
    where several remain, those with a province of the place's state's name;
    then the country its state's other places were given; then the zone's
    own (zone.tab)."""
    indecis = []
    par_etat = collections.defaultdict(collections.Counter)
    for l in lieux:
        fuseau = l["fuseau"] if l["fuseau"] in zones1970 or l["fuseau"] in zones else liens.get(l["fuseau"], "")
        candidats = set(zones1970.get(fuseau, zones.get(fuseau, [])))
        dans_region = candidats & regions_onu.get(l["region_onu"], set())
        candidats = dans_region or candidats
        if len(candidats) > 1:
            candidats = (candidats & subdivisions.get(cle(l["etat"]), set())) or candidats
        l["candidats"] = candidats
        if len(candidats) == 1:
            l["code"] = next(iter(candidats))
            par_etat[(l["etat"], l["region_onu"])][l["code"]] += 1
        else:
            indecis.append(l)
    for l in indecis:
        votes = par_etat.get((l["etat"], l["region_onu"]), collections.Counter())
        votes = sorted(((n, c) for c, n in votes.items() if c in l["candidats"]), key=lambda v: (-v[0], v[1]))
        if votes and l["etat"]:
            l["code"] = votes[0][1]
        else:
            propre = zones.get(l["fuseau"], zones.get(liens.get(l["fuseau"], ""), []))
            l["code"] = propre[0] if propre else (min(l["candidats"]) if l["candidats"] else "")


def principal(lieux, nom, code):
    trouves = [l for l in lieux if cle(l["nom"]) == cle(nom) and code in l["candidats"] | {l.get("code")}]
    return max(trouves, key=lambda l: (l["population"], -lieux.index(l))) if trouves else None


def generer(racine):
    stellarium = os.path.join(racine, "usr/share/stellarium/data")
    lieux = lire_stellarium(os.path.join(stellarium, "base_locations.bin.gz"))
    villes = lire_kstars(os.path.join(racine, "usr/share/kstars/citydb.sqlite"))
    noms_anglais = lire_pays_anglais(os.path.join(stellarium, "iso3166.tab"))
    zones1970 = lire_tab(os.path.join(ZONEINFO, "zone1970.tab"), 0, 2)
    zones = lire_tab(os.path.join(ZONEINFO, "zone.tab"), 0, 2)
    attribuer_pays(lieux, zones1970, zones, lire_liens(os.path.join(ZONEINFO, "tzdata.zi")),
                   lire_regions_onu(os.path.join(stellarium, "regions-geoscheme.tab")),
                   lire_subdivisions(ISO_3166_2))
    appliquer_noms_francais(lieux, lire_table("noms_francais.tsv"))

    # kstars' cities that stellarium lacks (its coordinates are sometimes
    # rough), with the zone of the nearest stellarium place of the same
    # standard offset, of the same country if there is one.
    codes_anglais = {cle(n): c for c, n in noms_anglais.items()}
    par_nom = collections.defaultdict(list)
    for l in lieux:
        for nom in [l["nom"]] + l["autres"]:
            par_nom[cle(nom)].append(l)
    for v in villes:
        code = PAYS_KSTARS.get(v["pays"]) or codes_anglais.get(cle(v["pays"]))
        if code is None:
            sys.exit(f"citydb.sqlite : pays inconnu {v['pays']!r}")
        if any(distance_km(v["latitude"], v["longitude"], l["latitude"], l["longitude"]) < MEME_LIEU_KM
               for l in par_nom[cle(v["nom"])]):
            continue
        voisins = sorted((distance_km(v["latitude"], v["longitude"], l["latitude"], l["longitude"]), i)
                         for i, l in enumerate(lieux) if abs(l["latitude"] - v["latitude"]) < 4)
        proches = [i for d, i in voisins if d < ZONE_VOISINE_KM and decalage_normal(lieux[i]["fuseau"]) == v["tz"]]
        proches.sort(key=lambda i: lieux[i].get("code") != code)  # stable: the nearest of each kind first
        fuseau = lieux[proches[0]]["fuseau"] if proches else ""
        lieux.append({"nom": v["nom"], "etat": v["province"], "region_onu": "", "population": 0,
                      "latitude": v["latitude"], "longitude": v["longitude"], "altitude": v["altitude"],
                      "fuseau": fuseau, "code": code, "candidats": {code}, "capitale": False, "autres": []})

    for nom, code in [(n, "FR") for n in PREFECTURES] + PREFECTURES_OUTRE_MER:
        l = principal(lieux, nom, code)
        if l is None:
            print(f"préfecture absente des sources : {nom}", file=sys.stderr)
            continue
        l["nom"], l["code"] = nom, code

    for fichier in ("sites_observation.tsv", "lieux_corriges.tsv"):
        remplacer_par_tables(lieux, lire_table(fichier), fichier)

    lignes = []
    for l in lieux:
        code, region = l["code"], l["etat"]
        pays = PAYS_FRANCAIS.get(code) or noms_anglais.get(code, "")
        if code in OUTRE_MER:
            pays, region = "France", OUTRE_MER[code]
        elif code == "FR":
            region = REGIONS_FRANCE.get(region, region)
        # Stellarium writes -9999 for an unknown elevation; a site's lies
        # strictly between -500 and 9000 m, as the settings file takes it.
        connue = l["altitude"] is not None and -500 < l["altitude"] < 9000
        altitude = str(int(round(l["altitude"]))) if connue else ""
        champs = [l["nom"], region, pays, f"{l['latitude']:.4f}", f"{l['longitude']:.4f}", altitude,
                  l["fuseau"], str(l["population"]) if l["population"] > 0 else "", code,
                  "1" if l["capitale"] else "", "|".join(l["autres"])]
        if any("\t" in c or "\n" in c for c in champs) or any("|" in n for n in l["autres"]) or not l["nom"]:
            sys.exit(f"lieu illisible : {champs!r}")
        lignes.append(champs)
    lignes.sort(key=lambda c: (cle(c[2]), c[2], cle(c[0]), c[0], c[1], float(c[3]), float(c[4])))
    uniques = [c for i, c in enumerate(lignes) if i == 0 or c != lignes[i - 1]]
    return "\t".join(COLONNES) + "\n" + "".join("\t".join(c) + "\n" for c in uniques)


def main():
    parametres = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parametres.add_argument("--racine", default="/", help="where the packages are installed or unpacked")
    parametres.add_argument("-o", "--sortie", default="data/lieux.tsv")
    options = parametres.parse_args()
    texte = generer(options.racine)
    with open(options.sortie, "w", encoding="utf-8", newline="\n") as f:
        f.write(texte)


if __name__ == "__main__":
    main()

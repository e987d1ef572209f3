"""Hipparcos, HD and HR numbers of the stars of kstars-data's stars.dat,
which gives none: each star is matched by place, motion and magnitude with
KStars' binary star files (namedstars.dat, unnamedstars.dat), which give
the HD number, and the HD number is read as HIP and HR numbers through
stellarium-data's cross-identifications (cross-id.dat).

The binary files describe their own records (a header naming each field,
its size and scale); their places are of another epoch and their
magnitudes from another reduction than stars.dat's, hence the tolerances.
"""

import math
import struct

# The header: 124 bytes of text, "SK", a version byte, the number of
# fields (16 bits), each field as name (10 bytes), size, type, scale (32
# bits); then the number of sky cells and for each its number, the offset
# of its records and their count.
DEBUT_CHAMPS = 0x81
TAILLE_CHAMP = 16


def _champs(b):
    nombre, = struct.unpack_from("<H", b, 0x7F)
    champs = []
    for k in range(nombre):
        p = DEBUT_CHAMPS + TAILLE_CHAMP * k
        nom = b[p:p + 10].rstrip(b"\0").decode("ascii")
        taille, genre, echelle = struct.unpack_from("<BBi", b, p + 10)
        champs.append((nom, taille, echelle))
    return champs, DEBUT_CHAMPS + TAILLE_CHAMP * nombre


def etoiles_binaires(fichier):
    """(ra, dec in degrees, pm ra, pm dec in mas/yr, V mag, HD number or 0)
    of every record of a KStars binary star file."""
    with open(fichier, "rb") as f:
        b = f.read()
    champs, p = _champs(b)
    formats = {1: "B", 2: "h", 4: "i"}
    format_ = "<" + "".join(formats[t] for _, t, _ in champs)
    taille = struct.calcsize(format_)
    noms = [n for n, _, _ in champs]
    echelles = {n: e for n, _, e in champs}
    cellules, = struct.unpack_from("<I", b, p)
    etoiles = []
    for k in range(cellules):
        _, debut, nombre = struct.unpack_from("<III", b, p + 4 + 12 * k)
        for r in range(nombre):
            v = dict(zip(noms, struct.unpack_from(format_, b, debut + taille * r)))
            etoiles.append((v["RA"] / echelles["RA"] * 15, v["Dec"] / echelles["Dec"],
                            v["dRA"] / echelles["dRA"], v["dDec"] / echelles["dDec"],
                            v["mag"] / echelles["mag"], v["HD"]))
    return etoiles


def identifiants_hd(fichier):
    """HD number -> (HIP, HR or None), for the HD numbers that name one
    Hipparcos star."""
    par_hd = {}
    with open(fichier, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#"):
                continue
            champs = ligne.rstrip("\n").split("\t")
            if len(champs) > 3 and champs[3]:
                hr = int(champs[4]) if len(champs) > 4 and champs[4] else None
                par_hd.setdefault(int(champs[3]), []).append((int(champs[0]), hr))
    return {hd: liste[0] for hd, liste in par_hd.items() if len(liste) == 1}


CELLULE = 0.1  # degrees


def hip_par_mouvement(fichier):
    """(pm ra, pm dec in tenths of mas/yr) -> HIP number, for the motions
    that one star of stellarium-data's hip_pm.dat has."""
    par_mouvement = {}
    with open(fichier, encoding="utf-8") as f:
        for ligne in f:
            if not ligne.startswith("#"):
                hip, mu_ad, mu_dec = ligne.split()
                cle = (round(float(mu_ad) * 10), round(float(mu_dec) * 10))
                par_mouvement.setdefault(cle, []).append(int(hip))
    return {cle: liste[0] for cle, liste in par_mouvement.items() if len(liste) == 1}


class Identification:
    def __init__(self, fichiers_binaires, fichier_identifiants, fichier_mouvements):
        self.cellules = {}
        for fichier in fichiers_binaires:
            for e in etoiles_binaires(fichier):
                self.cellules.setdefault((int(e[0] / CELLULE), int(e[1] / CELLULE)), []).append(e)
        self.par_hd = identifiants_hd(fichier_identifiants)
        self.hr = {hip: hr for hip, hr in self.par_hd.values()}
        self.par_mouvement = hip_par_mouvement(fichier_mouvements)

    def numeros(self, ad, dec, mu_ad, mu_dec, magnitude):
        """(HIP, HD, HR) of a star of stars.dat, each None when unknown: the
        binary record nearest in place and magnitude within the tolerances
        (5" and the motion over 12 years, 0.5 mag, a motion within 20 mas/yr
        and 5 %), its HD number, and the HIP and HR numbers of that HD;
        without an HD number there, the HIP number of the one Hipparcos star
        of the same motion to 0.1 mas/yr."""
        mouvement = math.hypot(mu_ad, mu_dec)
        rayon = 5 + 0.012 * mouvement
        meilleur = None
        i0, j0 = int(ad / CELLULE), int(dec / CELLULE)
        for i in range(i0 - 2, i0 + 3):
            for j in range(j0 - 2, j0 + 3):
                for e in self.cellules.get((i, j), []):
                    ecart = math.hypot((e[0] - ad) * math.cos(math.radians(dec)), e[1] - dec) * 3600
                    ecart_mag = abs(e[4] - magnitude)
                    if (ecart < rayon and ecart_mag < 0.5
                            and math.hypot(e[2] - mu_ad, e[3] - mu_dec) < 20 + 0.05 * mouvement):
                        note = ecart / rayon + ecart_mag / 0.5
                        if meilleur is None or note < meilleur[0]:
                            meilleur = (note, e)
        hd = meilleur[1][5] if meilleur else 0
        if hd:
            hip, hr = self.par_hd.get(hd, (None, None))
            return hip, hd, hr
        hip = self.par_mouvement.get((round(mu_ad * 10), round(mu_dec * 10)))
        return hip, None, self.hr.get(hip)

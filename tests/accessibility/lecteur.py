#!/usr/bin/python3
"""Reads the running program as a screen reader does, through AT-SPI.

Run by run.sh inside its own X server and D-Bus session: starts the AT-SPI
bus and the program (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, xcb), opens every
window from the menu, reads each window's tree and drives the keyboard
with xdotool. It fails on a focusable control without a name, a combo box
spoken by its value, a result that is not read-only text or cannot be read,
a dialog without the dialog role or a title, a dialog that Escape does not
close, a control of the site dialogs that Tab never reaches, a help page
that the keyboard cannot open or a reader cannot read, a window
whose "Calcul" the keyboard cannot run, an object box that the
keyboard cannot reach or choose with, a table whose headers or cells
say nothing or whose rows the keyboard cannot put into "Ma liste", and a
month of the calendar whose chosen day a reader cannot follow.

    lecteur.py PROGRAM
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FAUTES = []
DELAI = 10.0


def faute(ou, texte):
    FAUTES.append(f"{ou}: {texte}")
    print(f"FAUTE {ou}: {texte}", flush=True)


def attendre(condition, delai=DELAI):
    fin = time.monotonic() + delai
    while True:
        try:
            valeur = condition()
        except Exception:  # an object gone while it was read
            valeur = None
        if valeur or time.monotonic() > fin:
            return valeur
        time.sleep(0.05)


def ecouter(*types):
    """The events of those kinds the program sends from now on, gathered
    while recus() runs the bus's main loop."""
    vus = []
    pyatspi.Registry.registerEventListener(vus.append, *types)

    def recus():
        while GLib.MainContext.default().iteration(False):
            pass
        return vus
    return recus


def etat(objet, s):
    return objet.getState().contains(s)


def descendants(objet, visibles=True):
    """The object and every descendant, those not on screen left out; a
    table's cells, which may be thousands, are read through its table
    interface instead (verifier_table)."""
    pile = [objet]
    while pile:
        o = pile.pop()
        if o is None or (visibles and not etat(o, pyatspi.STATE_SHOWING)):
            continue
        yield o
        if o.getRoleName() != "table":
            pile.extend(reversed(list(o)))


def texte(objet):
    try:
        t = objet.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, -1)


def libelles(objet):
    noms = []
    for r in objet.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            noms += [r.getTarget(i).name for i in range(r.getNTargets())]
    return [n for n in noms if n.strip()]


def touches(*noms):
    subprocess.run(["xdotool", "key", "--delay", "30", *noms], check=True)


def taper(chaine):
    subprocess.run(["xdotool", "type", "--delay", "30", chaine], check=True)


def bus_pret():
    reponse = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                             capture_output=True, text=True)
    return "boolean true" in reponse.stdout


def activer(titre):
    """Gives the keyboard to the program's window of that caption."""
    fenetres = attendre(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{titre}$"],
                                               capture_output=True, text=True).stdout.split())
    if fenetres:
        subprocess.run(["xdotool", "windowfocus", "--sync", fenetres[-1]], check=True)


def donner_focus(objet):
    """The keyboard to objet, in its window; whether it says it has it."""
    activer(fenetre_de(objet).name)
    objet.queryComponent().grabFocus()
    return attendre(lambda: etat(objet, pyatspi.STATE_FOCUSED))


def fenetre_de(objet):
    """The top-level window that holds an object."""
    while objet.parent is not None and objet.parent.getRoleName() != "application":
        objet = objet.parent
    return objet


def focalise(racine):
    """The focused control: the innermost of the focused objects (its window
    and frame say they have the focus too)."""
    dernier = None
    for o in descendants(racine):
        if etat(o, pyatspi.STATE_FOCUSED):
            dernier = o
    return dernier


class Programme:
    def __init__(self, chemin):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not attendre(bus_pret):
            raise SystemExit("the AT-SPI bus did not start")
        self.processus = subprocess.Popen([chemin], env=env)
        etape(f"program started, pid {self.processus.pid}")
        self.app = attendre(self.trouver_application, 30)
        if not self.app:
            raise SystemExit("the program never appeared on the accessibility bus")
        self.cadre = attendre(lambda: next(c for c in self.app if c and c.getRoleName() == "frame"))
        self.zone = attendre(lambda: next(c for c in self.cadre if c.getRoleName() == "layered pane"))
        self.barre = attendre(lambda: next(c for c in self.cadre if c.getRoleName() == "menu bar"))
        # No window manager: the keyboard goes to the window given the focus.
        activer(self.cadre.name)

    def trouver_application(self):
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.get_process_id() == self.processus.pid:
                return a
        return None

    def finir(self):
        for p in (self.processus, self.bus):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()

    def commande(self, *chemin):
        menu = self.barre
        for nom in chemin:
            menu = next(o for o in descendants(menu, visibles=False)
                        if o.getRoleName() == "menu item" and o.name == nom)
        menu.queryAction().doAction(0)

    def fenetre(self, titre):
        """A child window of the frame, by its caption."""
        return attendre(lambda: next(c for c in self.zone
                                     if c.name == titre and etat(c, pyatspi.STATE_SHOWING)))

    def dialogue(self, titre):
        """A top-level window of the program, shown, by its caption."""
        return attendre(lambda: next(c for c in self.app
                                     if c.name == titre and etat(c, pyatspi.STATE_SHOWING)))

    def ferme(self, titre):
        return attendre(lambda: not any(c.name == titre and etat(c, pyatspi.STATE_SHOWING) for c in self.app))


def nomme(racine, nom, role=None):
    """The first object shown of that name (and role: a selector and its
    field may share a name)."""
    return next((o for o in descendants(racine) if o.name == nom and (role is None or o.getRoleName() == role)),
                None)


def verifier_arbre(ou, racine):
    """What every window must give a screen reader."""
    for o in descendants(racine):
        role = o.getRoleName()
        dans_liste = o.parent is not None and o.parent.getRoleName() in ("combo box", "list")
        if etat(o, pyatspi.STATE_FOCUSABLE) and not o.name.strip() and not dans_liste:
            faute(ou, f"a focusable {role} has no name")
        if role == "combo box":
            # The value is the text of its edit part, else its name.
            valeur = next((texte(e) for e in o if e.getRoleName() == "text"), o.name)
            noms = [n for n in libelles(o) if n != valeur]
            if not noms:
                faute(ou, f"the combo box showing {o.name!r} is spoken by its value: no label")
        if role in ("text", "password text") and texte(o) is None:
            faute(ou, f"the field {o.name!r} gives no text")


def resultat(racine, nom):
    return next((o for o in descendants(racine) if o.name == nom and o.getRoleName() in ("text", "label")), None)


def verifier_resultats(ou, racine, noms):
    for nom in noms:
        o = resultat(racine, nom)
        if o is None:
            faute(ou, f"no result named {nom!r}")
            continue
        if not etat(o, pyatspi.STATE_READ_ONLY):
            faute(ou, f"the result {nom!r} is not read-only")
        if not (texte(o) or "").strip():
            faute(ou, f"the result {nom!r} cannot be read as text")


def lire(racine, noms):
    return {nom: texte(o) if (o := resultat(racine, nom)) else None for nom in noms}


def verifier_calcul(ou, programme, titre, entree, valeur, resultats, touche):
    """A changed input, then the shortcut alone: the results follow."""
    fenetre = programme.fenetre(titre)
    champ = nomme(fenetre, entree, "text")
    if champ is None:
        faute(ou, f"no input named {entree!r}")
        return
    activer(fenetre_de(champ).name)
    champ.queryComponent().grabFocus()
    if not attendre(lambda: etat(champ, pyatspi.STATE_FOCUSED)):
        faute(ou, f"the input {entree!r} does not take the focus")
        return
    touches("ctrl+a")
    taper(valeur)
    if not attendre(lambda: texte(champ) == valeur):
        faute(ou, f"typing into {entree!r} gave {texte(champ)!r}")
        return
    avant = lire(fenetre, resultats)
    touches(touche)
    if not attendre(lambda: lire(fenetre, resultats) != avant):
        faute(ou, f"{touche} after a change left the results as they were: {avant}")
    calcul = next((o for o in descendants(fenetre) if o.getRoleName() == "push button" and o.name == "Calcul"),
                  None)
    if calcul is None or "F9" not in calcul.description:
        faute(ou, "the Calcul button's tooltip does not give its shortcuts")


def verifier_dialogue(ou, dialogue):
    if dialogue.getRoleName() != "dialog":
        faute(ou, f"shown as a {dialogue.getRoleName()}, not a dialog")
    if not dialogue.name.strip():
        faute(ou, "the dialog has no title")
    verifier_arbre(ou, dialogue)


def tab_jusqua(racine, nom, essais=25):
    """Tab until the control named nom has the focus; the names met on the way."""
    vus = []
    for _ in range(essais):
        o = attendre(lambda: focalise(racine), 1)
        if o is not None:
            vus.append(o.name)
            if o.name == nom:
                return True, vus
        touches("Tab")
        time.sleep(0.05)
    return False, vus


def ouvrir_au_clavier(ou, programme, racine, depart, bouton, titre, essais=25):
    """From the control named depart, Tab to the button, Space: the dialog."""
    debut = nomme(racine, depart, "text")
    activer(fenetre_de(debut).name)
    debut.queryComponent().grabFocus()
    atteint, vus = tab_jusqua(racine, bouton, essais)
    if not atteint:
        faute(ou, f"Tab never reaches {bouton!r} (met {vus})")
        return None
    touches("space")
    dialogue = programme.dialogue(titre)
    if not dialogue:
        faute(ou, f"Space on {bouton!r} opens no {titre!r}")
    return dialogue


def verifier_tab(ou, dialogue, noms):
    """Tab from the first control goes round every one of them."""
    atteints = set()
    for _ in range(3 * len(noms)):
        o = attendre(lambda: focalise(dialogue), 1)
        if o is not None:
            atteints.add(o.name)
        touches("Tab")
        time.sleep(0.05)
    for nom in noms:
        if nom not in atteints:
            faute(ou, f"Tab never reaches {nom!r}")


def echap(ou, programme, titre):
    touches("Escape")
    if not programme.ferme(titre):
        faute(ou, "Escape does not close it")


# Each calculator: its menu path, its caption, the results a screen reader
# must read as read-only text, and an input to change before the shortcut
# (the results named last must follow it).
CALCULATEURS = [
    (("Précession",), "Calcul  de Précession",
     ["Ascension droite courante (HH:MM:SS.S)", "Déclinaison courante (+/- DD:MM:SS)"],
     "Ascension droite, heures", "7", ["Ascension droite courante (HH:MM:SS.S)"]),
    (("C. Locales",), "Azimut et Hauteur d'un Astre / Lever - Passage - Coucher",
     ["Date julienne", "Temps sidéral", "Azimut", "Hauteur",
      "Lever, passage au méridien et coucher (heure TU)"],
     "Ascension droite, heures", "09", ["Azimut", "Lever, passage au méridien et coucher (heure TU)"]),
    (("Distances",), "Distances en Astronomie", [],
     "Années-lumière", "2", ["Jours-lumière", "Unités astronomiques"]),
    (("Calendrier", "Julien > Cal > Julien "), "Conversion Dates  /  Julienne > < Calendaire", [],
     "Date calendaire (JJ-MM-AAAA)", "01-01-2000", ["Date julienne"]),
    (("Calendrier", "Intervalle Temps"), "Intervalle de temps entre deux dates",
     ["Intervalle, soit ans", "Intervalle en ans", "Intervalle total en jours"],
     "Date 1, date (JJ-MM-AAAA)", "01-01-2010", ["Intervalle total en jours"]),
    (("Séparation",), "Séparation de deux astres",
     ["Séparation", "Séparation en degrés", "Séparation en minutes d'arc"],
     "Astre 2, déclinaison (+/- DD:MM:SS)", "+20:01:43", ["Séparation en degrés"]),
    (("AstroPhoto", "Magnitude Limite"), "Magnitude limite des étoiles (Photo au Foyer) ", [],
     "Focale en mm", "300", ["Diamètre en mm"]),
    (("AstroPhoto", "Objets Divers"), "Photo Astronomique / Objets divers",
     ["Focale résultante en mm", "Pose"],
     "Focale en mm", "1200", ["Pose"]),
]

SITES = ["Changer à", "Oui", "Retour au Lieu Défault", "Lieu actuel comme lieu par défault",
         "Inscription d'un nouveau lieu dans la liste", "Modifier le lieu choisi", "Supprimer le lieu choisi",
         "Profil d'horizon du lieu choisi", "Heure d'Eté", "Enregistrer les Options en quittant", "OK", "Annuler"]
NOUVEAU_LIEU = ["Rechercher un lieu dans la liste des lieux", "Nom du lieu (20 caractères au plus)",
                "Latitude (+/- DD:MM)", "Longitude (+/- DDD:MM)", "Zone horaire (-12 à +12)",
                "Fuseau horaire, par exemple Europe/Paris (vide : zone fixe)", "Altitude en mètres", "Valider",
                "Annuler"]
HORIZON = ["Profil d'horizon du lieu Paris", "Ajouter une ligne", "Retirer la ligne", "Importer un fichier d'horizon",
           "OK", "Annuler"]


def etape(texte):
    print(f"-- {texte}", flush=True)


def principale(p):
    ou = "main window"
    etape(ou)
    for o in p.barre:
        if o.name and not o.name.strip("-"):
            faute(ou, f"the divider is read out as {o.name!r}")
    sommaire = p.fenetre("Sommaire")
    page = next((o for o in descendants(sommaire) if "Précession" in (texte(o) or "")), None)
    if page is None:
        faute("Sommaire", "the summary page cannot be read as text")
    elif "Ce soir :" not in texte(page):
        faute("Sommaire", "the summary page does not list Ce soir")


def aide(p):
    """The Aide menu's first page from the keyboard: Alt, Left to the bar's
    last menu, Down, Enter; a dialog whose read-only text has the focus and
    names Ce soir's keys; Escape closes it."""
    ou = "Aide – Ce soir"
    etape(ou)
    activer(p.cadre.name)
    touches("alt")
    time.sleep(0.2)
    touches("Left", "Down")
    time.sleep(0.3)
    touches("Return")
    dialogue = p.dialogue(ou)
    if not dialogue:
        faute(ou, "Alt, Left, Down, Enter opens no help page")
        return
    verifier_dialogue(ou, dialogue)
    # Qt gives a read-only text browser as static text, with its text.
    page = attendre(lambda: next(o for o in descendants(dialogue)
                                 if o.getRoleName() in ("text", "label") and len(texte(o) or "") > 200))
    if page is None:
        faute(ou, "the page has no text a reader gives: "
              + repr([(o.getRoleName(), o.name) for o in descendants(dialogue)]))
    else:
        if page.getRoleName() == "text" and not etat(page, pyatspi.STATE_READ_ONLY):
            faute(ou, "the page's text is not read-only")
        if not attendre(lambda: etat(page, pyatspi.STATE_FOCUSED)):
            faute(ou, "the page's text does not have the focus")
        lu = texte(page) or ""
        for touche in ("F9", "Ctrl+Entrée", "Inser", "Suppr", "Alt+V"):
            if touche not in lu:
                faute(ou, f"the page does not name {touche!r}: {lu[:200]!r}")
    echap(ou, p, ou)
    activer(p.cadre.name)


def calculateurs(p):
    for i, (menu, titre, resultats, entree, valeur, suivis) in enumerate(CALCULATEURS):
        etape(titre)
        p.commande(*menu)
        fenetre = p.fenetre(titre)
        if not fenetre:
            faute(titre, "not opened by its menu command")
            continue
        verifier_arbre(titre, fenetre)
        verifier_resultats(titre, fenetre, resultats)
        # Both shortcuts, one window each in turn.
        verifier_calcul(titre, p, titre, entree, valeur, suivis, "ctrl+Return" if i % 2 == 0 else "F9")


def choisir_un_lieu(nouveau):
    """A place from the list as a keyboard user takes it: typed into the
    search, Down to the places found, Enter fills the site's fields."""
    ou = "Nouveau lieu, search"
    recherche = nomme(nouveau, "Rechercher un lieu dans la liste des lieux", "text")
    nom = nomme(nouveau, "Nom du lieu (20 caractères au plus)", "text")
    if recherche is None or nom is None:
        faute(ou, "no search field or no name field a reader gives")
        return
    if not donner_focus(recherche):
        faute(ou, "the search field does not take the focus")
        return
    taper("grenoble")
    trouves = nomme(nouveau, "Lieux trouvés")
    if trouves is None:
        faute(ou, "no list 'Lieux trouvés'")
        return
    if not attendre(lambda: trouves.childCount > 0):
        faute(ou, f"typing 'grenoble' finds no place (the field reads {texte(recherche)!r})")
        return
    touches("Down")
    premier = attendre(lambda: next((o for o in [focalise(nouveau)] if o is not None and o != recherche), None))
    if premier is None or not premier.name.startswith("Grenoble"):
        faute(ou, f"Down does not reach the place found: {premier.name if premier else None!r}")
        return
    touches("Return")
    if not attendre(lambda: texte(nom) == "Grenoble"):
        faute(ou, f"Enter on the place leaves the name field at {texte(nom)!r}")


def coordonnees(p):
    ou = "C. Locales"
    etape("site, advice and curve from the local coordinates")
    azt = p.fenetre("Azimut et Hauteur d'un Astre / Lever - Passage - Coucher")
    panneau = nomme(azt, "Autre Lieu / Options diverses")
    if panneau is None or panneau.getRoleName() != "push button":
        faute(ou, "the site panel is not a button")

    site = ouvrir_au_clavier(ou, p, azt, "Date (JJ-MM-AAAA)", "Autre Lieu / Options diverses",
                             "Changement de lieu d'observation / Options")
    if site:
        verifier_dialogue("Changement de lieu", site)
        verifier_tab("Changement de lieu", site, SITES)
        nouveau = ouvrir_au_clavier("Changement de lieu", p, site, "Changer à",
                                    "Inscription d'un nouveau lieu dans la liste", "Nouveau Lieu d'Observation")
        if nouveau:
            verifier_dialogue("Nouveau lieu", nouveau)
            verifier_tab("Nouveau lieu", nouveau, NOUVEAU_LIEU)
            choisir_un_lieu(nouveau)
            echap("Nouveau lieu", p, "Nouveau Lieu d'Observation")
        horizon = ouvrir_au_clavier("Changement de lieu", p, site, "Changer à", "Profil d'horizon du lieu choisi",
                                    "Horizon du lieu Paris")
        if horizon:
            verifier_dialogue("Horizon", horizon)
            verifier_tab("Horizon", horizon, HORIZON)
            echap("Horizon", p, "Horizon du lieu Paris")
            # Without a window manager nothing gives the focus back.
            activer("Changement de lieu d'observation / Options")
        echap("Changement de lieu", p, "Changement de lieu d'observation / Options")

    nota = ouvrir_au_clavier(ou, p, azt, "Date (JJ-MM-AAAA)", "Nota", "Conseils")
    if nota:
        verifier_dialogue("Conseils", nota)
        if not any("Coord. Locales" in (texte(o) or "") for o in descendants(nota)):
            faute("Conseils", "the note cannot be read as text")
        echap("Conseils", p, "Conseils")

    date = nomme(azt, "Date (JJ-MM-AAAA)", "text")
    activer(fenetre_de(date).name)
    date.queryComponent().grabFocus()
    atteint, vus = tab_jusqua(azt, "Courbe…")
    if not atteint:
        faute(ou, f"Tab never reaches 'Courbe…' (met {vus})")
        return
    touches("space")
    courbe = p.fenetre("Hauteur au cours de la nuit")
    if not courbe:
        faute(ou, "Space on 'Courbe…' opens no curve")
        return
    verifier_arbre("Hauteur au cours de la nuit", courbe)
    dessin = next((o for o in descendants(courbe) if o.name.startswith("Nuit du")), None)
    if dessin is None:
        faute("Hauteur au cours de la nuit", "the drawing has no title a reader gives")
    else:
        for attendu in ("Ciel :", "nuit noire de", ":", "Lune éclairée à "):
            if attendu not in dessin.description:
                faute("Hauteur au cours de la nuit", f"the drawing's text lacks {attendu!r}: {dessin.description!r}")


def objets(p):
    """The local coordinates' object box from the keyboard: Alt+N, a name,
    Enter; the box then shows the object and is still spoken by its label."""
    ou = "C. Locales, object by name"
    etape("an object chosen by its name from the keyboard")
    azt = p.fenetre("Azimut et Hauteur d'un Astre / Lever - Passage - Coucher")
    date = nomme(azt, "Date (JJ-MM-AAAA)", "text")
    activer(fenetre_de(date).name)
    date.queryComponent().grabFocus()
    attendre(lambda: etat(date, pyatspi.STATE_FOCUSED))
    touches("alt+n")
    boite = attendre(lambda: next(o for o in descendants(azt) if o.getRoleName() == "combo box"
                                  and "Astre, par son nom ou sa désignation" in libelles(o)))
    if boite is None:
        faute(ou, "no combo box labelled 'Astre, par son nom ou sa désignation'")
        return
    if not attendre(lambda: focalise(azt) in (boite, *list(boite))):
        faute(ou, f"Alt+N leaves the focus on {focalise(azt).name!r}")
        return
    taper("vega")
    touches("Return")
    heures = nomme(azt, "Ascension droite, heures", "text")
    if not attendre(lambda: texte(heures) == "18"):
        faute(ou, f"Enter on 'vega' wrote {texte(heures)!r} in the right ascension's hours, not '18'")
    valeur = attendre(lambda: next(texte(e) for e in boite if e.getRoleName() == "text") == "Véga")
    if not valeur:
        faute(ou, "the box does not show 'Véga'")
    if not [n for n in libelles(boite) if n != "Véga"]:
        faute(ou, "the box is spoken by its value 'Véga'")
    # The curve, open since the local coordinates' checks, follows the
    # Calcul and names the object in its title.
    touches("ctrl+Return")
    courbe = p.fenetre("Hauteur au cours de la nuit")
    if courbe and not attendre(lambda: next(o for o in descendants(courbe) if o.name.startswith("Véga – Nuit du"))):
        faute(ou, "the night curve's title does not name Véga")


def poses(p):
    etape("apparent diameter from the exposures")
    pho = p.fenetre("Photo Astronomique / Objets divers")
    dap = ouvrir_au_clavier("Objets divers", p, pho, "Focale en mm", "Diamètre Apparent", "Diamètre Apparent")
    if dap:
        verifier_dialogue("Diamètre Apparent", dap)
        verifier_resultats("Diamètre Apparent", dap,
                           ["Diamètre sur le négatif 24x36", "Diamètre sur un agrandissement 10x15 cm"])
        echap("Diamètre Apparent", p, "Diamètre Apparent")


def fenetre_soir(p):
    """The Ce soir window already open (its menu command would only warn
    that it is), else one opened by the menu."""
    soir = next((c for c in p.zone if c.name == "Ce soir" and etat(c, pyatspi.STATE_SHOWING)), None)
    if soir is None:
        p.commande("Ce soir")
        soir = p.fenetre("Ce soir")
    return soir


def verifier_table(ou, table, colonnes):
    """A table: rows, every column's header named, the named columns there,
    and the first row's cells read with a name where they hold a text."""
    t = table.queryTable()
    if t.nRows == 0:
        faute(ou, f"the table {table.name!r} shows no row")
        return {}
    titres = [(t.getColumnHeader(c).name if t.getColumnHeader(c) else "") for c in range(t.nColumns)]
    for c, titre in enumerate(titres):
        if not titre.strip():
            faute(ou, f"column {c} of {table.name!r} has no header a reader gives")
    for nom in colonnes:
        if nom not in titres:
            faute(ou, f"no column {nom!r} in {table.name!r} (columns {titres})")
    return {titre: t.getAccessibleAt(0, c).name for c, titre in enumerate(titres)}


def lignes(table):
    return table.queryTable().nRows


def soir(p):
    """Ce soir: its tree and table, then a row into "Ma liste" and out of it
    from the keyboard (Tab to the table, Down, Inser, the switch, Suppr),
    the table's context menu, and the import's file dialog."""
    ou = "Ce soir"
    etape(ou)
    fenetre = fenetre_soir(p)
    if not fenetre:
        faute(ou, "not opened by its menu command")
        return
    verifier_arbre(ou, fenetre)
    verifier_resultats(ou, fenetre, ["La nuit", "Ma liste"])
    table = nomme(fenetre, "Objets de la nuit", "table")
    if table is None:
        faute(ou, "no table named 'Objets de la nuit'")
        return
    premiere = verifier_table(ou, table, ["Objet", "Ma liste"])
    if premiere.get("Ma liste") != "non":
        faute(ou, f"a row out of the list is read {premiere.get('Ma liste')!r} under 'Ma liste', not 'non'")
    if not (premiere.get("Objet") or "").strip():
        faute(ou, "the first row's object cannot be read")
    etat_liste = resultat(fenetre, "Ma liste")

    date = nomme(fenetre, "Nuit du (JJ-MM-AAAA) :", "text")
    if date is None:
        faute(ou, "no field named 'Nuit du (JJ-MM-AAAA) :'")
        return
    verifier_calcul_annonce(ou, fenetre, date)
    atteint, vus = tab_jusqua(fenetre, "Objets de la nuit", 40)
    if not atteint:
        faute(ou, f"Tab never reaches the table (met {vus})")
        return
    touches("Down", "Insert")
    if not attendre(lambda: texte(etat_liste).startswith("Ma liste : 1 objet")):
        faute(ou, f"Inser on a row leaves the list's count at {texte(etat_liste)!r}")
        return
    # The context menu: Qt gives a reader its items as they get the focus,
    # not in the tree; the second one, "Retirer de ma liste", is chosen.
    touches("Menu")
    time.sleep(0.3)
    touches("Down", "Down", "Return")
    if not attendre(lambda: texte(etat_liste).startswith("Ma liste : 0 objet")):
        faute(ou, f"the table's menu key, Down, Down, Enter leaves the list's count at {texte(etat_liste)!r}")
    touches("Insert")
    atteint, vus = tab_jusqua(fenetre, "Seulement ma liste")
    if not atteint:
        faute(ou, f"Tab never reaches 'Seulement ma liste' (met {vus})")
        return
    touches("space")
    if not attendre(lambda: lignes(table) == 1):
        faute(ou, f"'Seulement ma liste' shows {lignes(table)} rows, not the one in the list")
    elif verifier_table(ou, table, []).get("Ma liste") != "oui":
        faute(ou, "the row in the list is not read 'oui' under 'Ma liste'")
    # Back to the table past the buttons between (the list's two, the
    # year's, the selection's).
    for _ in range(6):
        touches("shift+Tab")
        if attendre(lambda: focalise(fenetre) == table, 0.5):
            break
    if focalise(fenetre) == table:
        touches("Delete")
        if not attendre(lambda: texte(etat_liste).startswith("Ma liste : 0 objet")):
            faute(ou, f"Suppr on the row leaves the list's count at {texte(etat_liste)!r}")
    else:
        faute(ou, f"Shift+Tab from 'Seulement ma liste' does not come back to the table: {focalise(fenetre).name!r}")

    dialogue = ouvrir_au_clavier(ou, p, fenetre, "Nuit du (JJ-MM-AAAA) :", "Importer une liste…",
                                 "Importer une liste", 40)
    if dialogue:
        # Qt's own file dialog (the desktop's where a platform theme gives
        # one): its kind and title, and Escape; its insides are not ours.
        if dialogue.getRoleName() != "dialog" or not dialogue.name.strip():
            faute("Importer une liste", f"shown as a {dialogue.getRoleName()} titled {dialogue.name!r}")
        echap("Importer une liste", p, "Importer une liste")


def verifier_calcul_annonce(ou, fenetre, date):
    """F9 in the date field: the focus stays there and the night is
    announced (events on "La nuit")."""
    donner_focus(date)
    nuit = resultat(fenetre, "La nuit")
    recus = ecouter("object:text-changed", "object:property-change:accessible-description")
    touches("F9")
    if not attendre(lambda: any(e.source == nuit for e in recus())):
        faute(ou, "F9 announces nothing on 'La nuit'")
    time.sleep(0.3)
    if focalise(fenetre) != date:
        faute(ou, f"F9 moves the focus from the date to {focalise(fenetre).name!r}")
    donner_focus(date)


def hors_tableaux(racine, nom):
    """The object shown of that name, not looked for inside tables: their
    thousands of cells each cost a call on the bus."""
    pile = [racine]
    while pile:
        o = pile.pop()
        if o.name == nom:
            return o
        if o.getRoleName() != "table":
            pile.extend(c for c in o if c is not None and etat(c, pyatspi.STATE_SHOWING))
    return None


def annee(p):
    """The year of the Ce soir table's current object: Alt+V from the table
    (whose Tab moves from cell to cell), the picture read by its title and
    its text alternative, the months' table, Tab round it, Escape."""
    ou = "Ce soir, year"
    etape("the year of an object from Ce soir")
    soir = fenetre_soir(p)
    exporter = soir and hors_tableaux(soir, "Exporter en CSV…")
    if not exporter:
        faute(ou, "no button 'Exporter en CSV…' in an open Ce soir window")
        return
    if not donner_focus(exporter):
        faute(ou, "the export button does not take the focus")
        return
    # Tab into the table makes its first row current.
    touches("Tab")
    table = hors_tableaux(soir, "Objets de la nuit")
    if not (table and attendre(lambda: etat(table, pyatspi.STATE_FOCUSED))):
        faute(ou, "Tab from the export button does not reach the table")
        return
    touches("alt+v")
    prefixe = "Visibilité dans l'année – "
    dialogue = attendre(lambda: next(c for c in p.app if c.name.startswith(prefixe) and etat(c, pyatspi.STATE_SHOWING)))
    if not dialogue:
        faute(ou, "Alt+V from the table opens no year window")
        return
    verifier_dialogue(ou, dialogue)
    titre = dialogue.name
    image = nomme(dialogue, titre[len(prefixe):])
    if image is None:
        faute(ou, "the picture has no name a reader gives")
    else:
        for attendu in ("Meilleur", "janvier : ", "par nuit en moyenne"):
            if attendu not in image.description:
                faute(ou, f"the picture's text lacks {attendu!r}: {image.description!r}")
    if nomme(dialogue, "Heures par mois") is None:
        faute(ou, "no table 'Heures par mois'")
    activer(titre)
    verifier_tab(ou, dialogue, [titre[len(prefixe):], "Enregistrer l'image…", "Fermer"])
    echap(ou, p, titre)


def phenomenes(p):
    """Phénomènes: its tree, the month's grid read by its description (the
    chosen day) that the Right arrow changes, the day's text following it,
    then Alt+L to the list's table, its headers and first row."""
    ou = "Phénomènes"
    etape(ou)
    p.commande("Phénomènes")
    fenetre = p.fenetre("Phénomènes")
    if not fenetre:
        faute(ou, "not opened by its menu command")
        return
    verifier_arbre(ou, fenetre)
    verifier_resultats(ou, fenetre, ["Événements du jour"])
    grille = next((o for o in descendants(fenetre) if o.name.startswith("Jours du mois, ")), None)
    if grille is None:
        faute(ou, "no month grid named 'Jours du mois, …'")
        return
    jour = resultat(fenetre, "Événements du jour")
    avant = grille.description
    if " : Lune " not in avant:
        faute(ou, f"the grid's description does not read the chosen day and its Moon: {avant!r}")
    if not donner_focus(grille):
        faute(ou, "the month grid does not take the focus")
        return
    touches("Right")
    if not attendre(lambda: grille.description != avant):
        faute(ou, "the Right arrow does not change the day a reader is given")
    elif texte(jour) != grille.description:
        faute(ou, f"'Événements du jour' reads {texte(jour)!r}, the grid {grille.description!r}")
    touches("alt+l")
    table = attendre(lambda: nomme(fenetre, "Événements", "table"))
    if table is None:
        faute(ou, "Alt+L shows no table named 'Événements'")
        return
    premiere = verifier_table(ou, table, ["Date", "Heure", "Type", "Visible"])
    if premiere.get("Visible") not in ("oui", "non"):
        faute(ou, f"the first row's visibility is read {premiere.get('Visible')!r}")


def main():
    p = Programme(sys.argv[1])
    try:
        principale(p)
        aide(p)
        calculateurs(p)
        coordonnees(p)
        objets(p)
        poses(p)
        annee(p)
        soir(p)
        phenomenes(p)
    finally:
        p.finir()
    if FAUTES:
        print(f"{len(FAUTES)} fault(s) a screen reader or a keyboard user meets", flush=True)
        return 1
    print("every window read and computed from the keyboard", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
